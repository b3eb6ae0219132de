// Every picture is one Qt SVG draws faithfully, at its stated size; every font
// stand-in carries every letter the game writes.
#include "toolkit/Control.h"
#include "toolkit/Picture.h"
#include "toolkit/Text.h"

#include <QDirIterator>
#include <QFile>
#include <QPainter>
#include <QRawFont>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

using namespace vx;

namespace {

// Searches the resource tree under :/assets, subfolders included. The sort keeps failures in the
// same order from run to run.
QStringList allPictures() {
    QStringList files;
    QDirIterator it(
        QStringLiteral(":/assets"), {QStringLiteral("*.svg")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

// What Qt SVG silently drops or paints wrongly.
QStringList unsafeFeatures(const QByteArray& data) {
    static const QStringList badElements = {
        "filter", "mask", "clipPath", "pattern", "symbol", "marker", "text", "foreignObject"};
    static const QStringList badAttributes = {
        "filter", "mask", "clip-path", "marker-start", "marker-mid", "marker-end"};
    // Matches the rgba, hsl and hsla colour functions and hex colours of 8 or 4 digits, the forms
    // that carry alpha.
    static const QRegularExpression badColour(
        QStringLiteral("rgba\\(|hsla?\\(|#[0-9a-fA-F]{8}\\b|#[0-9a-fA-F]{4}\\b"));
    QStringList found;
    QXmlStreamReader xml(data);
    // Counts the open svg elements, so an svg inside another svg is reported; each svg end tag
    // counts one back out.
    int svgDepth = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            if (xml.isEndElement() && xml.name() == QLatin1String("svg")) --svgDepth;
            continue;
        }
        const QString name = xml.name().toString();
        if (badElements.contains(name)) found << name;
        if (name == QLatin1String("svg") && ++svgDepth > 1) found << QStringLiteral("nested svg");
        for (const QXmlStreamAttribute& a : xml.attributes()) {
            if (badAttributes.contains(a.name().toString())) found << a.name().toString();
            if (badColour.match(a.value()).hasMatch()) found << a.value().toString();
            // Properties in an inline style count as well: style="mask:url(#m)" reports "mask".
            if (a.name() == QLatin1String("style"))
                for (const QString& bad : badAttributes)
                    if (a.value().contains(bad + QLatin1Char(':'))) found << bad;
        }
    }
    // A parse error is reported as a finding, so a malformed file fails the equality check.
    if (xml.hasError()) found << xml.errorString();
    return found;
}

} // namespace

// Each picture: safe features only, its stated size, and something drawn.
TEST(Pictures, EverySvgIsSafeSizedAndDrawn) {
    const QStringList files = allPictures();
    // A floor of 30, so a missing or empty resource tree fails instead of passing with no files.
    ASSERT_GE(files.size(), 30);
    for (const QString& path : files) {
        SCOPED_TRACE(path.toStdString());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray data = f.readAll();
        EXPECT_EQ(unsafeFeatures(data), QStringList());
        const QSize stated = AssetStore::readSvgSize(data);
        ASSERT_TRUE(stated.isValid());
        QSvgRenderer r(data);
        ASSERT_TRUE(r.isValid());
        // The viewBox must match the size readSvgSize states, and that size is also the size the
        // picture is drawn at.
        EXPECT_EQ(r.viewBoxF().size().toSize(), stated);
        QImage img(stated, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        r.render(&p);
        p.end();
        int painted = 0;
        // Every second pixel in each direction is sampled, a quarter of the image; one pixel that
        // is not transparent is enough.
        for (int y = 0; y < img.height(); y += 2)
            for (int x = 0; x < img.width(); x += 2)
                painted += qAlpha(img.pixel(x, y)) > 0;
        EXPECT_GT(painted, 0);
    }
}

// The letters the game writes, accents and punctuation included.
TEST(Fonts, EveryStandInCoversTheGamesLetters) {
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"
                                           "ÀÂÇÉÈÊËÎÏÔÙÛÜàâçéèêëîïôùûü'!?.,:;-#()« »");
    for (const QString& name : gameFontNames()) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_FALSE(fontFamilyFor(name).isEmpty());
        // Both weights are checked, since the bold face may be a different font file.
        for (bool bold : {false, true}) {
            const QFont font = gameFont({name, 12, bold});
            EXPECT_EQ(font.family(), fontFamilyFor(name));
            const QRawFont raw = QRawFont::fromFont(font);
            ASSERT_TRUE(raw.isValid());
            QString missing;
            for (QChar c : letters)
                if (c != u' ' && !raw.supportsCharacter(c)) missing += c;
            EXPECT_TRUE(missing.isEmpty()) << "missing: " << missing.toStdString();
        }
    }
}

// Sizes are points at 96 dpi, whatever the screen, at the stand-in's own scale
// (the lives count's stand-in is drawn at 95 % to fill what its font filled).
TEST(Fonts, PointsAreSetAsPixels) {
    // At 96 dpi, 26.25 points are 35 pixels; 35 × 0.95 = 33.25 gives 33, as the 95 % scale makes
    // it.
    EXPECT_EQ(gameFont({QStringLiteral("Tempus Sans ITC"), 26.25, true}).pixelSize(), 33);
    // 20.25 × 96 / 72 = 27 exactly; Matisse's 12 points give 16 pixels.
    EXPECT_EQ(gameFont({QStringLiteral("Arial"), 20.25, false}).pixelSize(), 27);
    EXPECT_EQ(gameFont({QStringLiteral("Matisse ITC"), 12, false}).pixelSize(), 16);
    // 1 point is 1.33 pixels, which rounds to 1, so the smallest size still gets a pixel.
    EXPECT_EQ(gameFont({QStringLiteral("Matisse ITC"), 1, false}).pixelSize(), 1);
}
