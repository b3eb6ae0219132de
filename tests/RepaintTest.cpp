// A window draws again only what changed, and what it draws is pixel for pixel
// what drawing the whole window would give.
#include "GameFixture.h"
#include "frontend/painter/Painter.h"
#include "scenes/forest/Form2.h"
#include "testing/SamplerForm.h"

#include <QPainter>
#include <functional>

using namespace vx;

namespace {

// Where two pictures of a window differ, or an empty rectangle.
QRect difference(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    if (x.size() != y.size()) return QRect(QPoint(0, 0), x.size().expandedTo(y.size()));
    QRect r;
    for (int j = 0; j < x.height(); ++j)
        for (int i = 0; i < x.width(); ++i)
            if (x.pixel(i, j) != y.pixel(i, j)) r |= QRect(i, j, 1, 1);
    return r;
}

} // namespace

class Repaint : public GameTest {};

// Each kind of change, one after the other on one window, at 1×, 1.5× and 2×:
// after each, the picture kept up to date is the whole window drawn afresh,
// and what was drawn again is no more than the places, before and after, of
// the controls the change touches (and of an antialiased shape or dot it cuts).
TEST_F(Repaint, EachChangeDrawsItsOwnAreaWithTheWholeWindowsPixels) {
    for (const qreal scale : {1.0, 1.5, 2.0}) {
        SamplerForm f(game());
        f.show();
        struct Step {
            const char* what;
            std::function<void()> change;
            std::vector<const Control*> touched; // none: the whole window may be drawn
            QRect dot = {};                      // a dot drawn, or cut
        };
        const QRect wideDot(357, 277, 7, 7), thinDot(365, 279, 3, 3), newDot(55, 55, 10, 10);
        const std::vector<Step> steps = {
            {"nothing changed", [] {}, {}},
            {"a picture moves", [&] { f.ImgLoup.move(700, 2000); }, {&f.ImgLoup, &f.Lgn}},
            {"a caption changes", [&] { f.Eti.setCaption(QStringLiteral("Autre texte")); }, {&f.Eti}},
            {"a shape hides", [&] { f.Ovale.hide(); }, {&f.Ovale}},
            {"a shape comes back", [&] { f.Ovale.show(); }, {&f.Ovale}},
            {"a line moves", [&] { f.Lgn.setPoints(300, 2700, 1500, 4000); }, {&f.Lgn}},
            {"a stretched picture grows", [&] { f.ImgEtire.setWidth(1333); }, {&f.ImgEtire, &f.Lgn}},
            {"a frame moves with its options", [&] { f.Cadre.move(2950, 2450); }, {&f.Cadre}},
            {"an option is chosen", [&] { f.Opt2.setValue(true); }, {&f.Opt1, &f.Opt2}},
            {"a bar's thumb moves", [&] { f.Dfv.setValue(8); }, {&f.Dfv}, wideDot | thinDot},
            {"a button is pressed", [&] { f.Bouton.setPressed(true); }, {&f.Bouton}},
            {"a dot is drawn", [&] { f.pset(900, 900, 7, 0x0000FF00_bgr); }, {}, newDot},
            {"a label moves over a shape's edge", [&] { f.EtiTransparente.move(2200, 1400); },
                {&f.EtiTransparente, &f.Rect, &f.Eti}},
            {"a bare label's unbreakable caption spreads past its sides",
                [&] {
                    f.EtiTransparente.setAlignment(Align::Center);
                    f.EtiTransparente.setCaption(
                        QStringLiteral("Transparente\u00a0et\u00a0bien\u00a0plus\u00a0large\u00a0que\u00a0son\u00a0"
                                       "\u00e9tiquette"));
                    EXPECT_GT(labelCaptionRoom(f.EtiTransparente).width(), toPx(f.EtiTransparente.Width()) + 150);
                },
                {&f.EtiTransparente, &f.Rect, &f.Ovale, &f.Cercle}},
            {"it hides", [&] { f.EtiTransparente.hide(); }, {&f.EtiTransparente, &f.Rect, &f.Ovale, &f.Cercle}},
            // The focus's ring: where it comes, where it went, and with the
            // control it rings as that moves (pixels alone are checked).
            {"the focus comes onto a button", [&] { f.setFocus({&f.Bouton, 0}); }, {}},
            {"the focus goes to an option in a frame", [&] { f.setFocus({&f.Opt1, 0}); }, {}},
            {"the frame moves with the focus's option", [&] { f.Cadre.move(2900, 2400); }, {}},
            {"the focus goes to a bar's down arrow", [&] { f.setFocus({&f.Dfv, 1}); }, {}},
            {"the focus goes", [&] { f.setFocus({}); }, {}},
            {"the window's colour changes", [&] { f.setBackColor(0x00808080_bgr); }, {}},
        };
        {
            PaintOptions o;
            o.devicePixelRatio = scale;
            PartialCanvas canvas;
            EXPECT_EQ(canvas.look(f, scale), QRegion(QRect(QPoint(0, 0), f.clientSizePx())));
            EXPECT_EQ(difference(canvas.image(), renderForm(f, o)), QRect()) << "first look at " << scale;
            for (const Step& s : steps) {
                QRect near = s.dot;
                for (const Control* c : s.touched)
                    near |= paintedBounds(*c);
                s.change();
                for (const Control* c : s.touched)
                    near |= paintedBounds(*c);
                const QRegion drawn = canvas.look(f, scale);
                EXPECT_EQ(difference(canvas.image(), renderForm(f, o)), QRect()) << s.what << " at " << scale;
                if (s.touched.empty() && s.dot.isNull()) continue;
                const QRect b = drawn.boundingRect();
                EXPECT_TRUE(near.contains(b))
                    << s.what << ": drew " << b.x() << "," << b.y() << " " << b.width() << "x" << b.height()
                    << ", near " << near.x() << "," << near.y() << " " << near.width() << "x"
                    << near.height();
            }
            EXPECT_EQ(canvas.look(f, scale), QRegion()) << "nothing more to draw";
        }
    }
}

