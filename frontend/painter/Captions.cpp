// Captions: laid out once and drawn as drawText draws them, fitted to their
// room, their ink measured, outlined or haloed; and the check that every
// caption of a window shows whole.
#include "Painter.h"
#include "PaintingParts.h"
#include "toolkit/Form.h"
#include "toolkit/Text.h"

#include <QHash>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <unordered_map>

namespace vx {

using namespace painting;

namespace painting {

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

} // namespace painting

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

namespace {
// The lines of the captions as fitted. The introduction's growing sentence is
// fitted at a new size every tenth of a second: its lines are laid out there,
// then asked again by the repaint tracker and by its outlined picture.
QHash<CaptionKey, QRectF>& linesFound() {
    static QHash<CaptionKey, QRectF> found;
    return found;
}
} // namespace

QRectF captionLines(const QFont& font, const QRectF& rect, int flags, const QString& text) {
    auto& found = linesFound();
    const CaptionKey key{font, rect, flags, text};
    if (auto it = found.constFind(key); it != found.constEnd()) return *it;
    if (found.size() > 1024) found.clear();
    return *found.insert(key, QFontMetricsF(font).boundingRect(rect, flags, text));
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
    const QRectF lines = captionLines(font, room, flags, text);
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

QRectF labelCaptionRoom(const Label& l) {
    const QRectF room = labelTextRoom(rectOf(l), l.border());
    if (!l.transparent() || l.border() || l.alignment() != Align::Center || l.Caption().isEmpty() ||
        room.isEmpty())
        return room;
    const qreal windowWidth = l.form().clientSizePx().width();
    if (room.left() <= 0 && room.right() >= windowWidth) return room; // as wide as it may be (the introduction's lines)
    const QFont font = gameFont(l.font());
    const int flags = textFlags(l.alignment());
    // How wide its lines are laid out in the label, and how wide and tall they
    // are where nothing breaks them: asked at every look at the window, worked
    // out once for each caption.
    struct Lines {
        qreal inLabel = 0;
        QSizeF unbroken;
    };
    static QHash<CaptionKey, Lines> measured;
    const CaptionKey key{font, room, flags, l.Caption()};
    auto it = measured.constFind(key);
    if (it == measured.constEnd()) {
        if (measured.size() > 1024) measured.clear();
        const QFontMetricsF fm(font);
        const qreal wide = 1 << 20;
        it = measured.insert(key, {fm.boundingRect(room, flags, l.Caption()).width(),
                                      fm.boundingRect(QRectF(0, 0, wide, wide), flags, l.Caption()).size()});
    }
    if (it->inLabel <= room.width()) return room;
    // Room for the letters' overhang and a halo's ring either side; never past
    // the window's edges, and the same on both sides, so the line stays centred
    // where the label stands. What the window cannot hold is fitted as before.
    const qreal centre = room.center().x();
    const qreal need = it->unbroken.width() / 2 + 3;
    const qreal half = std::max(room.width() / 2, std::min({need, centre, windowWidth - centre}));
    // Its lines, fewer than the label was made for, stand about its middle too
    // (on a whole pixel, as lines are laid out), near what the label points at.
    const qreal drop =
        half >= need ? std::max<qreal>(0, std::floor((room.height() - it->unbroken.height()) / 2)) : 0;
    return QRectF(centre - half, room.top() + drop, 2 * half, room.height() - drop);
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

} // namespace

namespace painting {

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
        const QRectF touched = captionLines(p.font(), r, flags, text).adjusted(-reach, -reach, reach, reach);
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

} // namespace painting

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
            room = labelCaptionRoom(l);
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

} // namespace vx
