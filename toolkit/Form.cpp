/*
 * The window's model: it keeps its controls in creation order, routes the mouse to them through
 * hitTest, and records what must be drawn again. A left press stores either the pressed control
 * or, for an automatic-drag image, the drag source. The next release turns that into a click or a
 * drop, and moves in between follow the drag or a held scroll bar. Changes call markDirty, which
 * tells the runtime once until clearDirty, and most also call stateChanged.
 */
#include "Form.h"

#include "Runtime.h"

#include <algorithm>
#include <utility>

namespace vx {

Form::Form(Runtime& runtime, QString name, QString caption, int widthTwips, int heightTwips)
    : runtime_(runtime), name_(std::move(name)), caption_(std::move(caption)), width_(widthTwips),
      height_(heightTwips) {
    runtime_.formCreated(*this);
}

Form::~Form() {
    runtime_.formDestroyed(*this);
}

void Form::registerControl(Control* c) {
    controls_.push_back(c);
}

// Every held pointer to the control is dropped here, so that a later release, key click or drop
// cannot reach a control no longer registered.
void Form::unregisterControl(Control* c) {
    std::erase(controls_, c);
    if (pressed_ == c) pressed_ = nullptr;
    if (focus_.control == c) focus_ = {};
    if (dragSource_ == c) dragSource_ = nullptr;
    runtime_.controlGone(*c);
}

void Form::setBackColor(BgrColor c) {
    if (backColor_ == c) return;
    backColor_ = c;
    // A change to the whole window bumps paintVersion_ so that all of it is drawn again, not only
    // the parts marked dirty.
    ++paintVersion_;
    markDirty();
    runtime_.stateChanged(this);
}

void Form::setPicture(const Picture& p) {
    if (picture_ == p) return;
    picture_ = p;
    ++paintVersion_;
    markDirty();
    runtime_.stateChanged(this);
}

void Form::loadPicture(const QString& path) {
    setPicture(runtime_.assets().load(path));
}

void Form::setCursor(const Cursor& c) {
    if (cursor_ == c) return;
    cursor_ = c;
    runtime_.stateChanged(this);
}

void Form::show() {
    runtime_.show(*this);
}
void Form::hide() {
    runtime_.hide(*this);
}

void Form::setVisibleFlag(bool v) {
    if (visible_ == v) return;
    visible_ = v;
    ++paintVersion_;
    // Hiding also lets go of a press or a drag without raising anything, since the release that
    // would end them never reaches these controls.
    if (!v) {
        // Dots drawn on a window do not survive its hiding.
        dots_.clear();
        ++dotsWiped_;
        pressed_ = nullptr;
        dragSource_ = nullptr;
    }
    markDirty();
    runtime_.stateChanged(this);
}

void Form::closeRequested() {
    runtime_.end();
}

Control* Form::find(const QString& name, int index) const {
    for (Control* c : controls_)
        if (c->name() == name && c->Index() == index) return c;
    return nullptr;
}

// Adding a dot marks the window dirty but leaves paintVersion_ alone, so only the new dots need
// drawing.
void Form::pset(int x, int y, int widthPx, BgrColor color) {
    dots_.push_back({x, y, widthPx, color});
    markDirty();
    runtime_.stateChanged(this);
}

void Form::setGlowingDots(bool g) {
    if (glowingDots_ == g) return;
    glowingDots_ = g;
    ++paintVersion_; // every dot looks different: all of the window is drawn again
    markDirty();
    runtime_.stateChanged(this);
}

void Form::fullRepaintDone() {
    // When there are no dots, dotsWiped_ stays the same, so it moves only when dots actually
    // vanish.
    if (dots_.empty()) return;
    dots_.clear();
    ++dotsWiped_;
    runtime_.stateChanged(this);
}

void Form::repaintWhole() {
    ++paintVersion_;
    markDirty();
}

void Form::cancelPointer() {
    if (dragSource_) {
        dragSource_ = nullptr;
        markDirty(); // the outline goes
    }
    // The pressed look of a button or scroll bar is undone, but no Click or DragDrop is raised.
    Control* pressed = std::exchange(pressed_, nullptr);
    if (!pressed) return;
    if (pressed->kind() == ControlKind::CommandButton)
        static_cast<CommandButton*>(pressed)->setPressed(false);
    if (pressed->kind() == ControlKind::VScrollBar) static_cast<VScrollBar*>(pressed)->release();
}

void Form::markDirty() {
    // The runtime hears of the window only on the first change since clearDirty, and only while
    // the window is visible.
    if (dirty_) return;
    dirty_ = true;
    if (visible_) runtime_.formDirty(*this);
}

Control* Form::hitTest(int x, int y, bool moving) const {
    // While moving, a control that passes clicks still catches the pointer, so it hears MouseMove
    // but never takes a press.
    const auto catches = [x, y, moving](const Control* c) {
        return c->shownInWindow() && c->enabledInWindow() && c->takesMouse() && (moving || !c->passesClicks()) &&
               c->hitTest(x, y);
    };
    Control* ranked = nullptr;
    for (Control* c : controls_)
        if (c->mouseRank() > (ranked ? ranked->mouseRank() : 0) && catches(c)) ranked = c;
    if (ranked) return ranked;
    // Controls held by a frame lie above the frame, whatever their creation order.
    Control* frameHit = nullptr;
    // If the first catching control is a frame, a later catching control with no container is
    // still answered with that frame.
    for (Control* c : controls_) {
        if (!catches(c)) continue;
        if (c->kind() == ControlKind::Frame) {
            if (!frameHit) frameHit = c;
            continue;
        }
        if (frameHit && c->container() == nullptr) return frameHit;
        return c;
    }
    return frameHit;
}

void Form::mousePress(int x, int y, MouseButton button) {
    Control* c = hitTest(x, y);
    // A right or middle press leaves pressed_ unchanged, so it never starts a click or a drag.
    if (button != MouseButton::Left) {
        if (c && c->MouseDown) c->MouseDown(button, x - c->absLeft(), y - c->absTop());
        return;
    }
    pressed_ = c;
    if (!c) return;
    if (c->kind() == ControlKind::Image && static_cast<Image*>(c)->dragMode() == Image::DragMode::Automatic) {
        // Automatic drag mode: the press picks the control up; no click follows.
        dragSource_ = c;
        dragGrab_ = QPoint(x - c->absLeft(), y - c->absTop());
        dragPos_ = QPoint(x, y);
        // pressed_ is cleared so that the release takes the drop path and no Click follows.
        pressed_ = nullptr;
        markDirty();
        return;
    }
    switch (c->kind()) {
    case ControlKind::CommandButton:
        static_cast<CommandButton*>(c)->setPressed(true);
        if (c->MouseDown) c->MouseDown(button, x - c->absLeft(), y - c->absTop());
        break;
    case ControlKind::VScrollBar:
        // A scroll bar takes the press in window twips and raises no MouseDown.
        static_cast<VScrollBar*>(c)->press(x, y);
        break;
    default:
        if (c->MouseDown) c->MouseDown(button, x - c->absLeft(), y - c->absTop());
        break;
    }
}

void Form::mouseRelease(int x, int y) {
    if (dragSource_) {
        Control* source = dragSource_;
        dragSource_ = nullptr;
        markDirty(); // the outline goes
        Control* target = hitTest(x, y);
        if (target && target->DragDrop) target->DragDrop(*source);
        return;
    }
    Control* pressed = pressed_;
    pressed_ = nullptr;
    if (!pressed) return;
    if (pressed->kind() == ControlKind::CommandButton)
        static_cast<CommandButton*>(pressed)->setPressed(false);
    // A scroll bar's release returns before the same-control check, so it never raises Click.
    if (pressed->kind() == ControlKind::VScrollBar) {
        static_cast<VScrollBar*>(pressed)->release();
        return;
    }
    // A click needs the press and the release over the same control.
    if (hitTest(x, y) != pressed) return;
    if (pressed->kind() == ControlKind::OptionButton) {
        auto* o = static_cast<OptionButton*>(pressed);
        // Releasing over an option button that is already selected does nothing.
        if (!o->Value()) o->setValue(true); // raises Click as it becomes selected
        return;
    }
    if (pressed->Click) pressed->Click();
}

void Form::mouseMove(int x, int y) {
    if (dragSource_) {
        // During a drag no control hears the mouse; only the outline follows it.
        if (dragPos_ != QPoint(x, y)) {
            dragPos_ = QPoint(x, y);
            markDirty();
        }
        return;
    }
    // While a scroll bar is held, each move drags it by the vertical position alone, and no
    // control hears MouseMove.
    if (pressed_ && pressed_->kind() == ControlKind::VScrollBar) {
        static_cast<VScrollBar*>(pressed_)->drag(y);
        return;
    }
    Control* c = hitTest(x, y, true);
    if (c && c->MouseMove) c->MouseMove(x - c->absLeft(), y - c->absTop());
}

Cursor Form::cursorAt(int x, int y) const {
    // A control's own cursor wins unless its kind is Default; otherwise the window's cursor shows.
    if (const Control* c = hitTest(x, y); c && c->cursor().kind != Cursor::Kind::Default) return c->cursor();
    return cursor_;
}

} // namespace vx
