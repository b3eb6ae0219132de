// The Qt front end: one top-level widget per window, painting the model and
// feeding it raw input; Qt's boxes, the real clock and the event pump.
#pragma once

#include "core/Game.h"
#include "core/Services.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <memory>

namespace vx {

class Form;
class QtFrontEnd;

// The Qt widget showing one Form; it keeps no game state beyond the last pointer position and the
// cursor it last set.
class FormWidget : public QWidget {
public:
    FormWidget(QtFrontEnd& fe, Form& form);
    Form& form() const { return form_; }
    void refreshCursor();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    QtFrontEnd& fe_;
    Form& form_;
    // Last pointer position in pixels; (-1, -1) until the first mouse event.
    QPoint lastMouse_{-1, -1};
    // The asset of the cursor picture last set, compared with cursorKind_ to skip unchanged
    // cursors.
    const void* cursorKey_ = nullptr;
    int cursorKind_ = -1;
};

// Implements the game's Clock, Dialogs and WindowSystem over Qt, and owns the Game and every
// FormWidget.
class QtFrontEnd : public QObject, public Clock, public Dialogs, public WindowSystem {
public:
    QtFrontEnd();
    ~QtFrontEnd() override;
    Game& game() { return *game_; }
    void start();

    // Clock
    std::int64_t nowUs() override;
    QTime timeOfDay() override;
    void waitUntilUs(std::int64_t t) override;
    std::uint64_t entropy() override;
    // Dialogs
    int messageBox(const QString& text, int style, const QString& title) override;
    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
    void beep() override;
    // WindowSystem
    void windowShown(Form& f) override;
    void windowHidden(Form& f) override;
    void windowDirty(Form& f) override;
    void scheduleChanged() override;
    void yieldOnce() override;
    void programEnded() override;

    // Cached per picture asset; the crosshair and picture-less cursors are not cached.
    QCursor cursorFor(const struct Cursor& c);
    // Looks up the form's widget, making one only when create is true.
    FormWidget* widgetFor(Form& f, bool create);
    QIcon icon();

private:
    void onTick();
    QElapsedTimer elapsed_;
    QTimer tick_;
    // The due time the single-shot timer is armed for, or -1 if none.
    std::int64_t armedDue_ = -1;
    std::unique_ptr<Game> game_;
    // One widget per form, owned here and deleted in the destructor.
    QHash<const Form*, FormWidget*> widgets_;
    QHash<const void*, QCursor> cursors_;
    QIcon icon_;
};

} // namespace vx
