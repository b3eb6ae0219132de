#include "Painter.h"

#include "toolkit/Form.h"
#include "toolkit/Runtime.h"
#include "toolkit/Text.h"

#include <QCoreApplication>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <unordered_map>

namespace vx {

namespace {

QRectF pxRect(int l, int t, int w, int h) {
    return QRectF(l / double(kTwipsPerPixel), t / double(kTwipsPerPixel), w / double(kTwipsPerPixel),
        h / double(kTwipsPerPixel));
}

QRectF rectOf(const Control& c) {
    return pxRect(c.absLeft(), c.absTop(), c.Width(), c.Height());
}

// A picture is rasterised at the size it takes on the device and put there on
// whole device pixels, copied pixel for pixel: no resampling blurs it, and a
// part of it drawn again comes out exactly as the whole.
struct PlacedRaster {
    Raster raster;
    QPoint at; // its top left on the device
};
PlacedRaster placeRaster(const QPainter& p, const Picture& pic, const QRectF& target, qreal dpr) {
    const Asset* a = pic.asset();
    if (!a || target.isEmpty()) return {};
    const QSize dev(int(std::ceil(target.width() * dpr)), int(std::ceil(target.height() * dpr)));
    const QPointF at = p.deviceTransform().map(target.topLeft());
    return {a->raster(dev), QPoint(qRound(at.x()), qRound(at.y()))};
}

void drawRaster(QPainter& p, const PlacedRaster& placed, RasterHold* hold) {
    if (!placed.raster) return;
    if (hold) hold->keep(placed.raster);
    p.save();
    // Painted on an image of ratio 1 (see paintOnImage): no transform at all.
    p.resetTransform();
    p.drawImage(placed.at, *placed.raster);
    p.restore();
}

void drawPicture(QPainter& p, const Picture& pic, const QRectF& target, qreal dpr, RasterHold* hold) {
    drawRaster(p, placeRaster(p, pic, target, dpr), hold);
}

int textFlags(Align a) {
    switch (a) {
    case Align::Center:
        return Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
    case Align::Right:
        return Qt::AlignRight | Qt::AlignTop | Qt::TextWordWrap;
    default:
        return Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    }
}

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

// The warm dark ink of the pictures' outlines.
const QColor kInk(0x2b, 0x24, 0x20);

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
    p.drawLine(QPointF(i.left(), i.top() + radius / 2), QPointF(i.left(), i.bottom() - radius / 2));
    p.setPen(QPen(shade, 1));
    p.drawLine(QPointF(i.left() + radius / 2, i.bottom()), QPointF(i.right() - radius / 2, i.bottom()));
    p.drawLine(QPointF(i.right(), i.top() + radius / 2), QPointF(i.right(), i.bottom() - radius / 2));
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

// How far a card's shadow falls past its bounds, to the right and below.
constexpr int kCardShadow = 6;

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

// A wooden board of its own colour (the wood house's panels and keys): planks
// lit from the upper left, each with a line of grain, joints between them, a
// nail head at each end, a warm dark outline.
void boardSkin(QPainter& p, const QRectF& r, const QColor& base) {
    const QRectF o = r.adjusted(0.75, 0.75, -0.75, -0.75);
    if (o.width() < 6 || o.height() < 6) {
        p.fillRect(r, base);
        return;
    }
    const qreal radius = 2.5;
    const int planks = std::max(1, int(std::lround(o.height() / 20)));
    const qreal h = o.height() / planks;
    const QColor grain = base.darker(135), joint = base.darker(220), lit = base.lighter(150);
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
        g.setColorAt(0, base.lighter(112));
        g.setColorAt(0.45, base.darker(108));
        g.setColorAt(1, base.darker(145));
        QPainterPath cut;
        cut.addRect(plank);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPath(outline.intersected(cut));
        // a line of grain along the plank, stepping a pixel down half-way: level
        // lines on whole pixels: a slanting or curved thin stroke cut by a clip gives
        // other pixels than drawn whole, and a board is often drawn in part
        const quint32 seed = boardSeed(r, i);
        const qreal y = std::floor(plank.top() + h * (0.35 + (seed % 30) / 100.0)) + 0.5;
        const qreal knot =
            std::floor(plank.left() + plank.width() * (0.25 + ((seed >> 8) % 50) / 100.0)) + 0.5;
        QColor g1 = grain;
        g1.setAlphaF(0.5);
        p.setBrush(Qt::NoBrush);
        strip(p, QPointF(plank.left() + 1, y), QPointF(knot + 6, y), g1, 1);
        strip(p, QPointF(knot - 6, y + 1), QPointF(plank.right() - 1, y + 1), g1, 1);
        if (h > 14) {
            QColor g2 = grain;
            g2.setAlphaF(0.3);
            const qreal y2 = std::floor(y + h * 0.3) + 0.5;
            strip(p, QPointF(plank.left() + 1, y2), QPointF(plank.right() - 1, y2), g2, 1);
        }
        if (i > 0) { // the joint: shade above, light below
            strip(p, QPointF(plank.left(), plank.top()), QPointF(plank.right(), plank.top()), joint, 1.2);
            QColor l = lit;
            l.setAlphaF(0.5);
            strip(
                p, QPointF(plank.left(), plank.top() + 1.1), QPointF(plank.right(), plank.top() + 1.1), l, 1);
        }
        // a nail head at each end of the plank
        if (o.width() >= 24 && h >= 10) {
            for (const qreal x : {plank.left() + 4.5, plank.right() - 4.5}) {
                // in flat colours: a gradient's pixels along a row depend on
                // where its drawing starts, and a board is often drawn in part
                const QPointF c(x, plank.center().y());
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(0x3a, 0x32, 0x2c));
                p.drawEllipse(c, 1.6, 1.6);
                p.setBrush(QColor(0x9a, 0x92, 0x88));
                p.drawEllipse(c - QPointF(0.45, 0.45), 0.7, 0.7);
            }
        }
    }
    QColor rim = lit;
    rim.setAlphaF(0.55);
    strip(p, QPointF(o.left() + 2, o.top() + 1), QPointF(o.right() - 2, o.top() + 1), rim, 1);
    strip(p, QPointF(o.left() + 1, o.top() + 2), QPointF(o.left() + 1, o.bottom() - 2), rim, 1);
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, 1.5));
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

// A soft light halo under dark letters: a wide faint ring, an opaque one round
// the letters' edges however thin they are, then a close one.
void haloText(QPainter& p, const QRectF& r, int flags, const QString& text, const QColor& c) {
    QColor wide = c;
    wide.setAlphaF(0.3);
    p.setPen(wide);
    for (int i = 0; i < 16; ++i) {
        const qreal a = i * M_PI / 8;
        drawCaption(p, r.translated(2 * std::cos(a), 2 * std::sin(a)), flags, text);
    }
    p.setPen(c);
    for (int i = 0; i < 8; ++i) {
        const qreal a = (i + 0.5) * M_PI / 4;
        drawCaption(p, r.translated(1.5 * std::cos(a), 1.5 * std::sin(a)), flags, text);
    }
    QColor close = c;
    close.setAlphaF(0.85);
    p.setPen(close);
    for (const QPointF d : {QPointF(-1, -1), QPointF(0, -1), QPointF(1, -1), QPointF(-1, 0), QPointF(1, 0),
             QPointF(-1, 1), QPointF(0, 1), QPointF(1, 1)})
        drawCaption(p, r.translated(d), flags, text);
}

} // namespace

