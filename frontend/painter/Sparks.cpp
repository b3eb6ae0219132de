// The single dots a window draws (the explosion's sparks): where each lies,
// and each drawn as a puff of fire or smoke.
#include "Painter.h"
#include "PaintingParts.h"
#include "toolkit/Form.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace vx {

using namespace painting;

namespace {

QRectF dotRect(const Form::Dot& d) {
    const QPointF centre(
        std::floor(d.x / double(kTwipsPerPixel)) + 0.5, std::floor(d.y / double(kTwipsPerPixel)) + 0.5);
    const qreal r = d.widthPx <= 1 ? 0.5 : d.widthPx / 2.0;
    return QRectF(centre - QPointF(r, r), QSizeF(2 * r, 2 * r));
}

// What a dot touches: a spark's glow reaches a fifth of its width past its edge.
QRectF dotBounds(const Form& form, const Form::Dot& d) {
    const QRectF r = dotRect(d);
    if (!form.glowingDots() || d.widthPx <= 1) return r;
    const qreal g = r.width() * 0.2 + 1;
    return r.adjusted(-g, -g, g, g);
}

// One soft puff of a blast: `stops` from its centre (or from `lit` off it, where
// the light falls) out to `radius`, where it has faded to nothing.
void puff(QPainter& p, const QPointF& centre, qreal radius, std::initializer_list<QGradientStop> stops,
    const QPointF& lit = {}) {
    QRadialGradient g(centre, radius, centre + lit);
    for (const QGradientStop& s : stops)
        g.setColorAt(s.first, s.second);
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
}

QColor withAlpha(QColor c, qreal a) {
    c.setAlphaF(a);
    return c;
}

// Where a large spark's side lobes stand, turned by its place so that no two
// sparks bulge alike: the blast's cloud gets a broken edge.
qreal lobeTurn(const QPointF& centre) {
    const quint32 h = quint32(centre.x() * 73856093.0) ^ quint32(centre.y() * 19349663.0);
    return (h % 628) / 100.0;
}

// A spark of the blast, at its place and of its width: the dark red ones a
// puff of smoke round a glowing ember, the others a puff of fire, white-yellow
// at its heart, its own colour out to its width, then fading past it. The
// larger ones bulge in lobes, so that the shower reads as one billowing cloud.
void paintSpark(QPainter& p, const QRectF& r, const QRectF& glow, const QColor& c) {
    const QPointF o = r.center();
    const qreal w = r.width() / 2, g = glow.width() / 2;
    const bool smoke = c.lightness() < 100;
    const bool yellow = c.green() > 200;
    const QColor heart = yellow ? QColor(0xff, 0xff, 0xf0) : QColor(0xff, 0xf0, 0xa0);
    const QColor flame = yellow ? QColor(0xff, 0xe8, 0x50) : QColor(0xff, 0x8c, 0x24);
    const QColor soot(0x74, 0x66, 0x60), sootShade(0x3e, 0x32, 0x30);
    const QPointF lit(-w * 0.3, -w * 0.3); // the one light, from the upper left
    // A large spark is a main puff with three lobes round it, each reaching
    // its width on its own side; a small one a single puff glowing past it.
    const bool lobed = w >= 10;
    const qreal body = lobed ? w : g; // the main puff's reach
    if (lobed) {
        const qreal a0 = lobeTurn(o);
        for (int i = 0; i < 3; ++i) {
            const qreal a = a0 + i * 2.1 + (i == 2 ? 0.5 : 0);
            const qreal reach = w * (i == 1 ? 1.35 : 1.2);
            const qreal lr = w * 0.6;
            const QPointF at = o + QPointF(std::cos(a), std::sin(a)) * (reach - lr);
            if (smoke)
                puff(p, at, lr,
                    {{0, withAlpha(soot, 0.9)}, {0.6, withAlpha(sootShade, 0.8)},
                        {1, withAlpha(sootShade, 0)}},
                    lit * 0.5);
            else
                puff(p, at, lr, {{0, withAlpha(flame, 0.95)}, {0.6, withAlpha(c, 0.9)}, {1, withAlpha(c, 0)}},
                    lit * 0.5);
        }
    }
    const qreal at = std::min(1.0, w / body); // where the puff's own width ends
    if (smoke) {
        puff(p, o, body,
            {{0, withAlpha(soot, 0.95)}, {at * 0.6, withAlpha(sootShade, 0.9)},
                {at * 0.85, withAlpha(sootShade, 0.7)}, {1, withAlpha(sootShade, 0)}},
            lit);
        // the ember glowing at its heart
        puff(p, o, w * 0.4,
            {{0, QColor(0xff, 0xb4, 0x50)}, {0.3, withAlpha(QColor(0xe8, 0x5a, 0x1c), 0.85)},
                {0.65, withAlpha(c, 0.45)}, {1, withAlpha(c, 0)}});
    } else {
        puff(p, o, body,
            {{0, heart}, {at * 0.4, flame}, {at * 0.75, withAlpha(c, 0.95)}, {at * 0.9, withAlpha(c, 0.7)},
                {1, withAlpha(c, 0)}},
            lit);
    }
}

} // namespace

namespace painting {

// What a dot may touch, in whole pixels.
QRect dotArea(const Form& form, const Form::Dot& d) {
    return dotBounds(form, d).toAlignedRect().adjusted(-1, -1, 1, 1);
}

void paintDot(QPainter& p, const Form& form, const Form::Dot& d) {
    const QRectF r = dotRect(d);
    const QRectF bounds = dotBounds(form, d);
    if (d.widthPx <= 1) {
        p.fillRect(r, toQColor(d.color));
        return;
    }
    if (bounds != r) {
        paintSpark(p, r, bounds, toQColor(d.color));
        return;
    }
    p.setBrush(toQColor(d.color));
    p.drawEllipse(r);
}

} // namespace painting

} // namespace vx
