#include "Sound.h"

#include <QApplication>
#include <QMetaObject>
#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <dlfcn.h>
#include <mutex>
#include <numbers>
#include <optional>
#include <utility>

namespace vx {

namespace {

// The few declarations of libpulse-simple the beep needs. The library is opened
// at run time so that the game starts, and plays, on a machine without it.
struct PaSampleFormat {
    int format; // pa_sample_format_t
    std::uint32_t rate;
    std::uint8_t channels;
};
constexpr int kPaSampleS16le = 3;
constexpr int kPaStreamPlayback = 1;
struct PaBufferAttr { // pa_buffer_attr: maxlength, tlength, prebuf, minreq, fragsize
    std::uint32_t maxlength, tlength, prebuf, minreq, fragsize;
};
constexpr std::uint32_t kPaDefault = std::uint32_t(-1);
using PaSimpleNew = void* (*)(const char* server, const char* name, int dir, const char* dev,
    const char* streamName, const PaSampleFormat* format, const void* map, const PaBufferAttr* attr,
    int* error);
using PaSimpleWrite = int (*)(void* s, const void* data, std::size_t bytes, int* error);
using PaSimpleDrain = int (*)(void* s, int* error);
using PaSimpleFree = void (*)(void* s);

struct PulseSimple {
    PaSimpleNew open = nullptr;
    PaSimpleWrite write = nullptr;
    PaSimpleDrain drain = nullptr;
    PaSimpleFree close = nullptr;

