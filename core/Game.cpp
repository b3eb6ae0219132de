#include "Game.h"

#include "Form.h"
#include "Scene.h"
#include "objectbox/Boite.h"
#include "scenes/forest/Form2.h"
#include "scenes/forest/Form3.h"
#include "scenes/forest/Form4.h"
#include "scenes/grandmother/Form5.h"
#include "scenes/grandmother/Form6.h"
#include "scenes/grandmother/Form7.h"
#include "scenes/hare_tortoise/Form13.h"
#include "scenes/hare_tortoise/Form8.h"
#include "scenes/hare_tortoise/Form9.h"
#include "scenes/opening/Form1.h"
#include "scenes/opening/Form14.h"
#include "scenes/opening/Intro.h"
#include "scenes/pigs/Form10.h"
#include "scenes/pigs/Form11.h"
#include "scenes/pigs/Form12.h"

#include <algorithm>
#include <cmath>

namespace vx {

Game::Game(Clock& clock, Dialogs& dialogs, WindowSystem& windows, std::uint64_t randomSeed)
    : clock_(clock), dialogs_(dialogs), windows_(windows), scheduler_(clock), random_(randomSeed) {}

Game::~Game() {
    // Windows go in reverse creation order; nothing runs while they go.
    ended_ = true;
    scheduler_.setHalted(true);
    boite_.reset();
    form14_.reset();
    form13_.reset();
    form12_.reset();
    form11_.reset();
    form10_.reset();
    form9_.reset();
    form8_.reset();
    form7_.reset();
    form6_.reset();
    form5_.reset();
    form4_.reset();
    form3_.reset();
    form2_.reset();
    form1_.reset();
    intro_.reset();
}

// Creating a window registers it before its Load runs, so that Load may touch
// windows that in turn touch this one without creating it twice.
template <class T> T& Game::ensure(std::unique_ptr<T>& slot) {
    if (!slot) {
        slot = std::make_unique<T>(*this);
        slot->Form_Load();
    }
    return *slot;
}

Intro& Game::intro() { return ensure(intro_); }
Form1& Game::form1() { return ensure(form1_); }
Form2& Game::form2() { return ensure(form2_); }
Form3& Game::form3() { return ensure(form3_); }
Form4& Game::form4() { return ensure(form4_); }
Form5& Game::form5() { return ensure(form5_); }
Form6& Game::form6() { return ensure(form6_); }
Form7& Game::form7() { return ensure(form7_); }
Form8& Game::form8() { return ensure(form8_); }
Form9& Game::form9() { return ensure(form9_); }
Form10& Game::form10() { return ensure(form10_); }
Form11& Game::form11() { return ensure(form11_); }
Form12& Game::form12() { return ensure(form12_); }
Form13& Game::form13() { return ensure(form13_); }
Form14& Game::form14() { return ensure(form14_); }
Boite& Game::boite() { return ensure(boite_); }

Scene& Game::scene(int n) {
    switch (n) {
    case 1: return form1();
    case 2: return form2();
    case 3: return form3();
    case 4: return form4();
    case 5: return form5();
    case 6: return form6();
    case 7: return form7();
    case 8: return form8();
    case 9: return form9();
    case 10: return form10();
    case 11: return form11();
    case 12: return form12();
    case 13: return form13();
    default: break;
    }
    Q_ASSERT_X(false, "Game::scene", "scenes are Form1 to Form13");
    return form1();
}

bool Game::exists(int n) const {
    switch (n) {
    case 0: return bool(intro_);
    case 1: return bool(form1_);
    case 2: return bool(form2_);
    case 3: return bool(form3_);
    case 4: return bool(form4_);
    case 5: return bool(form5_);
    case 6: return bool(form6_);
    case 7: return bool(form7_);
    case 8: return bool(form8_);
    case 9: return bool(form9_);
    case 10: return bool(form10_);
    case 11: return bool(form11_);
    case 12: return bool(form12_);
    case 13: return bool(form13_);
    case 14: return bool(form14_);
    case 15: return bool(boite_);
    default: return false;
    }
}

std::vector<Form*> Game::forms() const {
    std::vector<Form*> all;
    const Form* list[] = {intro_.get(),  form1_.get(),  form2_.get(),  form3_.get(),  form4_.get(),  form5_.get(),
                          form6_.get(),  form7_.get(),  form8_.get(),  form9_.get(),  form10_.get(), form11_.get(),
                          form12_.get(), form13_.get(), form14_.get(), boite_.get()};
    for (const Form* f : list)
        if (f) all.push_back(const_cast<Form*>(f));
    std::sort(all.begin(), all.end(), [](Form* a, Form* b) { return a->creationOrder < b->creationOrder; });
    return all;
}

void Game::start() {
    dispatch([this] { intro().show(); });
}

// --- windows ---------------------------------------------------------------

void Game::show(Form& f) {
    if (ended_) return;
    const bool wasVisible = f.Visible();
    f.setVisibleFlag(true);
    if (!wasVisible) scheduler_.windowShown(&f);
    windows_.windowShown(f);
    f.everShown = true;
    timersChanged();
    activate(f);
}

void Game::hide(Form& f) {
    if (!f.Visible()) return;
    f.setVisibleFlag(false);
    windows_.windowHidden(f);
    timersChanged();
    if (active_ != &f) return;
    // The window it covered takes the keys back, as when the player closes the
    // object box or the door over a scene.
    active_ = nullptr;
    std::erase(activated_, &f);
    for (auto it = activated_.rbegin(); it != activated_.rend(); ++it) {
        if ((*it)->Visible()) {
            activate(**it);
            return;
        }
    }
}

void Game::activate(Form& f) {
    if (active_ == &f || !f.Visible()) return;
    active_ = &f;
    std::erase(activated_, &f);
    activated_.push_back(&f);
    f.Form_Activate();
}

// --- dispatch --------------------------------------------------------------

void Game::dispatch(const std::function<void()>& fn) {
    if (ended_) return;
    const std::int64_t start = clock_.nowUs();
    try {
        fn();
    } catch (const GameEnded&) {
        // The program has ended: the handler that ended it does not go on.
    }
    if (ended_) return;
    scheduler_.busy(start, clock_.nowUs());
    timersChanged();
}

void Game::keyDown(int keyCode) {
    dispatch([&] {
        scheduler_.wakePollers();
        if (active_) active_->Form_KeyDown(keyCode);
    });
}

void Game::mousePress(Form& f, int x, int y) {
    dispatch([&] {
        scheduler_.wakePollers();
        if (!f.Visible()) return;
        activate(f); // a window the player clicks into becomes active
        if (ended_ || !f.Visible()) return;
        f.mousePress(x, y);
    });
}

void Game::mouseRelease(Form& f, int x, int y) {
    dispatch([&] {
        scheduler_.wakePollers();
        if (f.Visible()) f.mouseRelease(x, y);
    });
}

void Game::mouseMove(Form& f, int x, int y) {
    dispatch([&] {
        scheduler_.wakePollers();
        if (f.Visible()) f.mouseMove(x, y);
    });
}

void Game::closeRequested(Form& f) {
    dispatch([&] {
        scheduler_.wakePollers(); f.closeRequested(); });
}

void Game::runTimers() {
    dispatch([&] { scheduler_.runDue(); });
}

// --- services --------------------------------------------------------------

// A box blocks the handler that opened it; the game's timers wait with it, and
// the time spent reading costs the player nothing.
template <class F> auto Game::withBoxOpen(F&& open) {
    if (ended_) throw GameEnded{};
    struct Resume {
        Scheduler& s;
        ~Resume() { s.resume(true); }
    };
    scheduler_.suspend();
    Resume resume{scheduler_};
    auto answer = open();
    // The game may have ended while the box was open (a window closed behind it).
    if (ended_) throw GameEnded{};
    return answer;
}

int Game::msgBox(const QString& text, int style, const QString& title) {
    return withBoxOpen([&] { return dialogs_.messageBox(text, style, title); });
}

QString Game::inputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    return withBoxOpen([&] { return dialogs_.inputBox(prompt, title, defaultText); });
}