// Laying the words out again is most of the cost of drawing a caption, and a
// caption is drawn again, unchanged, in every band that a tree, a leaf or a
// walker crosses (a halo draws it seventeen times): its lines are laid out once
// and kept. They are placed and drawn exactly as drawText places and draws them;
// a caption it would treat in any other way (no wrapping, tabs, several versions
// of its text, a decorated font, right to left) goes to drawText itself.
void drawCaption(QPainter& p, const QRectF& r, int flags, const QString& text) {
    constexpr int kAlignments =
        Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter | Qt::AlignTop | Qt::AlignBottom | Qt::AlignVCenter;
    const QFont& font = p.font(); // as drawText takes it: resolved for the device
    const bool plain = (flags & ~(kAlignments | Qt::TextWordWrap)) == 0 && (flags & Qt::TextWordWrap) &&
                       p.layoutDirection() != Qt::RightToLeft && !text.isRightToLeft() && !font.underline() &&
                       !font.overline() && !font.strikeOut() && !text.contains(u'\t') &&
                       !text.contains(QChar(0x9c));
    if (!plain) {
        p.drawText(r, flags, text);
        return;
    }
    if (text.isEmpty() || p.pen().style() == Qt::NoPen || r.isEmpty()) return;
    struct Key {
        QFont font;
        QString text;
        qreal width, height;
        Qt::LayoutDirection direction;
        bool operator==(const Key& o) const {
            return width == o.width && height == o.height && direction == o.direction && text == o.text &&
                   font == o.font;
        }
    };
    struct KeyHash {
        size_t operator()(const Key& k) const noexcept {
            return qHashMulti(0, k.font, k.text, k.width, k.height);
        }
    };
    struct LaidOutCaption {
        std::shared_ptr<QTextLayout> layout;
        qreal width = 0;  // the widest line
        qreal height = 0; // the lines, top to bottom
    };
    static std::unordered_map<Key, LaidOutCaption, KeyHash> laidOut;
    Key key{font, text, r.width(), r.height(), p.layoutDirection()};
    auto it = laidOut.find(key);
    if (it == laidOut.end()) {
        if (laidOut.size() > 256) laidOut.clear();
        QString lines = text;
        for (QChar& c : lines) {
            if (c == u'\r')
                c = u' ';
            else if (c == u'\n')
                c = QChar::LineSeparator;
        }
        LaidOutCaption laid;
        laid.layout = std::make_shared<QTextLayout>(lines, font);
        QTextOption option;
        option.setTextDirection(p.layoutDirection());
        option.setAlignment(Qt::AlignLeft); // each line is placed below
        laid.layout->setTextOption(option);
        laid.layout->setCacheEnabled(true);
        const qreal leading = QFontMetricsF(font).leading();
        qreal height = -leading, width = 0;
        laid.layout->beginLayout();
        while (true) {
            QTextLine l = laid.layout->createLine();
            if (!l.isValid()) break;
            l.setLineWidth(std::max<qreal>(0, r.width()));
            height += leading;
            height = std::ceil(height); // lines on whole pixels
            l.setPosition(QPointF(0, height));
            height += l.ascent() + l.descent();
            width = std::max(width, l.naturalTextWidth());
            if (height >= r.height()) break;
        }
        laid.layout->endLayout();
        laid.width = width;
        laid.height = height;
        it = laidOut.emplace(std::move(key), std::move(laid)).first;
    }
    const LaidOutCaption& laid = it->second;
    qreal yoff = 0, xoff = 0;
    if (flags & Qt::AlignBottom)
        yoff = r.height() - laid.height;
    else if (flags & Qt::AlignVCenter)
        yoff = (r.height() - laid.height) / 2;
    if (flags & Qt::AlignRight)
        xoff = r.width() - laid.width;
    else if (flags & Qt::AlignHCenter)
        xoff = (r.width() - laid.width) / 2;
    const bool clip = !r.contains(QRectF(r.x() + xoff, r.y() + yoff, laid.width, laid.height));
    if (clip) {
        p.save();
        p.setClipRect(r, Qt::IntersectClip);
    }
    for (int i = 0; i < laid.layout->lineCount(); ++i) {
        const QTextLine line = laid.layout->lineAt(i);
        const qreal advance = line.horizontalAdvance();
        qreal x = 0;
        if (flags & Qt::AlignRight)
            x = r.width() - advance;
        else if (flags & Qt::AlignHCenter)
            x = (r.width() - advance) / 2;
        line.draw(&p, QPointF(r.x() + x, r.y() + yoff));
    }
    if (clip) p.restore();
}

// What a caption's layout depends on, as a key for the layouts worked out once:
// compared and hashed as it stands, with nothing written out at each look (a
// caption is looked up at every paint of every band it crosses).
struct CaptionKey {
    QFont font;
    QRectF room;
    int flags = 0;
    QString text;
    bool operator==(const CaptionKey& o) const {
        return flags == o.flags && room == o.room && text == o.text && font == o.font;
    }
};

static size_t qHash(const CaptionKey& k, size_t seed = 0) noexcept {
    return qHashMulti(seed, k.font, k.room.x(), k.room.y(), k.room.width(), k.room.height(), k.flags, k.text);
}

// Bands of 8 rows (see bands()) for a short word's letters filled as shapes (a
// countdown's, full screen): each letter gives a few runs in a row, so a fill
// of 8 rows stays below the size Qt shares out among its threads.
constexpr qreal kFewRows = 8;

