// The controls a scene is built from. Positions are in twips, relative to the
// window or to the frame that holds the control.
#pragma once

#include "Picture.h"
#include "Types.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <vector>

namespace vx {

class Form;
class Frame;
class Runtime;

enum class ControlKind { Image, Label, Shape, Line, Frame, CommandButton, OptionButton, VScrollBar, Timer };

// What the mouse shows over a window or a control.
struct Cursor {
    enum class Kind { Default, Crosshair, Custom };
    Kind kind = Kind::Default;
    Picture picture; // for Custom: the cursor is this picture
    static Cursor custom(const Picture& p) { return {Kind::Custom, p}; }
    static Cursor crosshair() { return {Kind::Crosshair, {}}; }
    bool operator==(const Cursor& o) const { return kind == o.kind && picture == o.picture; }
};

struct FontSpec {
    QString name = QStringLiteral("Arial"); // the name the scene asks for
    double points = 8.25;
    bool bold = false;
    bool operator==(const FontSpec& o) const {
        return name == o.name && points == o.points && bold == o.bold;
    }
};

enum class Align { Left, Center, Right };

// How a flat control is dressed on a painted scene: as the window system draws
// it, or in the pictures' own ink, so that a panel or a gauge sits on the
// storybook scene rather than over it.
enum class Skin {
    Plain,  // the window system's look
    Raised, // its own colour lit from the upper left, a bevel, a warm dark outline
    Plate,  // an enamel plate of its own colour in a brass rim, a warm dark outline
    Card,   // a card of its own colour: rounded, a warm dark outline, a soft shadow to the lower right
    Board,  // a wooden board of its own colour: planks, nail heads, a warm dark outline
    Groove, // a gauge's groove cut in the scene, its own colour inside, a highlight along it
    Plaque, // a painted button: a glossy rounded plaque of its own colour, a warm dark outline
};

enum class MouseButton { Left = 1, Right = 2, Middle = 4 };

// A control's handlers, bound where the control is declared:
//   Label EtiPorte{*this, "EtiPorte", 6120, 2490, 765, 1410,
//                  {.Click = [this] { EtiPorte_Click(); }, .MouseMove = …}};
struct Events {
    std::function<void()> Click = {};
    std::function<void(int x, int y)> MouseMove = {};
    std::function<void(MouseButton button, int x, int y)> MouseDown = {};
    std::function<void(class Control& source)> DragDrop = {};
};

class Control {
public:
    Control(Form& form, QString name, ControlKind kind, int index = -1);
    // A control leaves its window as it goes, so that the window never holds
    // a control that is gone (a press or a drag on it included).
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Form& form() const { return form_; }
    Runtime& runtime() const;
    const QString& name() const { return name_; }
    int Index() const { return index_; }
    ControlKind kind() const { return kind_; }

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void setLeft(int v);
    void setTop(int v);
    void setWidth(int v);
    void setHeight(int v);
    void move(int left, int top);
    void setGeometry(int left, int top, int width, int height);

    bool Visible() const { return visible_; }
    bool Enabled() const { return enabled_; }
    void setVisible(bool v);
    void setEnabled(bool v);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }

    const Cursor& cursor() const { return cursor_; }
    void setCursor(const Cursor& c);
    void setCursor(const Picture& p) { setCursor(Cursor::custom(p)); }

    Frame* container() const { return container_; }
    void setContainer(Frame* f);

    // The look of an opaque label, a frame or a filled rectangle (see Skin).
    Skin skin() const { return skin_; }
    void setSkin(Skin s);

    // Moves on with every change that may show: a window compares it with the
    // value it last drew to know which controls to draw again.
    std::uint32_t paintVersion() const { return paintVersion_; }

    // Position in the window, following the frames that hold the control.
    int absLeft() const;
    int absTop() const;
    // Shown on screen: visible itself and inside visible frames.
    bool shownInWindow() const;
    bool enabledInWindow() const;
    // Whether the control catches the mouse over its rectangle.
    virtual bool takesMouse() const { return true; }
    // A control the player must always reach (the object slot and "OBJETS")
    // is ranked for the mouse: it takes it before every control of a lower
    // rank, whatever lies over it in the window; among equals, creation order.
    int mouseRank() const { return mouseRank_; }
    void setMouseRank(int rank) { mouseRank_ = rank; }
    virtual bool hitTest(int x, int y) const; // window coordinates in twips
    // A control that does nothing with a click lets it through to what lies
    // beneath (the pointer's moves may still reach it).
    virtual bool passesClicks() const { return false; }

