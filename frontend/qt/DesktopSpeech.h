// The game read aloud by the desktop's speech service (speech-dispatcher and
// its voices, through Qt's speech plugins). The service is started at the first
// text, on a worker thread of its own: starting it may take seconds (the
// service is spawned) or hang (a service that does not answer), and the game
// never waits for it. Texts are handed to the worker in order; each one cuts
// the last short.
#pragma once

#include "toolkit/Services.h"

#include <QLocale>
#include <QObject>
#include <QString>
#include <memory>

class QThread;

namespace vx {

class DesktopSpeech : public QObject, public Speech {
public:
    // Speaks in that language. `engine` names one of Qt's speech engines; empty,
    // the desktop's own.
    explicit DesktopSpeech(const QLocale& language, const QString& engine = {});
    // Returns at once, even while the worker is stuck in a service that does
    // not answer: the worker is then left to end with the program.
    ~DesktopSpeech() override;
    DesktopSpeech(const DesktopSpeech&) = delete;
    DesktopSpeech& operator=(const DesktopSpeech&) = delete;

    void say(const QString& text) override;
    void stop() override;
    Availability availability() const override { return availability_; }

private:
    void start();
    void answer(bool available); // on the game's thread
    struct Home;
    QLocale language_;
    QString engine_;
    Availability availability_ = Availability::Unknown;
    QThread* worker_ = nullptr; // made at the first use
    QObject* voice_ = nullptr;  // lives on the worker, holding the service's engine
    std::shared_ptr<Home> home_;
};

} // namespace vx
