/*
 * Implements the controls' properties and mouse geometry. Each setter stores a value only when it
 * differs, then reports the change in one of three reaches: `changed` (new paint version and a
 * dirty window), `changedIfShown` (dirty only if on screen) or `changedUnseen` (runtime state
 * only). Positions and visibility nest through frames: `container_` links a control to its frame,
 * and the absolute position, shown and enabled tests walk up that chain. Timers join the runtime's
 * scheduler when built and leave it when destroyed. Option buttons clear the others in their
 * container, and the scroll bar maps twips to values both ways.
 */
#include "Control.h"

#include "Form.h"
#include "Runtime.h"

#include <algorithm>

namespace vx {

namespace {
// Tells whether the field really changed. Every setter relies on this, so setting a property to
// the value it already has causes no repaint and no state change.
template <class T> bool assign(T& field, const T& value) {
    if (field == value) return false;
    field = value;
    return true;
}
} // namespace

// Registration happens in the base constructor, before a derived constructor runs its
// `setGeometry`, so the form already knows the control when those first changes are reported.
Control::Control(Form& form, QString name, ControlKind kind, int index)
    : form_(form), name_(std::move(name)), kind_(kind), index_(index) {
    form_.registerControl(this);
}

Control::~Control() {
    form_.unregisterControl(this);
}

Runtime& Control::runtime() const {
    return form_.runtime();
}

// Only the handlers given replace the old ones; an empty field keeps whatever was bound before, so
// two `bind` calls merge.
void Control::bind(Events events) {
    if (events.Click) Click = std::move(events.Click);
    if (events.MouseMove) MouseMove = std::move(events.MouseMove);
    if (events.MouseDown) MouseDown = std::move(events.MouseDown);
    if (events.DragDrop) DragDrop = std::move(events.DragDrop);
}

// Marks the window dirty even when the control is not on screen. `setVisible` needs this, because
// a control that was just hidden must have the area it left repainted.
void Control::changed() {
    ++paintVersion_;
    form_.markDirty();
    runtime().stateChanged(&form_);
}
// The paint version moves on even while the control is hidden, so once it shows again the window
// finds a version it has not drawn.
void Control::changedIfShown() {
    ++paintVersion_;
    if (shownInWindow()) form_.markDirty();
    runtime().stateChanged(&form_);
}
// Leaves the paint version and the dirty mark alone; only the runtime's state moves on.
void Control::changedUnseen() {
    runtime().stateChanged(&form_);
}

void Control::setLeft(int v) {
    if (assign(left_, v)) changedIfShown();
}
void Control::setTop(int v) {
    if (assign(top_, v)) changedIfShown();
}
// A negative width is stored as 0, and `hitTest` then finds no point inside.
void Control::setWidth(int v) {
    if (assign(width_, std::max(0, v))) changedIfShown();
}
void Control::setHeight(int v) {
    if (assign(height_, std::max(0, v))) changedIfShown();
}
// Left and top are set one after the other, so a move that changes both reports two changes.
void Control::move(int left, int top) {
    setLeft(left);
    setTop(top);
}
void Control::setGeometry(int left, int top, int width, int height) {
    move(left, top);
    setWidth(width);
    setHeight(height);
}

// Compares whether the control was shown before and after the change. If it is shown at neither
// time (for example, it sits inside a hidden frame), nothing is reported at all.
void Control::setVisible(bool v) {
    if (visible_ == v) return;
    const bool wasShown = shownInWindow();
    visible_ = v;
    if (wasShown || shownInWindow()) changed();
}

void Control::setEnabled(bool v) {
    // Enabled changes no pixel of the game's lightweight controls, but buttons and
    // bars grey out, so a repaint is asked for all kinds.
    if (assign(enabled_, v)) changedIfShown();
}

void Control::setCursor(const Cursor& c) {
    // The front end asks for the cursor after every event, so no repaint is needed.
    if (assign(cursor_, c)) changedUnseen();
}

void Control::setSkin(Skin s) {
    if (assign(skin_, s)) changedIfShown();
}

// `Left` and `Top` stay as stored. Putting a control in a frame shifts its window position by that
// frame's absolute position.
void Control::setContainer(Frame* f) {
    if (assign(container_, f)) changedIfShown();
}

// Adds up the offsets along the frame chain. For example, left 120 in a frame at 600 that sits in
// a frame at 300 gives 1020.
int Control::absLeft() const {
    return left_ + (container_ ? container_->absLeft() : 0);
}
int Control::absTop() const {
    return top_ + (container_ ? container_->absTop() : 0);
}

// True only when the control and every frame above it are visible.
bool Control::shownInWindow() const {
    return visible_ && (!container_ || container_->shownInWindow());
}
bool Control::enabledInWindow() const {
    return enabled_ && (!container_ || container_->enabledInWindow());
}

// The rectangle is half-open. With l = 100 and width 50, x = 149 hits and x = 150 misses, and a
// zero-sized control is never hit.
bool Control::hitTest(int x, int y) const {
    const int l = absLeft(), t = absTop();
    return x >= l && x < l + width_ && y >= t && y < t + height_;
}

// --- Image ---------------------------------------------------------------

Image::Image(Form& f, QString name, int left, int top, int width, int height, int index)
    : Control(f, std::move(name), ControlKind::Image, index) {
    setGeometry(left, top, width, height);
}

Image::Image(Form& f, QString name, int left, int top, int width, int height, Events events)
    : Image(f, std::move(name), left, top, width, height) {
    bind(std::move(events));
}

// The picture is compared before it is assigned, so reloading the same picture repaints nothing.
// The size update that follows may report its own changes.
void Image::setPicture(const Picture& p) {
    const bool same = picture_ == p;
    picture_ = p;
    if (!same) changedIfShown();
    // An image takes the size of the picture it is given, unless it is stretched.
    if (!stretch_ && !p.isNull() && p.sizePx().isValid()) {
        setWidth(toTwips(p.sizePx().width()));
        setHeight(toTwips(p.sizePx().height()));
    }
}

// A control that acts on clicks takes its whole rectangle. One that passes clicks is hit only
// where its picture shows, and only if it has a `MouseMove` handler. The point is scaled to
// picture pixels in 64 bits: 750 twips into a 1500-twip image of a 100 px picture gives u =
// 750*100/1500 = 50.
bool Image::hitTest(int x, int y) const {
    if (!Control::hitTest(x, y)) return false;
    if (!passesClicks()) return true;
    const Asset* a = picture_.asset();
    if (!MouseMove || !a || Width() <= 0 || Height() <= 0) return false; // nothing hears it here
    // The picture fills the rectangle (its own size, or stretched to it).
    const QSize px = a->size();
    const int u = int((std::int64_t(x - absLeft()) * px.width()) / Width());
    const int v = int((std::int64_t(y - absTop()) * px.height()) / Height());
    return a->showsAt(u, v);
}

// True only when no click, press or drop handler is bound and the image is not dragged
// automatically.
bool Image::passesClicks() const {
    return !Click && !MouseDown && !DragDrop && dragMode_ != DragMode::Automatic;
}

void Image::load(const QString& assetPath) {
    setPicture(runtime().assets().load(assetPath));
}

void Image::setDragMode(DragMode m) {
    if (assign(dragMode_, m)) changedUnseen();
}

void Image::setStretch(bool s) {
    if (assign(stretch_, s)) changedIfShown();
}

// --- Label ---------------------------------------------------------------

Label::Label(Form& f, QString name, int left, int top, int width, int height, int index)
    : Control(f, std::move(name), ControlKind::Label, index) {
    setGeometry(left, top, width, height);
}

Label::Label(Form& f, QString name, int left, int top, int width, int height, Events events)
    : Label(f, std::move(name), left, top, width, height) {
    bind(std::move(events));
}

// Only a label that registered for reading aloud tells the runtime it is gone, so each
// `readAloudAdded` is matched by one `readAloudGone`.
Label::~Label() {
    if (readAloud_) runtime().readAloudGone(*this);
}

// The early return keeps the runtime's add and gone calls paired, even when the same value is set
// twice.
void Label::setReadAloud(bool on) {
    if (readAloud_ == on) return;
    readAloud_ = on;
    if (on)
        runtime().readAloudAdded(*this);
    else
        runtime().readAloudGone(*this);
}

void Label::setCaption(const QString& c) {
    if (assign(caption_, c)) changedIfShown();
}
void Label::setTransparent(bool t) {
    if (assign(transparent_, t)) changedIfShown();
}
// A transparent label shows no background, so a new back colour only moves the state.
void Label::setBackColor(BgrColor c) {
    if (!assign(backColor_, c)) return;
    if (transparent_)
        changedUnseen();
    else
        changedIfShown();
}
void Label::setForeColor(BgrColor c) {
    if (assign(foreColor_, c)) changedIfShown();
}
void Label::setBorder(bool b) {
    if (assign(border_, b)) changedIfShown();
}
void Label::setAlignment(Align a) {
    if (assign(align_, a)) changedIfShown();
}
void Label::setFont(const FontSpec& f) {
    if (assign(font_, f)) changedIfShown();
}
// Both assignments run before the test, because `a || b` is formed afterwards. A first call
// therefore turns the outline on even when the colour equals the default.
void Label::setOutline(BgrColor c) {
    const bool a = assign(outlined_, true);
    const bool b = assign(outlineColor_, c);
    if (a || b) changedIfShown();
}
void Label::setHalo(BgrColor c) {
    const bool a = assign(haloed_, true);
    const bool b = assign(haloColor_, c);
    if (a || b) changedIfShown();
}
void Label::setShaded(bool s) {
    if (assign(shaded_, s)) changedIfShown();
}
// Goes through `setFont`, so setting the size a font already has reports nothing.
void Label::setFontSize(double points) {
    FontSpec f = font_;
    f.points = points;
    setFont(f);
}

// --- Shape ---------------------------------------------------------------

Shape::Shape(Form& f, QString name, Kind k, int left, int top, int width, int height)
    : Control(f, std::move(name), ControlKind::Shape), shape_(k) {
    setGeometry(left, top, width, height);
}

void Shape::setFill(BgrColor c) {
    const bool a = assign(filled_, true);
    const bool b = assign(fillColor_, c);
    if (a || b) changedIfShown();
}
void Shape::setTransparentFill() {
    if (assign(filled_, false)) changedIfShown();
}
void Shape::setShaded(bool sh) {
    if (assign(shaded_, sh)) changedIfShown();
}
void Shape::setBordered(bool b) {
    if (assign(bordered_, b)) changedIfShown();
}
void Shape::setBorder(BgrColor c, int widthPx) {
    const bool a = assign(borderColor_, c);
    const bool b = assign(borderWidth_, widthPx);
    if (a || b) changedIfShown();
}

// --- Line ----------------------------------------------------------------

Line::Line(Form& f, QString name, int x1, int y1, int x2, int y2, int widthPx, BgrColor color)
    : Control(f, std::move(name), ControlKind::Line), x1_(x1), y1_(y1), x2_(x2), y2_(y2), widthPx_(widthPx),
      color_(color) {
    // The geometry is the stroke's bounding box. For (100,400)-(300,200) it is left 100, top 200,
    // width 200, height 200.
    setGeometry(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1));
}

