// The painted surfaces of the controls: raised and sunken bevels, plates,
// cards, wooden boards, grooves and plaques, the scroll bar's knob and arrows.
// One light from the upper left, warm outlines.
#include "Painter.h"
#include "PaintingParts.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <functional>

namespace vx {

using namespace painting;

namespace painting {

void bevel(QPainter& p, const QRectF& r, bool sunken) {
    const QColor light(255, 255, 255), mid(128, 128, 128), dark(0, 0, 0);
    const QRectF o = r.adjusted(0.5, 0.5, -0.5, -0.5);
    p.setBrush(Qt::NoBrush);
    p.setPen(sunken ? dark : light);
    p.drawLine(o.topLeft(), o.topRight());
    p.drawLine(o.topLeft(), o.bottomLeft());
    p.setPen(sunken ? light : dark);
    p.drawLine(o.bottomLeft(), o.bottomRight());
    p.drawLine(o.topRight(), o.bottomRight());
    const QRectF i = o.adjusted(1, 1, -1, -1);
    p.setPen(sunken ? mid : QColor(223, 223, 223));
    p.drawLine(i.topLeft(), i.topRight());
    p.drawLine(i.topLeft(), i.bottomLeft());
    p.setPen(sunken ? QColor(223, 223, 223) : mid);
    p.drawLine(i.bottomLeft(), i.bottomRight());
    p.drawLine(i.topRight(), i.bottomRight());
}

void drawInStrips(QPainter& p, const QRectF& extent, int runsPerRow, const std::function<void()>& draw) {
    const QTransform device = p.deviceTransform();
    const qreal reach = p.pen().style() == Qt::NoPen ? 0 : p.pen().widthF(); // the pen's edge and square ends
    QRect rows = device.mapRect(extent.normalized().adjusted(-reach, -reach, reach, reach)).toAlignedRect();
    if (p.hasClipping()) rows &= device.mapRect(p.clipBoundingRect()).toAlignedRect();
    // Qt draws a fill of up to 95 runs itself.
    const int strip = std::max(1, 95 / std::max(1, runsPerRow));
    if (device.type() > QTransform::TxScale || rows.height() <= strip) {
        if (!rows.isEmpty()) draw();
        return;
    }
    // Cut on whole device rows, on a grid fixed for the window.
    const QTransform back = device.inverted();
    const int first = int(std::floor(rows.top() / double(strip))) * strip;
    for (int top = first; top <= rows.bottom(); top += strip) {
        p.save();
        p.setClipRect(back.mapRect(QRectF(rows.left(), top, rows.width(), strip)), Qt::IntersectClip);
        draw();
        p.restore();
    }
}

void drawStanding(QPainter& p, const QLineF& line) {
    drawInStrips(p, QRectF(line.p1(), line.p2()), 3, [&] { p.drawLine(line); });
}

// A flat control in the pictures' own ink, as the door's wheels are drawn: its
// colour lit from above, lighter at the top and in shade at the bottom, a bevel
// (light along the top and left edges, shade along the bottom and right) and a
// warm dark outline.
void raisedSkin(QPainter& p, const QRectF& r, const QColor& base) {
    const QRectF o = r.adjusted(0.5, 0.5, -0.5, -0.5);
    if (o.width() <= 0 || o.height() <= 0) return;
    const qreal radius = std::min({2.5, o.width() / 4, o.height() / 4});
    QLinearGradient g(o.topLeft(), o.bottomLeft());
    g.setColorAt(0, base.lighter(135));
    g.setColorAt(0.45, base);
    g.setColorAt(1, base.darker(140));
    p.setPen(QPen(kInk, 1));
    p.setBrush(g);
    p.drawRoundedRect(o, radius, radius);
    const QRectF i = o.adjusted(1, 1, -1, -1);
    if (i.width() < 3 || i.height() < 3) return;
    QColor light(0xff, 0xf8, 0xe1);
    light.setAlphaF(0.6);
    QColor shade(0, 0, 0);
    shade.setAlphaF(0.3);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(light, 1));
    p.drawLine(QPointF(i.left() + radius / 2, i.top()), QPointF(i.right() - radius / 2, i.top()));
    drawStanding(p, QLineF(i.left(), i.top() + radius / 2, i.left(), i.bottom() - radius / 2));
    p.setPen(QPen(shade, 1));
    p.drawLine(QPointF(i.left() + radius / 2, i.bottom()), QPointF(i.right() - radius / 2, i.bottom()));
    drawStanding(p, QLineF(i.right(), i.top() + radius / 2, i.right(), i.bottom() - radius / 2));
}

// An enamel plate of its own colour (the door's numbers): a brass rim lit from
// the upper left in a warm dark outline, the enamel a little creamier towards
// the rim, a gloss along its top.
void plateSkin(QPainter& p, const QRectF& r, const QColor& face) {
    const QRectF o = r.adjusted(0.5, 0.5, -0.5, -0.5);
    if (o.width() < 8 || o.height() < 8) return;
    QLinearGradient brass(o.topLeft(), o.bottomRight());
    brass.setColorAt(0, QColor(0xf6, 0xdc, 0x8a));
    brass.setColorAt(0.5, QColor(0xd2, 0xa0, 0x3c));
    brass.setColorAt(1, QColor(0x7a, 0x54, 0x14));
    p.setPen(QPen(kInk, 1));
    p.setBrush(brass);
    p.drawRoundedRect(o, 3.5, 3.5);
    const QRectF e = o.adjusted(2.5, 2.5, -2.5, -2.5);
    QRadialGradient enamel(
        e.left() + e.width() * 0.4, e.top() + e.height() * 0.35, std::max(e.width(), e.height()) * 0.75);
    enamel.setColorAt(0, face);
    enamel.setColorAt(0.6, face);
    enamel.setColorAt(1, QColor(0xec, 0xe2, 0xc8));
    QColor groove(0x7a, 0x54, 0x14);
    groove.setAlphaF(0.8);
    p.setPen(QPen(groove, 0.8));
    p.setBrush(enamel);
    p.drawRoundedRect(e, 2, 2);
    QColor gloss(0xff, 0xff, 0xff);
    gloss.setAlphaF(0.7);
    p.setPen(QPen(gloss, 1));
    p.drawLine(QPointF(e.left() + 3, e.top() + 1.5), QPointF(e.right() - 3, e.top() + 1.5));
    QColor rim(0xff, 0xf4, 0xd0);
    rim.setAlphaF(0.6);
    p.setPen(QPen(rim, 1));
    p.drawLine(QPointF(o.left() + 3, o.top() + 1), QPointF(o.right() - 3, o.top() + 1));
}

// A card of its own colour (the rules, the sign's verdict): slightly rounded
// corners, a warm dark outline two pixels wide, and a soft shadow falling to the
// lower right, away from the light.
void cardSkin(QPainter& p, const QRectF& r, const QColor& face) {
    const QRectF o = r.adjusted(1, 1, -1, -1);
    if (o.width() < 8 || o.height() < 8) {
        p.fillRect(r, face);
        return;
    }
    const qreal radius = std::min({5.0, o.width() / 4, o.height() / 4});
    p.setPen(Qt::NoPen);
    QColor shadow(0x1e, 0x18, 0x10);
    shadow.setAlphaF(0.09);
    p.setBrush(shadow);
    for (int i = 0; i < 4; ++i) // each a pixel wider and fainter at its edge: a soft shadow
        p.drawRoundedRect(o.translated(3, 3).adjusted(-i + 1, -i + 1, i, i), radius + i, radius + i);
    p.setPen(QPen(kInk, 2));
    p.setBrush(face);
    p.drawRoundedRect(o, radius, radius);
}

} // namespace painting

