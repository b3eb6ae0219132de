// The game read aloud by the desktop's speech service (speech-dispatcher and
// its voices). The game talks to the service through its client library
// (libspeechd, opened at run time: without it the game simply cannot read),
// on a worker thread of its own: reaching the service may take seconds (the
// service is spawned) or hang (a service that does not answer), and the game
// never waits for it. Texts are handed to the worker in order; each one cuts
// the last short. The voice is chosen by language alone, by the service: the
// service's list of voices (thousands with espeak-ng) is never read, so the
// first text is heard as soon as the service can say it.
#pragma once

#include "toolkit/Services.h"

#include <QLocale>
#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>

class QThread;
class QTimer;

namespace vx {

// One connection to the speech service, used on the speech worker alone.
class SpeechLine {
public:
    virtual ~SpeechLine() = default;
    // Connects, starting the service where the desktop starts it on demand.
    // False when no service can be reached.
    virtual bool open() = 0;
    // Each false when the connection is broken (the service gone).
    virtual bool cancel() = 0;
    virtual bool say(const QString& text) = 0;
    // Lets the connection go; open() may be called again after.
    virtual void close() = 0;
};

// speech-dispatcher, through its client library, speaking that language.
std::unique_ptr<SpeechLine> speechDispatcherLine(const QLocale& language);

class DesktopSpeech : public QObject, public Speech {
public:
    // How long a text may wait for the service's answer before the player is
    // told that the service does not answer.
    static constexpr int kNoAnswerMs = 10'000;

    // Speaks in that language through speech-dispatcher.
    explicit DesktopSpeech(const QLocale& language);
    // Speaks through that line (a stand-in, in the tests).
    explicit DesktopSpeech(std::unique_ptr<SpeechLine> line, int noAnswerMs = kNoAnswerMs);
    // Returns at once, even while the worker is stuck in a service that does
    // not answer: the worker is then left to end with the program.
    ~DesktopSpeech() override;
    DesktopSpeech(const DesktopSpeech&) = delete;
    DesktopSpeech& operator=(const DesktopSpeech&) = delete;

    // Reaches the service on the worker ahead of the first text (starting it
    // where the desktop starts it on demand), so that the first V is heard at
    // once. Tells nothing: a service that cannot be reached is told at V.
    void prepare();

    void say(const QString& text) override;
    void stop() override;
    Availability availability() const override { return availability_; }

private:
    void start();
    void answer(bool available);   // on the game's thread
    void done(std::uint64_t text); // the worker is through with that text
    void noAnswer();
    struct Home;
    std::unique_ptr<SpeechLine> line_; // handed to the worker at the first text
    int noAnswerMs_;
    Availability availability_ = Availability::Unknown;
    QThread* worker_ = nullptr; // made at the first use
    QObject* voice_ = nullptr;  // lives on the worker, holding the line
    QTimer* watch_ = nullptr;   // a text the service has not taken yet
    std::uint64_t sent_ = 0;    // texts handed to the worker
    std::uint64_t done_ = 0;    // texts it is through with
    std::shared_ptr<Home> home_;
};

} // namespace vx
