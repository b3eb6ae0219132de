// The Qt front end: one top-level widget per window, painting the model and
// feeding it raw input; Qt's boxes, the real clock and the event pump. It knows
// the toolkit only: the program hands it the runtime to run.
#pragma once

#include "ScreenReport.h"
#include "Sound.h"
#include "WakeTimer.h"
#include "frontend/painter/Painter.h"
#include "toolkit/Runtime.h"
#include "toolkit/Services.h"

#include <QIcon>
#include <QDialog>
#include <QFont>
#include <QLayout>
#include <QMargins>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace vx {

class Form;
class QtFrontEnd;

class FormWidget : public QWidget {
public:
    FormWidget(QtFrontEnd& fe, Form& form);
    Form& form() const { return form_; }
    // Shows the cursor of what lies under the pointer: wherever it is now (a
    // question to the window system), or where it was last seen over this
    // window, which is enough while it has not moved (a tick, a key).
    void refreshCursor(bool askWhereThePointerIs = true);
    // The pointer's place as last known, in the scene's own pixels, or (-1, -1).
    QPoint lastMouse() const { return lastMouse_; }
    // Where the scene is drawn in the widget: all of it at its own size, or
    // scaled to fit and centred when the widget is larger (full screen) or
    // smaller (a screen too small for it).
    QRectF sceneRect() const;
    // A point of the widget in the scene's own pixels.
    QPointF toScene(QPointF widgetPoint) const;
    // Its size and place as a window (the scene's own, inside its frame), for
    // coming back from full screen; and whether it covers the screen by itself
    // (a frameless window).
    QSize windowedSize;
    QPoint windowedPlace;
    bool coversScreen = false;
    // The game changed something visible: what changed is looked at once the
    // running handler is done (or at a pause), and only that is drawn again.
    void askRepaint();
    // Asks Qt to draw again what changed since the last look, if anything.
    void flush();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool focusNextPrevChild(bool next) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void input(std::function<void()> handle);
    // A press of a button, the second of a double click included.
    void press(const QMouseEvent* e);
    static bool isPress(const QMouseEvent& e);
    // The scene's point under a mouse event, in twips, and whether the game
    // takes it: over the bars around a scaled scene only a held button does.
    bool mouseAt(const QMouseEvent* e, int& x, int& y);
    QtFrontEnd& fe_;
    Form& form_;
    QPoint lastMouse_{-1, -1};
    const void* cursorKey_ = nullptr;
    int cursorKind_ = -1;
    bool repaintAsked_ = false;
    bool flushQueued_ = false;
    // The scene as drawn, kept up to date where it changes and copied to the
    // screen where Qt asks: whatever Qt repaints, the pixels are those drawn.
    PartialCanvas canvas_;
    // The widget's pixels over an area of the scene.
    QRegion toWidget(const QRegion& scene) const;
    bool pressedInScene_ = false; // a left press the game took, until its release
    void releasePictures();
};

class QtFrontEnd : public QObject, public Clock, public Dialogs, public WindowSystem {
public:
    using MakeRuntime = std::function<std::unique_ptr<Runtime>(QtFrontEnd&)>;
    // The runtime is made with this front end as its clock, boxes and windows,
    // and goes before the front end does: its windows take their widgets along.
    explicit QtFrontEnd(const MakeRuntime& make);
    ~QtFrontEnd() override;
    QtFrontEnd(const QtFrontEnd&) = delete;
    QtFrontEnd& operator=(const QtFrontEnd&) = delete;
    Runtime& runtime() { return *runtime_; }
    void start();

    // Clock
    std::int64_t nowUs() override;
    QTime timeOfDay() override;
    std::uint64_t entropy() override;
    // Dialogs. For this long after a box opens (and after each key the player
    // goes on pressing meanwhile), no key answers it.
    static constexpr std::int64_t kBoxSettleUs = 400'000;
    int messageBox(const QString& text, int style, const QString& title) override;
    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
    void beep() override;
    void blip(const Blip& b) override;
    // WindowSystem
    void windowShown(Form& f) override;
    void windowHidden(Form& f) override;
    void windowActivated(Form& f) override;
    void windowDirty(Form& f) override;
    void windowDestroyed(Form& f) override;
    void scheduleChanged() override;
    void yieldOnce() override;
    void waitUntilUs(std::int64_t t) override;
    void interruptWait() override;
    void waitOver() override;
    void programEnded() override;
    // Every window asks Qt now for what changed in it (before a pause lets Qt paint).
    void flushAll();

