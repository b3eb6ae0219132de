// Where a caption's letters fall is found on a magnified sheet cut down to the
// lines as laid out: the same ink, to the magnified pixel, as the whole sheet
// round the caption's room shows — for a short line in a tall room, a wrapped
// sentence, a word too long for its room, an accent at the top.
#include "frontend/painter/Painter.h"
#include "toolkit/Control.h"
#include "toolkit/Text.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

using namespace vx;

namespace {

// The ink as found on the whole sheet: the room with a wide margin all round,
// magnified, every pixel looked at.
QRectF inkOnTheWholeSheet(const QFont& font, const QRectF& rect, int flags, const QString& text) {
    const int zoom = std::clamp(int(std::ceil(72.0 / std::max(1, font.pixelSize()))), 1, 8);
    const qreal margin = QFontMetricsF(font).height() * 2 + 8;
    const QRectF sheet = rect.adjusted(-margin, -margin, margin, margin);
    QImage img((sheet.size() * zoom).toSize() + QSize(2, 2), QImage::Format_Alpha8);
    img.fill(0);
    {
        QPainter p(&img);
        p.scale(zoom, zoom);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(rect.translated(-sheet.topLeft()), flags, text);
    }
    int left = img.width(), top = img.height(), right = -1, bottom = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.constScanLine(y)[x] >= 128) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0) return {};
    return QRectF(
        qreal(left) / zoom, qreal(top) / zoom, qreal(right - left + 1) / zoom, qreal(bottom - top + 1) / zoom)
        .translated(sheet.topLeft());
}

} // namespace

TEST(CaptionInk, TheCutSheetFindsTheInkOfTheWholeSheet) {
    const int wrap = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    const int centred = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
    struct Case {
        FontSpec font;
        QRectF room;
        int flags;
        QString text;
    };
    const Case cases[] = {
        // The introduction's growing sentence, small and large, in its wide room.
        {{QStringLiteral("Matisse ITC"), 1, false}, QRectF(40.3, 60.7, 700, 180), wrap,
            QStringLiteral("Il était une fois, dans une forêt lointaine")},
        {{QStringLiteral("Matisse ITC"), 5, false}, QRectF(40.3, 60.7, 700, 180), wrap,
            QStringLiteral("Il était une fois, dans une forêt lointaine")},
        {{QStringLiteral("Matisse ITC"), 27, false}, QRectF(40.3, 60.7, 700, 180), wrap,
            QStringLiteral("Il était une fois, dans une forêt lointaine, un loup")},
        // A countdown, centred, and a capital with its accent at the top.
        {{QStringLiteral("Abadi MT Condensed"), 36, false}, QRectF(600, 20, 90, 60), centred,
            QStringLiteral("28")},
        {{QStringLiteral("Arial"), 14.25, false}, QRectF(10.5, 2, 300, 18), wrap,
            QStringLiteral("Énergie restante du lièvre")},
        // A word too long for its room, and a sentence wrapped past its bottom.
        {{QStringLiteral("Arial Black"), 12, false}, QRectF(5, 5, 40, 20), wrap,
            QStringLiteral("Anticonstitutionnellement")},
        {{QStringLiteral("Arial"), 10, false}, QRectF(5.25, 5.75, 90, 14), wrap,
            QStringLiteral("Une phrase bien trop longue pour la petite place qui lui est donnée ici")},
        // No ink at all.
        {{QStringLiteral("Arial"), 10, false}, QRectF(5, 5, 90, 14), wrap, QStringLiteral("   ")},
    };
    for (const Case& c : cases) {
        const QFont font = gameFont(c.font);
        // Twice: the second time as found the first.
        for (int again = 0; again < 2; ++again)
            EXPECT_EQ(
                captionInk(font, c.room, c.flags, c.text), inkOnTheWholeSheet(font, c.room, c.flags, c.text))
                << qPrintable(c.text) << " at " << font.pixelSize() << " px";
    }
}
