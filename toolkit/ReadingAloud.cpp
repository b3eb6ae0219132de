// Reading aloud: what the game says when the player has pressed V, gathered
// as each piece of game code ends or waits, and said in one utterance.
#include "Runtime.h"

#include "Form.h"

#include <QCoreApplication>
#include <algorithm>

namespace vx {

namespace {

// Pieces read one after the other, each ended as a sentence so that the voice
// pauses between them.
QString asSentences(const QStringList& pieces) {
    QString out;
    for (const QString& piece : pieces) {
        const QString p = piece.simplified();
        if (p.isEmpty()) continue;
        if (!out.isEmpty()) {
            if (!QStringLiteral(".!?:;\u2026").contains(out.back())) out += QLatin1Char('.');
            out += QLatin1Char(' ');
        }
        out += p;
    }
    return out;
}

} // namespace

void Runtime::setSpeech(Speech* speech) {
    if (speech_) speech_->onAnswer = nullptr;
    speech_ = speech;
    if (speech_) speech_->onAnswer = [this](bool available) { speechAnswered(available); };
}

void Runtime::toggleReading() {
    if (noSpeechTold_) return; // the player knows: V does nothing more
    reading_ = !reading_;
    toSay_.clear();
    const bool unavailable = !speech_ || speech_->availability() == Speech::Availability::Unavailable;
    if (unavailable) {
        reading_ = false;
        // Over a box, told once it is answered: one box at a time.
        if (boxesOpen_ > 0)
            noSpeechPending_ = true;
        else
            tellNoSpeech();
        return;
    }
    if (!reading_) {
        // Said, then nothing more: a box being read falls silent.
        speech_->say(QCoreApplication::translate("Lecture", "Lecture à voix haute désactivée."));
        return;
    }
    // What shows now is read at once: the story's lines, the options to
    // choose from, or the box the player must answer first (the lines behind
    // it are read once it is answered).
    QStringList pieces{QCoreApplication::translate("Lecture", "Lecture à voix haute activée.")};
    for (Label* l : readAloud_)
        l->heardShown = false;
    if (openBox_.isEmpty()) {
        pieces << linesThatAppeared();
        if (active_) pieces << optionsShown(*active_);
    }
    pieces << openBox_;
    pointedOption_ = nullptr;
    optionComingUnderPointer(); // read with the others, not again
    speakNow(asSentences(pieces));
}

QStringList Runtime::optionsShown(const Form& f) {
    std::vector<const OptionButton*> options;
    for (const Control* c : f.controls())
        if (c->kind() == ControlKind::OptionButton && c->shownInWindow() &&
            !static_cast<const OptionButton*>(c)->Caption().trimmed().isEmpty())
            options.push_back(static_cast<const OptionButton*>(c));
    std::stable_sort(options.begin(), options.end(), [](const OptionButton* a, const OptionButton* b) {
        return a->absTop() != b->absTop() ? a->absTop() < b->absTop() : a->absLeft() < b->absLeft();
    });
    QStringList out;
    for (const OptionButton* o : options)
        out << o->Caption();
    return out;
}

QStringList Runtime::optionComingUnderPointer() {
    const Form* f = pointerForm_;
    const Control* c = f && f->Visible() && !f->dragSource() ? f->hitTest(pointerX_, pointerY_) : nullptr;
    if (c && c->kind() != ControlKind::OptionButton) c = nullptr;
    const QString caption = c ? static_cast<const OptionButton*>(c)->Caption() : QString();
    if (c == pointedOption_ && caption == pointedCaption_) return {};
    pointedOption_ = c;
    pointedCaption_ = caption;
    if (!c || caption.trimmed().isEmpty()) return {};
    return {caption};
}

void Runtime::sayAloud(const QString& text) {
    if (reading_ && !ended_ && !noSpeechTold_) toSay_ << text;
}

void Runtime::blipAloud(const Dialogs::Blip& b) {
    if (!reading_ || ended_) return;
    noteOutsideInput(); // a sound is an effect of its own, as the beep is
    dialogs_.blip(b);
}

void Runtime::readAloudAdded(Label& l) {
    readAloud_.push_back(&l);
}

void Runtime::readAloudGone(Label& l) {
    std::erase(readAloud_, &l);
}

QStringList Runtime::linesThatAppeared() {
    struct Line {
        int top, left;
        QString text;
    };
    std::vector<Line> lines;
    for (Label* l : readAloud_) {
        const bool shown = l->form().Visible() && l->shownInWindow() && !l->Caption().trimmed().isEmpty();
        if (shown && (!l->heardShown || l->heardCaption != l->Caption()))
            lines.push_back({l->absTop(), l->absLeft(), l->Caption()});
        l->heardShown = shown;
        l->heardCaption = shown ? l->Caption() : QString();
    }
    std::stable_sort(lines.begin(), lines.end(),
        [](const Line& a, const Line& b) { return a.top != b.top ? a.top < b.top : a.left < b.left; });
    QStringList out;
    for (Line& l : lines)
        out << std::move(l.text);
    return out;
}

void Runtime::readAloudNow(const QStringList& box) {
    if (!reading_ || !speech_ || noSpeechTold_) return;
    focusRenamed();
    QStringList pieces = std::exchange(toSay_, {});
    pieces << linesThatAppeared() << optionComingUnderPointer() << box;
    const QString text = asSentences(pieces);
    if (!text.isEmpty()) speakNow(text);
}

void Runtime::speakNow(const QString& text) {
    lastSaid_ = text;
    speech_->say(text);
}

void Runtime::sayFocus(Form& f) {
    if (!reading_) return;
    const Form::FocusStop stop = f.focused();
    if (!stop) {
        toSay_ << QCoreApplication::translate("Lecture", "Rien à cliquer ici.");
        return;
    }
    QString name = f.spokenName(stop);
    heardFocus_ = stop.control;
    heardFocusPart_ = stop.part;
    heardFocusName_ = name;
    if (stop.control->kind() == ControlKind::VScrollBar)
        name = QCoreApplication::translate("Lecture", "%1 : %2")
                   .arg(name)
                   .arg(static_cast<const VScrollBar*>(stop.control)->Value());
    if (const std::optional<bool> reach = f.withinReach(*stop.control))
        name = (*reach ? QCoreApplication::translate("Lecture", "%1, à portée")
                       : QCoreApplication::translate("Lecture", "%1, hors de portée"))
                   .arg(name);
    if (f.dragSource()) name = QCoreApplication::translate("Lecture", "Déposer sur %1").arg(name);
    toSay_ << name;
}

void Runtime::focusRenamed() {
    const Form::FocusStop stop = active_ ? active_->focused() : Form::FocusStop{};
    if (!stop || stop.control != heardFocus_ || stop.part != heardFocusPart_) return;
    // The place under the focus is called otherwise now (the next question in
    // the option it is on, a tile put down in its cell): said again.
    const QString name = active_->spokenName(stop);
    if (name == heardFocusName_) return;
    heardFocusName_ = name;
    toSay_ << name;
}

void Runtime::sayWhereabouts() {
    if (!reading_ || !speech_ || noSpeechTold_ || !active_) return;
    toSay_.clear();
    const QString text = asSentences(active_->whereabouts());
    if (!text.isEmpty()) speakNow(text);
}

void Runtime::sayAgain() {
    if (!reading_ || !speech_ || noSpeechTold_ || lastSaid_.isEmpty()) return;
    speech_->say(lastSaid_);
}

void Runtime::speechAnswered(bool available) {
    if (available || noSpeechTold_) return;
    noSpeechPending_ = true;
    // Told between two pieces of game code, never over a box or during a wait.
    if (dispatchDepth_ == 0 && boxesOpen_ == 0 && !waiting_) dispatch([] {});
}

void Runtime::tellNoSpeech() {
    noSpeechTold_ = true;
    noSpeechPending_ = false;
    reading_ = false;
    msgBox(QCoreApplication::translate("Lecture",
               "La lecture à voix haute n'est pas possible : aucun service de synthèse vocale ne répond "
               "sur cet ordinateur. Le jeu continue sans elle."),
        MsgStyle::Information, QCoreApplication::translate("Lecture", "Lecture à voix haute"));
}

} // namespace vx
