// The test driver: plays the game over the headless front end as a player
// would — through hit-testing, key presses, answers to boxes and the passing of
// time — and can record what it plays as the test bench's script.
#pragma once

#include "core/Game.h"
#include "frontend/headless/Headless.h"

#include <functional>
#include <memory>

namespace vx {

class Control;
class Form;

class Driver {
public:
    explicit Driver(std::uint64_t seed = 1);
    // The game with another list of windows (a test's own scene added, say).
    Driver(WindowList windows, std::uint64_t seed);
    // Plays a game made elsewhere, with `clock` as its clock and `host` as its
    // boxes (the bench's game, whose windows are also shown on the real screen).
    // The game, the clock and the host outlive the driver.
    Driver(VirtualClock& clock, HeadlessHost& host, Game& game);
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    Game& game() { return *game_; }
    HeadlessHost& host() { return host_; }
    VirtualClock& clock() { return clock_; }

    void start(); // the introduction
    // Skips the introduction at once: the usual start for scene tests.
    void startAtHouse();
    // Lets game time pass: every timer that falls due runs at its due time,
    // or, once told to wake as the program does, only when the program would
    // wake on a real clock (hidden windows' timers put off, see
    // Scheduler::nextWakeUs).
    void advance(int ms);
    void wakeAsTheProgram() { wakeAsTheProgram_ = true; }
    std::int64_t nowMs() { return clock_.nowUs() / 1000; }
    void key(int code, int times = 1);
    void click(Control& c);              // at the centre of the control, through hit-testing
    void clickAt(Form& f, int x, int y); // window twips
    // A press and release of another button than the left one: MouseDown only.
    void pressAt(Form& f, int x, int y, MouseButton button);
    void moveTo(Control& c);
    void moveAt(Form& f, int x, int y);
    void drag(Control& from, Control& to); // press on one, release on the other
    void dragAt(Form& f, int x1, int y1, int x2, int y2);
    // The window a name designates in the list of windows (Intro, Form8, Boite …), or null.
    Form* form(const QString& name);
    void setTimeOfDay(QTime t);

    // From now on the player's clicks, drags and moves onto a control go
    // through the keyboard's focus, as a player without the mouse plays:
    // Tab until the focus is on it (the focus coming onto it is the move),
    // then Return; a drag is Return on the tile and Return on its cell. A
    // click on no control only brings its window forward (Escape puts the
    // object box away first). Before each Return, `chosen` is told the place
    // and what reading aloud said from the moment the focus came onto it.
    void playByKeys(std::function<void(const Control& chosen, const QString& saidOnArrival)> chosen);

    // From now on, every action above and every scripted answer is also written
    // to `lines` as the screenshot tool's script command that does the same, so
    // that a played session can be replayed by the tool. note() adds a comment.
    void record(std::function<void(const QString&)> lines);
    void note(const QString& comment);

private:
    void journal(const QString& line);
    // By keys: the focus onto that place of the active window, and Return.
    void bringForward(Form& f);
    void focusOn(Control& c, int part);
    void chooseByKeys(Control& c, int part);
    std::function<void(const Control&, const QString&)> byKeys_;
    std::size_t arrivedAt_ = 0; // the first text said once the focus came onto its place
    static QString nameOf(const Control& c);
    bool quiet_ = false; // an action made of another: journalled once
    bool wakeAsTheProgram_ = false;
    void settle();       // an event loop's turn: pending events, then due timers
    // The clock, the host and the game of a driver that made them itself.
    std::unique_ptr<VirtualClock> ownClock_;
    std::unique_ptr<HeadlessHost> ownHost_;
    std::unique_ptr<Game> ownGame_;
    VirtualClock& clock_;
    HeadlessHost& host_;
    Game* game_;
};

} // namespace vx
