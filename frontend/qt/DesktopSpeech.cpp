#include "DesktopSpeech.h"

#include <QThread>
#include <QTimer>
#include <csignal>
#include <cstdlib>
#include <dlfcn.h>
#include <mutex>
#include <pthread.h>

namespace vx {

namespace {

// How long the game, as it ends, waits for the worker to let the service go.
constexpr unsigned long kLetGoMs = 500;

// The few calls of speech-dispatcher's client library (libspeechd2) the game
// makes, as the library's own header declares them.
struct SpeechdLibrary {
    enum { kModeSingle = 0 };   // SPD_MODE_SINGLE: each call answered on the caller's thread
    enum { kPriorityText = 3 }; // SPD_TEXT: cut short by the next text
    using Open = void* (*)(const char* client, const char* connection, const char* user, int mode,
        const void* address, int autospawn, char** error);
    using Say = int (*)(void* connection, int priority, const char* text);
    using Cancel = int (*)(void* connection);
    using Close = void (*)(void* connection);
    using SetLanguage = int (*)(void* connection, const char* language);
    Open open = nullptr;
    Say say = nullptr;
    Cancel cancel = nullptr;
    Close close = nullptr;
    SetLanguage setLanguage = nullptr;

    SpeechdLibrary() {
        void* lib = dlopen("libspeechd.so.2", RTLD_NOW | RTLD_LOCAL);
        if (!lib) return;
        open = reinterpret_cast<Open>(dlsym(lib, "spd_open2"));
        say = reinterpret_cast<Say>(dlsym(lib, "spd_say"));
        cancel = reinterpret_cast<Cancel>(dlsym(lib, "spd_cancel"));
        close = reinterpret_cast<Close>(dlsym(lib, "spd_close"));
        setLanguage = reinterpret_cast<SetLanguage>(dlsym(lib, "spd_set_language"));
        // Kept loaded for the rest of the run, as a connection may outlive the worker.
    }
    bool loaded() const { return open && say && cancel && close && setLanguage; }
};

class SpeechdLine : public SpeechLine {
public:
    explicit SpeechdLine(const QLocale& language)
        : language_(QLocale::languageToCode(language.language()).toUtf8()) {}
    ~SpeechdLine() override { close(); }