QRectF captionInk(const QFont& font, const QRectF& rect, int flags, const QString& text) {
    if (text.isEmpty() || rect.isEmpty()) return {};
    // Found once for each caption as laid out: fitting one tries it at size
    // after size, and the introduction's growing sentence is fitted again at
    // every new size, trying the sizes it tried just before.
    static QHash<CaptionKey, QRectF> found;
    const CaptionKey key{font, rect, flags, text};
    if (auto it = found.constFind(key); it != found.constEnd()) return *it;
    if (found.size() > 512) found.clear();
    // Drawn on a sheet with a wide margin all round, where whatever leaves the
    // rectangle (an accent, a descender, a word too long) still lands. The
    // sheet is magnified so that the letters are drawn from their outlines, as
    // large text is: the glyphs Qt keeps for drawing the windows are left
    // untouched, and the windows' pixels come out the same as ever.
    const int zoom = std::clamp(int(std::ceil(72.0 / std::max(1, font.pixelSize()))), 1, 8);
    const QFontMetricsF fm(font);
    const qreal margin = fm.height() * 2 + 8;
    const QRectF sheet = rect.adjusted(-margin, -margin, margin, margin);
    const QRect whole(QPoint(0, 0), (sheet.size() * zoom).toSize() + QSize(2, 2));
    // Only a part of the sheet is drawn and looked at: first a close cut round
    // the lines as laid out (a short line in a tall room, the introduction's
    // growing sentence), then, if the letters reach an edge of it inside the
    // sheet, the whole sheet. Cut by whole magnified pixels, so the letters fall
    // on the very same pixels.
    const auto inkWithin = [&](const QRect& part, bool& reachesCut) -> QRectF {
        reachesCut = false;
        QImage img(part.size(), QImage::Format_Alpha8);
        img.fill(0);
        {
            QPainter p(&img);
            p.setFont(font);
            p.setPen(Qt::black);
            p.translate(-part.x(), -part.y());
            p.scale(zoom, zoom);
            p.drawText(rect.translated(-sheet.topLeft()), flags, text);
        }
        int left = img.width(), top = img.height(), right = -1, bottom = -1;
        for (int y = 0; y < img.height(); ++y) {
            const uchar* line = img.constScanLine(y);
            for (int x = 0; x < img.width(); ++x) {
                if (line[x] < 128) continue; // less than half covered: a fringe at 1×
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
        if (right < 0) return {};
        const QRect ink = QRect(QPoint(left, top), QPoint(right, bottom)).translated(part.topLeft());
        reachesCut = (ink.left() == part.left() && part.left() > whole.left()) ||
                     (ink.top() == part.top() && part.top() > whole.top()) ||
                     (ink.right() == part.right() && part.right() < whole.right()) ||
                     (ink.bottom() == part.bottom() && part.bottom() < whole.bottom());
        return QRectF(qreal(ink.x()) / zoom, qreal(ink.y()) / zoom, qreal(ink.width()) / zoom,
            qreal(ink.height()) / zoom)
            .translated(sheet.topLeft());
    };
    const qreal close = fm.height() / 2 + 4;
    const QRectF lines = fm.boundingRect(rect, flags, text).adjusted(-close, -close, close, close);
    const QRect cut = QRect(QPoint(int(std::floor((lines.left() - sheet.left()) * zoom)),
                                int(std::floor((lines.top() - sheet.top()) * zoom))),
                          QPoint(int(std::ceil((lines.right() - sheet.left()) * zoom)),
                              int(std::ceil((lines.bottom() - sheet.top()) * zoom)))) &
                      whole;
    bool reachesCut = true;
    QRectF ink;
    if (!cut.isEmpty()) ink = inkWithin(cut, reachesCut);
    if (reachesCut) ink = inkWithin(whole, reachesCut);
    found.insert(key, ink);
    return ink;
}

CaptionLayout fitCaption(const QFont& font, const QRectF& room, int flags, const QString& text) {
    if (text.isEmpty() || room.isEmpty()) return {font, room};
    // Captions change rarely and are drawn often: each fit is worked out once.
    static QHash<CaptionKey, CaptionLayout> fits;
    const CaptionKey key{font, room, flags, text};
    if (auto it = fits.constFind(key); it != fits.constEnd()) return *it;
    if (fits.size() > 1024) fits.clear();
    CaptionLayout fit{font, room};
    // Most captions sit well inside their room, with space for the tallest
    // accent and the deepest descender: nothing to draw to know it.
    const QFontMetricsF fm(font);
    const QRectF lines = fm.boundingRect(room, flags, text);
    const QRectF glyphs = fm.tightBoundingRect(text);
    const qreal above = std::max(0.0, -glyphs.top() - fm.ascent()) + 1;
    const qreal below = std::max(0.0, glyphs.bottom() - fm.descent()) + 1;
    if (room.contains(lines.adjusted(-2, -above, 2, below))) {
        fits.insert(key, fit);
        return fit;
    }
    // A single line whose letters, as their boxes stand on its baseline, sit
    // inside the room with a pixel to spare, even if the line's own height does
    // not (bedroom one's clock, a new time every second): nothing to draw either.
    if (lines.height() < fm.lineSpacing() * 1.5 && !text.contains(u'\n')) {
        const QRectF letters = glyphs.translated(lines.left(), lines.top() + fm.ascent());
        if (room.contains(letters.adjusted(-1, -1, 1, 1))) {
            fits.insert(key, fit);
            return fit;
        }
    }
    const QRectF inside = room.adjusted(-0.5, -0.5, 0.5, 0.5);
    const int size = font.pixelSize();
    const int smallest = std::max(1, size * 7 / 10);
    for (int px = size; px >= smallest; --px) {
        QFont f = font;
        if (px != size) f.setPixelSize(px);
        const QRectF ink = captionInk(f, room, flags, text);
        fit = {f, room};
        if (inside.contains(ink)) break;
        // The letters are no taller than the room but stick out of it (an
        // accent above a capital at the top): moved in, they show whole.
        if (ink.width() <= inside.width() && ink.left() >= inside.left() && ink.right() <= inside.right() &&
            ink.height() <= inside.height()) {
            // By whole pixels, as the letters were laid out.
            const qreal dy = ink.top() < inside.top() ? std::ceil(inside.top() - ink.top())
                                                      : std::floor(inside.bottom() - ink.bottom());
            fit.rect = room.translated(0, dy);
            break;
        }
    }
    fits.insert(key, fit);
    return fit;
}

namespace {

// An outlined caption: a soft shadow down and right (the light comes from the
// upper left), then a rim all round, then the letters.
void paintOutlinedCaption(
    QPainter& p, const QRectF& r, int flags, const QString& text, const QColor& ink, const QColor& letters) {
    QColor shadow = ink;
    shadow.setAlphaF(0.45);
    p.setPen(shadow);
    drawCaption(p, r.translated(2, 2), flags, text);
    p.setPen(ink);
    for (const QPointF d : {QPointF(-1, -1), QPointF(0, -1), QPointF(1, -1), QPointF(-1, 0), QPointF(1, 0),
             QPointF(-1, 1), QPointF(0, 1), QPointF(1, 1)})
        drawCaption(p, r.translated(d), flags, text);
    p.setPen(letters);
    drawCaption(p, r, flags, text);
}

// The countdowns are outlined captions that stay the same for a second while the
// trees, leaves and walkers pass over and under them: drawing one is ten layouts
// and ten passes of its letters, in every band something crosses. It is drawn
// once into a picture of its own, placed on the device exactly where it stands,
// and that picture is copied while its text, font, colours and place stay the same.
void drawOutlinedCaption(
    QPainter& p, const QRectF& r, int flags, const QString& text, const QColor& ink, const QColor& letters) {
    const QTransform device = p.deviceTransform();
    struct SheetKey {
        CaptionKey caption;
        QRgb ink, letters;
        QTransform device;
        int hints;
        bool operator==(const SheetKey& o) const {
            return ink == o.ink && letters == o.letters && hints == o.hints && device == o.device &&
                   caption == o.caption;
        }
    };
    struct SheetKeyHash {
        size_t operator()(const SheetKey& k) const noexcept {
            return qHashMulti(qHash(k.caption), k.ink, k.letters, k.device.dx(), k.device.dy(),
                k.device.m11(), k.device.m22(), k.hints);
        }
    };
    struct Sheet {
        QImage image;
        QRect at; // where it goes on the device
        std::uint64_t used = 0;
    };
    static std::unordered_map<SheetKey, Sheet, SheetKeyHash> sheets;
    static std::uint64_t clock = 0;
    SheetKey key{{p.font(), r, flags, text}, ink.rgba(), letters.rgba(), device, int(p.renderHints())};
    auto it = sheets.find(key);
    if (it == sheets.end()) {
        // A few at a time: the countdown's number now and the one before.
        constexpr std::size_t kKept = 8;
        if (sheets.size() >= kKept) {
            auto oldest = sheets.begin();
            for (auto s = sheets.begin(); s != sheets.end(); ++s)
                if (s->second.used < oldest->second.used) oldest = s;
            sheets.erase(oldest);
        }
        // Whatever the letters touch: the lines laid out, glyphs reaching past
        // their advance, the rim and the shadow; worked out with the sheet, once.
        const QFontMetricsF fm(p.font());
        const qreal reach = fm.height() * 0.5 + 3;
        const QRectF touched = fm.boundingRect(r, flags, text).adjusted(-reach, -reach, reach, reach);
        Sheet sheet;
        sheet.at = device.mapRect(touched).toAlignedRect();
        if (!sheet.at.isEmpty()) {
            QImage img(sheet.at.size(), QImage::Format_ARGB32_Premultiplied);
            img.fill(Qt::transparent);
            {
                QPainter sp(&img);
                sp.setRenderHints(p.renderHints());
                sp.setFont(p.font());
                // In bands of a few rows (see kFewRows): full screen, its letters
                // are filled as shapes.
                for (const QRect& b : bands(QRect(QPoint(0, 0), sheet.at.size()), kFewRows)) {
                    sp.setClipRect(b);
                    sp.setTransform(device * QTransform::fromTranslate(-sheet.at.x(), -sheet.at.y()));
                    paintOutlinedCaption(sp, r, flags, text, ink, letters);
                    sp.resetTransform();
                }
            }
            sheet.image = std::move(img);
        }
        it = sheets.emplace(std::move(key), std::move(sheet)).first;
    }
    it->second.used = ++clock;
    if (it->second.at.isEmpty()) return;
    p.save();
    p.resetTransform(); // the sheet is in device pixels
    p.drawImage(it->second.at.topLeft(), it->second.image);
    p.restore();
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

void paintImage(QPainter& p, const Image& img, qreal dpr, RasterHold* hold) {
    const Picture& pic = img.picture();
    if (pic.isNull()) return;
    QRectF target = rectOf(img);
    if (!img.Stretch()) {
        // Natural size, cut to the control if the control is smaller.
        const QSize s = pic.sizePx();
        p.save();
        p.setClipRect(target, Qt::IntersectClip);
        drawPicture(p, pic, QRectF(target.topLeft(), QSizeF(s)), dpr, hold);
        p.restore();
        return;
    }
    drawPicture(p, pic, target, dpr, hold);
}

void paintLabel(QPainter& p, const Label& l) {
    const QRectF r = rectOf(l);
    if (r.isEmpty()) return; // a label of no width or height draws nothing
    const bool skinned = !l.transparent() && l.skin() != Skin::Plain;
    if (skinned && l.skin() == Skin::Plate) {
        plateSkin(p, r, toQColor(l.BackColor()));
    } else if (skinned && l.skin() == Skin::Card) {
        cardSkin(p, r, toQColor(l.BackColor()));
    } else if (skinned && l.skin() == Skin::Board) {
        boardSkin(p, r, toQColor(l.BackColor()));
    } else if (skinned && l.skin() == Skin::Groove) {
        grooveSkin(p, r, toQColor(l.BackColor()));
    } else if (skinned) {
        raisedSkin(p, r, toQColor(l.BackColor()));
    } else if (!l.transparent() && l.shaded()) {
        // Lit from above: a sheen along the top, its own colour in the middle,
        // the shade along the bottom.
        const QColor base = toQColor(l.BackColor());
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, base.lighter(150));
        g.setColorAt(0.2, base.lighter(115));
        g.setColorAt(0.55, base);
        g.setColorAt(1, base.darker(150));
        p.fillRect(r, g);
    } else if (!l.transparent()) {
        p.fillRect(r, toQColor(l.BackColor()));
    }
    QRectF textRect = r;
    if (l.border() && skinned) {
        textRect = r.adjusted(1, 1, -1, -1); // the skin's outline stands for the border
    } else if (l.border() && l.skin() != Skin::Plain) {
        // A bare frame in the pictures' ink (a gauge's): a bevel over what it
        // frames (light along the top and left, shade along the bottom and
        // right) in a warm dark outline.
        const QRectF o = r.adjusted(0.75, 0.75, -0.75, -0.75);
        const QRectF i = o.adjusted(1.25, 1.25, -1.25, -1.25);
        QColor light(0xff, 0xf8, 0xe1);
        light.setAlphaF(0.65);
        QColor shade(0, 0, 0);
        shade.setAlphaF(0.35);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(light, 1.5));
        p.drawLine(i.topLeft(), i.topRight());
        p.drawLine(i.topLeft(), i.bottomLeft());
        p.setPen(QPen(shade, 1.5));
        p.drawLine(i.bottomLeft(), i.bottomRight());
        p.drawLine(i.topRight(), i.bottomRight());
        p.setPen(QPen(kInk, 1.5));
        p.drawRoundedRect(o, 2, 2);
        textRect = r.adjusted(1, 1, -1, -1);
    } else if (l.border()) {
        p.setPen(QPen(QColor(0, 0, 0), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
        textRect = r.adjusted(1, 1, -1, -1);
    }
    if (l.Caption().isEmpty()) return;
    p.save();
    p.setClipRect(r, Qt::IntersectClip);
    const CaptionLayout fit = fitCaption(gameFont(l.font()), textRect, textFlags(l.alignment()), l.Caption());
    textRect = fit.rect;
    p.setFont(fit.font);
    if (l.haloed()) haloText(p, textRect, textFlags(l.alignment()), l.Caption(), toQColor(l.HaloColor()));
    if (l.outlined()) {
        drawOutlinedCaption(p, textRect, textFlags(l.alignment()), l.Caption(), toQColor(l.OutlineColor()),
            toQColor(l.ForeColor()));
    } else {
        p.setPen(toQColor(l.ForeColor()));
        drawCaption(p, textRect, textFlags(l.alignment()), l.Caption());
    }
    p.restore();
}

void paintShape(QPainter& p, const Shape& s) {
    QRectF r = rectOf(s);
    if (r.isEmpty()) return;
    if (s.skin() != Skin::Plain && s.filled() && s.shape() == Shape::Kind::Rectangle) {
        raisedSkin(p, r, toQColor(s.FillColor())); // its outline stands for the border
        return;
    }
    const int bw = s.bordered() ? std::max(1, s.BorderWidth()) : 0;
    // The border lies inside the shape's bounds.
    r = r.adjusted(bw / 2.0, bw / 2.0, -bw / 2.0, -bw / 2.0);
    if (s.shape() == Shape::Kind::Circle) {
        const qreal d = std::min(r.width(), r.height());
        r = QRectF(r.center().x() - d / 2, r.center().y() - d / 2, d, d);
    }
    if (bw > 0)
        p.setPen(QPen(toQColor(s.BorderColor()), bw));
    else
        p.setPen(Qt::NoPen);
    p.setBrush(s.filled() ? QBrush(toQColor(s.FillColor())) : Qt::NoBrush);
    if (s.filled() && s.shaded()) {
        // Modelled as a volume lit from the upper left: its own colour in the
        // shade, lighter where the light falls.
        const QColor base = toQColor(s.FillColor());
        QRadialGradient g(
            r.left() + r.width() * 0.35, r.top() + r.height() * 0.3, std::max(r.width(), r.height()) * 0.75);
        const bool dark = base.value() < 60; // black iron: the light shows as a grey sheen
        g.setColorAt(0, dark ? QColor(0x9a, 0x94, 0x8c) : base.lighter(160));
        g.setColorAt(0.45, dark ? QColor(0x3a, 0x34, 0x30) : base);
        g.setColorAt(1, dark ? QColor(0, 0, 0) : base.darker(180));
        p.setBrush(g);
    }
    if (s.shape() == Shape::Kind::Rectangle)
        p.drawRect(r);
    else
        p.drawEllipse(r);
}

void paintLine(QPainter& p, const Line& l) {
    const auto px = [](int t) { return t / double(kTwipsPerPixel); };
    const QPointF offset =
        l.container() ? QPointF(px(l.container()->absLeft()), px(l.container()->absTop())) : QPointF();
    const QPointF a = QPointF(px(l.X1()), px(l.Y1())) + offset, b = QPointF(px(l.X2()), px(l.Y2())) + offset;
    const int width = std::max(1, l.BorderWidth());
    if (l.haloed()) {
        QColor halo = toQColor(l.HaloColor());
        halo.setAlphaF(0.85);
        QPen glow(halo, width * 3);
        glow.setCapStyle(Qt::RoundCap);
        p.setPen(glow);
        p.drawLine(a, b);
    }
    QPen pen(toQColor(l.BorderColor()), width);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.drawLine(a, b);
}

// A frame in the pictures' own ink: a raised panel, its groove cut in its own
// colour (shade below, light above), the caption over a break in the groove.
void raisedFrame(QPainter& p, const Frame& f, const QRectF& r) {
    const QColor base = toQColor(f.BackColor());
    if (f.skin() == Skin::Board)
        boardSkin(p, r, base);
    else
        raisedSkin(p, r, base);
    if (!f.border()) return;
    if (f.skin() == Skin::Board) { // its caption painted on the top plank
        const QFont font = gameFont(f.font());
        p.setFont(font);
        p.setPen(QColor(0, 0, 0));
        const qreal w = QFontMetricsF(font).horizontalAdvance(f.Caption()) + 4;
        p.drawText(
            QRectF(r.left() + 6, r.top(), w, QFontMetricsF(font).height()), Qt::AlignCenter, f.Caption());
        return;
    }
    const QFont font = gameFont(f.font());
    const qreal capH = QFontMetricsF(font).height();
    const QRectF box = r.adjusted(3.5, capH / 2, -4.5, -4.5);
    const qreal w = f.Caption().isEmpty() ? 0 : QFontMetricsF(font).horizontalAdvance(f.Caption()) + 4;
    const QRectF cap(r.left() + 6, r.top(), w, capH);
    p.save();
    if (w > 0)
        p.setClipRegion(
            QRegion(r.toAlignedRect()).subtracted(QRegion(cap.toAlignedRect())), Qt::IntersectClip);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(base.darker(170), 1));
    p.drawRoundedRect(box, 2, 2);
    QColor lit = base.lighter(150);
    lit.setAlphaF(0.8);
    p.setPen(QPen(lit, 1));
    p.drawRoundedRect(box.translated(1, 1), 2, 2);
    p.restore();
    if (w > 0) {
        p.setFont(font);
        p.setPen(QColor(0, 0, 0));
        p.drawText(cap, Qt::AlignCenter, f.Caption());
    }
}

void paintFrame(QPainter& p, const Frame& f) {
    const QRectF r = rectOf(f);
    if (f.skin() != Skin::Plain) {
        raisedFrame(p, f, r);
        return;
    }
    p.fillRect(r, toQColor(f.BackColor()));
    if (!f.border()) return;
    const QFont font = gameFont(f.font());
    const qreal capH = QFontMetricsF(font).height();
    const QRectF box = r.adjusted(0.5, capH / 2, -1.5, -1.5);
    p.setBrush(Qt::NoBrush);
    p.setPen(QColor(128, 128, 128));
    p.drawRect(box);
    p.setPen(QColor(255, 255, 255));
    p.drawRect(box.translated(1, 1));
    if (!f.Caption().isEmpty()) {
        p.setFont(font);
        const qreal w = QFontMetricsF(font).horizontalAdvance(f.Caption()) + 4;
        const QRectF cap(r.left() + 6, r.top(), w, capH);
        p.fillRect(cap, toQColor(f.BackColor()));
        p.setPen(QColor(0, 0, 0));
        p.drawText(cap, Qt::AlignCenter, f.Caption());
    }
}

// A plaque's caption: dark on a light face, cream on a dark one; a disabled
// one a darker shade of the face, cut into it.
QColor plaqueCaption(const QColor& face, bool enabled) {
    if (!enabled) return face.darker(175);
    return face.lightness() > 140 ? kInk : QColor(0xff, 0xf8, 0xe1);
}

// Where a button's caption goes: on a plaque, on its face above its rim.
QRectF buttonTextRoom(const CommandButton& b) {
    const QRectF r = rectOf(b);
    return b.skin() == Skin::Plaque ? r.adjusted(2, 1, -2, -3) : r;
}

void paintButton(QPainter& p, const CommandButton& b) {
    const QRectF r = rectOf(b);
    const bool plaque = b.skin() == Skin::Plaque;
    const QColor face = toQColor(b.BackColor());
    if (plaque) {
        plaqueSkin(p, r, face, b.pressed());
    } else {
        p.fillRect(r, face);
        bevel(p, r, b.pressed());
    }
    const int flags = Qt::AlignCenter | Qt::TextWordWrap;
    const CaptionLayout fit = fitCaption(gameFont(b.font()), buttonTextRoom(b), flags, b.Caption());
    p.setFont(fit.font);
    if (plaque)
        p.setPen(plaqueCaption(face, b.Enabled()));
    else
        p.setPen(b.Enabled() ? QColor(0, 0, 0) : QColor(128, 128, 128));
    const QPointF sink = plaque ? QPointF(0, 2) : QPointF(1, 1);
    drawCaption(p, b.pressed() ? fit.rect.translated(sink) : fit.rect, flags, b.Caption());
}

void paintOption(QPainter& p, const OptionButton& o) {
    const QRectF r = rectOf(o);
    p.fillRect(r, toQColor(o.BackColor()));
    const qreal d = 13;
    const QRectF disc(r.left() + 1, r.center().y() - d / 2, d, d);
    p.setRenderHint(QPainter::Antialiasing, true);
    // In the game's ink: a cream disc lit from the upper left, a warm dark outline.
    const QRectF ring = disc.adjusted(0.7, 0.7, -0.7, -0.7);
    QRadialGradient cream(
        ring.left() + ring.width() * 0.38, ring.top() + ring.height() * 0.32, ring.width() * 0.7);
    cream.setColorAt(0, QColor(0xff, 0xfd, 0xf6));
    cream.setColorAt(0.6, QColor(0xf1, 0xec, 0xe0));
    cream.setColorAt(1, QColor(0xd8, 0xcc, 0xb0));
    p.setPen(QPen(o.Enabled() ? kInk : QColor(128, 128, 128), 1.4));
    p.setBrush(cream);
    p.drawEllipse(ring);
    if (o.Value()) {
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        p.drawEllipse(disc.center(), 3, 3);
    }
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
    const CaptionLayout fit = fitCaption(gameFont(o.font()), optionTextRoom(r), flags, o.Caption());
    p.setFont(fit.font);
    p.setPen(o.Enabled() ? toQColor(o.ForeColor()) : QColor(128, 128, 128));
    drawCaption(p, fit.rect, flags, o.Caption());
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

// A wheel of the code lock: a groove cut in the door's wood, brass knobs at its
// ends and for its thumb.
void paintScrollBar(QPainter& p, const VScrollBar& s) {
    const QRectF r = rectOf(s);
    QLinearGradient groove(r.topLeft(), r.topRight());
    groove.setColorAt(0, QColor(0x2b, 0x18, 0x0a));
    groove.setColorAt(0.35, QColor(0x4a, 0x2a, 0x12));
    groove.setColorAt(1, QColor(0x5e, 0x35, 0x18));
    p.setPen(Qt::NoPen);
    p.setBrush(groove);
    p.drawRoundedRect(r, r.width() / 3, r.width() / 3);
    QColor lip(0xd7, 0x9a, 0x58);
    lip.setAlphaF(0.5);
    p.setPen(QPen(lip, 1));
    p.drawLine(QPointF(r.right() - 0.5, r.top() + 3), QPointF(r.right() - 0.5, r.bottom() - 3));
    const qreal a = s.arrowSize() / double(kTwipsPerPixel);
    const QRectF up(r.left(), r.top(), r.width(), a);
    const QRectF down(r.left(), r.bottom() - a, r.width(), a);
    const QRectF thumb(r.left() + 1, s.thumbTop() / double(kTwipsPerPixel), r.width() - 2, a);
    brassKnob(p, up, false);
    brassKnob(p, down, false);
    brassKnob(p, thumb, false);
    // Grip lines across the thumb.
    QColor grip(0x2b, 0x24, 0x20);
    grip.setAlphaF(0.55);
    p.setPen(QPen(grip, 1));
    for (int i = -1; i <= 1; ++i) {
        const qreal y = thumb.center().y() + i * 3;
        p.drawLine(QPointF(thumb.left() + 4, y), QPointF(thumb.right() - 4, y));
    }
    arrowGlyph(p, up, true, s.Enabled());
    arrowGlyph(p, down, false, s.Enabled());
}

void paintControl(QPainter& p, const Control& c, const PaintOptions& o);

void paintFrameWithChildren(QPainter& p, const Frame& f, const Form& form, const PaintOptions& o) {
    paintFrame(p, f);
    p.save();
    p.setClipRect(rectOf(f), Qt::IntersectClip);
    const auto& all = form.controls();
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if ((*it)->container() == &f) paintControl(p, **it, o);
    p.restore();
}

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

QRectF outlineRect(const Form& form) {
    const Control* src = form.dragSource();
    if (!src) return {};
    const QPoint tl = form.dragOutlineTopLeft();
    return pxRect(tl.x(), tl.y(), src->Width(), src->Height()).adjusted(0.5, 0.5, -0.5, -0.5);
}

void paintControl(QPainter& p, const Control& c, const PaintOptions& o) {
    if (!c.shownInWindow()) return;
    if (c.kind() == ControlKind::Timer) return;
    // What a control draws stays within its bounds, as a real control's would
    // (a caption too long for its button, the border of a bar narrower than a
    // pixel): a window knows what to draw again from those bounds alone.
    p.save();
    p.setClipRect(paintedBounds(c), Qt::IntersectClip);
    switch (c.kind()) {
    case ControlKind::Image:
        paintImage(p, static_cast<const Image&>(c), o.devicePixelRatio, o.hold);
        break;
    case ControlKind::Label:
        paintLabel(p, static_cast<const Label&>(c));
        break;
    case ControlKind::Shape:
        paintShape(p, static_cast<const Shape&>(c));
        break;
    case ControlKind::Line:
        paintLine(p, static_cast<const Line&>(c));
        break;
    case ControlKind::Frame:
        paintFrameWithChildren(p, static_cast<const Frame&>(c), c.form(), o);
        break;
    case ControlKind::CommandButton:
        paintButton(p, static_cast<const CommandButton&>(c));
        break;
    case ControlKind::OptionButton:
        paintOption(p, static_cast<const OptionButton&>(c));
        break;
    case ControlKind::VScrollBar:
        paintScrollBar(p, static_cast<const VScrollBar&>(c));
        break;
    case ControlKind::Timer:
        break;
    }
    p.restore();
}

// A font of the game's at a pixel size, no wider than `width` for that text.
QFont veilFont(const QString& name, qreal px, const QString& text, qreal width) {
    QFont f = gameFont({name, 12, false});
    f.setPixelSize(std::max(1, int(px)));
    const qreal w = QFontMetricsF(f).horizontalAdvance(text);
    if (w > width) f.setPixelSize(std::max(1, int(px * width / w)));
    return f;
}

// Letters in cream on the pictures' warm dark ink: a soft shadow down and
// right (the light comes from the upper left), a rim all round, the letters.
void veilText(QPainter& p, const QRectF& r, const QString& text, qreal rim) {
    const int flags = Qt::AlignHCenter | Qt::AlignVCenter;
    QColor shadow = kInk;
    shadow.setAlphaF(0.6);
    p.setPen(shadow);
    p.drawText(r.translated(rim * 1.5, rim * 1.5), flags, text);
    p.setPen(kInk);
    for (int i = 0; i < 16; ++i) {
        const qreal a = i * M_PI / 8;
        p.drawText(r.translated(rim * std::cos(a), rim * std::sin(a)), flags, text);
    }
    p.setPen(QColor(0xf1, 0xec, 0xe0));
    p.drawText(r, flags, text);
}

// The player's pause: the window under a translucent veil of the pictures'
// ink, "PAUSE" large in its middle and how to go on under it. Drawn last, over
// everything, so that a part of the window drawn again meets the veil as a
// whole repaint draws it.
void paintPauseVeil(QPainter& p, const Form& form) {
    const QSizeF size(form.clientSizePx());
    QColor veil = kInk;
    veil.setAlphaF(0.62);
    p.fillRect(QRectF(QPointF(0, 0), size), veil);
    const QString title = QCoreApplication::translate("Pause", "PAUSE");
    const QString resume = QCoreApplication::translate("Pause", "Appuyez sur P pour reprendre.");
    const qreal room = size.width() * 0.86;
    const QFont big =
        veilFont(QStringLiteral("Matisse ITC"), std::min(84.0, size.height() * 0.17), title, room);
    const QFont small =
        veilFont(QStringLiteral("Tempus Sans ITC"), std::min(24.0, size.height() * 0.05), resume, room);
    const qreal bigH = QFontMetricsF(big).height();
    const qreal smallH = QFontMetricsF(small).height();
    const qreal top = (size.height() - bigH - smallH * 1.4) / 2;
    p.setFont(big);
    veilText(p, QRectF(0, top, size.width(), bigH), title, std::max(1.5, big.pixelSize() / 24.0));
    p.setFont(small);
    veilText(p, QRectF(0, top + bigH + smallH * 0.4, size.width(), smallH), resume, 1);
}

// A control that draws nothing but the letters of its caption (a transparent
// label with no border, its halo or outline included), in letters small enough
// on the device for Qt to copy them from its cache of glyphs: copied letters come
// out the same whatever rows they are cut to, so they are laid out and copied
// once over all the bands of an area rather than once in each. Larger letters
// are filled as shapes, which Qt shares out among its threads over more than a
// few rows: those stay in their bands.
bool lettersOnly(const Control& c, const QTransform& device) {
    if (c.kind() != ControlKind::Label) return false;
    const auto& l = static_cast<const Label&>(c);
    if (!l.transparent() || l.border()) return false;
    static const int cachedGlyphs = [] {
        const int fromEnvironment = qEnvironmentVariableIntValue("QT_MAX_CACHED_GLYPH_SIZE");
        return fromEnvironment > 0 ? fromEnvironment : 64; // Qt's own limit
    }();
    // The caption's font as the label names it: fitting it in its room only
    // ever makes it smaller.
    const qreal px = gameFont(l.font()).pixelSize();
    return px * px * std::abs(device.determinant()) < 0.9 * cachedGlyphs * cachedGlyphs;
}

// The window's background, controls, dots and drag outline, bottom to top, over
// one area cut in bands: each layer is drawn in every band before the next, so
// that each pixel sees the very layers, in the very order, that drawing band
// after band would give it.
void paintLayers(QPainter& p, const Form& form, const PaintOptions& o, const QRect& area,
    const std::vector<QRect>& bandsOfArea) {
    const QRectF client(QPointF(0, 0), QSizeF(form.clientSizePx()));
    const auto smooth = [&p] {
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    };
    const PlacedRaster background =
        form.picture().isNull()
            ? PlacedRaster{}
            : placeRaster(p, form.picture(), QRectF(QPointF(0, 0), QSizeF(form.picture().sizePx())),
                  o.devicePixelRatio);
    for (const QRect& b : bandsOfArea) {
        p.save();
        p.setClipRect(b, Qt::IntersectClip);
        // The window's colour shows only where its picture does not cover it with
        // opaque pixels (a scene's background covers it all): elsewhere it would
        // be filled only to be copied over at once.
        const QRect device = p.deviceTransform().mapRect(QRectF(b)).toAlignedRect();
        const bool covered = background.raster && background.raster->format() == QImage::Format_RGB32 &&
                             QRect(background.at, background.raster->size()).contains(device);
        if (!covered) p.fillRect(client, toQColor(form.BackColor()));
        smooth();
        drawRaster(p, background, o.hold);
        p.restore();
    }
    // Bottom-most first: the first control created is drawn last, on top. A run
    // of controls is drawn band by band; a bare label's letters once over the area.
    std::vector<const Control*> run;
    const auto drawRun = [&] {
        if (run.empty()) return;
        for (const QRect& b : bandsOfArea) {
            p.save();
            p.setClipRect(b, Qt::IntersectClip);
            smooth();
            for (const Control* c : run)
                if (b.intersects(paintedBounds(*c))) paintControl(p, *c, o);
            p.restore();
        }
        run.clear();
    };
    const auto& all = form.controls();
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        const Control& c = **it;
        if (c.container()) continue; // drawn with its frame
        if (c.kind() != ControlKind::Line && !rectOf(c).intersects(client))
            continue; // never rasterise off-screen pictures
        if (!c.shownInWindow() || c.kind() == ControlKind::Timer || !area.intersects(paintedBounds(c)))
            continue;
        if (!lettersOnly(c, p.deviceTransform())) {
            run.push_back(&c);
            continue;
        }
        drawRun();
        p.save();
        p.setClipRect(area, Qt::IntersectClip);
        smooth();
        paintControl(p, c, o);
        p.restore();
    }
    drawRun();
    for (const QRect& b : bandsOfArea) {
        p.save();
        p.setClipRect(b, Qt::IntersectClip);
        smooth();
        // Dots are drawn on the window itself, over its controls: round, as wide as asked.
        p.setPen(Qt::NoPen);
        for (const Form::Dot& d : form.dots())
            if (b.intersects(dotArea(form, d))) paintDot(p, form, d);
        if (form.dragSource()) {
            // The drag outline follows the mouse until the drop.
            const QRectF r = outlineRect(form);
            p.setRenderHint(QPainter::Antialiasing, false);
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(QColor(255, 255, 255), 2));
            p.drawRect(r);
            p.setPen(QPen(QColor(0, 0, 0), 2, Qt::DotLine));
            p.drawRect(r);
        }
        if (form.runtime().paused()) paintPauseVeil(p, form);
        p.restore();
    }
}

// An area as a few rectangles: those that touch or overlap are drawn as one.
// Each is drawn under a plain rectangular clip, the clip a whole repaint's
// labels already use, so text comes out with the very same pixels.
std::vector<QRect> coalesce(const QRegion& area) {
    std::vector<QRect> rects(area.begin(), area.end());
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < rects.size() && !merged; ++i)
            for (std::size_t j = i + 1; j < rects.size(); ++j)
                if (rects[i].adjusted(-1, -1, 1, 1).intersects(rects[j])) {
                    rects[i] |= rects[j];
                    rects.erase(rects.begin() + long(j));
                    merged = true;
                    break;
                }
    }
    return rects;
}

} // namespace