// `changedIfShown` is called even when the box stays the same. Swapping the diagonal's direction
// keeps the rectangle but changes the stroke.
void Line::setPoints(int x1, int y1, int x2, int y2) {
    if (x1_ == x1 && y1_ == y1 && x2_ == x2 && y2_ == y2) return;
    x1_ = x1, y1_ = y1, x2_ = x2, y2_ = y2;
    setGeometry(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1));
    changedIfShown();
}

void Line::setHalo(BgrColor c) {
    const bool a = assign(haloed_, true);
    const bool b = assign(haloColor_, c);
    if (a || b) changedIfShown();
}

void Line::setBorderColor(BgrColor c) {
    if (assign(color_, c)) changedIfShown();
}

// --- Frame ---------------------------------------------------------------

Frame::Frame(Form& f, QString name, int left, int top, int width, int height, Events events)
    : Control(f, std::move(name), ControlKind::Frame) {
    setGeometry(left, top, width, height);
    bind(std::move(events));
}
void Frame::setCaption(const QString& c) {
    if (assign(caption_, c)) changedIfShown();
}
void Frame::setBackColor(BgrColor c) {
    if (assign(backColor_, c)) changedIfShown();
}
void Frame::setBorder(bool b) {
    if (assign(border_, b)) changedIfShown();
}
void Frame::setFont(const FontSpec& f) {
    if (assign(font_, f)) changedIfShown();
}