namespace {

// A level or upright line `w` wide as a filled strip: a clip cutting a drawn
// line gives other pixels at the cut than the line drawn whole (at 1.5× above
// all), a strip's pixels do not, and a board or a gauge is often drawn in part.
void strip(QPainter& p, const QPointF& a, const QPointF& b, const QColor& c, qreal w = 1) {
    const QRectF r = a.y() == b.y() ? QRectF(QPointF(std::min(a.x(), b.x()), a.y() - w / 2),
                                          QPointF(std::max(a.x(), b.x()), a.y() + w / 2))
                                    : QRectF(QPointF(a.x() - w / 2, std::min(a.y(), b.y())),
                                          QPointF(a.x() + w / 2, std::max(a.y(), b.y())));
    p.fillRect(r, c);
}

// Where a board's grain and nails fall: the same for the same board.
quint32 boardSeed(const QRectF& r, int i) {
    return quint32(r.left() * 131 + r.top() * 197 + r.width() * 7 + i * 53) * 2654435761u;
}

} // namespace

namespace painting {

// A wooden board of its own colour (the wood house's panels and keys), painted
// wood seen in the scene's light rather than a glowing sign: the colour laid on
// brown planks, a little of the wood showing through; each plank lit from above,
// with a shaded grain and now and then a knot, joints between them, a nail head
// at each end; the light catching the upper and left edges, the lower and right
// ones in shade; a darker warm outline of the paint's own darkest shade.
void boardSkin(QPainter& p, const QRectF& r, const QColor& base) {
    const QRectF o = r.adjusted(1, 1, -1, -1); // the outline, 2 px, inside the bounds
    if (o.width() < 8 || o.height() < 8) {
        p.fillRect(r, base);
        return;
    }
    const auto mix = [](const QColor& a, const QColor& b, qreal t) {
        return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
            float(a.greenF() + (b.greenF() - a.greenF()) * t), float(a.blueF() + (b.blueF() - a.blueF()) * t));
    };
    const QColor wood(0x8a, 0x51, 0x28);
    const QColor paint = mix(base, wood, 0.38);
    const qreal radius = 2.5;
    const int planks = std::max(1, int(std::lround(o.height() / 20)));
    const qreal h = o.height() / planks;
    const QColor grain = mix(paint.darker(170), wood, 0.35), joint = mix(paint.darker(300), kInk, 0.4);
    const QColor lit = mix(paint.lighter(150), QColor(0xff, 0xf3, 0xd6), 0.4);
    p.save();
    // Each plank cut to the board's rounded outline (cut as shapes, not by a
    // clip, so that a board drawn again in part gives the very same pixels).
    QPainterPath outline;
    outline.addRoundedRect(o, radius, radius);
    for (int i = 0; i < planks; ++i) {
        const QRectF plank(o.left(), o.top() + i * h, o.width(), h);
        // lit from above, level across: the same colour all along a row of
        // pixels wherever the drawing of it starts
        QLinearGradient g(plank.topLeft(), plank.bottomLeft());
        g.setColorAt(0, paint.lighter(120));
        g.setColorAt(0.4, paint);
        g.setColorAt(1, paint.darker(138));
        QPainterPath cut;
        cut.addRect(plank);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPath(outline.intersected(cut));
        // the grain along the plank, in level lines stepping a pixel up or down
        // on whole pixels: a slanting or curved thin stroke cut by a clip gives
        // other pixels than drawn whole, and a board is often drawn in part
        const quint32 seed = boardSeed(r, i);
        const qreal y = std::floor(plank.top() + h * (0.3 + (seed % 30) / 100.0)) + 0.5;
        const qreal knot =
            std::floor(plank.left() + plank.width() * (0.25 + ((seed >> 8) % 50) / 100.0)) + 0.5;
        QColor g1 = grain;
        g1.setAlphaF(0.7);
        p.setBrush(Qt::NoBrush);
        strip(p, QPointF(plank.left() + 2, y), QPointF(knot + 5, y), g1, 1);
        strip(p, QPointF(knot - 5, y + 1), QPointF(plank.right() - 2, y + 1), g1, 1);
        if (h > 12) {
            QColor g2 = grain;
            g2.setAlphaF(0.45);
            const qreal y2 = std::floor(y + h * 0.32) + 0.5;
            const qreal from = std::floor(plank.left() + plank.width() * (0.1 + ((seed >> 4) % 30) / 100.0));
            strip(p, QPointF(from, y2), QPointF(plank.right() - 2, y2), g2, 1);
            strip(p, QPointF(plank.left() + 2, y2 - 1), QPointF(from + 3, y2 - 1), g2, 1);
        }
        // a knot in one plank of three, in flat colours: a dark ring round
        // the paint, its shade below
        if ((seed >> 16) % 3 == 0 && plank.width() >= 30 && h >= 12) {
            const QPointF c(std::floor(plank.left() + plank.width() * (0.3 + ((seed >> 20) % 40) / 100.0)),
                std::floor(plank.top() + h * 0.55));
            QColor ring = grain;
            ring.setAlphaF(0.6);
            p.setPen(Qt::NoPen);
            p.setBrush(ring);
            p.drawEllipse(c, 3.2, 1.7);
            p.setBrush(paint.darker(112));
            p.drawEllipse(c - QPointF(0.3, 0.3), 1.8, 0.8);
        }
        if (i > 0) { // the joint: shade above, light below
            strip(p, QPointF(plank.left(), plank.top()), QPointF(plank.right(), plank.top()), joint, 1.2);
            QColor l = lit;
            l.setAlphaF(0.45);
            strip(
                p, QPointF(plank.left(), plank.top() + 1.1), QPointF(plank.right(), plank.top() + 1.1), l, 1);
        }
        // a nail head at each end of the plank
        if (o.width() >= 24 && h >= 10) {
            for (const qreal x : {plank.left() + 5, plank.right() - 5}) {
                // in flat colours: a gradient's pixels along a row depend on
                // where its drawing starts, and a board is often drawn in part
                const QPointF c(x, plank.center().y());
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(0x3a, 0x32, 0x2c));
                p.drawEllipse(c, 1.6, 1.6);
                p.setBrush(QColor(0xa8, 0xa0, 0x94));
                p.drawEllipse(c - QPointF(0.45, 0.45), 0.7, 0.7);
            }
        }
    }
    // The light on the upper and left edges, the shade on the lower and right
    // ones, each fading inwards.
    const QRectF in = o.adjusted(1, 1, -1, -1);
    QColor rim = lit;
    rim.setAlphaF(0.6);
    strip(p, QPointF(in.left() + 2, in.top() + 0.5), QPointF(in.right() - 2, in.top() + 0.5), rim, 1);
    strip(p, QPointF(in.left() + 0.5, in.top() + 2), QPointF(in.left() + 0.5, in.bottom() - 2), rim, 1);
    rim.setAlphaF(0.25);
    strip(p, QPointF(in.left() + 2, in.top() + 1.5), QPointF(in.right() - 3, in.top() + 1.5), rim, 1);
    strip(p, QPointF(in.left() + 1.5, in.top() + 3), QPointF(in.left() + 1.5, in.bottom() - 3), rim, 1);
    QColor shade = joint;
    shade.setAlphaF(0.35);
    strip(p, QPointF(in.right() - 0.5, in.top() + 2), QPointF(in.right() - 0.5, in.bottom() - 1), shade, 1);
    strip(p, QPointF(in.left() + 2, in.bottom() - 0.5), QPointF(in.right() - 1, in.bottom() - 0.5), shade, 1);
    shade.setAlphaF(0.15);
    strip(p, QPointF(in.right() - 1.5, in.top() + 3), QPointF(in.right() - 1.5, in.bottom() - 2), shade, 1);
    strip(p, QPointF(in.left() + 3, in.bottom() - 1.5), QPointF(in.right() - 2, in.bottom() - 1.5), shade, 1);
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(mix(paint.darker(320), kInk, 0.55), 2));
    p.drawRoundedRect(o, radius, radius);
}

