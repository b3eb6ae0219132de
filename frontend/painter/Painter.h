// Paints a window from the model: the one painter of the game, used by the Qt
// front end and by the screenshot tool alike.
#pragma once

#include "toolkit/Picture.h"

#include <QFont>
#include <QImage>
#include <QRectF>
#include <QRegion>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <vector>

class QPainter;

namespace vx {

class Form;

struct PaintOptions {
    qreal devicePixelRatio = 1.0;
    bool outlines = false;      // outline every control's rectangle (art checks)
    RasterHold* hold = nullptr; // keeps the rasters drawn with, if given
};

class Control;

// Paints the window as it stands. With an area (in the window's own pixels),
// only that area is drawn: the background and every control over it, in their
// stacking order, exactly as a whole repaint would draw those pixels.
void paintForm(
    QPainter& p, const Form& form, const PaintOptions& options = {}, const QRegion* area = nullptr);
QImage renderForm(const Form& form, const PaintOptions& options = {});

// A rectangle cut into bands of a few dozen device rows, on one grid from the
// top (`deviceScale` device pixels to a pixel): Qt hands a taller fill or copy to
// its pool of threads and wakes them all, which costs far more than the small
// areas a repaint touches.
std::vector<QRect> bands(const QRect& r, qreal deviceScale);

// A caption as it is drawn in its room: in its font, or a smaller size of it
// where its words would not fit, laid out in the room or, where an accent or a
// descender would stick out of it, moved in: all of its letters show.
struct CaptionLayout {
    QFont font;
    QRectF rect; // where it is laid out, with the same flags
};
CaptionLayout fitCaption(const QFont& font, const QRectF& room, int flags, const QString& text);
// Where a caption's lines lie, laid out in its rectangle with those flags
// (QFontMetricsF::boundingRect), worked out once for each caption as fitted:
// the fit, the repaint tracker and the outlined letters' picture ask the same.
QRectF captionLines(const QFont& font, const QRectF& rect, int flags, const QString& text);
// What the letters of a text drawn so cover, in the same coordinates.
QRectF captionInk(const QFont& font, const QRectF& rect, int flags, const QString& text);
// A caption drawn in its rectangle with the painter's font and pen, pixel for
// pixel as QPainter::drawText(rect, flags, text) draws it; a word-wrapped one
// is laid out once for its font, text and room, then drawn from its lines.
void drawCaption(QPainter& p, const QRectF& rect, int flags, const QString& text);
// The room an option button leaves its caption, beside its round button.
inline QRectF optionTextRoom(const QRectF& option) {
    return option.adjusted(18, 0, 0, 0);
}
// The rectangle a label lays its caption out in (inside its border, if any).
inline QRectF labelTextRoom(const QRectF& label, bool border) {
    return border ? label.adjusted(1, 1, -1, -1) : label;
}

class Label;
// The room a label lays its caption out in: labelTextRoom, except that a bare
// centred label (transparent, no border) whose caption holds a line that cannot
// be broken wider than the label grows about its centre to take that line whole,
// as far as the window allows on both sides (a cry kept on one line by its
// unbreakable spaces stays at its size rather than shrink).
QRectF labelCaptionRoom(const Label& l);

// The captions of a window's labels, command buttons and option buttons (the
// shown ones, or all) whose letters, as drawn, do not all show inside their
// control: one line each, naming the control, the caption and where it goes.
QStringList cutCaptions(const Form& form, bool shownOnly);

// The pixels of the window a control may touch when it is drawn.
QRect paintedBounds(const Control& c);

// What of a window must be drawn again since it was last looked at: the old and
// the new place of every control that moved, changed, or was shown or hidden,
// the dots drawn since, the drag outline where it was and where it is; the whole
// window when it changed as a whole. Each look takes the window as it now stands.
class RepaintTracker {
public:
    QRegion take(const Form& form);
    // Forget what was seen: the next look gives the whole window.
    void reset() { form_ = nullptr; }
    // When the last look found only dots added (nothing else changed, nothing
    // drawn over them): the first of them; otherwise kNoNewDots.
    static constexpr std::size_t kNoNewDots = std::size_t(-1);
    std::size_t newDotsFrom() const { return newDotsFrom_; }

private:
    struct Seen {
        QRect place;  // paintedBounds
        QRect bounds; // what its drawing touches within it (its text, for a bare label)
        bool shown = false;
        std::uint32_t version = 0;
    };
    const Form* form_ = nullptr;
    std::uint32_t formVersion_ = 0;
    std::vector<Seen> controls_;
    std::vector<QRect> dots_; // the areas of the dots seen
    std::uint32_t dotsWiped_ = 0;
    std::size_t newDotsFrom_ = kNoNewDots;
    QRect outline_;
    QRect ring_; // the focus's ring, where it was last drawn
};

// A window's picture kept up to date as the Qt window keeps its own: each look
// draws again only what changed since the last one. Drawing only what changed
// must give the very pixels of drawing everything.
class PartialCanvas {
public:
    // Draws what changed (the whole window the first time, or at a new size);
    // returns that area, in the window's own pixels. The window is drawn
    // `scale` times its size (full screen), on a screen of ratio `dpr`.
    QRegion look(const Form& form, qreal dpr = 1, qreal scale = 1);
    const QImage& image() const { return image_; }
    // Lets the picture go (a window hidden), and the rasters drawn with; the
    // next look draws it all again.
    void release();
    // The rasters drawn with are kept while the window shows, but for those
    // larger than this, rendered again where the window changes over them.
    void setLargestKept(std::size_t bytes) { hold_.setLargest(bytes); }

private:
    RepaintTracker tracker_;
    QImage image_;
    RasterHold hold_;
};

} // namespace vx
