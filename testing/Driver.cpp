/*
 * Drives a Game over a headless host and a virtual clock, turning a player's actions into mouse
 * and key events and letting timers fire at their due times. A driver either builds and owns its
 * clock, host and game, wiring the host to the game and as its speech, or borrows ones made
 * elsewhere; only an owning driver undoes that wiring when it is destroyed. When recording, each
 * action writes one script line before it plays, then settles so pending events and due timers run
 * before the next action. Compound actions mute the journal around the inner action they call.
 * Once playByKeys is set, clicks, moves and drags become Tab to focus and Return.
 */
#include "Driver.h"

#include "scenes/opening/Intro.h"
#include "toolkit/Form.h"
#include "scenes/WindowList.h"

#include <utility>

namespace vx {

// The owned objects come first in the member order, so the clock exists before the host takes it,
// and both exist before the game takes them and before the references bind.
Driver::Driver(std::uint64_t seed)
    : ownClock_(std::make_unique<VirtualClock>()), ownHost_(std::make_unique<HeadlessHost>(*ownClock_)),
      ownGame_(std::make_unique<Game>(*ownClock_, *ownHost_, *ownHost_, seed)), clock_(*ownClock_),
      host_(*ownHost_), game_(ownGame_.get()) {
    host_.attach(game_);
    game_->setSpeech(&host_);
}

Driver::Driver(WindowList windows, std::uint64_t seed)
    : ownClock_(std::make_unique<VirtualClock>()), ownHost_(std::make_unique<HeadlessHost>(*ownClock_)),
      ownGame_(std::make_unique<Game>(*ownClock_, *ownHost_, *ownHost_, std::move(windows), seed)),
      clock_(*ownClock_), host_(*ownHost_), game_(ownGame_.get()) {
    host_.attach(game_);
    game_->setSpeech(&host_);
}

// Owns nothing, so the destructor leaves the game's wiring alone.
Driver::Driver(VirtualClock& clock, HeadlessHost& host, Game& game)
    : clock_(clock), host_(host), game_(&game) {}

Driver::~Driver() {
    if (!ownGame_) return; // whoever made the game takes it down
    // Speech and host are unhooked before the game is destroyed, so the host keeps no pointer to a
    // game that is gone.
    game_->setSpeech(nullptr);
    host_.attach(nullptr);
    ownGame_.reset();
}

void Driver::record(std::function<void(const QString&)> lines) {
    host_.journal = std::move(lines);
}

void Driver::note(const QString& comment) {
    journal(QStringLiteral("# ") + comment);
}

void Driver::journal(const QString& line) {
    // A line is written only when a recorder is set and no enclosing compound action has muted the
    // journal.
    if (host_.journal && !quiet_) host_.journal(line);
}

QString Driver::nameOf(const Control& c) {
    QString n = c.form().name() + QLatin1Char('.') + c.name();
    // A non-negative index is appended, so control 2 of Opt1 on Sampler reads "Sampler.Opt1(2)".
    if (c.Index() >= 0) n += QStringLiteral("(%1)").arg(c.Index());
    return n;
}

void Driver::setTimeOfDay(QTime t) {
    journal(QStringLiteral("--time ") + t.toString(QStringLiteral("HH:mm:ss")));
    clock_.setTimeOfDay(t);
    // The clock changes first, then the scheduler is told, so it works from the new time.
    game_->scheduler().timeOfDayChanged();
}

void Driver::start() {
    journal(QStringLiteral("--intro"));
    game_->start();
    settle();
}

void Driver::startAtHouse() {
    journal(QStringLiteral("--house"));
    // Muted so the introduction and the skip click are journalled only as "--house".
    quiet_ = true;
    start();
    Intro& intro = game_->window<Intro>();
    click(intro.EtiPasser);
    quiet_ = false;
}

void Driver::settle() {
    // Pending host events run inside the game's dispatch, then due timers, then one host turn.
    game_->dispatch([this] { host_.runPending(); });
    game_->runTimers();
    host_.turn();
}

void Driver::advance(int ms) {
    journal(QStringLiteral("--advance %1").arg(ms));
    // Widened before multiplying: advance(1500) from 2,000,000 µs targets 3,500,000 µs.
    const std::int64_t target = clock_.nowUs() + std::int64_t(ms) * 1000;
    // Each due time is visited in turn; the guard only stops a runaway.
    for (int guard = 0; guard < 10'000'000 && !game_->ended(); ++guard) {
        const Scheduler& timers = game_->scheduler();
        // When waking as the program does, hidden windows' timers may be put off by the slack;
        // otherwise the next due time is taken exactly.
        const std::int64_t next =
            wakeAsTheProgram_ ? timers.nextWakeUs(Scheduler::kHiddenSlackUs) : timers.nextDueUs();
        if (next > target) break;
        // The clock jumps straight to each due time, so every timer runs at exactly its due time.
        clock_.setNowUs(next);
        game_->runTimers();
        game_->dispatch([this] { host_.runPending(); });
        host_.turn();
    }
    // A wait inside the game (a pause) may carry the clock past the target; the
    // next advance then counts from there. The note keeps a recorded script from
    // folding this advance into the next one, which would not be the same play.
    if (clock_.nowUs() > target)
        note(QStringLiteral("(the game waited until %1 ms past this point)")
                 .arg((clock_.nowUs() - target) / 1000));
    clock_.setNowUs(target);
}

void Driver::key(int code, int times) {
    journal(times == 1 ? QStringLiteral("--key %1").arg(code)
                       : QStringLiteral("--key %1x%2").arg(code).arg(times));
    // Settled after each press, so what one press starts runs before the next; three presses of 39
    // journal as "--key 39x3".
    for (int i = 0; i < times; ++i) {
        game_->keyDown(code);
        settle();
    }
}

void Driver::playByKeys(std::function<void(const Control&, const QString&)> chosen) {
    byKeys_ = std::move(chosen);
}

void Driver::bringForward(Form& f) {
    if (game_->activeForm() != &f) {
        // The object box or the door over the scene is put away first, as
        // Escape does; another window is brought forward by the window system.
        Form* active = game_->activeForm();
        // A fixed dialog in front is closed with Escape first; if that does not bring f forward,
        // the system activation below does.
        if (active && active->borderStyle() == BorderStyle::FixedDialog && active != &f) key(Key::Escape);
        if (game_->activeForm() != &f) {
            game_->windowActivatedBySystem(f);
            settle();
        }
    }
}

void Driver::focusOn(Control& c, int part) {
    Form& f = c.form();
    bringForward(f);
    const Form::FocusStop target{&c, part};
    for (int i = 0; i < 100 && f.focused() != target; ++i) {
        // Updated before each Tab, so after the loop it marks where the utterances of the last
        // Tab, the one that reached the control, begin.
        arrivedAt_ = host_.utterances().size();
        key(Key::Tab);
    }
}

void Driver::chooseByKeys(Control& c, int part) {
    focusOn(c, part);
    QString said;
    // Only a focus that arrived collects what was said; after 100 Tabs without arriving, the
    // callback hears nothing and Return is still pressed.
    if (c.form().focused() == Form::FocusStop{&c, part})
        for (std::size_t i = arrivedAt_; i < host_.utterances().size(); ++i)
            said += host_.utterances()[i].text + QLatin1Char('\n');
    if (byKeys_) byKeys_(c, said);
    key(Key::Return);
}

void Driver::clickAt(Form& f, int x, int y) {
    if (byKeys_) {
        Control* c = f.hitTest(x, y);
        if (!c) {
            bringForward(f); // a click on nothing: the window comes forward, no more
            return;
        }
        int part = 0;
        // On a vertical scroll bar, a point on the down arrow is focus part 1; any other point is
        // part 0.
        if (c->kind() == ControlKind::VScrollBar)
            part = static_cast<VScrollBar*>(c)->partAt(y) == VScrollBar::Part::DownArrow ? 1 : 0;
        chooseByKeys(*c, part);
        return;
    }
    journal(QStringLiteral("--click-at %1 %2 %3").arg(f.name()).arg(x).arg(y));
    game_->mouseMove(f, x, y);
    game_->mousePress(f, x, y);
    game_->mouseRelease(f, x, y);
    settle();
}

void Driver::pressAt(Form& f, int x, int y, MouseButton button) {
    journal(QStringLiteral("--press-at %1 %2 %3 %4").arg(f.name()).arg(x).arg(y).arg(int(button)));
    game_->mouseMove(f, x, y);
    game_->mousePress(f, x, y, button);
    settle();
}

void Driver::click(Control& c) {
    if (byKeys_) {
        chooseByKeys(c, 0);
        return;
    }
    journal(QStringLiteral("--click ") + nameOf(c));
    const bool was = std::exchange(quiet_, true);
    // Aims at the centre: absLeft 4995 and Width 1005 give x = 5497. The coordinate click is
    // muted, so only "--click Form.Name" is journalled.
    clickAt(c.form(), c.absLeft() + c.Width() / 2, c.absTop() + c.Height() / 2);
    quiet_ = was;
}

void Driver::moveAt(Form& f, int x, int y) {
    journal(QStringLiteral("--move-at %1 %2 %3").arg(f.name()).arg(x).arg(y));
    game_->mouseMove(f, x, y);
    settle();
}

void Driver::moveTo(Control& c) {
    if (byKeys_) {
        focusOn(c, 0);
        return;
    }
    journal(QStringLiteral("--move ") + nameOf(c));
    const bool was = std::exchange(quiet_, true);
    moveAt(c.form(), c.absLeft() + c.Width() / 2, c.absTop() + c.Height() / 2);
    quiet_ = was;
}

void Driver::dragAt(Form& f, int x1, int y1, int x2, int y2) {
    journal(QStringLiteral("--drag-at %1 %2 %3 %4 %5").arg(f.name()).arg(x1).arg(y1).arg(x2).arg(y2));
    game_->mouseMove(f, x1, y1);
    game_->mousePress(f, x1, y1);
    // Passes through the midpoint: a drag from (1000, 2000) to (3000, 4000) moves over (2000,
    // 3000).
    game_->mouseMove(f, (x1 + x2) / 2, (y1 + y2) / 2);
    game_->mouseMove(f, x2, y2);
    game_->mouseRelease(f, x2, y2);
    settle();
}

void Driver::drag(Control& from, Control& to) {
    if (byKeys_) {
        // By keys, a drag is two choices: Return on the source, then Return on the target.
        chooseByKeys(from, 0); // picked up
        chooseByKeys(to, 0);   // put down
        return;
    }
    journal(QStringLiteral("--drag ") + nameOf(from) + QLatin1Char(' ') + nameOf(to));
    const bool was = std::exchange(quiet_, true);
    dragAt(from.form(), from.absLeft() + from.Width() / 2, from.absTop() + from.Height() / 2,
        to.absLeft() + to.Width() / 2, to.absTop() + to.Height() / 2);
    quiet_ = was;
}

Form* Driver::form(const QString& name) {
    // Null when the list of windows has no window of that name.
    return game_->window(name);
}

} // namespace vx