// A gauge's groove cut in the scene: its own colour at the bottom of the cut,
// in shade under the upper lip, a highlight along it, the lower lip catching
// the light, a warm dark outline.
void grooveSkin(QPainter& p, const QRectF& r, const QColor& base) {
    if (r.width() < 4 || r.height() < 4) {
        p.fillRect(r, base);
        return;
    }
    const QRectF o = r.adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = std::min(o.height() / 2, 3.0);
    QLinearGradient g(o.topLeft(), o.bottomLeft());
    g.setColorAt(0, base.darker(190));
    g.setColorAt(0.3, base.darker(110));
    g.setColorAt(0.45, base.lighter(130));
    g.setColorAt(0.6, base);
    g.setColorAt(1, base.darker(125));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(o, radius, radius);
    const QRectF i = o.adjusted(1.5, 1, -1.5, -1);
    QColor gloss(0xff, 0xff, 0xff);
    gloss.setAlphaF(0.45);
    strip(p, QPointF(i.left() + radius / 2, o.top() + o.height() * 0.42),
        QPointF(i.right() - radius / 2, o.top() + o.height() * 0.42), gloss);
    QColor lip(0xff, 0xf8, 0xe1);
    lip.setAlphaF(0.55);
    strip(p, QPointF(o.left() + radius, o.bottom() - 0.5), QPointF(o.right() - radius, o.bottom() - 0.5), lip,
        1);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, 1));
    p.drawRoundedRect(o, radius, radius);
}

