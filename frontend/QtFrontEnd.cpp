/*
 * Qt front end: each Form gets a FormWidget, made when first shown, which turns pixel mouse
 * positions into twips and Qt keys into the game's codes, paints the form and hands close requests
 * to the game. QtFrontEnd serves as the game's clock, dialogs and window system. One single-shot
 * precise QTimer is armed for the scheduler's next due time; each firing runs the game's timers,
 * then re-arms it. The window icon and each cursor picture are built once and cached.
 */
#include "QtFrontEnd.h"

#include "Painter.h"
#include "core/Assets.h"
#include "core/Form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <chrono>

namespace vx {

namespace {

// Where each hand cursor points: the fingertip of the pointing hand, the palm of
// the others.
QPoint hotspotFor(const QString& path) {
    // Offsets inside the 32×32 cursor picture that cursorFor builds.
    if (path == assets::kHandPoint) return {12, 0};
    if (path == assets::kHandGrab) return {16, 17};
    return {16, 18};
}

int keyCode(const QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Left: return Key::Left;
    case Qt::Key_Up: return Key::Up;
    case Qt::Key_Right: return Key::Right;
    case Qt::Key_Down: return Key::Down;
    case Qt::Key_Space: return Key::Space;
    case Qt::Key_Return:
    // Enter and Return both give 13, Escape gives 27; the arrows and space use the game's Key
    // codes.
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    default: break;
    }
    const int k = e->key();
    // Letters and digits pass through as Qt's codes, which for these ranges are the uppercase
    // ASCII codes; anything else is 0, meaning unmapped.
    if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9)) return k;
    return 0;
}

} // namespace

// --- FormWidget ------------------------------------------------------------

FormWidget::FormWidget(QtFrontEnd& fe, Form& form) : fe_(fe), form_(form) {
    // Flags are assigned, not added to, for BorderStyle::None, so a borderless form loses the
    // title and close button too.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    switch (form.borderStyle()) {
    case BorderStyle::None: flags = Qt::Tool | Qt::FramelessWindowHint; break; // no task-bar entry
    case BorderStyle::Scene: flags |= Qt::WindowMinimizeButtonHint; break;
    case BorderStyle::FixedDialog: flags |= Qt::MSWindowsFixedSizeDialogHint; break;
    }
    setWindowFlags(flags);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // The widget's size is fixed to the form's client size, so the model's layout never has to
    // cope with resizing.
    setFixedSize(form.clientSizePx());
    setWindowTitle(form.Caption());
    setWindowIcon(fe.icon());
}

void FormWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    PaintOptions o;
    o.devicePixelRatio = devicePixelRatioF();
    paintForm(p, form_, o);
    // Cleared only after painting, so a form marked dirty during the paint is treated as painted.
    form_.clearDirty();
}

void FormWidget::refreshCursor() {
    // lastMouse_ starts at (-1, -1): no cursor is chosen before the first mouse event.
    if (lastMouse_.x() < 0) return;
    const Cursor c = form_.cursorAt(lastMouse_.x() * kTwipsPerPixel, lastMouse_.y() * kTwipsPerPixel);
    const void* key = c.picture.asset();
    // The cursor is cached by picture asset and kind, so setCursor only runs when what lies under
    // the pointer changes.
    if (key == cursorKey_ && int(c.kind) == cursorKind_) return;
    cursorKey_ = key;
    cursorKind_ = int(c.kind);
    setCursor(fe_.cursorFor(c));
}

void FormWidget::mousePressEvent(QMouseEvent* e) {
    // Only the left button reaches the game; other buttons are dropped.
    if (e->button() != Qt::LeftButton) return;
    lastMouse_ = e->position().toPoint();
    fe_.game().mousePress(form_, lastMouse_.x() * kTwipsPerPixel, lastMouse_.y() * kTwipsPerPixel);
    // Refreshed after the game handles the press, since the handler may change what lies under the
    // pointer.
    refreshCursor();
}

void FormWidget::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    lastMouse_ = e->position().toPoint();
    fe_.game().mouseRelease(form_, lastMouse_.x() * kTwipsPerPixel, lastMouse_.y() * kTwipsPerPixel);
    refreshCursor();
}

void FormWidget::mouseMoveEvent(QMouseEvent* e) {
    lastMouse_ = e->position().toPoint();
    fe_.game().mouseMove(form_, lastMouse_.x() * kTwipsPerPixel, lastMouse_.y() * kTwipsPerPixel);
    refreshCursor();
}

