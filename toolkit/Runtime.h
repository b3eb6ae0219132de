// The toolkit's runtime: the clock, the timers, the boxes, the random source,
// the pictures and the windows on screen, behind the interfaces a front end
// implements. It knows nothing of any game: a game derives from it and adds
// its own state and windows.
#pragma once

#include "Control.h"
#include "Picture.h"
#include "Scheduler.h"
#include "Services.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <random>
#include <utility>
#include <vector>

namespace vx {

class Form;
class Label;

// Thrown to unwind the handlers once the program has ended; caught only by
// Runtime::dispatch, never crossing a front end's event handler.
struct ProgramEnded {};

class Runtime {
public:
    Runtime(Clock& clock, Dialogs& dialogs, WindowSystem& windows, std::uint64_t randomSeed = 1);
    virtual ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    Clock& clock() { return clock_; }
    Scheduler& scheduler() { return scheduler_; }
    AssetStore& assets() { return assets_; }
    WindowSystem& windows() { return windows_; }

    // The program's first window.
    virtual void start() = 0;

    // The picture every window shows as its icon.
    void setIconAsset(QString path) { iconAsset_ = std::move(path); }
    const QString& iconAsset() const { return iconAsset_; }

    // Windows that exist, in creation order.
    const std::vector<Form*>& forms() const { return forms_; }

    // Windows on screen.
    void show(Form& f);
    void hide(Form& f);
    void activate(Form& f); // runs Activate unless it is already the active window
    Form* activeForm() const { return active_; }

    // Entry points for the front ends. Each runs inside dispatch().
    // The keys of the program (isProgramKey) act at once, even during a wait,
    // and never reach a window; while the game is paused no other key acts.
    void keyDown(int keyCode);
    void mousePress(Form& f, int x, int y, MouseButton button = MouseButton::Left);
    void mouseRelease(Form& f, int x, int y);
    void mouseMove(Form& f, int x, int y);
    // A window's close box. During a pause's wait it is held, and carried out
    // as the wait ends, in the handler that paused: a scene's close box ends the
    // game there, before anything else of the game runs.
    void closeRequested(Form& f);
    // The window system brought one of the game's windows forward (a title-bar
    // click, Alt+Tab between them): it takes the keys and runs Activate.
    void windowActivatedBySystem(Form& f);
    void runTimers();

    // The keys that belong to the program rather than to its windows: they act
    // whatever the game is doing (a wait, the pause) and no window hears them.
    // The front ends hand them to keyDown at once rather than keep them for
    // after a wait.
    static bool isProgramKey(int keyCode);

    // The player's pause (P, or the Pause key). Game time stands still: no
    // timer ticks and a wait stands where it was, and both take up exactly
    // where they stood when it ends. Meanwhile no click, move or key but the
    // program's reaches the game; a close box acts as always. The time of day
    // goes on. While a box is open it does nothing: the box has the keys.
    void togglePause();
    bool paused() const { return paused_; }
    // Time the game has lived: the clock less the time spent paused.
    std::int64_t gameTimeUs();
    // A wait (pause()) runs: the player's input is kept for afterwards.
    bool waiting() const { return waiting_; }

    // Runs a piece of game code; ends quietly when the program has ended.
    void dispatch(const std::function<void()>& fn);

    // Services the windows call.
    int msgBox(const QString& text, int style, const QString& title);
    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText = {});
    void beep();
    void doEvents();           // handle pending events once
    void pause(float seconds); // one yield, then a wait with nothing handled
    double rnd();              // uniform in [0, 1)
    void randomize();          // reseed from the clock
    void seedRandom(std::uint64_t seed);
    double secondsSinceMidnight();
    QString timeLong(); // HH:mm:ss
    QString hh();
    QString nn();
    [[noreturn]] void end(); // after this no code of the windows runs
    bool ended() const { return ended_; }

    // Reading aloud, off until the player presses V. The front end gives the
    // speech service; without one, V tells the player once that the game
    // cannot read, and the game goes on.
    void setSpeech(Speech* speech);
    bool readingAloud() const { return reading_; }
    void toggleReading();
    // A window's own cue (the ways open at a crossing, the moment a gauge
    // shows, a countdown's step): said with what the running code leaves,
    // only while reading is on. Nothing is kept for later when it is off.
    void sayAloud(const QString& text);
    // A gauge's blip, heard at once, only while reading is on.
    void blipAloud(const Dialogs::Blip& b);
    // The name reading aloud gives a control the focus comes onto (a hot spot,
    // a picture), in the game's language; empty where the game gives none.
    void setControlNames(std::function<QString(const Control&)> names) { controlNames_ = std::move(names); }
    QString controlName(const Control& c) const { return controlNames_ ? controlNames_(c) : QString(); }
    // Where am I (I): the active window's whereabouts, said at once. R: the
    // last text said, said again. With reading off, both say nothing.
    void sayWhereabouts();
    void sayAgain();
    // Bookkeeping, called by the labels that read themselves aloud.
    void readAloudAdded(Label& l);
    void readAloudGone(Label& l);

