// A game window: its caption, size, background and controls, and the model side
// of its input (hit-testing, clicks, drags), identical under every front end.
#pragma once

#include "Control.h"

#include <QPoint>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace vx {

class Runtime;

enum class BorderStyle { Scene, None, FixedDialog };

class Form {
public:
    Form(Runtime& runtime, QString name, QString caption, int widthTwips, int heightTwips);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    Runtime& runtime() const { return runtime_; }
    const QString& name() const { return name_; }
    const QString& Caption() const { return caption_; }
    int clientWidth() const { return width_; }
    int clientHeight() const { return height_; }
    QSize clientSizePx() const { return QSize(toPx(width_), toPx(height_)); }

    BgrColor BackColor() const { return backColor_; }
    void setBackColor(BgrColor c);
    const Picture& picture() const { return picture_; }
    void setPicture(const Picture& p);
    void loadPicture(const QString& path);
    BorderStyle borderStyle() const { return border_; }
    void setBorderStyle(BorderStyle b) { border_ = b; }
    const Cursor& cursor() const { return cursor_; }
    void setCursor(const Cursor& c);

    bool Visible() const { return visible_; }
    // Show makes the window visible, raised and the active game window.
    void show();
    void hide();

    // Handlers of the window itself.
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_KeyDown(int /*keyCode*/) {}
    // A key the window takes for its own game even where the keyboard's focus
    // would act (the space bar in the race against the tortoise).
    virtual bool keepsKey(int /*keyCode*/) const { return false; }
    // Countdowns, gauges: what the scene says of itself when the player asks
    // where the wolf is.
    virtual QStringList spokenState() const { return {}; }
    // The player closed the window with its close box: by default that ends the
    // game, as a program left with no window would be a fault.
    virtual void closeRequested();

    const std::vector<Control*>& controls() const { return controls_; }
    Control* find(const QString& name, int index = -1) const;

    // Single dots drawn on the window, round, over the controls; gone at the
    // window's next full repaint (asked for by the window system) or when it hides.
    struct Dot {
        int x, y, widthPx;
        BgrColor color;
    };
    void pset(int x, int y, int widthPx, BgrColor color);
    const std::vector<Dot>& dots() const { return dots_; }
    // How many times the dots were all wiped: dots are only ever added between.
    std::uint32_t dotsWiped() const { return dotsWiped_; }
    // Dots drawn as sparks: each a hot core in its colour with a soft glowing
    // edge around it (an explosion), rather than flat discs.
    bool glowingDots() const { return glowingDots_; }
    void setGlowingDots(bool g);

    // Model input, in window twips. Hit-testing takes the first control in creation
    // order that is shown, enabled and catches the mouse (those ranked for the
    // mouse before all others, the highest rank first): the control a click
    // there reaches, or, for the pointer's moves, the one that hears them.
    Control* hitTest(int x, int y, bool moving = false) const;
    // A press of any button raises MouseDown; only the left one clicks, drags,
    // steps a scroll bar or presses a button.
    void mousePress(int x, int y, MouseButton button = MouseButton::Left);
    void mouseRelease(int x, int y);
    void mouseMove(int x, int y);
    // The cursor the window shows at that point.
    Cursor cursorAt(int x, int y) const;
    // During a drag, the dragged control and where its outline stands.
    const Control* dragSource() const { return dragSource_; }
    QPoint dragOutlineTopLeft() const { return dragPos_ - dragGrab_; }

    // The keyboard's focus: one of the places a click would act on, moved
    // over them in reading order (top to bottom, then left to right, unless
    // the window orders them otherwise), and clicked by a key exactly as the
    // mouse would click there. A scroll bar is two places: its two arrows.
    struct FocusStop {
        Control* control = nullptr;
        int part = 0; // a scroll bar's: 0 its up arrow, 1 its down arrow
        bool operator==(const FocusStop&) const = default;
        explicit operator bool() const { return control != nullptr; }
    };
    // Whether a click, a press or a drop on the control does anything.
    static bool actsOnClick(const Control& c);
    // The controls a click acts on, in the order the focus visits them.
    virtual std::vector<Control*> focusOrder() const;
    std::vector<FocusStop> focusStops() const;
    // The focus, or none when there is none or it can no longer be clicked
    // (hidden, disabled, covered).
    FocusStop focused() const;
    // The next place (+1) or the previous (-1), round the window. The focus
    // comes onto a control as the pointer would: its MouseMove runs (a hand
    // turns as the wolf is in reach or not); during a drag the outline follows.
    // Returns the place focused, none when the window has none.
    FocusStop moveFocus(int step);
    void setFocus(FocusStop stop);
    // A press and a release at the focus's point, as a click of the mouse
    // there; during a drag, the drop there. False when nothing is focused.
    bool clickFocused();
    // Where a click on that place lands: a point of it where hit-testing
    // finds its control (the centre when nothing lies over that).
    std::optional<QPoint> clickPoint(const FocusStop& stop) const;
    // What reading aloud calls a place: the runtime's name for its control,
    // else the control's caption; a scroll bar's arrow besides.
    QString spokenName(const FocusStop& stop) const;
    // Whether the wolf can reach a hot spot now; nothing when the window does
    // not tell.
    virtual std::optional<bool> withinReach(Control& /*c*/) { return std::nullopt; }
    // What "where am I" says of this window: its name, then its own state.
    virtual QStringList whereabouts();

    // Repaint bookkeeping: a change marks the window dirty once.
    bool dirty() const { return dirty_; }
    void markDirty();
    // Moves on with every change of the window as a whole (its colour, its
    // picture, its showing): all of it is drawn again.
    std::uint32_t paintVersion() const { return paintVersion_; }
    void clearDirty() { dirty_ = false; }
    // Something over the whole window changed (the pause's veil): all of it
    // is drawn again.
    void repaintWhole();
    // A press or a drag under way is let go with nothing raised (the game paused).
    void cancelPointer();
    // The window system repaints the whole window (exposed, uncovered): dots
    // drawn on it are gone, as on a window that keeps no drawing of its own.
    void fullRepaintDone();

    // Bookkeeping for the runtime.
    void registerControl(Control* c);
    void unregisterControl(Control* c);
    void setVisibleFlag(bool v);
    bool everShown = false;

private:
    Runtime& runtime_;
    QString name_;
    QString caption_;
    int width_, height_;
    BgrColor backColor_ = SysColor::ButtonFace;
    Picture picture_;
    BorderStyle border_ = BorderStyle::Scene;
    Cursor cursor_;
    bool visible_ = false;
    bool dirty_ = true;
    std::uint32_t paintVersion_ = 0;
    std::vector<Control*> controls_;
    std::vector<Dot> dots_;
    std::uint32_t dotsWiped_ = 0;
    bool glowingDots_ = false;
    Control* pressed_ = nullptr;
    FocusStop focus_;
    Control* dragSource_ = nullptr;
    QPoint dragPos_, dragGrab_;
};

} // namespace vx