std::vector<QRect> bands(const QRect& r, qreal deviceScale) {
    constexpr int kDeviceRows = 64;
    const int rows = std::max(1, int(kDeviceRows / std::max(1.0, deviceScale)));
    std::vector<QRect> out;
    for (int top = r.top(); top <= r.bottom();) {
        const int next = std::min((top / rows + 1) * rows, r.bottom() + 1);
        out.emplace_back(r.left(), top, r.width(), next - top);
        top = next;
    }
    return out;
}

void paintForm(QPainter& p, const Form& form, const PaintOptions& o, const QRegion* area) {
    // In bands, on one grid for the whole window: an antialiased line cut by
    // the same band edges comes out the same whether all of the window is drawn
    // or a part of it.
    const std::vector<QRect> rects =
        area ? coalesce(*area) : std::vector<QRect>{QRect(QPoint(0, 0), form.clientSizePx())};
    for (const QRect& r : rects)
        paintLayers(p, form, o, r, bands(r, p.deviceTransform().m22()));
    const auto& all = form.controls();
    if (o.outlines) {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setBrush(Qt::NoBrush);
        QFont f;
        f.setPixelSize(9);
        p.setFont(f);
        for (const Control* c : all) {
            if (c->kind() == ControlKind::Timer) continue;
            const QRectF r = rectOf(*c).adjusted(0.5, 0.5, -0.5, -0.5);
            p.setPen(QPen(c->shownInWindow() ? QColor(255, 0, 255) : QColor(0, 200, 255), 1,
                c->shownInWindow() ? Qt::SolidLine : Qt::DashLine));
            p.drawRect(r);
            p.drawText(r.topLeft() + QPointF(2, 9),
                c->Index() >= 0 ? QStringLiteral("%1(%2)").arg(c->name()).arg(c->Index()) : c->name());
        }
    }
}