    // Something of the windows' state really changed (a property, a variable, a
    // timer): timers asleep on an idle tick look again; if it is a window's or
    // one of its controls' (`where`), those that keep to another window need not.
    void stateChanged(const Form* where = nullptr);
    // The code running now reads the clock, the random source or the player: a
    // timer tick that does so is never taken for idle.
    void noteOutsideInput() { outsideInput_ = true; }
    std::uint64_t generation() const { return generation_; }
    bool takeOutsideInput() {
        const bool v = outsideInput_;
        outsideInput_ = false;
        return v;
    }
    // The code running now read the time of day to the second (or coarser),
    // and nothing else from outside: until the second changes it would read
    // the same again.
    bool takeTimeOfDayRead() { return std::exchange(timeOfDayRead_, false); }

    // Bookkeeping, called by forms and controls.
    void formCreated(Form& f);
    void formDestroyed(Form& f);
    void controlGone(const Control& c);
    void formDirty(Form& f);
    void timersChanged() { windows_.scheduleChanged(); }

protected:
    // Stops everything before the windows go: no code of theirs runs any more.
    void halt();

private:
    // What a key of the program does (see isProgramKey).
    void programKey(int keyCode);
    template <class F> auto withBoxOpen(F&& open);
    void carryOutHeldCloses();
    // What a piece of game code leaves for reading aloud, once it is done or
    // before it waits: the windows it opened, the option under the pointer,
    // the lines of the story that appeared or changed, then `box` (a box's
    // title, text and buttons). One utterance, which cuts the last one short.
    void readAloudNow(const QStringList& box = {});
    // The story's lines on screen now that were not there (or said otherwise)
    // when last looked at, top to bottom.
    QStringList linesThatAppeared();
    // The option under the pointer, where it was not read there yet: the
    // pointer came onto it, or it came under a pointer at rest (the next
    // question's). Read once until the pointer leaves it or its text changes.
    QStringList optionComingUnderPointer();
    // The options a window shows now, top to bottom.
    static QStringList optionsShown(const Form& f);
    // The keyboard's focus: Tab, Shift+Tab, N move it, Return and the space
    // bar click it (unless the window keeps the key), Escape puts down what a
    // click picked up, or else puts away the object box or the door as their
    // close box does. True when the key was the focus's.
    bool focusKey(Form& f, int keyCode);
    void sayFocus(Form& f);
    void focusRenamed();
    // Says a text now, as the last one said.
    void speakNow(const QString& text);
    void speechAnswered(bool available);
    void tellNoSpeech();
    // When the code that runs now began: what it changes is seen from then on.
    std::int64_t changeStartUs() {
        if (const std::int64_t at = scheduler_.catchingUpAtUs(); at >= 0) return at;
        return dispatchDepth_ > 0 ? dispatchStartUs_ : clock_.nowUs();
    }

    Clock& clock_;
    Dialogs& dialogs_;
    WindowSystem& windows_;
    Scheduler scheduler_;
    AssetStore assets_;
    std::mt19937_64 random_;
    bool ended_ = false;
    Form* active_ = nullptr;
    std::vector<Form*> forms_;     // in creation order
    std::vector<Form*> activated_; // windows in the order they were last activated
    QString iconAsset_;
    std::uint64_t generation_ = 0;
    bool outsideInput_ = false;
    bool timeOfDayRead_ = false;
    int dispatchDepth_ = 0;
    bool waiting_ = false;         // a pause's wait runs
    bool paused_ = false;          // the player's pause
    std::int64_t pausedAtUs_ = 0;  // when it began, on the clock
    std::int64_t pausedForUs_ = 0; // time spent paused before it
    int boxesOpen_ = 0;            // modal boxes open now
    std::vector<Form*> heldCloses_; // close boxes pressed during it, in order
    std::int64_t dispatchStartUs_ = 0;
    // Reading aloud.
    Speech* speech_ = nullptr;
    bool reading_ = false;
    bool noSpeechTold_ = false;    // the player knows the game cannot read
    bool noSpeechPending_ = false; // to be told once no box or wait stands in the way
    std::vector<Label*> readAloud_;
    QStringList toSay_;                      // windows shown
    const Control* pointedOption_ = nullptr; // said once until the pointer leaves it
    QString pointedCaption_;                 // ...or its text changes
    const Form* pointerForm_ = nullptr;      // where the pointer was last seen
    int pointerX_ = 0, pointerY_ = 0;
    QStringList openBox_; // the box open now, as it is read (title, text, buttons)
    std::function<QString(const Control&)> controlNames_;
    QString lastSaid_;
    const Control* heardFocus_ = nullptr; // the focus's place last said, and as what
    int heardFocusPart_ = 0;
    QString heardFocusName_;
};

} // namespace vx
