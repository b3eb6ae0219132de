// The game's painter draws every kind of control where the model puts it.
#include "GameFixture.h"
#include "testing/SamplerForm.h"
#include "frontend/painter/Painter.h"
#include "scenes/opening/Form1.h"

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
    Form1& house = game().form1();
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
    f.pset(centre.x() * kTwipsPerPixel, centre.y() * kTwipsPerPixel, 15, 0x00FF0000u); // blue, 15 px wide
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
    f.Eti.setBackColor(0x000080FFu); // orange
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