QRect paintedBounds(const Control& c) {
    switch (c.kind()) {
    case ControlKind::Timer:
        return {};
    case ControlKind::Line: {
        const auto& l = static_cast<const Line&>(c);
        const auto px = [](int t) { return t / double(kTwipsPerPixel); };
        const QPointF offset =
            l.container() ? QPointF(px(l.container()->absLeft()), px(l.container()->absTop())) : QPointF();
        const int width =
            std::max(1, l.BorderWidth()) * (l.haloed() ? 3 : 1); // its halo's round caps included
        const qreal half = width / 2.0 + 1;
        return QRectF(QPointF(px(l.X1()), px(l.Y1())) + offset, QPointF(px(l.X2()), px(l.Y2())) + offset)
            .normalized()
            .adjusted(-half, -half, half, half)
            .toAlignedRect();
    }
    default: {
        // Antialiased edges may touch the pixel just outside; a card's shadow
        // falls past it to the lower right.
        const int shadow = c.skin() == Skin::Card ? kCardShadow : 0;
        return rectOf(c).toAlignedRect().adjusted(-1, -1, 1 + shadow, 1 + shadow);
    }
    }
}

QStringList cutCaptions(const Form& form, bool shownOnly) {
    QStringList cut;
    for (const Control* c : form.controls()) {
        if (shownOnly && !c->shownInWindow()) continue;
        const QRectF r = rectOf(*c);
        QString caption;
        QFont font;
        QRectF room;
        int flags = 0;
        if (c->kind() == ControlKind::Label) {
            const auto& l = static_cast<const Label&>(*c);
            caption = l.Caption();
            font = gameFont(l.font());
            room = labelTextRoom(r, l.border());
            flags = textFlags(l.alignment());
        } else if (c->kind() == ControlKind::CommandButton) {
            const auto& b = static_cast<const CommandButton&>(*c);
            caption = b.Caption();
            font = gameFont(b.font());
            room = buttonTextRoom(b);
            flags = Qt::AlignCenter | Qt::TextWordWrap;
        } else if (c->kind() == ControlKind::OptionButton) {
            const auto& o = static_cast<const OptionButton&>(*c);
            caption = o.Caption();
            font = gameFont(o.font());
            room = optionTextRoom(r);
            flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
        }
        if (caption.trimmed().isEmpty() || r.isEmpty()) continue;
        // Looked at over a whole game, turn after turn: each caption as laid
        // out is drawn once.
        static QHash<CaptionKey, QRectF> inks;
        const CaptionKey key{font, room, flags, caption};
        auto it = inks.constFind(key);
        if (it == inks.constEnd()) {
            if (inks.size() > 4096) inks.clear();
            const CaptionLayout fit = fitCaption(font, room, flags, caption);
            it = inks.insert(key, captionInk(fit.font, fit.rect, flags, caption));
        }
        const QRectF ink = *it;
        if (room.adjusted(-0.5, -0.5, 0.5, 0.5).contains(ink)) continue;
        cut << QStringLiteral("%1.%2 \"%3\": letters over %4,%5 %6x%7 in %8,%9 %10x%11")
                   .arg(form.name(), c->name(), caption)
                   .arg(ink.x())
                   .arg(ink.y())
                   .arg(ink.width())
                   .arg(ink.height())
                   .arg(room.x())
                   .arg(room.y())
                   .arg(room.width())
                   .arg(room.height());
    }
    return cut;
}