void Game::beep() { dialogs_.beep(); }

void Game::doEvents() {
    if (ended_) throw GameEnded{};
    windows_.yieldOnce();
    // An end reached inside the yield unwinds the handler that yielded too.
    if (ended_) throw GameEnded{};
}

void Game::pause(float seconds) {
    const std::int64_t end = clock_.nowUs() + std::llround(double(std::max(0.0f, seconds)) * 1e6);
    doEvents();
    scheduler_.suspend();
    clock_.waitUntilUs(end);
    scheduler_.resume(false);
}

double Game::rnd() { return std::uniform_real_distribution<double>(0.0, 1.0)(random_); }
void Game::randomize() { random_.seed(clock_.entropy()); }
void Game::seedRandom(std::uint64_t seed) { random_.seed(seed); }

double Game::secondsSinceMidnight() { return clock_.timeOfDay().msecsSinceStartOfDay() / 1000.0; }
QString Game::timeLong() { return clock_.timeOfDay().toString(QStringLiteral("HH:mm:ss")); }
QString Game::hh() { return clock_.timeOfDay().toString(QStringLiteral("HH")); }
QString Game::nn() { return clock_.timeOfDay().toString(QStringLiteral("mm")); }

void Game::end() {
    if (!ended_) {
        ended_ = true;
        scheduler_.setHalted(true);
        active_ = nullptr;
        windows_.programEnded();
    }
    throw GameEnded{};
}

// --- lives -----------------------------------------------------------------

void Game::VerifierVie() {
    if (Module1.Vie > 0) return;
    msgBox(QStringLiteral("Vous n'avez malheureusment plus de vie...  Vous devez recommencer le jeu."),
           MsgStyle::OkOnly, QStringLiteral("JEU TERMINÉ"));
    end();
}

void Game::setVie(std::int32_t v) {
    Module1.Vie = v;
    writeLives();
}

void Game::writeLives() {
    const QString text = QString::number(Module1.Vie);
    for (int n = 1; n <= 13; ++n) scene(n).livesLabel()->setCaption(text);
}

void Game::formDirty(Form& f) { windows_.windowDirty(f); }

void Game::forget(Form& f) {
    std::erase(activated_, &f);
    if (active_ == &f) active_ = nullptr;
}

} // namespace vx