// A painted button, as the sign's VÉRIFIER: a glossy plaque of its own colour
// lit from above, a darker rim below, a warm dark outline; pressed, it sinks and
// loses its gloss.
void plaqueSkin(QPainter& p, const QRectF& r, const QColor& face, bool pressed) {
    const QRectF o = r.adjusted(1, 1, -1, -1);
    if (o.width() < 8 || o.height() < 8) {
        p.fillRect(r, face);
        return;
    }
    const qreal radius = std::min(o.height() / 2.6, 9.0);
    // the plaque's edge, seen below its face
    p.setPen(QPen(kInk, 1.4));
    p.setBrush(face.darker(170));
    p.drawRoundedRect(o, radius, radius);
    const QRectF top = pressed ? o.adjusted(0.7, 2.2, -0.7, -0.7) : o.adjusted(0.7, 0.7, -0.7, -2.6);
    QLinearGradient g(top.topLeft(), top.bottomLeft());
    g.setColorAt(0, face.lighter(pressed ? 115 : 145));
    g.setColorAt(0.5, face);
    g.setColorAt(1, face.darker(125));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(top, radius - 0.7, radius - 0.7);
    if (pressed) return;
    // the gloss across its upper half
    const QRectF shine = top.adjusted(radius * 0.6, 1.2, -radius * 0.6, -top.height() * 0.52);
    QLinearGradient gl(shine.topLeft(), shine.bottomLeft());
    gl.setColorAt(0, QColor(255, 255, 255, 170));
    gl.setColorAt(1, QColor(255, 255, 255, 20));
    p.setBrush(gl);
    p.drawRoundedRect(shine, shine.height() / 2, shine.height() / 2);
}