    // Events, bound at the declaration (or later, for a window's own tests).
    std::function<void()> Click;
    std::function<void(int x, int y)> MouseMove;
    std::function<void(MouseButton button, int x, int y)> MouseDown;
    std::function<void(Control& source)> DragDrop;
    void bind(Events events);

protected:
    // A property really changed: the state's generation moves on, and the window
    // repaints if the control is on screen (or always, for `changed`).
    void changed();
    void changedIfShown();
    void changedUnseen(); // a change that shows no pixel

private:
    Form& form_;
    QString name_;
    ControlKind kind_;
    int index_;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
    int mouseRank_ = 0;
    Cursor cursor_;
    Frame* container_ = nullptr;
    Skin skin_ = Skin::Plain;
    std::uint32_t paintVersion_ = 0;
};

class Image : public Control {
public:
    enum class DragMode { Manual, Automatic };
    Image(Form& f, QString name, int left = 0, int top = 0, int width = 0, int height = 0, int index = -1);
    Image(Form& f, QString name, int left, int top, int width, int height, Events events);
    const Picture& picture() const { return picture_; }
    // Takes the picture's natural size unless stretched, as an image does.
    void setPicture(const Picture& p);
    void load(const QString& assetPath); // its own fresh picture of that asset
    bool Stretch() const { return stretch_; }
    void setStretch(bool s);
    DragMode dragMode() const { return dragMode_; }
    void setDragMode(DragMode m);
    // A picture that acts on a click (a click, a press or a drop of its own, or
    // dragged) takes its whole rectangle. One that does nothing with a click
    // (the wolf standing before a door) lets every click through to what lies
    // beneath, and the cursor there is that control's; if it hears the
    // pointer's moves, it hears them where it shows.
    bool hitTest(int x, int y) const override;
    bool passesClicks() const override;

private:
    Picture picture_;
    bool stretch_ = false;
    DragMode dragMode_ = DragMode::Manual;
};

class Label : public Control {
public:
    Label(Form& f, QString name, int left = 0, int top = 0, int width = 0, int height = 0, int index = -1);
    Label(Form& f, QString name, int left, int top, int width, int height, Events events);
    ~Label() override;
    const QString& Caption() const { return caption_; }
    void setCaption(const QString& c);
    bool transparent() const { return transparent_; }
    void setTransparent(bool t);
    BgrColor BackColor() const { return backColor_; }
    void setBackColor(BgrColor c);
    BgrColor ForeColor() const { return foreColor_; }
    void setForeColor(BgrColor c);
    bool border() const { return border_; }
    void setBorder(bool b);
    Align alignment() const { return align_; }
    void setAlignment(Align a);
    const FontSpec& font() const { return font_; }
    void setFont(const FontSpec& f);
    void setFontSize(double points);
    // A dark rim and shadow around the letters, so that a count stays readable
    // over any part of a painted background.
    bool outlined() const { return outlined_; }
    BgrColor OutlineColor() const { return outlineColor_; }
    void setOutline(BgrColor c);
    // A soft light halo around dark letters, so that they stay readable over
    // a dark part of the picture (a roof, bricks).
    bool haloed() const { return haloed_; }
    BgrColor HaloColor() const { return haloColor_; }
    void setHalo(BgrColor c);
    // An opaque label may be drawn as a lit strip rather than flat (a gauge's
    // bar and its coloured scale): its own colour, lighter at the top where the
    // light falls and darker at the bottom.
    bool shaded() const { return shaded_; }
    void setShaded(bool s);
    // A line of the story (a bubble, a caption, a question): with reading aloud
    // on, it is read as it appears on screen and each time its caption changes
    // there. Labels are silent unless their window says so; one whose caption
    // changes by itself every tick (a countdown, the clock) never speaks.
    bool readAloud() const { return readAloud_; }
    void setReadAloud(bool on);
    // What reading last found of it: on screen or not, and saying what.
    bool heardShown = false;
    QString heardCaption;

private:
    QString caption_;
    bool readAloud_ = false;
    bool outlined_ = false;
    bool shaded_ = false;
    bool haloed_ = false;
    BgrColor outlineColor_ = ConsoleColor::Black;
    BgrColor haloColor_ = ConsoleColor::Black;
    bool transparent_ = false;
    BgrColor backColor_ = SysColor::ButtonFace;
    BgrColor foreColor_ = SysColor::ButtonText;
    bool border_ = false;
    Align align_ = Align::Left;
    FontSpec font_;
};