void FormWidget::keyPressEvent(QKeyEvent* e) {
    const int code = keyCode(e);
    if (code == 0) {
        // Unmapped keys go to QWidget's default handling.
        QWidget::keyPressEvent(e);
        return;
    }
    // Key repeat included: a held arrow keeps walking.
    fe_.game().keyDown(code);
}

void FormWidget::closeEvent(QCloseEvent* e) {
    // The model decides: a scene's close box ends the game, the box and the door
    // just go away.
    e->ignore();
    fe_.game().closeRequested(form_);
}

// --- QtFrontEnd -------------------------------------------------------------

QtFrontEnd::QtFrontEnd() {
    // The clock starts before the Game is built, since Game receives this object as its clock.
    elapsed_.start();
    tick_.setSingleShot(true);
    tick_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick_, &QTimer::timeout, this, [this] { onTick(); });
    // The same object is passed three times, as the game's clock, dialogs and window system.
    game_ = std::make_unique<Game>(*this, *this, *this, entropy());
    game_->randomize();
}

QtFrontEnd::~QtFrontEnd() {
    tick_.stop();
    // The game is destroyed while the widgets that refer to its forms still exist; the widgets are
    // deleted after.
    game_.reset();
    for (FormWidget* w : std::as_const(widgets_)) delete w;
}

void QtFrontEnd::start() {
    game_->start();
    scheduleChanged();
}

std::int64_t QtFrontEnd::nowUs() { return elapsed_.nsecsElapsed() / 1000; }
QTime QtFrontEnd::timeOfDay() { return QTime::currentTime(); }

// Sleeps in slices of at most 5 ms until the target time, without handling events.
void QtFrontEnd::waitUntilUs(std::int64_t t) {
    // Nothing is handled during the wait; sleeping keeps the machine idle.
    for (std::int64_t left = t - nowUs(); left > 0; left = t - nowUs())
        QThread::usleep(static_cast<unsigned long>(std::min<std::int64_t>(left, 5000)));
}

std::uint64_t QtFrontEnd::entropy() {
    return std::uint64_t(std::chrono::high_resolution_clock::now().time_since_epoch().count()) * 0x9E3779B97F4A7C15ull;
}

QIcon QtFrontEnd::icon() {
    // Built on first use: a 47×37 logical pixmap at device pixel ratio 2, drawn from a 94×74
    // rendering of the wolf's head.
    if (icon_.isNull()) {
        QPixmap pm(QSize(47, 37) * 2);
        pm.fill(Qt::transparent);
        pm.setDevicePixelRatio(2);
        QPainter p(&pm);
        const Picture head = game_->assets().load(assets::kWolfHead);
        p.drawImage(QRectF(0, 0, 47, 37), head.asset()->pixels(QSize(94, 74)));
        p.end();
        icon_ = QIcon(pm);
    }
    return icon_;
}

QCursor QtFrontEnd::cursorFor(const Cursor& c) {
    // Crosshair needs no picture; a cursor without an asset falls back to the arrow.
    if (c.kind == Cursor::Kind::Crosshair) return QCursor(Qt::CrossCursor);
    const Asset* a = c.picture.asset();
    if (!a) return QCursor(Qt::ArrowCursor);
    auto it = cursors_.constFind(a);
    if (it != cursors_.constEnd()) return *it;
    // Each picture is rendered once, at 32×32 logical pixels scaled by the application's device
    // pixel ratio, and kept per asset.
    const qreal dpr = qApp->devicePixelRatio();
    QPixmap pm = QPixmap::fromImage(a->pixels(QSize(32, 32) * dpr));
    pm.setDevicePixelRatio(dpr);
    const QCursor cur(pm, hotspotFor(a->path()).x(), hotspotFor(a->path()).y());
    cursors_.insert(a, cur);
    return cur;
}

FormWidget* QtFrontEnd::widgetFor(Form& f, bool create) {
    auto it = widgets_.constFind(&f);
    if (it != widgets_.constEnd()) return *it;
    // With create false, a form never shown has no widget and the caller gets null.
    if (!create) return nullptr;
    auto* w = new FormWidget(*this, f);
    widgets_.insert(&f, w);
    return w;
}

