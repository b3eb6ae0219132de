// Paints a window from the model: its background, then every control in its
// stacking order, band by band over the area asked for, and the pause's veil.
// The painted surfaces (Skins.cpp), the captions (Captions.cpp), the dots and
// the explosion's sparks (Sparks.cpp), what changed since the last look
// (RepaintTracker.cpp) and the kept picture of a window (Canvas.cpp) each have
// their own file.
#include "Painter.h"
#include "PaintingParts.h"
#include "toolkit/Form.h"
#include "toolkit/Runtime.h"
#include "toolkit/Text.h"

#include <QCoreApplication>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace vx {

using namespace painting;

namespace {

QRectF pxRect(int l, int t, int w, int h) {
    return QRectF(l / double(kTwipsPerPixel), t / double(kTwipsPerPixel), w / double(kTwipsPerPixel),
        h / double(kTwipsPerPixel));
}

} // namespace

namespace painting {

QRectF rectOf(const Control& c) {
    return pxRect(c.absLeft(), c.absTop(), c.Width(), c.Height());
}

} // namespace painting

namespace {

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

} // namespace

namespace painting {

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

} // namespace painting

namespace {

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
        drawStanding(p, QLineF(i.topLeft(), i.bottomLeft()));
        p.setPen(QPen(shade, 1.5));
        p.drawLine(i.bottomLeft(), i.bottomRight());
        drawStanding(p, QLineF(i.topRight(), i.bottomRight()));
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
    if (!skinned && !l.border()) textRect = labelCaptionRoom(l); // a bare label's line that cannot break
    p.save();
    p.setClipRect(r.united(textRect), Qt::IntersectClip);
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

} // namespace

namespace painting {

// Where a button's caption goes: on a plaque, on its face above its rim.
QRectF buttonTextRoom(const CommandButton& b) {
    const QRectF r = rectOf(b);
    return b.skin() == Skin::Plaque ? r.adjusted(2, 1, -2, -3) : r;
}

} // namespace painting

namespace {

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

} // namespace

namespace painting {

QRectF outlineRect(const Form& form) {
    const Control* src = form.dragSource();
    if (!src) return {};
    const QPoint tl = form.dragOutlineTopLeft();
    return pxRect(tl.x(), tl.y(), src->Width(), src->Height()).adjusted(0.5, 0.5, -0.5, -0.5);
}

QRectF focusRingRect(const Form& form) {
    const Form::FocusStop stop = form.focused();
    if (!stop) return {};
    const Control& c = *stop.control;
    QRectF r = rectOf(c);
    if (c.kind() == ControlKind::VScrollBar) {
        // One arrow of the bar: the square at its top or at its bottom.
        const qreal arrow = static_cast<const VScrollBar&>(c).arrowSize() / double(kTwipsPerPixel);
        r = stop.part == 0 ? QRectF(r.left(), r.top(), r.width(), arrow)
                           : QRectF(r.left(), r.bottom() - arrow, r.width(), arrow);
    }
    // Just outside the control, and never beyond the window's edge.
    const QRectF client(QPointF(0, 0), QSizeF(form.clientSizePx()));
    return r.adjusted(-3, -3, 3, 3).intersected(client.adjusted(2, 2, -2, -2));
}

void paintFocusRing(QPainter& p, const QRectF& ring) {
    if (ring.isEmpty()) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawRoundedRect(ring, 4, 4);
    p.setPen(QPen(QColor(0xf2, 0xc1, 0x4e), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawRoundedRect(ring, 4, 4);
    p.restore();
}

} // namespace painting

namespace {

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
        paintFocusRing(p, focusRingRect(form));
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

} // namespace vx