// --- CommandButton -------------------------------------------------------

CommandButton::CommandButton(Form& f, QString name, int left, int top, int width, int height, Events events)
    : Control(f, std::move(name), ControlKind::CommandButton) {
    setGeometry(left, top, width, height);
    bind(std::move(events));
}
void CommandButton::setCaption(const QString& c) {
    if (assign(caption_, c)) changedIfShown();
}
void CommandButton::setBackColor(BgrColor c) {
    if (assign(backColor_, c)) changedIfShown();
}
void CommandButton::setFont(const FontSpec& f) {
    if (assign(font_, f)) changedIfShown();
}
void CommandButton::setPressed(bool p) {
    if (assign(pressed_, p)) changedIfShown();
}

// --- OptionButton --------------------------------------------------------

OptionButton::OptionButton(Form& f, QString name, int left, int top, int width, int height, int index)
    : Control(f, std::move(name), ControlKind::OptionButton, index) {
    setGeometry(left, top, width, height);
}
OptionButton::OptionButton(Form& f, QString name, int left, int top, int width, int height, Events events)
    : OptionButton(f, std::move(name), left, top, width, height) {
    bind(std::move(events));
}
void OptionButton::setCaption(const QString& c) {
    if (assign(caption_, c)) changedIfShown();
}
void OptionButton::setBackColor(BgrColor c) {
    if (assign(backColor_, c)) changedIfShown();
}
void OptionButton::setForeColor(BgrColor c) {
    if (assign(foreColor_, c)) changedIfShown();
}
void OptionButton::setFont(const FontSpec& f) {
    if (assign(font_, f)) changedIfShown();
}

