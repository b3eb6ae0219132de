// The game's painter draws every kind of control where the model puts it.
#include "GameFixture.h"
#include "frontend/painter/Painter.h"
#include "frontend/painter/PaintingParts.h"
#include "objectbox/Boite.h"
#include "scenes/opening/Form1.h"
#include "testing/SamplerForm.h"
#include "toolkit/Text.h"
#include "scenes/WindowList.h"

#include <QPainter>
#include <cmath>
#include <functional>
#include <vector>

using namespace vx;

namespace {
QColor at(const QImage& img, const Control& c, int dxPx = 0, int dyPx = 0) {
    return img.pixelColor(toPx(c.absLeft() + c.Width() / 2) + dxPx, toPx(c.absTop() + c.Height() / 2) + dyPx);
}
} // namespace

class Paint : public GameTest {};

// One control of each kind, painted in its colours at its place, at 1× and 2×.
TEST_F(Paint, EveryKindOfControlPaints) {
    SamplerForm f(game());
    f.show();
    for (qreal scale : {1.0, 2.0}) {
        PaintOptions o;
        o.devicePixelRatio = scale;
        const QImage img = renderForm(f, o).scaled(f.clientSizePx());
        EXPECT_EQ(img.size(), f.clientSizePx());
        EXPECT_EQ(at(img, f.Rect), QColor(0xC0, 0xC0, 0x00));
        EXPECT_EQ(at(img, f.Cercle), QColor(0xFF, 0x00, 0x00));
        EXPECT_EQ(at(img, f.Ovale), QColor(0xFF, 0xFF, 0xFF));
        EXPECT_EQ(at(img, f.Bouton, -40, -10), QColor(0xFF, 0x80, 0x00)); // the button's orange face
        EXPECT_EQ(img.pixelColor(toPx(f.Eti.absLeft()) + 3, toPx(f.Eti.absTop()) + 3), QColor(255, 255, 255));
        EXPECT_NE(at(img, f.ImgLoup), toQColor(f.BackColor()));               // the wolf is drawn
        EXPECT_EQ(img.pixelColor(toPx(5400), toPx(4200)), QColor(0, 0, 255)); // a dot
    }
    // A hidden control leaves the window's own colour.
    f.Rect.hide();
    EXPECT_EQ(at(renderForm(f), f.Rect), toQColor(f.BackColor()));
    // Dots go when the window hides.
    f.hide();
    EXPECT_TRUE(f.dots().empty());
}

// While a tile is dragged its outline follows the mouse; it goes at the drop.
TEST_F(Paint, DragOutlineFollowsTheMouse) {
    SamplerForm f(game());
    f.show();
    f.ImgLoup.setDragMode(Image::DragMode::Automatic);
    game().mousePress(f, 600, 600);
    game().mouseMove(f, 3000, 600);
    ASSERT_EQ(f.dragSource(), &f.ImgLoup);
    const QImage during = renderForm(f);
    game().mouseRelease(f, 3000, 600);
    const QImage after = renderForm(f);
    EXPECT_EQ(f.dragSource(), nullptr);
    EXPECT_NE(during, after);
}

// A repaint is asked for only when something visible changed.
TEST_F(Paint, TimersThatChangeNothingCostNoRepaint) {
    d.startAtHouse();
    Form1& house = game().window<Form1>();
    house.clearDirty();
    const int before = d.host().repaints();
    d.advance(5000); // the hidden forest entrance's arrow and the other timers run
    EXPECT_EQ(d.host().repaints(), before);
    d.key(Key::Left);
    EXPECT_GT(d.host().repaints(), before);
}

// Dots are drawn on the window over its controls, round and as wide as asked;
// a full repaint asked for by the window system finds them gone.
TEST_F(Paint, DotsLieOverTheControlsRoundAndGoAtAFullRepaint) {
    SamplerForm f(game());
    f.show();
    const QPoint centre(toPx(f.Rect.absLeft()) + 20, toPx(f.Rect.absTop()) + 15);
    f.pset(centre.x() * kTwipsPerPixel, centre.y() * kTwipsPerPixel, 15, 0x00FF0000_bgr); // blue, 15 px wide
    const QImage img = renderForm(f);
    EXPECT_EQ(img.pixelColor(centre), QColor(0, 0, 255));                // over the rectangle
    EXPECT_EQ(img.pixelColor(centre + QPoint(6, 0)), QColor(0, 0, 255)); // as wide as asked
    EXPECT_EQ(img.pixelColor(centre + QPoint(7, 7)),
        QColor(0xC0, 0xC0, 0x00)); // round: the corner is the rectangle's
    f.fullRepaintDone();
    EXPECT_TRUE(f.dots().empty());
    EXPECT_EQ(renderForm(f).pixelColor(centre), QColor(0xC0, 0xC0, 0x00));
}