namespace {
// What a control's drawing touches within its bounds: a transparent label with
// no border draws nothing but its text, often a short line in a wide label (the
// introduction's growing sentences). Glyphs may reach past their advance, and a
// rim and shadow go round an outlined text: the margins are generous.
QRect inkBounds(const Control& c, const QRect& bounds) {
    if (c.kind() != ControlKind::Label) return bounds;
    const auto& l = static_cast<const Label&>(c);
    if (!l.transparent() || l.border()) return bounds;
    const QRectF r = rectOf(l);
    if (l.Caption().isEmpty() || r.isEmpty()) return {};
    const CaptionLayout fit = fitCaption(gameFont(l.font()), r, textFlags(l.alignment()), l.Caption());
    const QFontMetricsF fm(fit.font);
    const QRectF text = fm.boundingRect(fit.rect, textFlags(l.alignment()), l.Caption());
    const qreal mx = fm.height() * 0.5 + text.width() * 0.05 + 4, my = fm.height() * 0.5 + 4;
    return text.adjusted(-mx, -my, mx, my).toAlignedRect() & bounds;
}
} // namespace

QRegion RepaintTracker::take(const Form& form) {
    const QRect whole(QPoint(0, 0), form.clientSizePx());
    const auto& all = form.controls();
    const bool everything =
        form_ != &form || formVersion_ != form.paintVersion() || controls_.size() != all.size();
    QRegion damage;
    if (everything) controls_.assign(all.size(), Seen{});
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Control& c = *all[i];
        Seen now;
        now.place = paintedBounds(c);
        now.shown = c.kind() != ControlKind::Timer && c.shownInWindow();
        now.version = c.paintVersion();
        const Seen& was = controls_[i];
        // Where its text lies is worked out again only when it changed.
        const bool same = !everything && was.version == now.version && was.place == now.place;
        now.bounds = same ? was.bounds : inkBounds(c, now.place);
        if (!everything) {
            if ((was.shown || now.shown) &&
                (was.shown != now.shown || was.bounds != now.bounds || was.version != now.version)) {
                if (was.shown) damage += was.bounds;
                if (now.shown) damage += now.bounds;
            }
        }
        controls_[i] = now;
    }
    const QRectF outlineNow = outlineRect(form);
    const QRect outline = outlineNow.isNull() ? QRect() : outlineNow.toAlignedRect().adjusted(-2, -2, 2, 2);
    if (!everything && outline != outline_) {
        damage += outline_;
        damage += outline;
    }
    outline_ = outline;
    // Dots are only ever added, or all wiped at once: only those added since
    // are looked at.
    const auto& now = form.dots();
    const bool added = !everything && dotsWiped_ == form.dotsWiped() && now.size() >= dots_.size();
    const std::size_t seen = dots_.size();
    newDotsFrom_ = kNoNewDots;
    if (!added && !everything)
        for (const QRect& r : dots_)
            damage += r;
    if (!added) dots_.clear();
    const std::size_t from = dots_.size();
    for (std::size_t i = from; i < now.size(); ++i)
        dots_.push_back(dotArea(form, now[i]));
    dotsWiped_ = form.dotsWiped();
    form_ = &form;
    formVersion_ = form.paintVersion();
    if (everything) return QRegion(whole);
    // (Under the pause's veil they would be drawn over it: not so.)
    if (added && damage.isEmpty() && now.size() > seen && !form.dragSource() && !form.runtime().paused()) {
        // Only dots were added: they are drawn over the window as it stands,
        // as the last things drawn (see PartialCanvas::look).
        newDotsFrom_ = seen;
        QRegion dots;
        for (std::size_t i = seen; i < now.size(); ++i)
            dots += dots_[i];
        return dots & whole;
    }
    for (std::size_t i = from; i < now.size(); ++i)
        damage += dots_[i];
    // An antialiased line, shape or dot cut by the edge of the area could come
    // out a shade different along the cut: it is drawn again whole.
    for (bool grown = !damage.isEmpty(); grown;) {
        grown = false;
        for (const QRect& b : dots_)
            if (damage.intersects(b) && damage.intersected(b) != QRegion(b)) {
                damage += b;
                grown = true;
            }
        for (std::size_t i = 0; i < all.size(); ++i) {
            const ControlKind k = all[i]->kind();
            if (!controls_[i].shown || (k != ControlKind::Line && k != ControlKind::Shape)) continue;
            const QRect& b = controls_[i].bounds;
            if (damage.intersects(b) && damage.intersected(b) != QRegion(b)) {
                damage += b;
                grown = true;
            }
        }
    }
    return damage & whole;
}