    bool open() override {
        static const SpeechdLibrary lib;
        if (!lib.loaded()) return false;
        lib_ = &lib;
        close();
        // The address the desktop gives (SPEECHD_ADDRESS, or the user's own
        // socket), the service started there if none runs.
        char* error = nullptr;
        connection_ = lib.open("voraxiade", "main", nullptr, SpeechdLibrary::kModeSingle, nullptr, 1, &error);
        std::free(error);
        if (!connection_) return false;
        // The service picks its voice of that language.
        if (lib.setLanguage(connection_, language_.constData()) != 0) {
            close();
            return false;
        }
        return true;
    }
    bool cancel() override { return connection_ && lib_->cancel(connection_) == 0; }
    bool say(const QString& text) override {
        return connection_ &&
               lib_->say(connection_, SpeechdLibrary::kPriorityText, text.toUtf8().constData()) >= 0;
    }
    void close() override {
        if (connection_) lib_->close(connection_);
        connection_ = nullptr;
    }

private:
    QByteArray language_;
    const SpeechdLibrary* lib_ = nullptr;
    void* connection_ = nullptr;
};

// The worker's side: the line, used there only.
class Voice : public QObject {
public:
    std::unique_ptr<SpeechLine> line;
    bool linked = false; // a connection open, as far as the worker knows
};

} // namespace

std::unique_ptr<SpeechLine> speechDispatcherLine(const QLocale& language) {
    return std::make_unique<SpeechdLine>(language);
}

// The worker's way back to the game's thread, cut when the game lets the
// service go: a worker left behind then tells nobody.
struct DesktopSpeech::Home {
    std::mutex lock;
    DesktopSpeech* speech = nullptr;
    template <class F> void tell(F&& f) {
        const std::lock_guard hold(lock);
        if (!speech) return;
        DesktopSpeech* s = speech;
        QMetaObject::invokeMethod(
            s, [s, f = std::forward<F>(f)] { f(*s); }, Qt::QueuedConnection);
    }
};

DesktopSpeech::DesktopSpeech(const QLocale& language) : DesktopSpeech(speechDispatcherLine(language)) {}

DesktopSpeech::DesktopSpeech(std::unique_ptr<SpeechLine> line, int noAnswerMs)
    : line_(std::move(line)), noAnswerMs_(noAnswerMs), home_(std::make_shared<Home>()) {
    home_->speech = this;
}

DesktopSpeech::~DesktopSpeech() {
    {
        const std::lock_guard hold(home_->lock);
        home_->speech = nullptr;
    }
    if (!worker_) return;
    worker_->quit(); // the voice and its line go with the worker's end
    if (worker_->wait(kLetGoMs))
        delete worker_;
    else
        worker_->setParent(nullptr); // stuck in the service: left to end with the program
}

void DesktopSpeech::start() {
    worker_ = new QThread;
    worker_->setObjectName(QStringLiteral("speech"));
    auto* voice = new Voice;
    voice->line = std::move(line_);
    voice_ = voice;
    voice->moveToThread(worker_);
    QObject::connect(worker_, &QThread::finished, voice, &QObject::deleteLater);
    worker_->start();
    QMetaObject::invokeMethod(voice, [] {
        // A service that dies under a text breaks its socket: that is a
        // failed call to the worker, never a signal that ends the game.
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
    });
    watch_ = new QTimer(this);
    watch_->setSingleShot(true);
    QObject::connect(watch_, &QTimer::timeout, this, [this] { noAnswer(); });
}

void DesktopSpeech::answer(bool available) {
    if (availability_ == Availability::Unavailable) return;
    const Availability now = available ? Availability::Available : Availability::Unavailable;
    if (now == availability_) return;
    availability_ = now;
    if (!available && watch_) watch_->stop();
    if (onAnswer) onAnswer(available);
}

void DesktopSpeech::done(std::uint64_t text) {
    done_ = std::max(done_, text);
    if (done_ == sent_)
        watch_->stop();
    else
        watch_->start(noAnswerMs_); // the service answers: the next text has its own time
}

void DesktopSpeech::noAnswer() {
    if (done_ < sent_) answer(false); // a service that does not answer cannot read the game
}

void DesktopSpeech::prepare() {
    if (availability_ == Availability::Unavailable) return;
    if (!worker_) start();
    auto* voice = static_cast<Voice*>(voice_);
    QMetaObject::invokeMethod(voice, [voice] {
        if (!voice->linked) voice->linked = voice->line->open();
    });
}

void DesktopSpeech::say(const QString& text) {
    if (availability_ == Availability::Unavailable) return;
    if (!worker_) start();
    auto* voice = static_cast<Voice*>(voice_);
    const std::uint64_t number = ++sent_;
    if (!watch_->isActive()) watch_->start(noAnswerMs_);
    QMetaObject::invokeMethod(voice, [voice, text, number, home = home_] {
        SpeechLine& line = *voice->line;
        // A new text cuts the last one short. A service gone since the last
        // text (killed, or ended and started again) is reached afresh, and
        // this text said there.
        bool said = voice->linked && line.cancel() && line.say(text);
        if (!said) {
            line.close();
            voice->linked = line.open();
            said = voice->linked && line.say(text);
        }
        if (!said) {
            line.close();
            voice->linked = false;
        }
        home->tell([said, number](DesktopSpeech& s) {
            s.done(number);
            s.answer(said);
        });
    });
}

void DesktopSpeech::stop() {
    if (!worker_ || availability_ == Availability::Unavailable) return;
    auto* voice = static_cast<Voice*>(voice_);
    QMetaObject::invokeMethod(voice, [voice] {
        if (voice->linked && !voice->line->cancel()) {
            voice->line->close(); // gone: the next text reaches the service afresh
            voice->linked = false;
        }
    });
}

} // namespace vx