// A shape may have no border; a label of no width draws nothing at all.
TEST_F(Paint, BorderlessShapeAndEmptyLabel) {
    SamplerForm f(game());
    f.show();
    f.Rect.setBordered(false);
    const QImage img = renderForm(f);
    const int x = toPx(f.Rect.absLeft()), y = toPx(f.Rect.absTop()) + 10;
    EXPECT_EQ(img.pixelColor(x, y), QColor(0xC0, 0xC0, 0x00)); // the fill reaches the edge
    f.Eti.setWidth(0);
    f.Eti.setBorder(true);
    const QImage after = renderForm(f);
    for (int yy = toPx(f.Eti.absTop()); yy < toPx(f.Eti.absTop() + f.Eti.Height()); ++yy)
        EXPECT_EQ(after.pixelColor(toPx(f.Eti.absLeft()), yy), toQColor(f.BackColor())) << yy;
}

// A shaded label (a gauge's strip) keeps its colour in the middle, lit above
// and in shade below; a flat one is one colour from top to bottom.
TEST_F(Paint, ShadedLabelIsLitFromAbove) {
    SamplerForm f(game());
    f.show();
    f.Eti.setCaption({});
    f.Eti.setBorder(false);
    f.Eti.setBackColor(0x000080FF_bgr); // orange
    const int x = toPx(f.Eti.absLeft()) + 5;
    const int top = toPx(f.Eti.absTop()) + 1, bottom = toPx(f.Eti.absTop() + f.Eti.Height()) - 2;
    const QImage flat = renderForm(f);
    EXPECT_EQ(flat.pixelColor(x, top), QColor(0xFF, 0x80, 0x00));
    EXPECT_EQ(flat.pixelColor(x, bottom), QColor(0xFF, 0x80, 0x00));
    f.Eti.setShaded(true);
    const QImage lit = renderForm(f);
    EXPECT_GT(lit.pixelColor(x, top).lightness(), flat.pixelColor(x, top).lightness());
    EXPECT_LT(lit.pixelColor(x, bottom).lightness(), flat.pixelColor(x, bottom).lightness());
    const QColor middle = lit.pixelColor(x, toPx(f.Eti.absTop() + f.Eti.Height() * 55 / 100));
    EXPECT_NEAR(middle.hue(), QColor(0xFF, 0x80, 0x00).hue(), 3); // still orange
}

// The blast's sparks: each a puff at its place, a hot white-yellow heart in a
// fire of its own colour, glowing past its width and fading out; the dark red
// ones a puff of smoke round an ember; the large ones bulge in lobes, never
// past what the spark may touch. Drawn only where the window changed, they are
// drawn alike.
TEST_F(Paint, SparksArePuffsOfFireAndSmoke) {
    SamplerForm f(game());
    f.show();
    f.setGlowingDots(true);
    PartialCanvas canvas;
    canvas.look(f);
    const QColor back = toQColor(f.BackColor());
    const QPoint fire(370, 75), smoke(330, 75), large(160, 272);                     // clear of every control
    f.pset(fire.x() * kTwipsPerPixel, fire.y() * kTwipsPerPixel, 15, qbColor(12));   // red, 15 px wide
    f.pset(smoke.x() * kTwipsPerPixel, smoke.y() * kTwipsPerPixel, 15, qbColor(4));  // dark red
    f.pset(large.x() * kTwipsPerPixel, large.y() * kTwipsPerPixel, 30, qbColor(14)); // yellow, 30 px
    const QImage img = renderForm(f);
    // Fire: a light heart, its own red towards its width, a glow past it.
    const QColor heart = img.pixelColor(fire - QPoint(1, 1)); // lit from the upper left
    EXPECT_GT(heart.lightness(), 160);
    EXPECT_GT(heart.green(), 150); // white-yellow, not red
    const QColor rim = img.pixelColor(fire + QPoint(5, 3));
    EXPECT_GT(rim.red(), 200);
    EXPECT_LT(rim.green(), 110);
    EXPECT_NE(img.pixelColor(fire + QPoint(9, 0)), back);  // glowing past its width
    EXPECT_EQ(img.pixelColor(fire + QPoint(13, 0)), back); // then faded out
    // Smoke: an ember at its heart, a dark grey puff round it.
    const QColor ember = img.pixelColor(smoke);
    EXPECT_GT(ember.red(), 200);
    EXPECT_GT(ember.red(), ember.blue() + 100);
    const QColor soot = img.pixelColor(smoke + QPoint(3, 3));
    EXPECT_LT(soot.lightness(), 100);
    EXPECT_LT(std::abs(soot.red() - soot.blue()), 50); // grey, not red
    // A large spark bulges past its width on some side, never past its glow.
    int past = 0;
    for (int a = 0; a < 360; a += 10) {
        const qreal t = a * M_PI / 180;
        const QPoint at = large + QPoint(qRound(17 * std::cos(t)), qRound(17 * std::sin(t)));
        const QColor c = img.pixelColor(at);
        if (std::abs(c.blue() - back.blue()) > 60) ++past; // yellow over the window's cream
        const QPoint beyond = large + QPoint(qRound(24 * std::cos(t)), qRound(24 * std::sin(t)));
        EXPECT_EQ(img.pixelColor(beyond), back) << a;
    }
    EXPECT_GT(past, 0);
    EXPECT_LT(past, 36); // lobes, not a larger disc
    canvas.look(f);
    EXPECT_EQ(canvas.image(), img);
}