    PulseSimple() {
        void* lib = dlopen("libpulse-simple.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!lib) return;
        open = reinterpret_cast<PaSimpleNew>(dlsym(lib, "pa_simple_new"));
        write = reinterpret_cast<PaSimpleWrite>(dlsym(lib, "pa_simple_write"));
        drain = reinterpret_cast<PaSimpleDrain>(dlsym(lib, "pa_simple_drain"));
        close = reinterpret_cast<PaSimpleFree>(dlsym(lib, "pa_simple_free"));
        // Kept loaded for the rest of the run: the library keeps threads and
        // handlers of its own that must not lose their code.
    }
    bool loaded() const { return open && write && drain && close; }
};

const PulseSimple& pulse() {
    static const PulseSimple pa;
    return pa;
}

} // namespace

std::vector<std::int16_t> Beeper::tone(int rate) {
    // 150 ms of A5 with a touch of its octave, decaying like a small bell; the
    // first 4 ms fade in so the speaker does not click.
    const int n = rate * 150 / 1000;
    const int attack = rate * 4 / 1000;
    std::vector<std::int16_t> samples(std::size_t(n), 0);
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / rate;
        const double rise = i < attack ? double(i) / attack : 1.0;
        const double fall = std::exp(-t * 18.0) * (1.0 - double(i) / n); // reaches 0 at the end
        const double wave = 0.8 * std::sin(2 * std::numbers::pi * 880.0 * t) +
                            0.2 * std::sin(2 * std::numbers::pi * 1760.0 * t);
        samples[std::size_t(i)] = std::int16_t(std::lround(wave * rise * fall * 0.35 * 32767.0));
    }
    return samples;
}

std::vector<std::int16_t> Beeper::blipTone(const Dialogs::Blip& b, int rate) {
    const int n = std::max(1, rate * std::max(b.lengthMs, 1) / 1000);
    const int fade = std::max(1, std::min(rate / 1000, n / 4)); // 1 ms, less for a very short blip
    // The moment to act, when long enough, is two blips with a gap between.
    const bool split = b.mark && b.lengthMs >= 16;
    const int gapFrom = n * 2 / 5, gapTo = n * 3 / 5;
    std::vector<std::int16_t> samples(std::size_t(n), 0);
    for (int i = 0; i < n; ++i) {
        // The envelope: faded in and out at the blip's ends, and at the gap's.
        int fromEdge = std::min(i, n - 1 - i);
        if (split) {
            if (i >= gapFrom && i < gapTo) continue;
            fromEdge = std::min(fromEdge, i < gapFrom ? gapFrom - 1 - i : i - gapTo);
        }
        const double envelope = std::min(1.0, double(fromEdge) / fade);
        const double phase = 2 * std::numbers::pi * b.pitchHz * double(i) / rate;
        double wave = std::sin(phase);
        if (b.mark) // odd harmonics, toward a square: a reedy, brighter sound
            wave = std::sin(phase) + std::sin(3 * phase) / 3 + std::sin(5 * phase) / 5;
        samples[std::size_t(i)] = std::int16_t(std::lround(wave * envelope * 0.3 * 32767.0));
    }
    return samples;
}

Beeper::Play Beeper::soundServer() {
    // One stream, opened at the first beep and kept: a stream made for each
    // beep starts only at the sound server's next turn, which on an idle
    // server comes up to a second or two later. Its buffer is small (20 ms): a
    // stream asks the device for no more delay than its buffer holds, and the
    // server's default of two seconds is heard as a beep a second late.
    struct Stream {
        void* handle = nullptr;
        int rate = 0;
        void close() {
            if (handle) pulse().close(handle);
            handle = nullptr;
        }
        ~Stream() { close(); }
    };
    auto stream = std::make_shared<Stream>();
    return [stream](const std::vector<std::int16_t>& samples, int rate) {
        const PulseSimple& pa = pulse(); // opened on the worker, when first asked for
        if (!pa.loaded()) return false;
        if (stream->handle && stream->rate != rate) stream->close();
        if (!stream->handle) {
            const PaSampleFormat format{kPaSampleS16le, std::uint32_t(rate), 1};
            const auto bytes = std::uint32_t(rate / 50 * sizeof(std::int16_t));
            const PaBufferAttr buffer{kPaDefault, bytes, kPaDefault, kPaDefault, kPaDefault};
            int error = 0;
            stream->handle = pa.open(
                nullptr, "Voraxiade", kPaStreamPlayback, nullptr, "bip", &format, nullptr, &buffer, &error);
            stream->rate = rate;
            if (!stream->handle) return false;
        }
        if (samples.empty()) return true; // made ready, nothing to play yet
        int error = 0;
        const bool ok =
            pa.write(stream->handle, samples.data(), samples.size() * sizeof(std::int16_t), &error) == 0 &&
            pa.drain(stream->handle, &error) == 0;
        if (!ok) stream->close(); // the server went away: the next beep opens a new stream
        return ok;
    };
}

struct Beeper::Worker {
    Play play;
    std::function<void()> systemBeep;
    Now now;
    // The one blip waiting, and the time past which it is too late to start.
    std::optional<std::vector<std::int16_t>> blip;
    std::chrono::steady_clock::time_point blipLatest;
    int blipsDropped = 0;
    QObject* home = nullptr; // null once the beeper has gone
    std::mutex mutex;
    std::condition_variable wake, idle;
    int pending = 0;
    bool prepare = false; // the stream is to be opened ahead of the first beep
    bool playing = false;
    bool stop = false;
};

Beeper::Beeper(Play play, std::function<void()> systemBeep, Now now) : worker_(std::make_shared<Worker>()) {
    worker_->play = std::move(play);
    worker_->now = std::move(now);
    worker_->systemBeep = systemBeep ? std::move(systemBeep) : [] { QApplication::beep(); };
    worker_->home = &home_;
}

Beeper::~Beeper() {
    bool playing = false;
    {
        std::lock_guard lock(worker_->mutex);
        worker_->stop = true;    // no beep starts any more
        worker_->home = nullptr; // and no system beep is sent here
        playing = worker_->playing;
    }
    worker_->wake.notify_all();
    if (!thread_.joinable()) return;
    // A worker waiting for a beep ends at once. One inside the sound server is
    // not waited for (a server that does not answer holds it for half a
    // minute): it keeps what it uses and ends with the program.
    if (playing)
        thread_.detach();
    else
        thread_.join();
}

void Beeper::beep() {
    {
        std::lock_guard lock(worker_->mutex);
        // A burst of beeps is heard as two at most, never as a queue that goes
        // on sounding after the game has moved on.
        if (worker_->pending >= 1 && worker_->playing) return;
        if (worker_->pending >= 2) return;
        ++worker_->pending;
        // The thread comes with the first beep: nothing of it at start-up.
        if (!thread_.joinable()) thread_ = std::thread(run, worker_);
    }
    worker_->wake.notify_one();
}

void Beeper::blip(const Dialogs::Blip& b) {
    std::vector<std::int16_t> samples = blipTone(b);
    {
        std::lock_guard lock(worker_->mutex);
        if (worker_->blip) ++worker_->blipsDropped; // never started: the newer one tells more
        worker_->blip = std::move(samples);
        worker_->blipLatest = worker_->now() + std::chrono::milliseconds(std::max(b.lengthMs, 1));
        if (!thread_.joinable()) thread_ = std::thread(run, worker_);
    }
    worker_->wake.notify_one();
}

int Beeper::blipsDropped() const {
    std::lock_guard lock(worker_->mutex);
    return worker_->blipsDropped;
}

void Beeper::prepare() {
    {
        std::lock_guard lock(worker_->mutex);
        if (thread_.joinable()) return; // a beep came first
        worker_->prepare = true;
        thread_ = std::thread(run, worker_);
    }
    worker_->wake.notify_one();
}

void Beeper::waitIdle() {
    std::unique_lock lock(worker_->mutex);
    worker_->idle.wait(lock, [this] {
        return worker_->pending == 0 && !worker_->blip && !worker_->prepare && !worker_->playing;
    });
}

void Beeper::run(std::shared_ptr<Worker> w) {
    const std::vector<std::int16_t> samples = tone();
    std::unique_lock lock(w->mutex);
    for (;;) {
        w->wake.wait(lock, [&] { return w->stop || w->prepare || w->pending > 0 || w->blip; });
        if (w->stop) break;
        if (std::exchange(w->prepare, false)) {
            // The stream is opened now, so that the first beep is heard as
            // soon as the later ones; a server missing now is no beep missed.
            w->playing = true;
            lock.unlock();
            w->play({}, kRate);
            lock.lock();
            w->playing = false;
            w->idle.notify_all();
            continue;
        }
        if (w->pending == 0) {
            // A blip: now, or not at all.
            std::vector<std::int16_t> blip = std::move(*w->blip);
            w->blip.reset();
            if (w->now() > w->blipLatest) {
                ++w->blipsDropped;
                w->idle.notify_all();
                continue;
            }
            w->playing = true;
            lock.unlock();
            w->play(blip, kRate); // one the server does not take is simply not heard
            lock.lock();
            w->playing = false;
            w->idle.notify_all();
            continue;
        }
        --w->pending;
        w->playing = true;
        lock.unlock();
        const bool heard = w->play(samples, kRate);
        lock.lock();
        if (!heard) {
            // No sound server took it: this beep is the system's. The next
            // one asks the server again (it may have come back), and beeps
            // asked for meanwhile are not played late.
            if (w->home) QMetaObject::invokeMethod(w->home, w->systemBeep, Qt::QueuedConnection);
            w->pending = 0;
        }
        w->playing = false;
        w->idle.notify_all();
    }
    w->pending = 0;
    w->blip.reset();
    w->playing = false;
    w->idle.notify_all();
}

} // namespace vx