namespace {
// Paints onto an image in its device pixels, at `scale` device pixels to the
// window's pixel. The image's own ratio is set aside meanwhile: with the whole
// scale in the painter, a picture is put on the device with no transform at all.
void paintOnImage(QImage& img, const Form& form, PaintOptions o, qreal scale, const QRegion* area) {
    const qreal ratio = img.devicePixelRatio();
    img.setDevicePixelRatio(1);
    {
        QPainter p(&img);
        if (scale != 1) p.scale(scale, scale);
        o.devicePixelRatio = scale;
        paintForm(p, form, o, area);
    }
    img.setDevicePixelRatio(ratio);
}
// Dots added over a window drawn as it stood: each drawn over what is there,
// the last thing drawn, as a whole repaint draws it (in the same bands, never
// cut across).
void paintNewDots(QImage& img, const Form& form, std::size_t from, qreal scale) {
    const qreal ratio = img.devicePixelRatio();
    img.setDevicePixelRatio(1);
    {
        QPainter p(&img);
        if (scale != 1) p.scale(scale, scale);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        p.setPen(Qt::NoPen);
        const QRect whole(QPoint(0, 0), form.clientSizePx());
        const auto& dots = form.dots();
        for (std::size_t i = from; i < dots.size(); ++i)
            for (const QRect& b : bands(dotArea(form, dots[i]) & whole, scale)) {
                p.save();
                p.setClipRect(b, Qt::IntersectClip);
                paintDot(p, form, dots[i]);
                p.restore();
            }
    }
    img.setDevicePixelRatio(ratio);
}
} // namespace