// A canvas may keep no raster beyond a size while its window shows (the object
// box full screen): what it let go is rendered again where the window changes
// over it, with the very same pixels.
TEST_F(Paint, ACanvasKeepingNoLargeRasterDrawsTheSame) {
    const ScopedRasterBudget none(0); // beyond what windows hold, only the raster drawn last stays
    Boite& box = game().window<Boite>();
    box.show();
    const QSize picture = box.picture().sizePx();
    const std::size_t pictureBytes = std::size_t(picture.width()) * std::size_t(picture.height()) * 4;
    PartialCanvas canvas;
    canvas.setLargestKept(pictureBytes / 4); // the box's picture, not its objects
    canvas.look(box);
    EXPECT_EQ(canvas.image(), renderForm(box));
    box.ImgChapeau.picture().asset()->raster(QSize(7, 7)); // drawn since
    EXPECT_LT(Asset::rasterBytes(), pictureBytes) << "the box's picture is still kept";
    box.ImgChapeau.show(); // an object comes into the box
    canvas.look(box);
    EXPECT_EQ(canvas.image(), renderForm(box));
}

// Dark letters and pointer strokes ringed in light stay readable over a dark
// picture; the halo is drawn within what the window knows to draw again.
TEST_F(Paint, HaloRingsDarkLettersAndStrokes) {
    SamplerForm f(game());
    f.show();
    f.setBackColor(0x00203040_bgr);
    f.EtiTransparente.setForeColor(0x00000000_bgr);
    const QRect text(toPx(f.EtiTransparente.absLeft()), toPx(f.EtiTransparente.absTop()),
        toPx(f.EtiTransparente.Width()), toPx(f.EtiTransparente.Height()));
    const auto lightPixels = [&](const QImage& img) {
        int n = 0;
        for (int y = text.top(); y <= text.bottom(); ++y)
            for (int x = text.left(); x <= text.right(); ++x)
                n += img.pixelColor(x, y).lightness() > 200;
        return n;
    };
    // Beside the stroke's middle and beside its end, where only its halo reaches.
    const QPointF a(toPx(f.Lgn.X1()), toPx(f.Lgn.Y1())), b(toPx(f.Lgn.X2()), toPx(f.Lgn.Y2()));
    const QPointF along = (b - a) / std::hypot(b.x() - a.x(), b.y() - a.y());
    const QPointF across(-along.y(), along.x());
    const QPoint beside = ((a + b) / 2 + across * 3.5).toPoint(), besideTheEnd = (b + across * 3.6).toPoint();
    PartialCanvas canvas;
    const QImage plain = renderForm(f);
    canvas.look(f);
    EXPECT_EQ(lightPixels(plain), 0);
    EXPECT_EQ(plain.pixelColor(beside), toQColor(f.BackColor()));
    f.EtiTransparente.setHalo(0x00E0ECF1_bgr);
    f.Lgn.setHalo(0x00E0ECF1_bgr);
    const QImage haloed = renderForm(f);
    EXPECT_GT(lightPixels(haloed), 20);
    EXPECT_GT(haloed.pixelColor(beside).lightness(), 180);
    EXPECT_GT(haloed.pixelColor(besideTheEnd).lightness(), 120);
    canvas.look(f);
    EXPECT_EQ(canvas.image(), haloed);
}

