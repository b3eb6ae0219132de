#include "QtFrontEnd.h"

#include "frontend/painter/Painter.h"
#include "toolkit/Form.h"

#include <QApplication>
#include <QBackingStore>
#include <QCloseEvent>
#include <QInputDialog>
#include <QKeyEvent>
#include <QGridLayout>
#include <QLayout>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <malloc.h>
#include <map>
#include <utility>

namespace vx {

namespace {

// Where each cursor picture points: the fingertip of the pointing hand, the
// palm of the others; a picture not listed points at its centre.
QPoint hotspotFor(const QString& path) {
    struct Spot {
        const char* file;
        QPoint at;
    };
    static const Spot spots[] = {
        {"hand_point.svg", {12, 0}},
        {"hand_grab.svg", {16, 17}},
        {"hand_open.svg", {16, 18}},
    };
    for (const Spot& s : spots)
        if (path.endsWith(QLatin1String(s.file))) return s.at;
    return {16, 16};
}

MouseButton buttonOf(Qt::MouseButton b) {
    switch (b) {
    case Qt::RightButton:
        return MouseButton::Right;
    case Qt::MiddleButton:
        return MouseButton::Middle;
    default:
        return MouseButton::Left;
    }
}

int keyCode(const QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Left:
        return Key::Left;
    case Qt::Key_Up:
        return Key::Up;
    case Qt::Key_Right:
        return Key::Right;
    case Qt::Key_Down:
        return Key::Down;
    case Qt::Key_Space:
        return Key::Space;
    case Qt::Key_Tab:
        return (e->modifiers() & Qt::ShiftModifier) ? Key::ShiftTab : Key::Tab;
    case Qt::Key_Backtab: // Shift+Tab, as most keyboards send it
        return Key::ShiftTab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Pause:
        return Key::Pause;
    default:
        break;
    }
    const int k = e->key();
    if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9)) return k;
    return 0;
}

// F11 and Alt+Enter (full screen), Ctrl+M (mute): the front end's own keys,
// which act wherever the keyboard is, a box included, and never reach the game.
enum class OwnKey { None, FullScreen, Mute };
OwnKey ownKey(const QKeyEvent& k) {
    const Qt::KeyboardModifiers mods = k.modifiers() & ~Qt::KeypadModifier;
    const bool enter = k.key() == Qt::Key_Return || k.key() == Qt::Key_Enter;
    if ((k.key() == Qt::Key_F11 && mods == Qt::NoModifier) || (enter && mods == Qt::AltModifier))
        return OwnKey::FullScreen;
    if (k.key() == Qt::Key_M && mods == Qt::ControlModifier) return OwnKey::Mute;
    return OwnKey::None;
}

// While a box is open, the keys the player was pressing in the scene do not
// answer it: a key held down (its repeats), and any press in its first moments
// do nothing, and every press it ignores keeps it waiting a moment longer (a
// player hammering on). The box is read first; Return, Escape and a click
// answer it after that.
//
// A held key is known by what it sends, never by a release still awaited: the
// window system says a repeat is one (Wayland), or sends it as a release and a
// press at the same instant, which Qt does not always flag (X11). The release
// of a key may never reach the game at all: the Return that answers a box is
// let go while the keyboard passes from the closed box to the next window,
// and goes to the window manager's own. Waiting for it, a box took Return as
// held from before it opened and let the player's next press go unanswered.
class BoxKeyGuard : public QObject {
public:
    BoxKeyGuard(QtFrontEnd& fe, QWidget& box)
        : fe_(fe), box_(box), quietFromUs_(fe.nowUs() + QtFrontEnd::kBoxSettleUs) {
        qApp->installEventFilter(this);
    }
    ~BoxKeyGuard() override { qApp->removeEventFilter(this); }
    BoxKeyGuard(const BoxKeyGuard&) = delete;
    BoxKeyGuard& operator=(const BoxKeyGuard&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
        const auto* k = static_cast<QKeyEvent*>(event);
        const std::int64_t now = fe_.nowUs();
        if (event->type() == QEvent::KeyRelease) {
            // Let go, wherever the keyboard is: a press of the same instant
            // (the window system's) is the key held down, repeating.
            released_[k->key()] = {now, k->timestamp()};
            return false;
        }
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w || (w != &box_ && !box_.isAncestorOf(w))) return false;
        if (ownKey(*k) != OwnKey::None) return false; // full screen at once, a box open or not
        // V turns the reading on or off over a box as over a scene (a box
        // with a field to type in takes it as a letter).
        if (k->key() == Qt::Key_V && (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
            qobject_cast<QMessageBox*>(&box_)) {
            if (!k->isAutoRepeat()) fe_.runtime().keyDown(Key::V);
            return true;
        }
        // A key held down repeats as a release and a press of the same instant,
        // which Qt does not always flag as a repeat. A key pressed again (the
        // second 2 of "22" typed in the hare's box) comes at an instant of its
        // own, and is the player's: only hammering in the first moments, below,
        // keeps the box waiting.
        const auto released = released_.find(k->key());
        const bool held = k->isAutoRepeat() ||
                          (released != released_.end() && released->second.timestamp == k->timestamp() &&
                              now - released->second.us < QtFrontEnd::kBoxSettleUs);
        if (!held && now >= quietFromUs_) return false;
        quietFromUs_ = std::max(quietFromUs_, now + QtFrontEnd::kBoxSettleUs);
        return true;
    }

private:
    QtFrontEnd& fe_;
    QWidget& box_;
    struct Release {
        std::int64_t us;        // on the front end's clock
        unsigned long timestamp; // the window system's instant
    };
    std::map<int, Release> released_; // each key's last let-go while the box was open
    std::int64_t quietFromUs_;
};

} // namespace