// A shower of sparks, each over those before it (the brick house's explosion):
// each look draws the new spark's own area and nothing of the sparks it
// overlaps, however many there are, and gives the whole window's pixels; a
// spark that comes with another change is drawn with it.
TEST_F(Repaint, EachSparkOfAShowerDrawsOnlyItself) {
    for (const qreal scale : {1.0, 1.5, 2.0}) {
        SamplerForm f(game());
        f.show();
        f.setGlowingDots(true);
        PaintOptions o;
        o.devicePixelRatio = scale;
        PartialCanvas canvas;
        canvas.look(f, scale);
        for (int i = 0; i < 40; ++i) {
            // Crowded over one place, over the label and its neighbours.
            const int x = 1200 + (i * 37) % 300, y = 1100 + (i * 53) % 300, width = 15 + i % 20;
            if (i == 30) f.Eti.setCaption(QStringLiteral("Boum"));
            f.pset(x, y, width, i % 2 ? 0x000000FF_bgr : 0x0000FFFF_bgr);
            const QRegion drawn = canvas.look(f, scale);
            const qreal reach = width * 0.7 + 3; // its glow, a pixel round it
            const QRectF own(x / 15.0 - reach, y / 15.0 - reach, 2 * reach + 1, 2 * reach + 1);
            if (i != 30) {
                EXPECT_TRUE(own.toAlignedRect().contains(drawn.boundingRect()))
                    << "spark " << i << " at " << scale;
            }
            ASSERT_EQ(difference(canvas.image(), renderForm(f, o)), QRect())
                << "spark " << i << " at " << scale;
        }
    }
}

// Every window of the game, drawn whole through the kept picture, at the
// scales of the screens it may meet.
TEST_F(Repaint, EveryWindowDrawnWholeIsTheSameAtAnyScale) {
    d.startAtHouse();
    for (Form* f : game().forms()) {
        for (const qreal scale : {1.0, 1.5, 2.0}) {
            PaintOptions o;
            o.devicePixelRatio = scale;
            // Qt may draw a large glyph the very first time a shade differently
            // from every later time (its glyph cache is filled then): the
            // window is drawn once before the comparison.
            renderForm(*f, o);
            PartialCanvas canvas;
            canvas.look(*f, scale);
            const QRect r = difference(canvas.image(), renderForm(*f, o));
            EXPECT_EQ(r, QRect()) << f->name().toStdString() << " at " << scale << ": " << r.x() << ","
                                  << r.y() << " " << r.width() << "x" << r.height();
        }
    }
}
