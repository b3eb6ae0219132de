// What the painter's files share among themselves, and no one else: the
// places of controls, the painted surfaces, the outlined captions and the dots.
#pragma once

#include "Painter.h"

#include "toolkit/Control.h"
#include "toolkit/Form.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QRegion>
#include <QString>

#include <functional>

namespace vx::painting {

QRectF rectOf(const Control& c);

int textFlags(Align a);

void bevel(QPainter& p, const QRectF& r, bool sunken);

// The warm dark ink of the pictures' outlines.
inline const QColor kInk(0x2b, 0x24, 0x20);

// Qt shares a fill of more than about a hundred runs (a run: a stretch of a
// device row) among its pool of threads and wakes them all. Full screen, a tall
// antialiased line gives a few runs in every row of the band being drawn, all
// handed over at once, and would wake them at every paint (a shape's outline
// is handed over a few rows at a time): `draw` (with the painter as it stands)
// is called in strips of as many device rows of that band as keep each fill
// under that size, `runsPerRow` being the most the drawing gives in a row. An
// antialiased line's pixels do not depend on where the clip cuts it: they are
// those of the line drawn whole.
void drawInStrips(QPainter& p, const QRectF& extent, int runsPerRow, const std::function<void()>& draw);

// A line standing up (a bevel's or a frame's side) with the painter's pen, in
// strips (see drawInStrips): up to three runs a row, its two soft edges and its
// middle.
void drawStanding(QPainter& p, const QLineF& line);

// A flat control in the pictures' own ink, as the door's wheels are drawn: its
// colour lit from above, lighter at the top and in shade at the bottom, a bevel
// (light along the top and left edges, shade along the bottom and right) and a
// warm dark outline.
void raisedSkin(QPainter& p, const QRectF& r, const QColor& base);

// An enamel plate of its own colour (the door's numbers): a brass rim lit from
// the upper left in a warm dark outline, the enamel a little creamier towards
// the rim, a gloss along its top.
void plateSkin(QPainter& p, const QRectF& r, const QColor& face);

// How far a card's shadow falls past its bounds, to the right and below.
constexpr int kCardShadow = 6;

// A card of its own colour (the rules, the sign's verdict): slightly rounded
// corners, a warm dark outline two pixels wide, and a soft shadow falling to the
// lower right, away from the light.
void cardSkin(QPainter& p, const QRectF& r, const QColor& face);

// A wooden board of its own colour (the wood house's panels and keys): planks
// lit from the upper left, each with a line of grain, joints between them, a
// nail head at each end, a warm dark outline.
void boardSkin(QPainter& p, const QRectF& r, const QColor& base);

// A gauge's groove cut in the scene: its own colour at the bottom of the cut,
// in shade under the upper lip, a highlight along it, the lower lip catching
// the light, a warm dark outline.
void grooveSkin(QPainter& p, const QRectF& r, const QColor& base);

// A painted button, as the sign's VÉRIFIER: a glossy plaque of its own colour
// lit from above, a darker rim below, a warm dark outline; pressed, it sinks and
// loses its gloss.
void plaqueSkin(QPainter& p, const QRectF& r, const QColor& face, bool pressed);

// A soft light halo under dark letters: a wide faint ring, an opaque one round
// the letters' edges however thin they are, then a close one.
void haloText(QPainter& p, const QRectF& r, int flags, const QString& text, const QColor& c);

// The countdowns are outlined captions that stay the same for a second while the
// trees, leaves and walkers pass over and under them: drawing one is ten layouts
// and ten passes of its letters, in every band something crosses. It is drawn
// once into a picture of its own, placed on the device exactly where it stands,
// and that picture is copied while its text, font, colours and place stay the same.
void drawOutlinedCaption(
    QPainter& p, const QRectF& r, int flags, const QString& text, const QColor& ink, const QColor& letters);

void arrowGlyph(QPainter& p, const QRectF& r, bool up, bool enabled);

// A plaque's caption: dark on a light face, cream on a dark one; a disabled
// one a darker shade of the face, cut into it.
QColor plaqueCaption(const QColor& face, bool enabled);

// Where a button's caption goes: on a plaque, on its face above its rim.
QRectF buttonTextRoom(const CommandButton& b);

// A brass knob (the arrows and the thumb of a wheel): lit from the upper left,
// warm dark rim, one soft highlight.
void brassKnob(QPainter& p, const QRectF& b, bool pressedIn);

// What a dot may touch, in whole pixels.
QRect dotArea(const Form& form, const Form::Dot& d);

void paintDot(QPainter& p, const Form& form, const Form::Dot& d);

QRectF outlineRect(const Form& form);

// The keyboard's focus: a ring round what Return would click, in the warm
// dark ink of the pictures with a golden line inside it, seen on a light
// ground and a dark one. Null when nothing has the focus.
QRectF focusRingRect(const Form& form);
void paintFocusRing(QPainter& p, const QRectF& ring);

// Paints onto an image in its device pixels, at `scale` device pixels to the
// window's pixel. The image's own ratio is set aside meanwhile: with the whole
// scale in the painter, a picture is put on the device with no transform at all.
void paintOnImage(QImage& img, const Form& form, PaintOptions o, qreal scale, const QRegion* area);

} // namespace vx::painting