// --- FormWidget ------------------------------------------------------------

FormWidget::FormWidget(QtFrontEnd& fe, Form& form) : fe_(fe), form_(form) {
    Qt::WindowFlags flags =
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    switch (form.borderStyle()) {
    case BorderStyle::None:
        flags = Qt::Tool | Qt::FramelessWindowHint;
        break; // no task-bar entry
    case BorderStyle::Scene:
        flags |= Qt::WindowMinimizeButtonHint;
        break;
    case BorderStyle::FixedDialog:
        // A box over the scene (the object box, the door): the window manager
        // is asked for a dialog with a close button alone, kept above the scene
        // it stands over and minimised with it, never lost behind it.
        flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                Qt::MSWindowsFixedSizeDialogHint;
        break;
    }
    setWindowFlags(flags);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(form.clientSizePx());
    setWindowTitle(form.Caption());
    // A window without a frame (the introduction) has neither a title bar nor a
    // task-bar entry: its icon would show nowhere, and it is given none. The
    // icon is made with the first window that shows it.
    if (form.borderStyle() != BorderStyle::None) setWindowIcon(fe.icon());
    // The object box and the door, small windows over the scene, change only
    // as the player acts on them (an object comes into the box): a picture of
    // theirs larger than the budget of rasters kept (the box's own, full screen,
    // is as large as 9 MB) is not held while they show, but rendered again
    // for such a change (the box's, full screen: some 0.2 s).
    if (form.borderStyle() == BorderStyle::FixedDialog) canvas_.setLargestKept(Asset::rasterBudget());
}

QRectF FormWidget::sceneRect() const {
    const QSizeF client(form_.clientSizePx());
    if (size() == form_.clientSizePx()) return QRectF(QPointF(0, 0), client);
    // Scaled to fit and centred, on whole device pixels, so that the scene's
    // picture goes to the screen pixel for pixel.
    const qreal dpr = devicePixelRatioF();
    const QSizeF fitted = client.scaled(QSizeF(size()), Qt::KeepAspectRatio);
    const QSizeF whole(std::floor(fitted.width() * dpr) / dpr, std::floor(fitted.height() * dpr) / dpr);
    const QPointF at(std::round((width() - whole.width()) / 2 * dpr) / dpr,
        std::round((height() - whole.height()) / 2 * dpr) / dpr);
    return QRectF(at, whole);
}

QPointF FormWidget::toScene(QPointF widgetPoint) const {
    const QRectF r = sceneRect();
    const qreal scale = r.width() / form_.clientSizePx().width();
    return (widgetPoint - r.topLeft()) / scale;
}

void FormWidget::askRepaint() {
    if (flushQueued_) return;
    flushQueued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            flushQueued_ = false;
            flush();
        },
        Qt::QueuedConnection);
}

void FormWidget::flush() {
    if (ScreenReport* report = fe_.screenReport()) report->look(fe_);
    if (!isVisible()) return;
    const qreal dpr = devicePixelRatioF();
    const QRegion changed = canvas_.look(form_, dpr, sceneRect().width() / form_.clientSizePx().width());
    if (changed.isEmpty()) {
        form_.clearDirty(); // nothing shows: no paint will come to say it is drawn
        return;
    }
    repaintAsked_ = true;
    update(toWidget(changed));
}

QRegion FormWidget::toWidget(const QRegion& scene) const {
    const QRectF s = sceneRect();
    if (s.size() == QSizeF(size())) return scene;
    const qreal scale = s.width() / form_.clientSizePx().width();
    QRegion out;
    for (const QRect& r : scene)
        out += QRectF(s.topLeft() + QPointF(r.topLeft()) * scale, QSizeF(r.size()) * scale)
                   .toAlignedRect()
                   .adjusted(-1, -1, 1, 1);
    return out;
}

