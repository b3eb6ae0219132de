// The runtime's windows on screen, the game code it runs (dispatch) and the
// player's input. Its time (the pause, the waits, the clock and the random
// source), its boxes and its reading aloud each have their own file beside it:
// GameTime.cpp, Boxes.cpp, ReadingAloud.cpp.
#include "Runtime.h"

#include "Form.h"

#include <algorithm>

namespace vx {

Runtime::Runtime(Clock& clock, Dialogs& dialogs, WindowSystem& windows, std::uint64_t randomSeed)
    : clock_(clock), dialogs_(dialogs), windows_(windows), scheduler_(*this, clock), random_(randomSeed) {}

Runtime::~Runtime() {
    setSpeech(nullptr); // an answer still on its way finds nobody
    halt();
}

void Runtime::halt() {
    ended_ = true;
    scheduler_.setHalted(true);
}

void Runtime::formCreated(Form& f) {
    forms_.push_back(&f);
}

void Runtime::formDestroyed(Form& f) {
    std::erase(forms_, &f);
    std::erase(activated_, &f);
    std::erase(heldCloses_, &f);
    if (active_ == &f) active_ = nullptr;
    if (pointerForm_ == &f) pointerForm_ = nullptr;
    windows_.windowDestroyed(f);
}

void Runtime::controlGone(const Control& c) {
    // The option under the pointer may go before its window does: its window's
    // controls go first, as members of the scene.
    if (pointedOption_ == &c) pointedOption_ = nullptr;
    if (heardFocus_ == &c) heardFocus_ = nullptr;
}

void Runtime::show(Form& f) {
    if (ended_) return;
    f.setVisibleFlag(true);
    windows_.windowShown(f);
    if (reading_) toSay_ << f.Caption(); // where the player is now
    f.everShown = true;
    timersChanged();
    activate(f);
}

void Runtime::hide(Form& f) {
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
            Form& next = **it;
            windows_.windowActivated(next);
            activate(next);
            return;
        }
    }
}

void Runtime::activate(Form& f) {
    if (active_ == &f || !f.Visible()) return;
    active_ = &f;
    std::erase(activated_, &f);
    activated_.push_back(&f);
    f.Form_Activate();
}

void Runtime::dispatch(const std::function<void()>& fn) {
    if (ended_) return;
    const std::int64_t start = clock_.nowUs();
    if (dispatchDepth_++ == 0) dispatchStartUs_ = start;
    try {
        // What waited to run unseen runs first, as it would have on time.
        scheduler_.catchUp(start);
        fn();
        if (dispatchDepth_ == 1) {
            readAloudNow();
            if (noSpeechPending_ && boxesOpen_ == 0 && !waiting_) tellNoSpeech();
        }
    } catch (const ProgramEnded&) {
        // The program has ended: the handler that ended it does not go on.
    }
    --dispatchDepth_;
    if (ended_) return;
    scheduler_.busy(start, clock_.nowUs());
    timersChanged();
}

bool Runtime::isProgramKey(int keyCode) {
    return keyCode == Key::P || keyCode == Key::Pause || keyCode == Key::V || keyCode == Key::I ||
           keyCode == Key::R;
}

void Runtime::programKey(int keyCode) {
    if (keyCode == Key::P || keyCode == Key::Pause) togglePause();
    // V is the program's whatever window has the keys (no scene takes it), in
    // a pause too.
    if (keyCode == Key::V) dispatch([&] { toggleReading(); });
    // Where am I, and the last text again: they only speak, in a pause too.
    if (keyCode == Key::I) dispatch([&] { sayWhereabouts(); });
    if (keyCode == Key::R) dispatch([&] { sayAgain(); });
}

void Runtime::keyDown(int keyCode) {
    if (ended_) return;
    if (isProgramKey(keyCode)) {
        programKey(keyCode);
        return;
    }
    if (paused_) return;
    dispatch([&] {
        if (!active_) return;
        if (focusKey(*active_, keyCode)) return;
        active_->Form_KeyDown(keyCode);
    });
}

bool Runtime::focusKey(Form& f, int keyCode) {
    if (f.keepsKey(keyCode)) return false;
    switch (keyCode) {
    case Key::Tab:
    case Key::N:
    case Key::ShiftTab:
        f.moveFocus(keyCode == Key::ShiftTab ? -1 : 1);
        sayFocus(f);
        return true;
    case Key::Return:
    case Key::Space: {
        if (!f.focused()) return false;
        const Form::FocusStop stop = f.focused();
        f.clickFocused();
        // A wheel's new value, said as it turns.
        if (reading_ && !ended_ && stop.control->kind() == ControlKind::VScrollBar && f.focused() == stop)
            toSay_ << QString::number(static_cast<const VScrollBar*>(stop.control)->Value());
        return true;
    }
    case Key::Escape:
        if (f.dragSource()) {
            f.cancelPointer();
            return true;
        }
        // A small window over a scene (the object box, the door) is put away
        // as its close box does; a scene's close box would end the game, and
        // Escape never does.
        if (f.borderStyle() != BorderStyle::FixedDialog) return false;
        f.closeRequested();
        return true;
    default:
        return false;
    }
}

void Runtime::mousePress(Form& f, int x, int y, MouseButton button) {
    if (paused_) return;
    dispatch([&] {
        pointerForm_ = &f;
        pointerX_ = x;
        pointerY_ = y;
        if (!f.Visible()) return;
        activate(f); // a window the player clicks into becomes active
        if (ended_ || !f.Visible()) return;
        f.mousePress(x, y, button);
    });
}

void Runtime::mouseRelease(Form& f, int x, int y) {
    if (paused_) return;
    dispatch([&] {
        if (f.Visible()) f.mouseRelease(x, y);
    });
}

void Runtime::mouseMove(Form& f, int x, int y) {
    if (paused_) return;
    dispatch([&] {
        // Where the pointer rests: the option under it is read as this piece
        // of game code ends, and whenever one comes under it later.
        pointerForm_ = &f;
        pointerX_ = x;
        pointerY_ = y;
        if (!f.Visible()) return;
        f.mouseMove(x, y);
    });
}

void Runtime::closeRequested(Form& f) {
    if (waiting_) {
        if (std::find(heldCloses_.begin(), heldCloses_.end(), &f) == heldCloses_.end())
            heldCloses_.push_back(&f);
        // A wait held by the pause carries it out at once (see pause).
        if (paused_) windows_.interruptWait();
        return;
    }
    dispatch([&] { f.closeRequested(); });
}

void Runtime::carryOutHeldCloses() {
    while (!heldCloses_.empty()) {
        Form* f = heldCloses_.front();
        heldCloses_.erase(heldCloses_.begin());
        f->closeRequested(); // a scene's ends the game: the paused handler goes no further
    }
}

void Runtime::windowActivatedBySystem(Form& f) {
    if (paused_) return; // the keys stay where they were until the game goes on
    dispatch([&] { activate(f); });
}

void Runtime::runTimers() {
    dispatch([&] { scheduler_.runDue(); });
}

void Runtime::end() {
    if (!ended_) {
        ended_ = true;
        scheduler_.setHalted(true);
        active_ = nullptr;
        // The last box was read and answered: the voice ends with the game.
        if (reading_ && speech_) speech_->stop();
        windows_.programEnded();
    }
    throw ProgramEnded{};
}

void Runtime::stateChanged(const Form* where) {
    ++generation_;
    scheduler_.wakeSleepers(changeStartUs(), where);
}

void Runtime::formDirty(Form& f) {
    windows_.windowDirty(f);
}

} // namespace vx
