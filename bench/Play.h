// The recorded play-through (tests/playthrough.script, the walkthrough's own
// record) played again for the bench: from the introduction to the closing
// message, each of its steps played by the test driver, on a virtual clock that
// jumps from due time to due time, every box answered as the script says; and,
// on screen, every window also shown by the real Qt front end and painted there
// as a player sees it after each step and at each pause of the game.
#pragma once

#include "core/Game.h"
#include "frontend/headless/Headless.h"
#include "frontend/qt/QtFrontEnd.h"
#include "testing/Driver.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace vx::bench {

class PlayWindows;

class Playthrough {
public:
    // `onScreen`: the windows shown by the Qt front end too; otherwise only the
    // headless host knows of them (where the windows are left, found at once).
    Playthrough(const QString& scriptPath, bool onScreen);
    ~Playthrough();
    Playthrough(const Playthrough&) = delete;
    Playthrough& operator=(const Playthrough&) = delete;

    Game& game() { return *game_; }
    QtFrontEnd* frontEnd() { return fe_.get(); }
    // The steps of the script: each command, and each press of a key pressed
    // many times, is a step of its own.
    int steps() const { return int(steps_.size()); }
    void play(int step);
    // A window the play leaves: the step in which it hides, the game time when it
    // does (when the handler that hides it began, if it paused on the way) and
    // its name, in the order of the play.
    struct Exit {
        int step;
        std::int64_t atUs;
        QString window;
    };
    // Plays every step left, telling of each window left as the step that
    // leaves it is over; false if the game did not reach the closing message
    // or a box was not answered by the script.
    bool playToTheEnd(const std::function<void(const Exit&)>& left = {});
    int unscriptedBoxes() const { return unscriptedBoxes_; }

    const std::vector<Exit>& exits() const { return exits_; }
    // Plays up to the moment that window is left: the steps before the one it
    // hides in, and if that step lets time pass, its time up to a millisecond
    // before the window hides.
    void playUpTo(const Exit& exit);

    // From now on the game's timers run on the real clock, as in the program:
    // one wake-up at each due time (a hidden window's timer may wait for
    // another's, within its period, as the front end has it), the windows
    // repainted where they changed. For that long (ms), or with ms < 0 until
    // the application is told to exit; then the clock stands again.
    void runOnRealClock(int ms);
    // Lets the real windows take what is pending and paint what changed.
    void paint();

private:
    bool ended() const;
    void parse(const QString& scriptPath);
    std::unique_ptr<VirtualClock> clock_;
    std::unique_ptr<HeadlessHost> host_;
    std::unique_ptr<PlayWindows> windows_;
    std::unique_ptr<QtFrontEnd> fe_;
    std::unique_ptr<QObject> scriptIsThePlayer_;
    std::unique_ptr<Game> ownGame_; // off screen: the front end owns it on screen
    Game* game_ = nullptr;
    std::unique_ptr<Driver> driver_;
    std::vector<std::function<void()>> steps_;
    // For each step, the time it lets pass (ms), or -1.
    std::vector<int> advances_;
    std::vector<Exit> exits_;
    int current_ = 0;
    int unscriptedBoxes_ = 0;
};

} // namespace vx::bench