// Flat controls dressed in the pictures' ink: a raised slab keeps its colour,
// lit at the top and shaded at the bottom, in a warm dark outline; a plate is
// its own colour inside a brass rim.
TEST_F(Paint, SkinsDrawInThePicturesInk) {
    SamplerForm f(game());
    f.show();
    f.Eti.setCaption({});
    f.Eti.setBackColor(0x000080FF_bgr); // orange
    f.Eti.setSkin(Skin::Raised);
    f.Rect.setSkin(Skin::Raised);
    const QColor ink(0x2b, 0x24, 0x20);
    const int x = toPx(f.Eti.absLeft()), y = toPx(f.Eti.absTop()), h = toPx(f.Eti.Height());
    QImage img = renderForm(f);
    EXPECT_EQ(img.pixelColor(x, y + h / 2), ink);
    EXPECT_EQ(
        img.pixelColor(toPx(f.Rect.absLeft()), toPx(f.Rect.absTop()) + 15), ink); // not the black border
    EXPECT_GT(img.pixelColor(x + 10, y + 3).lightness(), img.pixelColor(x + 10, y + h - 4).lightness());
    EXPECT_NEAR(img.pixelColor(x + 10, y + h / 2).hue(), QColor(0xFF, 0x80, 0x00).hue(), 4);
    f.Eti.setBackColor(0x00FFFFFF_bgr);
    f.Eti.setSkin(Skin::Plate);
    img = renderForm(f);
    EXPECT_EQ(img.pixelColor(x, y + h / 2), ink);
    const QColor brass = img.pixelColor(x + 2, y + h / 2);
    EXPECT_GT(brass.red(), brass.blue() + 60);                                                // a brass rim
    EXPECT_EQ(img.pixelColor(x + toPx(f.Eti.Width()) / 2, y + h / 2), QColor(255, 255, 255)); // white enamel
    // The options are cream discs in the same ink.
    const QColor disc =
        img.pixelColor(toPx(f.Opt2.absLeft()) + 7, toPx(f.Opt2.absTop()) + toPx(f.Opt2.Height()) / 2 + 3);
    EXPECT_GT(disc.red(), disc.blue());
    EXPECT_GT(disc.lightness(), 200);
}

// The scenes' cards, boards, gauges and plaques: a card casts its shadow past
// its bounds and a window knows it must draw it again there; each, cut by a
// control moving over part of it, is drawn again there with the very pixels of
// the whole window drawn afresh, at 1× and at a full-screen scale.
TEST_F(Paint, SkinsDrawnAgainInPartGiveTheSamePixels) {
    for (const Skin skin : {Skin::Card, Skin::Board, Skin::Groove}) {
        for (const qreal scale : {1.0, 1.5}) {
            SCOPED_TRACE(testing::Message() << "skin " << int(skin) << " at " << scale);
            SamplerForm f(game());
            f.show();
            f.Eti.setCaption({});
            f.Eti.setBackColor(skin == Skin::Card ? 0x00FFFFFF_bgr : 0x000080FF_bgr);
            f.Eti.setBorder(true);
            f.Eti.setSkin(skin);
            if (skin == Skin::Card) {
                const QRect card(
                    toPx(f.Eti.absLeft()), toPx(f.Eti.absTop()), toPx(f.Eti.Width()), toPx(f.Eti.Height()));
                EXPECT_TRUE(paintedBounds(f.Eti).contains(card.adjusted(0, 0, 5, 5)));
                const QImage img = renderForm(f);
                const QColor shade = img.pixelColor(card.right() + 3, card.center().y());
                EXPECT_LT(shade.lightness(), toQColor(f.BackColor()).lightness()); // the shadow past its edge
            }
            PartialCanvas canvas;
            canvas.look(f, scale);
            f.Rect.setLeft(f.Eti.Left() + 555); // over the lower part of the label, from inside it
            f.Rect.setTop(f.Eti.Top() + 405);
            ASSERT_FALSE(canvas.look(f, scale).isEmpty());
            PaintOptions o;
            o.devicePixelRatio = scale;
            EXPECT_EQ(canvas.image(), renderForm(f, o));
        }
    }
}

