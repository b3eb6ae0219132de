#include "Sound.h"

#include <QApplication>
#include <QMetaObject>
#include <cmath>
#include <dlfcn.h>
#include <numbers>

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
using PaSimpleNew = void* (*)(const char* server, const char* name, int dir, const char* dev,
    const char* streamName, const PaSampleFormat* format, const void* map, const void* attr, int* error);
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

Beeper::Play Beeper::soundServer() {
    return [](const std::vector<std::int16_t>& samples, int rate) {
        static const PulseSimple pa; // opened on the worker, at the first beep
        if (!pa.loaded()) return false;
        const PaSampleFormat format{kPaSampleS16le, std::uint32_t(rate), 1};
        int error = 0;
        void* stream = pa.open(
            nullptr, "Voraxiade", kPaStreamPlayback, nullptr, "bip", &format, nullptr, nullptr, &error);
        if (!stream) return false;
        const bool ok = pa.write(stream, samples.data(), samples.size() * sizeof(std::int16_t), &error) == 0;
        if (ok) pa.drain(stream, &error);
        pa.close(stream);
        return ok;
    };
}

Beeper::Beeper(Play play, std::function<void()> systemBeep)
    : play_(std::move(play)), systemBeep_(std::move(systemBeep)) {
    if (!systemBeep_) systemBeep_ = [] { QApplication::beep(); };
}

Beeper::~Beeper() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join(); // at most the end of the beep playing
}

void Beeper::beep() {
    if (serverMissing_) {
        systemBeep_();
        return;
    }
    {
        std::lock_guard lock(mutex_);
        // A burst of beeps is heard as two at most, never as a queue that goes
        // on sounding after the game has moved on.
        if (pending_ >= 1 && playing_) return;
        if (pending_ >= 2) return;
        ++pending_;
        // The thread comes with the first beep: nothing of it at start-up.
        if (!worker_.joinable()) worker_ = std::thread([this] { run(); });
    }
    wake_.notify_one();
}

void Beeper::waitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return pending_ == 0 && !playing_; });
}

void Beeper::run() {
    const std::vector<std::int16_t> samples = tone();
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || pending_ > 0; });
        if (stop_) break;
        --pending_;
        playing_ = true;
        lock.unlock();
        const bool heard = play_(samples, kRate);
        if (!heard) {
            // No sound server: this beep and every later one are the system's.
            serverMissing_ = true;
            QMetaObject::invokeMethod(&home_, systemBeep_, Qt::QueuedConnection);
        }
        lock.lock();
        playing_ = false;
        if (!heard) pending_ = 0;
        idle_.notify_all();
    }
    pending_ = 0;
    playing_ = false;
    idle_.notify_all();
}

} // namespace vx