    QCursor cursorFor(const struct Cursor& c);
    FormWidget* widgetFor(const Form& f) const;
    QIcon icon();
    // F11 and Alt+Enter: the scenes fill the screen, or go back to windows.
    void toggleFullScreen();
    bool fullScreen() const { return fullScreen_; }
    // Ctrl+M: the game's sounds off, or on again.
    void toggleMute();
    bool muted() const { return muted_; }
    // The speech service that reads the game aloud; none, V says the game
    // cannot read.
    void setSpeech(std::unique_ptr<Speech> speech);
    // The beep's player, made at the first beep; tests give their own.
    void setBeeper(std::unique_ptr<Beeper> beeper);
    // Makes the beep's player now and has it open its sound stream on its
    // worker, so that the first beep is heard at once too.
    void prepareSound();
    // The size a window of that client size takes on a screen with that much
    // room: its own, or scaled down to fit, keeping its proportions.
    static QSize windowedSize(QSize client, QSize room);
    // While a wait runs, what the player does is kept for afterwards.
    bool waiting() const { return runtime_ && runtime_->waiting(); }
    void afterWait(std::function<void()> fn);
    // A wake-up is armed for the game's timers (none while the game is paused).
    bool timersArmed() const { return tick_.isActive(); }
    // What the game shows, written down for a program that plays it (see
    // ScreenReport.h); none unless the environment asks for it.
    ScreenReport* screenReport() const { return report_.get(); }

protected:
    // The front end's own keys, wherever the keyboard is (a box included), never
    // reach the game.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onTick();
    // Shows a window in the current mode: a scene full screen or in its window;
    // the object box and the door always as small windows above the scene.
    void showInMode(FormWidget& w);
    bool fillsScreen(const Form& f) const;
    // The scale of a scene as drawn now: 1 in its window, its screen's in full screen.
    qreal sceneScale() const;
    void scaleWithTheScene(FormWidget& w);
    // Where the picture of a scene stands on the screen: over the whole
    // screen's fit when full screen (even while the window system is still
    // resizing it), else where its window shows it.
    QRect sceneOnScreen(const FormWidget& scene) const;
    // The scale a scene is drawn at: full screen, or fitted to a small screen.
    qreal scaleOf(const FormWidget& scene) const;
    // The input box: its size, and its place low over the scene it is asked from.
    static void placeInputBox(QWidget& box, const QRect& scene, const QString& title);
    // The box open now (a message or an input box), drawn at the scale of the
    // scene it is asked from and centred on it (the input box low in it); again
    // whenever that scale changes (F11 with the box open).
    struct OpenBox {
        QPointer<QDialog> box;
        QPointer<FormWidget> scene;
        QFont font;   // its own at 1x
        QPixmap icon; // a message box's icon at 1x, if any
        QString title;
        bool input = false;
        qreal scale = 1;
        // Its layouts' margins and spacings at 1x.
        struct Room {
            QPointer<QLayout> layout;
            QMargins margins;
            int horizontal = -1, vertical = -1;
        };
        std::vector<Room> rooms;
    };
    OpenBox openBox_;
    void fitOpenBox(bool place);
    // Arms the wake-up for the game's timers at that due time.
    void armTick(std::int64_t dueUs);
    std::int64_t startUs_ = WakeTimer::monotonicUs();
    WakeTimer tick_{[this] { onTick(); }};
    std::int64_t armedDue_ = -1;
    bool waitInterrupted_ = false;
    std::vector<std::function<void()>> afterWait_;
    std::unordered_map<const Form*, std::unique_ptr<FormWidget>> widgets_;
    std::unordered_map<const void*, QCursor> cursors_;
    QIcon icon_;
    bool fullScreen_ = false;
    bool muted_ = false;
    std::unique_ptr<Beeper> beeper_;
    std::unique_ptr<Speech> speech_;
    std::unique_ptr<ScreenReport> report_ = ScreenReport::fromEnvironment(*this);
    std::unique_ptr<Runtime> runtime_;
};

} // namespace vx