// A caption drawn from its lines laid out once is, pixel for pixel, the caption
// drawText draws: aligned every way, wrapped, broken by a new line, too tall or
// too wide for its room (cut at its edges), at fractional places and at 1.5×;
// drawn again from the kept lines, the same again.
TEST_F(Paint, CaptionFromItsKeptLinesIsDrawText) {
    const QString longText =
        QStringLiteral("Vous devez cliquer sur le lièvre pour lui faire perdre de l'énergie.");
    struct Case {
        const char* what;
        int flags;
        QString text;
        QRectF room;
        qreal fontPx;
    };
    const int wrap = Qt::TextWordWrap;
    const std::vector<Case> cases = {
        {"left, top", Qt::AlignLeft | Qt::AlignTop | wrap, QStringLiteral("Passer l'intro..."),
            {10, 10, 180, 30}, 16},
        {"centred, wrapped", Qt::AlignHCenter | Qt::AlignTop | wrap, longText, {5.4, 7.3, 200, 120}, 18},
        {"right, wrapped", Qt::AlignRight | Qt::AlignTop | wrap, longText, {3, 2, 190, 120}, 15},
        {"middle, new lines", Qt::AlignLeft | Qt::AlignVCenter | wrap,
            QStringLiteral("Oui\nNon\r\nPeut-être"), {12, 4, 150, 110}, 14},
        {"bottom, trailing spaces", Qt::AlignRight | Qt::AlignBottom | wrap, QStringLiteral("Énergie   "),
            {2, 2, 120, 40}, 20},
        {"too tall for its room", Qt::AlignHCenter | Qt::AlignTop | wrap, longText, {4, 6, 150, 40}, 22},
        {"a word too wide", Qt::AlignLeft | Qt::AlignTop | wrap, QStringLiteral("VORAXIADE"),
            {20, 20, 60, 90}, 40},
        {"not wrapped (drawText itself)", Qt::AlignHCenter | Qt::AlignVCenter, longText, {0, 0, 120, 50}, 12},
    };
    for (const qreal scale : {1.0, 1.5}) {
        for (const Case& c : cases) {
            QFont font = gameFont({QStringLiteral("Matisse ITC"), 12, false});
            font.setPixelSize(int(c.fontPx));
            const auto draw = [&](bool kept) {
                QImage img((QSizeF(220, 140) * scale).toSize(), QImage::Format_RGB32);
                img.fill(QColor(30, 60, 90));
                QPainter p(&img);
                p.scale(scale, scale);
                p.setRenderHint(QPainter::TextAntialiasing, true);
                p.setFont(font);
                p.setPen(QColor(250, 240, 200));
                if (kept)
                    drawCaption(p, c.room, c.flags, c.text);
                else
                    p.drawText(c.room, c.flags, c.text);
                return img;
            };
            const QImage expected = draw(false);
            EXPECT_EQ(draw(true), expected) << c.what << " at " << scale;
            EXPECT_EQ(draw(true), expected) << c.what << " at " << scale << ", drawn again";
            QImage blank = expected;
            blank.fill(QColor(30, 60, 90));
            EXPECT_NE(expected, blank) << c.what << ": some letters show";
        }
    }
}

// Full screen, a tall bevel's or gauge frame's side is drawn in strips of a few
// device rows, so that Qt draws each fill itself rather than waking its pool of
// threads: pixel for pixel, the drawing done whole, at 1×, 2× and full-screen
// scales, at fractional places, within a band of the window or over all of it.
TEST(PaintStrips, TallLinesAndOutlinesDrawnInStripsAreTheWholeDrawing) {
    QColor light(0xff, 0xf8, 0xe1);
    light.setAlphaF(0.65);
    struct Drawing {
        const char* what;
        qreal pen;
        std::function<void(QPainter&, bool strips)> draw;
    };
    const std::vector<Drawing> drawings = {
        {"a bevel's side", 1,
            [](QPainter& p, bool strips) {
                const QLineF side(4.5, 3.75, 4.5, 238.25);
                strips ? painting::drawStanding(p, side) : p.drawLine(side);
            }},
        {"a frame's side", 1.5,
            [](QPainter& p, bool strips) {
                const QLineF side(21.75, 3, 21.75, 240);
                strips ? painting::drawStanding(p, side) : p.drawLine(side);
            }},
    };
    for (const Drawing& d : drawings) {
        for (const qreal scale : {1.0, 2.0, 3.375, 5.4}) {
            for (const bool banded : {false, true}) {
                SCOPED_TRACE(testing::Message() << d.what << " at " << scale << (banded ? " in a band" : ""));
                const auto render = [&](bool strips) {
                    QImage img(QSize(30, 250) * scale, QImage::Format_ARGB32_Premultiplied);
                    img.fill(QColor(40, 90, 30));
                    QPainter p(&img);
                    p.setRenderHint(QPainter::Antialiasing, true);
                    p.scale(scale, scale);
                    if (banded) p.setClipRect(QRect(0, 37, 30, 150), Qt::IntersectClip);
                    p.setBrush(Qt::NoBrush);
                    p.setPen(QPen(light, d.pen));
                    d.draw(p, strips);
                    return img;
                };
                const QImage whole = render(false);
                QImage untouched(whole.size(), whole.format());
                untouched.fill(QColor(40, 90, 30));
                ASSERT_NE(whole, untouched); // drawn at all
                EXPECT_EQ(render(true), whole);
            }
        }
    }
}