void FormWidget::paintEvent(QPaintEvent* e) {
    // A repaint the window system asks for over the whole window (uncovered,
    // exposed) finds no dots: a window keeps no drawing of its own. Repaints the
    // game asked for keep them.
    if (!repaintAsked_ && e->rect().contains(rect())) form_.fullRepaintDone();
    repaintAsked_ = false;
    // What changed since the last look is drawn now; where it falls outside
    // this paint, it is asked for.
    flush();
    QPainter p(this);
    const QImage& picture = canvas_.image();
    const qreal dpr = picture.devicePixelRatio();
    // The scene's picture, where it stands in the window (a pixel may be lost
    // to rounding at a scale): black bars around it when scaled.
    const QPointF at = sceneRect().topLeft();
    const QRect scene = QRectF(at, QSizeF(picture.size()) / dpr).toAlignedRect();
    if (scene != rect()) {
        QRegion bars(rect());
        bars -= scene;
        p.setClipRegion(bars);
        p.fillRect(rect(), Qt::black);
        p.setClipping(false);
    }
    // Copied rectangle by rectangle, a plain copy of a few rows at a time.
    for (const QRect& r : e->region())
        for (const QRect& b : bands(r & scene, dpr)) {
            const QRectF source((QPointF(b.topLeft()) - at) * dpr, QSizeF(b.size()) * dpr);
            p.drawImage(QRectF(b), picture, source);
        }
    form_.clearDirty();
}

void FormWidget::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    releasePictures();
}

void FormWidget::releasePictures() {
    // Drawn again in full when it comes back: meanwhile a hidden window keeps
    // neither its scene's picture (nor the rasters drawn into it) nor the
    // window system's copy, which Qt makes again at its size when it shows.
    canvas_.release();
    if (QBackingStore* store = isWindow() ? backingStore() : nullptr) store->resize(QSize(1, 1));
}

void FormWidget::refreshCursor(bool askWhereThePointerIs) {
    // Where the pointer is now, even if it has not moved since the window came.
    if (askWhereThePointerIs) {
        const QPoint here = mapFromGlobal(QCursor::pos());
        if (sceneRect().contains(here)) {
            const QPointF at = toScene(here);
            lastMouse_ = QPoint(int(std::floor(at.x())), int(std::floor(at.y())));
        }
    }
    if (lastMouse_.x() < 0) return;
    const Cursor c = form_.cursorAt(lastMouse_.x() * kTwipsPerPixel, lastMouse_.y() * kTwipsPerPixel);
    const void* key = c.picture.asset();
    if (key == cursorKey_ && int(c.kind) == cursorKind_) return;
    cursorKey_ = key;
    cursorKind_ = int(c.kind);
    setCursor(fe_.cursorFor(c));
}

bool FormWidget::isPress(const QMouseEvent& e) {
    return e.type() == QEvent::MouseButtonPress || e.type() == QEvent::MouseButtonDblClick;
}

bool FormWidget::mouseAt(const QMouseEvent* e, int& x, int& y) {
    // A window at its own size sees the pointer only over itself, or anywhere
    // between a press and its release (a drag carried outside): the bars around
    // a scaled scene keep it so.
    const bool over = sceneRect().contains(e->position());
    if (isPress(*e)) {
        if (!over) return false;
        if (e->button() == Qt::LeftButton) pressedInScene_ = true;
    } else if (e->type() == QEvent::MouseButtonRelease) {
        if (!std::exchange(pressedInScene_, false)) return false;
    } else if (!over && !pressedInScene_) {
        return false;
    }
    const QPointF at = toScene(e->position());
    lastMouse_ = QPoint(int(std::floor(at.x())), int(std::floor(at.y())));
    x = int(std::floor(at.x() * kTwipsPerPixel));
    y = int(std::floor(at.y() * kTwipsPerPixel));
    return true;
}

void FormWidget::mousePressEvent(QMouseEvent* e) {
    press(e);
}

// The second press of a quick double click is a press like any other: the
// player clicking the same reply twice means two clicks, and its release must
// reach the game so that no button stays drawn pressed.
void FormWidget::mouseDoubleClickEvent(QMouseEvent* e) {
    press(e);
}

void FormWidget::press(const QMouseEvent* e) {
    int x = 0, y = 0;
    if (!mouseAt(e, x, y)) return;
    const MouseButton button = buttonOf(e->button());
    input([this, x, y, button] {
        if (ScreenReport* report = fe_.screenReport()) report->inputTaken(fe_);
        fe_.runtime().mousePress(form_, x, y, button);
    });
}

void FormWidget::mouseReleaseEvent(QMouseEvent* e) {
    int x = 0, y = 0;
    if (e->button() != Qt::LeftButton || !mouseAt(e, x, y)) return;
    input([this, x, y] { fe_.runtime().mouseRelease(form_, x, y); });
}