QRegion PartialCanvas::look(const Form& form, qreal dpr, qreal scale) {
    const QSize device = form.clientSizePx() * (dpr * scale);
    if (image_.size() != device || image_.devicePixelRatio() != dpr) {
        // Opaque, so that putting it on the screen is a plain copy.
        image_ = QImage(device, QImage::Format_RGB32);
        image_.setDevicePixelRatio(dpr);
        image_.fill(Qt::black);
        tracker_.reset();
    }
    const QRegion area = tracker_.take(form);
    if (area.isEmpty()) return area;
    if (tracker_.newDotsFrom() != RepaintTracker::kNoNewDots) {
        paintNewDots(image_, form, tracker_.newDotsFrom(), dpr * scale);
        return area;
    }
    // Drawn whole: what it held for pictures it no longer shows (or at a size it
    // no longer uses) goes, once drawn with what it shows now.
    const bool whole = area == QRegion(QRect(QPoint(0, 0), form.clientSizePx()));
    RasterHold fresh;
    fresh.setLargest(hold_.largest());
    PaintOptions o;
    o.hold = whole ? &fresh : &hold_;
    paintOnImage(image_, form, o, dpr * scale, &area);
    if (whole) hold_ = std::move(fresh);
    return area;
}

void PartialCanvas::release() {
    image_ = QImage();
    tracker_.reset();
    hold_.clear();
}

QImage renderForm(const Form& form, const PaintOptions& o) {
    // Opaque, as a window's own picture is: the very same drawing.
    const QSize size = form.clientSizePx() * o.devicePixelRatio;
    QImage img(size, QImage::Format_RGB32);
    img.setDevicePixelRatio(o.devicePixelRatio);
    img.fill(Qt::black);
    paintOnImage(img, form, o, o.devicePixelRatio, nullptr);
    return img;
}

} // namespace vx