class Shape : public Control {
public:
    enum class Kind { Rectangle, Oval, Circle };
    Shape(Form& f, QString name, Kind k, int left = 0, int top = 0, int width = 0, int height = 0);
    bool takesMouse() const override { return false; }
    Kind shape() const { return shape_; }
    bool filled() const { return filled_; }
    BgrColor FillColor() const { return fillColor_; }
    void setFill(BgrColor c); // solid fill in that colour
    void setTransparentFill();
    BgrColor BorderColor() const { return borderColor_; }
    int BorderWidth() const { return borderWidth_; }
    void setBorder(BgrColor c, int widthPx);
    // A shape may have no border at all (only its fill shows).
    bool bordered() const { return bordered_; }
    void setBordered(bool b);
    // A filled shape may be drawn as a volume lit from the upper left (a door
    // handle) rather than flat.
    bool shaded() const { return shaded_; }
    void setShaded(bool s);

private:
    Kind shape_;
    bool bordered_ = true;
    bool shaded_ = false;
    bool filled_ = false;
    BgrColor fillColor_ = ConsoleColor::Black;
    BgrColor borderColor_ = SysColor::WindowText;
    int borderWidth_ = 1;
};

class Line : public Control {
public:
    Line(Form& f, QString name, int x1, int y1, int x2, int y2, int widthPx = 1,
        BgrColor color = SysColor::WindowText);
    bool takesMouse() const override { return false; }
    int X1() const { return x1_; }
    int Y1() const { return y1_; }
    int X2() const { return x2_; }
    int Y2() const { return y2_; }
    void setPoints(int x1, int y1, int x2, int y2);
    int BorderWidth() const { return widthPx_; }
    BgrColor BorderColor() const { return color_; }
    void setBorderColor(BgrColor c);
    // A light halo along the stroke (a pointer drawn over a dark picture), as
    // wide as the stroke again on each side.
    bool haloed() const { return haloed_; }
    BgrColor HaloColor() const { return haloColor_; }
    void setHalo(BgrColor c);

private:
    int x1_, y1_, x2_, y2_;
    int widthPx_;
    BgrColor color_;
    bool haloed_ = false;
    BgrColor haloColor_ = ConsoleColor::Black;
};

// A frame holds other controls: they are placed relative to it and hidden with it.
class Frame : public Control {
public:
    Frame(
        Form& f, QString name, int left = 0, int top = 0, int width = 0, int height = 0, Events events = {});
    const QString& Caption() const { return caption_; }
    void setCaption(const QString& c);
    BgrColor BackColor() const { return backColor_; }
    void setBackColor(BgrColor c);
    bool border() const { return border_; }
    void setBorder(bool b);
    const FontSpec& font() const { return font_; }
    void setFont(const FontSpec& f);

private:
    QString caption_;
    BgrColor backColor_ = SysColor::ButtonFace;
    bool border_ = true;
    FontSpec font_;
};

class CommandButton : public Control {
public:
    CommandButton(
        Form& f, QString name, int left = 0, int top = 0, int width = 0, int height = 0, Events events = {});
    const QString& Caption() const { return caption_; }
    void setCaption(const QString& c);
    BgrColor BackColor() const { return backColor_; }
    void setBackColor(BgrColor c);
    const FontSpec& font() const { return font_; }
    void setFont(const FontSpec& f);
    bool pressed() const { return pressed_; }
    void setPressed(bool p);

private:
    QString caption_;
    BgrColor backColor_ = SysColor::ButtonFace;
    FontSpec font_;
    bool pressed_ = false;
};