void FormWidget::mouseMoveEvent(QMouseEvent* e) {
    int x = 0, y = 0;
    if (!mouseAt(e, x, y)) return;
    input([this, x, y] { fe_.runtime().mouseMove(form_, x, y); });
}

bool FormWidget::focusNextPrevChild(bool /*next*/) {
    return false; // Tab and Shift+Tab move the game's own focus (keyPressEvent)
}

void FormWidget::keyPressEvent(QKeyEvent* e) {
    const int code = keyCode(e);
    if (code == 0) {
        QWidget::keyPressEvent(e);
        return;
    }
    if (Runtime::isProgramKey(code)) {
        // At once, even during a wait; a held key acts once.
        if (!e->isAutoRepeat()) fe_.runtime().keyDown(code);
        return;
    }
    // A click by the keys is one press as a click is one click: Return or the
    // space bar held down clicks once (a hare is not caught by holding a key);
    // the space bar the race keeps for itself repeats as it always has.
    if (e->isAutoRepeat() && (code == Key::Return || (code == Key::Space && !form_.keepsKey(Key::Space))))
        return;
    // Key repeat included: a held arrow keeps walking.
    input([this, code] {
        if (ScreenReport* report = fe_.screenReport()) report->inputTaken(fe_);
        fe_.runtime().keyDown(code);
    });
}

void FormWidget::input(std::function<void()> handle) {
    // During a wait the player's input is kept, in order, for afterwards; the
    // window may be gone by then (the box closed and made again).
    QPointer<FormWidget> self(this);
    auto run = [self, handle = std::move(handle)] {
        if (!self) return;
        handle();
        if (self) self->refreshCursor(false); // a key or the mouse's own event: it was seen
    };
    if (fe_.runtime().paused()) return; // nothing of it is kept for afterwards
    if (fe_.waiting())
        fe_.afterWait(std::move(run));
    else
        run();
}

void FormWidget::closeEvent(QCloseEvent* e) {
    // The model decides: a scene's close box ends the game, the box and the door
    // just go away. During a wait the model holds the request and carries it out
    // as the wait ends, before the game goes on.
    e->ignore();
    fe_.runtime().closeRequested(form_);
}

void FormWidget::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() != QEvent::ActivationChange || !isActiveWindow() || !isVisible()) return;
    // The window system brought this window forward (a title-bar click, Alt+Tab):
    // it takes the keys and runs Activate, unless it already has them, as after a
    // box closes or on coming back from another application.
    Runtime& rt = fe_.runtime();
    if (rt.activeForm() == &form_ || !form_.Visible()) return;
    if (rt.scheduler().suspended() && !fe_.waiting()) return; // a box is open: it keeps the keys
    input([this] {
        if (form_.Visible()) fe_.runtime().windowActivatedBySystem(form_);
    });
}

// --- QtFrontEnd -------------------------------------------------------------

QtFrontEnd::QtFrontEnd(const MakeRuntime& make) {
    // A scene's pictures are large blocks that come and go with its window:
    // taken straight from the system, they go back to it when freed, rather
    // than stay with the process as the holes of a grown heap.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    runtime_ = make(*this);
    runtime_->randomize();
    if (qApp) qApp->installEventFilter(this);
}

QtFrontEnd::~QtFrontEnd() {
    if (qApp) qApp->removeEventFilter(this);
    tick_.stop();
    runtime_.reset(); // its windows take their widgets along
    widgets_.clear();
}

void QtFrontEnd::start() {
    runtime_->start();
    scheduleChanged();
}

std::int64_t QtFrontEnd::nowUs() {
    return WakeTimer::monotonicUs() - startUs_;
}
QTime QtFrontEnd::timeOfDay() {
    return QTime::currentTime();
}

std::uint64_t QtFrontEnd::entropy() {
    return std::uint64_t(std::chrono::high_resolution_clock::now().time_since_epoch().count()) *
           0x9E3779B97F4A7C15ull;
}

QIcon QtFrontEnd::icon() {
    // The desktop theme's icon of the application, as its menu shows it; the
    // same picture from inside the program where none is installed.
    if (icon_.isNull()) {
        const QString id = QGuiApplication::desktopFileName();
        if (!id.isEmpty() && QIcon::hasThemeIcon(id)) icon_ = QIcon::fromTheme(id);
    }
    if (icon_.isNull() && !runtime_->iconAsset().isEmpty()) {
        // Drawn at the sizes a title bar, a task bar and a window switcher ask for.
        const Picture picture = runtime_->assets().load(runtime_->iconAsset());
        for (const int side : {16, 24, 32, 48, 64, 128}) {
            const QSize size = picture.sizePx().scaled(side, side, Qt::KeepAspectRatio);
            QPixmap pm(side, side);
            pm.fill(Qt::transparent);
            QPainter p(&pm);
            p.drawImage(
                QPoint((side - size.width()) / 2, (side - size.height()) / 2), picture.asset()->pixels(size));
            p.end();
            icon_.addPixmap(pm);
        }
    }
    return icon_;
}