void arrowGlyph(QPainter& p, const QRectF& r, bool up, bool enabled) {
    const QPointF c = r.center();
    const qreal s = std::max(2.0, std::min(r.width(), r.height()) / 4.0);
    QPolygonF tri;
    if (up)
        tri << QPointF(c.x() - s, c.y() + s / 2) << QPointF(c.x() + s, c.y() + s / 2)
            << QPointF(c.x(), c.y() - s / 2);
    else
        tri << QPointF(c.x() - s, c.y() - s / 2) << QPointF(c.x() + s, c.y() - s / 2)
            << QPointF(c.x(), c.y() + s / 2);
    p.setPen(Qt::NoPen);
    p.setBrush(enabled ? QColor(0x2b, 0x24, 0x20) : QColor(128, 128, 128));
    p.drawPolygon(tri);
}

// A plaque's caption: dark on a light face, cream on a dark one; a disabled
// one a darker shade of the face, cut into it.
QColor plaqueCaption(const QColor& face, bool enabled) {
    if (!enabled) return face.darker(175);
    return face.lightness() > 140 ? kInk : QColor(0xff, 0xf8, 0xe1);
}

// A brass knob (the arrows and the thumb of a wheel): lit from the upper left,
// warm dark rim, one soft highlight.
void brassKnob(QPainter& p, const QRectF& b, bool pressedIn) {
    const QRectF k = b.adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient g(k.topLeft(), k.bottomRight());
    g.setColorAt(0, pressedIn ? QColor(0xc8, 0x96, 0x2e) : QColor(0xf6, 0xdc, 0x8a));
    g.setColorAt(0.5, QColor(0xd2, 0xa0, 0x3c));
    g.setColorAt(1, QColor(0x7a, 0x54, 0x14));
    p.setPen(QPen(QColor(0x2b, 0x24, 0x20), 1));
    p.setBrush(g);
    const qreal radius = std::min(k.width(), k.height()) / 4;
    p.drawRoundedRect(k, radius, radius);
    QColor rim(0xff, 0xf4, 0xd0);
    rim.setAlphaF(0.55);
    p.setPen(QPen(rim, 1));
    p.drawLine(QPointF(k.left() + radius, k.top() + 1.5), QPointF(k.right() - radius, k.top() + 1.5));
}

} // namespace painting

} // namespace vx
