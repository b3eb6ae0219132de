#include "Headless.h"

#include "toolkit/Form.h"

#include <utility>

namespace vx {

int HeadlessHost::messageBox(const QString& text, int style, const QString& title) {
    // turn runs before the box is recorded, so onTurn sees the game as it is when the box opens.
    turn();
    BoxRecord rec{text, style, title, false};
    boxes_.push_back(rec);
    if (onBox) onBox(rec);
    if (answers_.empty()) {
        if (onUnexpectedBox) onUnexpectedBox(rec);
        // With no scripted answer, a yes/no box answers No and any other box OK.
        return answered((style & 7) == MsgStyle::YesNo ? MsgResult::No : MsgResult::Ok);
    }
    const Answer a = answers_.front();
    answers_.pop_front();
    return answered(a.result);
}

QString HeadlessHost::inputBox(const QString& prompt, const QString& title, const QString&) {
    turn();
    BoxRecord rec{prompt, 0, title, true};
    boxes_.push_back(rec);
    if (onBox) onBox(rec);
    if (answers_.empty()) {
        if (onUnexpectedBox) onUnexpectedBox(rec);
        return answered(QString());
    }
    const Answer a = answers_.front();
    answers_.pop_front();
    // An answer queued through answer(int) has an empty text, so an input box given it gets an
    // empty string.
    return answered(a.text);
}

int HeadlessHost::answered(int result) {
    // The button number is stored in the record as its decimal text.
    answered(QString::number(result));
    return result;
}

QString HeadlessHost::answered(const QString& text) {
    // Writes into the record just pushed by messageBox or inputBox.
    BoxRecord& rec = boxes_.back();
    rec.answer = text;
    if (onAnswered) onAnswered(rec);
    return text;
}

void HeadlessHost::windowShown(Form& f) {
    shown_.push_back(f.name());
}

int HeadlessHost::shows(const QString& formName) const {
    int n = 0;
    for (const QString& s : shown_)
        n += s == formName;
    return n;
}

void HeadlessHost::runPending() {
    while (!pending_.empty()) {
        // Popped before it runs, so an event that posts another has it handled in this same loop.
        auto e = std::move(pending_.front());
        pending_.pop_front();
        e();
    }
}

void HeadlessHost::setSpeechService(bool works, bool knownAtOnce) {
    speechWorks_ = works;
    speechKnown_ = knownAtOnce;
}

Speech::Availability HeadlessHost::availability() const {
    if (!speechKnown_) return Availability::Unknown;
    return speechWorks_ ? Availability::Available : Availability::Unavailable;
}

void HeadlessHost::say(const QString& text) {
    // The first text sent to a service whose working is not yet known posts the answer as an
    // event; it is then known from this text on.
    if (!speechKnown_) {
        // Starting takes the service a while: its answer comes as an event.
        speechKnown_ = true;
        post([this] {
            if (onAnswer) onAnswer(speechWorks_);
        });
    }
    // Only a working service records the text, timed in virtual ms.
    if (speechWorks_) utterances_.push_back({clock_.nowUs() / 1000, text});
}

void HeadlessHost::yieldOnce() {
    runPending();
    // Pending events first, then due timers, then a turn, the order a real event loop's pass would
    // take.
    if (runtime_) runtime_->scheduler().runDue();
    turn();
}

void HeadlessHost::waitUntilUs(std::int64_t t) {
    waitInterrupted_ = false;
    turn();
    // An interrupt raised during the turn ends the wait without moving the clock.
    if (std::exchange(waitInterrupted_, false)) return;
    if (t == Scheduler::kNever)
        qFatal(
            "the game waits, paused, and nothing will press P again: the test must, at a turn of the wait");
    // setNowUs never moves the clock backwards.
    clock_.setNowUs(t);
}

void HeadlessHost::answer(int result) {
    if (journal) journal(QStringLiteral("--answer %1").arg(result));
    answers_.push_back({result, {}});
}

void HeadlessHost::answerInput(const QString& text) {
    if (journal)
        journal(text.isEmpty() ? QStringLiteral("--cancel") : QStringLiteral("--answer-text ") + text);
    answers_.push_back({MsgResult::Ok, text});
}

} // namespace vx
