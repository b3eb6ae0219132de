// The game: owns the shared state, the clock, the timers, the boxes, the random
// source and every window. No globals: a test builds a fresh Game.
#pragma once

#include "Picture.h"
#include "Scheduler.h"
#include "Services.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <vector>

namespace vx {

class Form;
class Scene;
class Intro;
class Form1;
class Form2;
class Form3;
class Form4;
class Form5;
class Form6;
class Form7;
class Form8;
class Form9;
class Form10;
class Form11;
class Form12;
class Form13;
class Form14;
class Boite;

// The state every scene shares, kept for the whole run; all 0 at start.
struct Module1State {
    std::int32_t Vie = 0;
    std::uint8_t ObjChain = 0;
    std::uint8_t ObjChapeau = 0;
    std::uint8_t ObjDynamite = 0;
    std::uint8_t ObjAllumeur = 0;
    std::uint8_t ChapeauMis = 0;
    std::uint8_t Etape = 0;
    std::uint8_t VetBonnet = 0;
    std::uint8_t VetChandail = 0;
    std::uint8_t VetPentalon = 0;
    std::uint8_t DejaVisite = 0;
    std::uint8_t Decompte = 0;
};

// Thrown to unwind the handlers once the program has ended; caught only by
// Game::dispatch, never crossing a front end's event handler.
struct GameEnded {};

class Game {
public:
    Game(Clock& clock, Dialogs& dialogs, WindowSystem& windows, std::uint64_t randomSeed = 1);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    Module1State Module1;

    Clock& clock() { return clock_; }
    Scheduler& scheduler() { return scheduler_; }
    AssetStore& assets() { return assets_; }
    WindowSystem& windows() { return windows_; }

    // Windows, created on first touch (which runs their Load handler).
    Intro& intro();
    Form1& form1();
    Form2& form2();
    Form3& form3();
    Form4& form4();
    Form5& form5();
    Form6& form6();
    Form7& form7();
    Form8& form8();
    Form9& form9();
    Form10& form10();
    Form11& form11();
    Form12& form12();
    Form13& form13();
    Form14& form14();
    Boite& boite();
    Scene& scene(int n); // Form1 … Form13
    // The eleven scenes that carry the object slot and the map badge, in order.
    static constexpr std::array<int, 11> kSlotScenes = {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12};
    bool exists(int n) const; // 0 is the introduction, 14 the door, 15 the box
    std::vector<Form*> forms() const; // created windows, in creation order

    // Start-up: the introduction is the first window.
    void start();

    // Windows on screen.
    void show(Form& f);
    void hide(Form& f);
    void activate(Form& f); // runs Activate unless it is already the active window
    Form* activeForm() const { return active_; }

    // Entry points for the front ends. Each runs inside dispatch().
    void keyDown(int keyCode);
    void mousePress(Form& f, int x, int y);
    void mouseRelease(Form& f, int x, int y);
    void mouseMove(Form& f, int x, int y);
    void closeRequested(Form& f);
    void runTimers();
    // Runs a piece of game code; ends quietly when the program has ended.
    void dispatch(const std::function<void()>& fn);

    // Toolkit services the scenes call.
    int msgBox(const QString& text, int style, const QString& title);
    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText = {});
    void beep();
    void doEvents();              // handle pending events once
    void pause(float seconds);    // one yield, then a wait with nothing handled
    double rnd();                 // uniform in [0, 1)
    void randomize();             // reseed from the clock
    void seedRandom(std::uint64_t seed);
    double secondsSinceMidnight();
    QString timeLong();           // HH:mm:ss
    QString hh();
    QString nn();
    [[noreturn]] void end();      // after this no game code runs
    bool ended() const { return ended_; }

    // Lives.
    void VerifierVie();
    // Sets Vie and writes it into the badge of Form1 … Form13, in that order.
    void setVie(std::int32_t v);
    void writeLives();

    // Repaint bookkeeping, called by forms.
    void formDirty(Form& f);
    void timersChanged() { windows_.scheduleChanged(); }
    int nextCreationOrder() { return creationCounter_++; }
    void forget(Form& f); // a window is going away (only test windows ever do)

private:
    template <class T> T& ensure(std::unique_ptr<T>& slot);
    template <class F> auto withBoxOpen(F&& open);

    Clock& clock_;
    Dialogs& dialogs_;
    WindowSystem& windows_;
    Scheduler scheduler_;
    AssetStore assets_;
    std::mt19937_64 random_;
    bool ended_ = false;
    Form* active_ = nullptr;
    std::vector<Form*> activated_; // windows in the order they were last activated
    int creationCounter_ = 0;

    std::unique_ptr<Intro> intro_;
    std::unique_ptr<Form1> form1_;
    std::unique_ptr<Form2> form2_;
    std::unique_ptr<Form3> form3_;
    std::unique_ptr<Form4> form4_;
    std::unique_ptr<Form5> form5_;
    std::unique_ptr<Form6> form6_;
    std::unique_ptr<Form7> form7_;
    std::unique_ptr<Form8> form8_;
    std::unique_ptr<Form9> form9_;
    std::unique_ptr<Form10> form10_;
    std::unique_ptr<Form11> form11_;
    std::unique_ptr<Form12> form12_;
    std::unique_ptr<Form13> form13_;
    std::unique_ptr<Form14> form14_;
    std::unique_ptr<Boite> boite_;
};

} // namespace vx