// Siblings are cleared directly, without their `Click`, and only among option buttons with the
// same container (none counts as one group). `Click` fires last, once the group holds a single
// selection.
void OptionButton::setValue(bool v) {
    if (value_ == v) return;
    value_ = v;
    changedIfShown();
    if (!v) return;
    // The others of the same group (same container) are cleared.
    for (Control* c : form().controls()) {
        if (c == this || c->kind() != ControlKind::OptionButton || c->container() != container()) continue;
        auto* o = static_cast<OptionButton*>(c);
        if (o->value_) {
            o->value_ = false;
            o->changedIfShown();
        }
    }
    if (Click) Click();
}

// --- VScrollBar ----------------------------------------------------------

VScrollBar::VScrollBar(
    Form& f, QString name, int left, int top, int width, int height, std::function<void()> change)
    : Control(f, std::move(name), ControlKind::VScrollBar), Change(std::move(change)) {
    setGeometry(left, top, width, height);
}

// The value is clamped whichever way the range runs. With min 10 and max 0, `setValue(15)` stores
// 10. `Change` fires only when the stored value moves.
void VScrollBar::setValue(int v) {
    const int lo = std::min(min_, max_), hi = std::max(min_, max_);
    v = std::clamp(v, lo, hi);
    if (v == value_) return;
    value_ = v;
    changedIfShown();
    if (Change) Change();
}

// The range may be reversed. The value is clamped into it without calling `Change`, and a repaint
// is asked for even if nothing moved.
void VScrollBar::setRange(int min, int max) {
    min_ = min;
    max_ = max;
    const int lo = std::min(min_, max_), hi = std::max(min_, max_);
    value_ = std::clamp(value_, lo, hi);
    changedIfShown();
}