// Option buttons in one container form a group: selecting one clears the others.
// Click comes only when a button becomes selected, from a click or from code.
class OptionButton : public Control {
public:
    OptionButton(
        Form& f, QString name, int left = 0, int top = 0, int width = 0, int height = 0, int index = -1);
    OptionButton(Form& f, QString name, int left, int top, int width, int height, Events events);
    const QString& Caption() const { return caption_; }
    void setCaption(const QString& c);
    bool Value() const { return value_; }
    void setValue(bool v);
    BgrColor BackColor() const { return backColor_; }
    void setBackColor(BgrColor c);
    BgrColor ForeColor() const { return foreColor_; }
    void setForeColor(BgrColor c);
    const FontSpec& font() const { return font_; }
    void setFont(const FontSpec& f);

private:
    QString caption_;
    bool value_ = false;
    BgrColor backColor_ = SysColor::ButtonFace;
    BgrColor foreColor_ = SysColor::WindowText;
    FontSpec font_;
};

class VScrollBar : public Control {
public:
    VScrollBar(Form& f, QString name, int left = 0, int top = 0, int width = 0, int height = 0,
        std::function<void()> change = {});
    int Value() const { return value_; }
    void setValue(int v); // clamped to Min..Max; Change when it really changes
    int Min() const { return min_; }
    int Max() const { return max_; }
    void setRange(int min, int max);
    int SmallChange() const { return small_; }
    int LargeChange() const { return large_; }
    void setSteps(int small, int large);
    std::function<void()> Change;

    // Geometry of the parts, in window twips: arrows are square, the thumb too.
    enum class Part { UpArrow, PageUp, Thumb, PageDown, DownArrow };
    Part partAt(int y) const;
    int arrowSize() const;
    int thumbTop() const; // window twips
    int valueForThumbCentre(int y) const;
    void press(int x, int y); // a press on the bar: step, page or take the thumb
    void drag(int y);         // moving while holding the thumb
    void release();

private:
    int value_ = 0, min_ = 0, max_ = 32767, small_ = 1, large_ = 1;
    bool thumbHeld_ = false;
};

class Timer : public Control {
public:
    Timer(Form& f, QString name, int intervalMs, bool enabled, std::function<void()> tick = {});
    ~Timer() override;
    bool takesMouse() const override { return false; }
    bool hitTest(int, int) const override { return false; }
    int Interval() const { return interval_; }
    // Setting the interval starts a new period, as the scenes expect.
    void setInterval(int ms);
    bool Enabled() const { return Control::Enabled(); }
    // Enabling a running timer keeps its period; enabling a stopped one starts it.
    void setEnabled(bool on);
    void start() { setEnabled(true); }
    void stop() { setEnabled(false); }
    std::function<void()> Tick;
    // Its ticks read and change only its own window's state, which no other
    // window's code reads (an arrow pulsing in front of a path). Declared by
    // the window that knows its handler. Hidden, nobody sees them: they may
    // wait and run in a row, each in its turn, before any other code of the
    // game runs (see Scheduler::catchUp). Shown, what they change concerns
    // its own window's timers only. Such a tick never yields, waits or opens
    // a box.
    bool keepsToItsWindow = false;

    // Scheduler bookkeeping.
    std::int64_t dueUs = 0;
    bool running = false;
    bool asleep = false; // its last tick was idle (see Scheduler)
    // Asleep until the time of day's second changes: the first due time after it.
    std::int64_t wakeUs = std::numeric_limits<std::int64_t>::max();
    int order = 0;

private:
    int interval_;
};

} // namespace vx

namespace vx {

// A control array: elements share a name and carry an index; they are created in
// the order the scene lists them, which is their stacking order, and they take
// their place among the scene's other controls where the array is declared.
template <class T> class ControlArray {
public:
    template <class Make> ControlArray(std::initializer_list<int> creationOrder, Make make) {
        for (int i : creationOrder) {
            if (i >= int(items_.size())) items_.resize(std::size_t(i) + 1);
            items_[std::size_t(i)] = make(i);
        }
    }
    T& operator()(int i) const { return *items_.at(std::size_t(i)); }
    int size() const { return int(items_.size()); }

private:
    std::vector<std::unique_ptr<T>> items_;
};

} // namespace vx