QCursor QtFrontEnd::cursorFor(const Cursor& c) {
    if (c.kind == Cursor::Kind::Crosshair) return QCursor(Qt::CrossCursor);
    const Asset* a = c.picture.asset();
    if (!a) return QCursor(Qt::ArrowCursor);
    if (auto it = cursors_.find(a); it != cursors_.end()) return it->second;
    const qreal dpr = qApp->devicePixelRatio();
    QPixmap pm = QPixmap::fromImage(a->pixels(QSize(32, 32) * dpr));
    pm.setDevicePixelRatio(dpr);
    const QCursor cur(pm, hotspotFor(a->path()).x(), hotspotFor(a->path()).y());
    cursors_.emplace(a, cur);
    return cur;
}

FormWidget* QtFrontEnd::widgetFor(const Form& f) const {
    auto it = widgets_.find(&f);
    return it == widgets_.end() ? nullptr : it->second.get();
}

QSize QtFrontEnd::windowedSize(QSize client, QSize room) {
    if (client.width() <= room.width() && client.height() <= room.height()) return client;
    return client.scaled(room, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

bool QtFrontEnd::fillsScreen(const Form& f) const {
    return f.borderStyle() != BorderStyle::FixedDialog;
}

void QtFrontEnd::showInMode(FormWidget& w) {
    const bool frameless = w.form().borderStyle() == BorderStyle::None;
    if (fullScreen_ && fillsScreen(w.form())) {
        // Where it stood as a window, to stand there again afterwards.
        if (w.isVisible() && !w.isFullScreen() && !w.coversScreen) w.windowedPlace = w.geometry().topLeft();
        w.setMinimumSize(0, 0);
        w.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        if (frameless) {
            // The introduction is a frameless tool window, which window managers
            // will not put full screen: it covers the screen by itself.
            if (QScreen* s = w.screen()) w.setGeometry(s->geometry());
            w.coversScreen = true;
            w.show();
        } else {
            w.showFullScreen();
        }
        return;
    }
    if (w.isFullScreen() || w.coversScreen) {
        w.setWindowState(w.windowState() & ~Qt::WindowFullScreen);
        w.setFixedSize(w.windowedSize);
        // Back where it stood, title bar included: a window that came while
        // the game was full screen would otherwise keep the screen's corner.
        // The place kept is the scene's own, inside the frame: leaving full
        // screen, the window has no frame yet, and a frame's place given now
        // would be taken for the scene's, a title bar higher at every trip.
        w.setGeometry(QRect(w.windowedPlace, w.windowedSize));
        w.coversScreen = false;
    }
    if (!fillsScreen(w.form())) scaleWithTheScene(w);
    w.show();
}

qreal QtFrontEnd::sceneScale() const {
    if (!fullScreen_) return 1.0;
    // A scene full screen is scaled to fit its screen; all scenes have one size.
    for (const auto& [form, w] : widgets_) {
        if (!fillsScreen(*form) || form->borderStyle() == BorderStyle::None || !w->isVisible()) continue;
        const QScreen* s = w->screen();
        if (!s) break;
        const QSizeF client(form->clientSizePx());
        const QSizeF room(s->geometry().size());
        return std::min(room.width() / client.width(), room.height() / client.height());
    }
    return 1.0;
}

void QtFrontEnd::scaleWithTheScene(FormWidget& w) {
    // The object box and the door over a full-screen scene take its scale, so
    // they stand over it as they do over the scene in its window; they keep
    // their centre as they grow or shrink back.
    const QSize size = (QSizeF(w.windowedSize) * sceneScale()).toSize().expandedTo(QSize(1, 1));
    if (w.size() == size) return;
    QRect r(QPoint(0, 0), size);
    r.moveCenter(w.geometry().center());
    w.setFixedSize(size);
    // The place inside the frame, as for a scene back from full screen.
    if (w.isVisible()) w.setGeometry(r);
}

void QtFrontEnd::windowShown(Form& f) {
    FormWidget* w = widgetFor(f);
    if (!w) {
        w = widgets_.emplace(&f, std::make_unique<FormWidget>(*this, f)).first->second.get();
        // Centred on the screen when it first appears (the box each time it is
        // created again); a window larger than the screen (the introduction at
        // a large scale factor) is scaled down to fit it, title bar included.
        if (QScreen* s = QGuiApplication::primaryScreen()) {
            const QRect room = s->availableGeometry();
            const int titleBar = f.borderStyle() == BorderStyle::None ? 0 : 40;
            const QSize size = windowedSize(f.clientSizePx(), room.size() - QSize(0, titleBar));
            w->setFixedSize(size);
            QRect r(QPoint(0, 0), size);
            r.moveCenter(room.center());
            w->move(r.topLeft());
        }
        w->windowedSize = w->size();
        w->windowedPlace = w->geometry().topLeft();
    }
    // The object box and the door stand over the scene they are opened from
    // (a full-screen one included), each time they come: the window manager
    // learns it as they show.
    if (!fillsScreen(f) && !w->isVisible()) {
        FormWidget* scene = nullptr;
        if (Form* active = runtime_->activeForm(); active && active != &f && fillsScreen(*active))
            scene = widgetFor(*active);
        for (auto& [other, ow] : widgets_)
            if (!scene && ow.get() != w && ow->isVisible() && fillsScreen(*other)) scene = ow.get();
        if (scene && scene->isVisible()) {
            w->winId();
            scene->winId();
            w->windowHandle()->setTransientParent(scene->windowHandle());
        }
    }
    showInMode(*w);
    w->raise();
    w->activateWindow();
    w->setFocus();
    w->askRepaint();
    w->refreshCursor(); // the cursor of what lies under a still pointer
}

void QtFrontEnd::windowHidden(Form& f) {
    if (FormWidget* w = widgetFor(f)) w->hide();
}

void QtFrontEnd::windowActivated(Form& f) {
    if (FormWidget* w = widgetFor(f)) {
        w->activateWindow();
        w->setFocus();
        w->refreshCursor();
    }
}

void QtFrontEnd::windowDestroyed(Form& f) {
    widgets_.erase(&f);
}

void QtFrontEnd::windowDirty(Form& f) {
    if (FormWidget* w = widgetFor(f)) {
        w->askRepaint();
        // Something may have come under a still pointer; asking the window
        // system where it is would cost a round trip on every change.
        w->refreshCursor(false);
    }
}

void QtFrontEnd::scheduleChanged() {
    const std::int64_t due =
        runtime_ ? runtime_->scheduler().nextWakeUs(Scheduler::kHiddenSlackUs) : Scheduler::kNever;
    if (due == Scheduler::kNever) {
        tick_.stop();
        armedDue_ = -1;
        return;
    }
    if (due == armedDue_ && tick_.isActive()) return;
    armedDue_ = due;
    armTick(due);
}

void QtFrontEnd::armTick(std::int64_t dueUs) {
    // To the microsecond: a timer rounded up to the next millisecond would be
    // late by half a millisecond at every tick.
    tick_.armAt(WakeTimer::monotonicUs() + (dueUs - nowUs()));
}

void QtFrontEnd::onTick() {
    armedDue_ = -1;
    if (waiting()) return; // no timer during a wait; the runtime re-arms it after
    runtime_->runTimers();
    scheduleChanged();
}

void QtFrontEnd::flushAll() {
    for (auto& [form, w] : widgets_)
        if (form->dirty()) w->flush();
}

void QtFrontEnd::yieldOnce() {
    flushAll();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtFrontEnd::waitUntilUs(std::int64_t t) {
    // Nothing of the game is handled during the wait, but the windows still
    // repaint when uncovered, so no desktop takes the game for hung. Input is
    // taken from the window system as it comes and kept in order in our queue
    // (a key, a click, a window brought forward), and a close box goes to the
    // runtime, which holds it: left in the window system's queue, a close box
    // would come after the next timer, and a box that timer opens drops it.
    // A wait the player's pause holds (t never) arms nothing: the game sleeps
    // until the window system has something for it.
    waitInterrupted_ = false;
    if (nowUs() >= t) return;
    flushAll();
    WakeTimer wake([] {}); // its wake-up ends the turn of the event loop
    while (!waitInterrupted_) {
        if (t != Scheduler::kNever) {
            const std::int64_t left = t - nowUs();
            if (left <= 0) break;
            wake.armAt(WakeTimer::monotonicUs() + left);
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    waitInterrupted_ = false;
}

void QtFrontEnd::interruptWait() {
    waitInterrupted_ = true;
}

void QtFrontEnd::waitOver() {
    // What came meanwhile is handled once the waiting handler has returned.
    for (auto& fn : afterWait_)
        QTimer::singleShot(0, this, std::move(fn));
    afterWait_.clear();
}

void QtFrontEnd::afterWait(std::function<void()> fn) {
    afterWait_.push_back(std::move(fn));
}

void QtFrontEnd::programEnded() {
    tick_.stop();
    for (auto& [form, w] : widgets_)
        w->hide();
    QCoreApplication::exit(0);
}

int QtFrontEnd::messageBox(const QString& text, int style, const QString& title) {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    switch (style & 0x70) {
    case MsgStyle::Critical:
    case MsgStyle::Critical + MsgStyle::Information:
        icon = QMessageBox::Critical;
        break;
    case MsgStyle::Question:
        icon = QMessageBox::Question;
        break;
    case MsgStyle::Exclamation:
        icon = QMessageBox::Warning;
        break;
    case MsgStyle::Information:
        icon = QMessageBox::Information;
        break;
    default:
        break;
    }
    QWidget* parent = runtime_->activeForm() ? widgetFor(*runtime_->activeForm()) : nullptr;
    QMessageBox box(icon, title, text, QMessageBox::NoButton, parent);
    box.setWindowIcon(this->icon());
    box.setWindowModality(Qt::ApplicationModal);
    const BoxKeyGuard guard(*this, box);
    const ReportedBox reported(*this, report_.get(), title, text);
    QPushButton* oui = nullptr;
    QPushButton* ok = nullptr;
    if ((style & 7) == MsgStyle::YesNo) {
        oui = box.addButton(QCoreApplication::translate("QtFrontEnd", "Oui"), QMessageBox::YesRole);
        QPushButton* non =
            box.addButton(QCoreApplication::translate("QtFrontEnd", "Non"), QMessageBox::NoRole);
        box.setDefaultButton(oui);
        box.setEscapeButton(non);
    } else {
        ok = box.addButton(QCoreApplication::translate("QtFrontEnd", "OK"), QMessageBox::AcceptRole);
        box.setDefaultButton(ok);
        box.setEscapeButton(ok);
    }
    openBox_ = {&box, static_cast<FormWidget*>(parent), box.font(), box.iconPixmap(), title, false, 1, {}};
    fitOpenBox(false);
    box.exec();
    openBox_ = {};
    if (oui) return box.clickedButton() == oui ? MsgResult::Yes : MsgResult::No;
    return MsgResult::Ok;
}

void QtFrontEnd::placeInputBox(QWidget& box, const QRect& scene, const QString& title) {
    // Wide enough for its title, which the window manager draws beside its
    // buttons in a bolder face than the box's own: the question is read whole.
    QFont bold = box.font();
    bold.setBold(true);
    const int titleWidth = QFontMetrics(bold).horizontalAdvance(title) * 5 / 4 + 160;
    box.adjustSize();
    box.resize(std::max(box.width(), titleWidth), box.height());
    if (scene.isEmpty()) return;
    // Low in the scene, under the characters: what they say, at the top of
    // the scene, stays in sight while the player answers.
    const QRect s = scene;
    const QPoint bottom(s.center().x(), s.bottom());
    const int margin = int(s.height() / 60);
    // Its title bar is not there yet: about this high under common window managers.
    const int titleBar = 30;
    QRect r(QPoint(0, 0), box.size() + QSize(0, titleBar));
    r.moveCenter(QPoint(bottom.x(), 0));
    r.moveBottom(bottom.y() - margin);
    if (QScreen* screen = QGuiApplication::screenAt(s.center())) {
        const QRect room = screen->availableGeometry();
        r.moveLeft(std::clamp(r.left(), room.left(), std::max(room.left(), room.right() - r.width())));
        r.moveTop(std::clamp(r.top(), room.top(), std::max(room.top(), room.bottom() - r.height())));
    }
    box.move(r.topLeft());
}

QString QtFrontEnd::inputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    QWidget* parent = runtime_->activeForm() ? widgetFor(*runtime_->activeForm()) : nullptr;
    QInputDialog dlg(parent);
    dlg.setWindowTitle(title);
    dlg.setLabelText(prompt);
    dlg.setTextValue(defaultText);
    dlg.setOkButtonText(QCoreApplication::translate("QtFrontEnd", "OK"));
    dlg.setCancelButtonText(QCoreApplication::translate("QtFrontEnd", "Annuler"));
    dlg.setWindowIcon(icon());
    dlg.setWindowModality(Qt::ApplicationModal);
    openBox_ = {&dlg, static_cast<FormWidget*>(parent), dlg.font(), {}, title, true, 1, {}};
    fitOpenBox(true);
    const BoxKeyGuard guard(*this, dlg);
    const ReportedBox reported(*this, report_.get(), title, prompt);
    const bool accepted = dlg.exec() == QDialog::Accepted;
    openBox_ = {};
    if (!accepted) return {};
    return dlg.textValue();
}

QRect QtFrontEnd::sceneOnScreen(const FormWidget& scene) const {
    if (fullScreen_ && fillsScreen(scene.form()) && scene.screen()) {
        const QRect screen = scene.screen()->geometry();
        QRect r(QPoint(0, 0), scene.form().clientSizePx().scaled(screen.size(), Qt::KeepAspectRatio));
        r.moveCenter(screen.center());
        return r;
    }
    const QRectF s = scene.sceneRect();
    return QRect(scene.mapToGlobal(s.topLeft().toPoint()), s.size().toSize());
}

qreal QtFrontEnd::scaleOf(const FormWidget& scene) const {
    const qreal client = scene.form().clientSizePx().width();
    if (fullScreen_ && fillsScreen(scene.form())) return sceneScale();
    return client > 0 ? scene.windowedSize.width() / client : 1.0;
}

void QtFrontEnd::fitOpenBox(bool place) {
    OpenBox& o = openBox_;
    if (!o.box || !o.scene) return;
    // Its text, buttons and icon as large as the scene is drawn: a box over a
    // full-screen scene is read at the scene's size, not at the desktop's.
    const qreal scale = scaleOf(*o.scene);
    if (std::abs(scale - o.scale) > 1e-3) {
        QFont f = o.font;
        if (f.pointSizeF() > 0)
            f.setPointSizeF(f.pointSizeF() * scale);
        else
            f.setPixelSize(std::max(1, int(std::lround(f.pixelSize() * scale))));
        o.box->setFont(f);
        if (o.rooms.empty())
            for (QLayout* l : o.box->findChildren<QLayout*>()) {
                auto* grid = qobject_cast<QGridLayout*>(l);
                o.rooms.push_back({l, l->contentsMargins(), grid ? grid->horizontalSpacing() : l->spacing(),
                    grid ? grid->verticalSpacing() : l->spacing()});
            }
        const auto scaled = [scale](int v) { return v < 0 ? v : int(std::lround(v * scale)); };
        for (const OpenBox::Room& r : o.rooms) {
            if (!r.layout) continue;
            const QMargins m = r.margins;
            r.layout->setContentsMargins(
                scaled(m.left()), scaled(m.top()), scaled(m.right()), scaled(m.bottom()));
            if (auto* grid = qobject_cast<QGridLayout*>(r.layout.data())) {
                grid->setHorizontalSpacing(scaled(r.horizontal));
                grid->setVerticalSpacing(scaled(r.vertical));
            } else {
                r.layout->setSpacing(scaled(r.horizontal));
            }
        }
        if (auto* mb = qobject_cast<QMessageBox*>(o.box.data()); mb && !o.icon.isNull()) {
            const QIcon icon(o.icon);
            mb->setIconPixmap(icon.pixmap(QSizeF(QSizeF(o.icon.deviceIndependentSize()) * scale).toSize()));
        }
        o.scale = scale;
        if (QLayout* l = o.box->layout()) l->activate();
        o.box->adjustSize();
        place = true;
    }
    if (!place) return;
    const QRect scene = sceneOnScreen(*o.scene);
    if (o.input) {
        placeInputBox(*o.box, scene, o.title);
        return;
    }
    // Centred on the scene it is asked from.
    QRect r(QPoint(0, 0), o.box->size());
    r.moveCenter(scene.center());
    o.box->move(r.topLeft());
}

void QtFrontEnd::beep() {
    if (muted_) return;
    if (!beeper_) beeper_ = std::make_unique<Beeper>();
    beeper_->beep();
}

void QtFrontEnd::blip(const Blip& b) {
    if (muted_) return;
    if (!beeper_) beeper_ = std::make_unique<Beeper>();
    beeper_->blip(b);
}

void QtFrontEnd::prepareSound() {
    if (!beeper_) beeper_ = std::make_unique<Beeper>();
    beeper_->prepare();
}

void QtFrontEnd::setSpeech(std::unique_ptr<Speech> speech) {
    runtime_->setSpeech(speech.get());
    speech_ = std::move(speech);
}

void QtFrontEnd::setBeeper(std::unique_ptr<Beeper> beeper) {
    beeper_ = std::move(beeper);
}

void QtFrontEnd::toggleMute() {
    muted_ = !muted_;
}

void QtFrontEnd::toggleFullScreen() {
    fullScreen_ = !fullScreen_;
    FormWidget* keys = runtime_->activeForm() ? widgetFor(*runtime_->activeForm()) : nullptr;
    for (auto& [form, w] : widgets_)
        if (w->isVisible() && fillsScreen(*form)) showInMode(*w);
    for (auto& [form, w] : widgets_)
        if (w->isVisible() && !fillsScreen(*form)) showInMode(*w);
    // The window with the keys keeps them, above the scene if it is the box.
    if (keys && keys->isVisible()) {
        keys->raise();
        keys->activateWindow();
        keys->setFocus();
    }
    // A box open meanwhile follows its scene: the player pressed F11 to see
    // the game full screen, and reads the box at the scene's new size.
    if (openBox_.box) {
        fitOpenBox(true);
        openBox_.box->raise();
        openBox_.box->activateWindow();
    }
}

bool QtFrontEnd::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const auto* k = static_cast<QKeyEvent*>(event);
    const OwnKey own = ownKey(*k);
    if (own == OwnKey::None) return QObject::eventFilter(watched, event);
    // A held key toggles once.
    if (!k->isAutoRepeat()) {
        if (own == OwnKey::FullScreen)
            toggleFullScreen();
        else
            toggleMute();
    }
    return true;
}

} // namespace vx