void QtFrontEnd::windowShown(Form& f) {
    FormWidget* w = widgetFor(f, true);
    // Centred only while the form's everShown flag is false; later shows keep wherever the widget
    // was.
    if (!f.everShown) {
        // Centred on the screen the first time it is shown.
        if (QScreen* s = QGuiApplication::primaryScreen()) {
            const QRect avail = s->availableGeometry();
            QRect r(QPoint(0, 0), f.clientSizePx());
            r.moveCenter(avail.center());
            w->move(r.topLeft());
        }
    }
    w->show();
    w->raise();
    // Raised, activated and focused so that key presses go to the newly shown form.
    w->activateWindow();
    w->setFocus();
    w->update();
}

void QtFrontEnd::windowHidden(Form& f) {
    if (FormWidget* w = widgetFor(f, false)) w->hide();
}

void QtFrontEnd::windowDirty(Form& f) {
    if (FormWidget* w = widgetFor(f, false)) {
        w->update();
        // The cursor is refreshed as well, since a repaint can change the hot spot under a still
        // pointer.
        w->refreshCursor();
    }
}

void QtFrontEnd::scheduleChanged() {
    const std::int64_t due = game_ ? game_->scheduler().nextDueUs() : Scheduler::kNever;
    if (due == Scheduler::kNever) {
        tick_.stop();
        // armedDue_ of -1 means the timer is not armed.
        armedDue_ = -1;
        return;
    }
    // Already armed for this same time: restarting would only push the firing back.
    if (due == armedDue_ && tick_.isActive()) return;
    armedDue_ = due;
    const std::int64_t waitUs = due - nowUs();
    // The wait is rounded up to whole ms so the timer never fires before the due time; a due time
    // already past gives 0. 2500 µs left gives 3 ms.
    tick_.start(int(std::max<std::int64_t>(0, (waitUs + 999) / 1000)));
}

void QtFrontEnd::onTick() {
    // Cleared first so scheduleChanged re-arms even when the next due time equals the one just
    // served.
    armedDue_ = -1;
    game_->runTimers();
    scheduleChanged();
}

void QtFrontEnd::yieldOnce() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void QtFrontEnd::programEnded() {
    tick_.stop();
    for (FormWidget* w : std::as_const(widgets_)) w->hide();
    // Widgets are hidden, not deleted; the destructor deletes them.
    QCoreApplication::exit(0);
}

int QtFrontEnd::messageBox(const QString& text, int style, const QString& title) {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // Bits 0x70 choose the icon; Critical combined with Information is shown as critical.
    switch (style & 0x70) {
    case MsgStyle::Critical:
    case MsgStyle::Critical + MsgStyle::Information: icon = QMessageBox::Critical; break;
    case MsgStyle::Question: icon = QMessageBox::Question; break;
    case MsgStyle::Exclamation: icon = QMessageBox::Warning; break;
    case MsgStyle::Information: icon = QMessageBox::Information; break;
    default: break;
    }
    // The box is parented to the active form's widget if it has one, else it stands alone.
    QWidget* parent = game_->activeForm() ? widgetFor(*game_->activeForm(), false) : nullptr;
    QMessageBox box(icon, title, text, QMessageBox::NoButton, parent);
    box.setWindowIcon(this->icon());
    box.setWindowModality(Qt::ApplicationModal);
    // The low three bits choose the buttons: yes/no gets Oui as default and Non on Escape,
    // anything else a single OK.
    if ((style & 7) == MsgStyle::YesNo) {
        QPushButton* oui = box.addButton(QStringLiteral("Oui"), QMessageBox::YesRole);
        QPushButton* non = box.addButton(QStringLiteral("Non"), QMessageBox::NoRole);
        box.setDefaultButton(oui);
        box.setEscapeButton(non);
        box.exec();
        // Any way out other than clicking Oui answers No.
        return box.clickedButton() == oui ? MsgResult::Yes : MsgResult::No;
    }
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
    return MsgResult::Ok;
}

QString QtFrontEnd::inputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    QWidget* parent = game_->activeForm() ? widgetFor(*game_->activeForm(), false) : nullptr;
    QInputDialog dlg(parent);
    dlg.setWindowTitle(title);
    dlg.setLabelText(prompt);
    dlg.setTextValue(defaultText);
    dlg.setOkButtonText(QStringLiteral("OK"));
    dlg.setCancelButtonText(QStringLiteral("Annuler"));
    dlg.setWindowIcon(icon());
    dlg.setWindowModality(Qt::ApplicationModal);
    // Cancel gives an empty string, the same as accepting an empty field.
    if (dlg.exec() != QDialog::Accepted) return {};
    return dlg.textValue();
}

void QtFrontEnd::beep() { QApplication::beep(); }

} // namespace vx