// Steps are at least 1, so an arrow or page press always moves an unclamped value.
void VScrollBar::setSteps(int small, int large) {
    const bool a = assign(small_, std::max(1, small));
    const bool b = assign(large_, std::max(1, large));
    if (a || b) changedUnseen();
}

// Arrows are square unless the bar is shorter than three widths. Width 255 and height 600 give
// arrows of 200.
int VScrollBar::arrowSize() const {
    return std::min(Width(), Height() / 3);
}

// The track is the height less the two arrows and the thumb. With height 3000, width 255, range
// 0..100 and value 50: arrow 255, track 2235, pos 1117, so the thumb's top is at absTop + 1372.
int VScrollBar::thumbTop() const {
    const int arrow = arrowSize();
    const int track = Height() - 3 * arrow; // the thumb is as tall as an arrow
    const int span = max_ - min_;
    const int pos = span == 0 ? 0 : int(std::int64_t(track) * (value_ - min_) / span);
    return absTop() + arrow + pos;
}

// The inverse of `thumbTop`, taken from the thumb's centre and rounded to the nearest value. With
// rel 1117 on that bar, (111700 + 1117) / 2235 gives 50.
int VScrollBar::valueForThumbCentre(int y) const {
    const int arrow = arrowSize();
    const int track = Height() - 3 * arrow;
    if (track <= 0) return value_;
    const int rel = std::clamp(y - absTop() - arrow - arrow / 2, 0, track);
    const int span = max_ - min_;
    return min_ + int((std::int64_t(rel) * span + track / 2) / track);
}

// The arrows are tested first, so they win wherever the thumb would overlap them.
VScrollBar::Part VScrollBar::partAt(int y) const {
    const int arrow = arrowSize();
    const int top = absTop();
    if (y < top + arrow) return Part::UpArrow;
    if (y >= top + Height() - arrow) return Part::DownArrow;
    const int tt = thumbTop();
    if (y < tt) return Part::PageUp;
    if (y < tt + arrow) return Part::Thumb;
    return Part::PageDown;
}

// Only the vertical position matters. A press on the thumb changes no value; it just lets `drag`
// move it until `release`.
void VScrollBar::press(int, int y) {
    switch (partAt(y)) {
    case Part::UpArrow:
        setValue(value_ - small_);
        break;
    case Part::DownArrow:
        setValue(value_ + small_);
        break;
    case Part::PageUp:
        setValue(value_ - large_);
        break;
    case Part::PageDown:
        setValue(value_ + large_);
        break;
    case Part::Thumb:
        thumbHeld_ = true;
        break;
    }
}

void VScrollBar::drag(int y) {
    if (thumbHeld_) setValue(valueForThumbCentre(y));
}

void VScrollBar::release() {
    thumbHeld_ = false;
}

// --- Timer ---------------------------------------------------------------

Timer::Timer(Form& f, QString name, int intervalMs, bool enabled, std::function<void()> tick)
    : Control(f, std::move(name), ControlKind::Timer), Tick(std::move(tick)), interval_(intervalMs) {
    // The base setters are used, not `Timer::setEnabled`, so the scheduler is not asked to restart
    // a timer it has not been given yet. A timer never shows.
    Control::setVisible(false);
    Control::setEnabled(enabled);
    runtime().scheduler().add(this);
    runtime().timersChanged();
}

// Leaves the scheduler before the base destructor takes it off its form.
Timer::~Timer() {
    runtime().scheduler().remove(this);
}

// A negative interval is stored as 0. An enabled timer restarts its period even when the interval
// is unchanged.
void Timer::setInterval(int ms) {
    interval_ = std::max(0, ms);
    if (Enabled()) runtime().scheduler().restart(*this);
    changedUnseen(); // a new period is a change, even to the same value
    runtime().timersChanged();
}

// Disabling only clears `Enabled`; the scheduler is called only to restart a timer that is being
// enabled.
void Timer::setEnabled(bool on) {
    if (on == Enabled()) return; // a running timer keeps its period
    Control::setEnabled(on);
    if (on) runtime().scheduler().restart(*this);
    runtime().timersChanged();
}

} // namespace vx
