#include "DesktopSpeech.h"

#include <QTextToSpeech>
#include <QThread>
#include <memory>
#include <mutex>

namespace vx {

namespace {

// How long the game, as it ends, waits for the worker to let the service go.
constexpr unsigned long kLetGoMs = 500;

// The worker's side: the engine, made on the worker and used there only.
class Voice : public QObject {
public:
    QTextToSpeech* engine = nullptr;
    bool broken = false;
    bool usable() const { return engine && !broken; }
};

} // namespace

// The worker's way back to the game's thread, cut when the game lets the
// service go: a worker left behind then tells nobody.
struct DesktopSpeech::Home {
    std::mutex lock;
    DesktopSpeech* speech = nullptr;
    void tell(bool available) {
        const std::lock_guard hold(lock);
        if (!speech) return;
        DesktopSpeech* s = speech;
        QMetaObject::invokeMethod(
            s, [s, available] { s->answer(available); }, Qt::QueuedConnection);
    }
};

DesktopSpeech::DesktopSpeech(const QLocale& language, const QString& engine)
    : language_(language), engine_(engine), home_(std::make_shared<Home>()) {
    home_->speech = this;
}

DesktopSpeech::~DesktopSpeech() {
    {
        const std::lock_guard hold(home_->lock);
        home_->speech = nullptr;
    }
    if (!worker_) return;
    worker_->quit(); // the voice and its engine go with the worker's end
    if (worker_->wait(kLetGoMs))
        delete worker_;
    else
        worker_->setParent(nullptr); // stuck in the service: left to end with the program
}

void DesktopSpeech::start() {
    worker_ = new QThread;
    worker_->setObjectName(QStringLiteral("speech"));
    auto* voice = new Voice;
    voice_ = voice;
    voice->moveToThread(worker_);
    QObject::connect(worker_, &QThread::finished, voice, &QObject::deleteLater);
    worker_->start();
    // Made on the worker: a service being spawned, or one that does not answer,
    // holds up the worker alone. Its answer comes back to the game's thread.
    QMetaObject::invokeMethod(voice, [voice, home = home_, language = language_, engine = engine_] {
        const auto tell = [home](bool available) { home->tell(available); };
        if (engine.isEmpty() && QTextToSpeech::availableEngines().isEmpty()) {
            tell(false); // no speech plugin at all
            return;
        }
        voice->engine = engine.isEmpty() ? new QTextToSpeech(voice) : new QTextToSpeech(engine, voice);
        // No service to talk to (none running, none to start, or no such
        // engine). A service that only lacks its default voice still speaks.
        if (voice->engine->state() == QTextToSpeech::Error &&
            voice->engine->errorReason() != QTextToSpeech::ErrorReason::Configuration) {
            voice->broken = true;
            tell(false);
            return;
        }
        // The voice of the game's language, where the service has one.
        for (const QLocale& l : voice->engine->availableLocales())
            if (l.language() == language.language()) {
                voice->engine->setLocale(l.territory() == language.territory() ? l : language);
                break;
            }
        QObject::connect(voice->engine, &QTextToSpeech::errorOccurred, voice,
            [voice, tell](QTextToSpeech::ErrorReason why) {
                // The service gone; a text it could not say is just not heard.
                if (voice->broken || why != QTextToSpeech::ErrorReason::Initialization) return;
                voice->broken = true;
                tell(false);
            });
        tell(true);
    });
}

void DesktopSpeech::answer(bool available) {
    if (availability_ == Availability::Unavailable) return;
    const Availability now = available ? Availability::Available : Availability::Unavailable;
    if (now == availability_) return;
    availability_ = now;
    if (onAnswer) onAnswer(available);
}

void DesktopSpeech::say(const QString& text) {
    if (availability_ == Availability::Unavailable) return;
    if (!worker_) start();
    auto* voice = static_cast<Voice*>(voice_);
    QMetaObject::invokeMethod(voice, [voice, text] {
        if (!voice->usable()) return;
        voice->engine->stop(); // a new text cuts the last one short
        voice->engine->say(text);
    });
}

void DesktopSpeech::stop() {
    if (!worker_ || availability_ == Availability::Unavailable) return;
    auto* voice = static_cast<Voice*>(voice_);
    QMetaObject::invokeMethod(voice, [voice] {
        if (voice->usable()) voice->engine->stop();
    });
}

} // namespace vx
