// Every caption fits its control at 1× with the game's fonts: nothing a player
// must read is clipped — a wrapped caption's last line, an accent above a
// capital — whether the caption is fixed or written during the play.
#include "GameFixture.h"
#include "GrandmotherPlay.h"
#include "frontend/painter/Painter.h"
#include "objectbox/Boite.h"
#include "scenes/hare_tortoise/Form9.h"
#include "scenes/opening/Form1.h"
#include "scenes/opening/Form14.h"
#include "toolkit/Text.h"
#include "scenes/WindowList.h"

#include <QFontMetricsF>
#include <QImage>
#include <set>
#include <vector>

using namespace vx;
using namespace vx::grandmother;

class Captions : public GameTest {};

TEST_F(Captions, EveryFixedCaptionFitsItsControl) {
    d.startAtHouse();
    game().window<Boite>();
    game().window<Form14>();
    QStringList overflow;
    for (Form* f : game().forms()) {
        for (Control* c : f->controls()) {
            QString caption;
            FontSpec font;
            int inset = 0; // a border takes a pixel on each side
            if (auto* l = dynamic_cast<Label*>(c)) {
                caption = l->Caption();
                font = l->font();
                inset = l->border() ? 1 : 0;
            } else if (auto* b = dynamic_cast<CommandButton*>(c)) {
                caption = b->Caption();
                font = b->font();
                inset = 2;
            }
            if (caption.isEmpty()) continue;
            const QFontMetricsF fm(gameFont(font));
            const QRectF box(0, 0, toPx(c->Width()) - 2 * inset, toPx(c->Height()) - 2 * inset);
            const QRectF need = fm.boundingRect(box, Qt::TextWordWrap | Qt::AlignHCenter, caption);
            if (need.width() > box.width() + 0.01 || need.height() > box.height() + 0.01)
                overflow << QStringLiteral("%1.%2 (%3: %4x%5 in %6x%7)")
                                .arg(f->name(), c->name(), caption)
                                .arg(need.width(), 0, 'f', 1)
                                .arg(need.height(), 0, 'f', 1)
                                .arg(box.width())
                                .arg(box.height());
        }
    }
    EXPECT_TRUE(overflow.isEmpty()) << overflow.join(QLatin1Char('\n')).toStdString();
}

// As the painter draws them, the letters of every fixed caption lie inside
// their control: none loses its last line or an accent to the control's edge.
TEST_F(Captions, EveryFixedCaptionShowsWholeAsDrawn) {
    d.startAtHouse();
    game().window<Boite>();
    game().window<Form14>();
    QStringList cut;
    for (Form* f : game().forms())
        cut << cutCaptions(*f, false);
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
    // The hare race's label, whose "É" stands at the top of a 23-px label.
    Label& energie = game().window<Form9>().EtiLapin;
    ASSERT_EQ(energie.Caption(), QStringLiteral("Énergie restante du lièvre"));
    EXPECT_EQ(toPx(energie.Height()), 23);
}

// Grandmother's questions and the rhyme, played with every reply shown: each
// reply shows whole in its option button (some wrap on two lines), no option
// hides a part of another, and every option stands inside her bubble, corners
// included.
TEST_F(Captions, GrandmothersRepliesShowWholeInsideHerBubble) {
    d.startAtHouse();
    game().window<Form1>().hide();
    Form5& dehors = game().window<Form5>();
    dehors.MinFleche.start();
    dehors.ImgLoup.setLeft(-1080);
    dehors.show();
    Form6& f = game().window<Form6>();
    std::set<QString> cut, outside, seen; // outside: an option out of the bubble, or over another
    d.host().onTurn = [&] {
        if (!f.Visible()) return;
        for (const QString& line : cutCaptions(f, true))
            cut.insert(line);
        const QRectF oval(f.FmeBulle.Left(), f.FmeBulle.Top(), f.FmeBulle.Width(), f.FmeBulle.Height());
        for (OptionButton* o : {&f.Opt1, &f.Opt2, &f.Opt3}) {
            if (!o->shownInWindow()) continue;
            seen.insert(o->Caption());
            const QRectF r(o->Left(), o->Top(), o->Width(), o->Height());
            for (OptionButton* other : {&f.Opt1, &f.Opt2, &f.Opt3})
                if (other != o && other->shownInWindow() &&
                    r.intersects(QRectF(other->Left(), other->Top(), other->Width(), other->Height())))
                    outside.insert(QStringLiteral("%1 over %2").arg(o->name(), other->name()));
            for (const QPointF corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()}) {
                const QPointF u = corner - oval.center();
                const double a = oval.width() / 2, b = oval.height() / 2;
                if ((u.x() * u.x()) / (a * a) + (u.y() * u.y()) / (b * b) > 1)
                    outside.insert(QStringLiteral("%1 (%2)").arg(o->name(), o->Caption()));
            }
        }
    };
    enterHouse(d);
    passInterrogation(d);
    huntClothes(d);
    answerRhyme(d);
    d.host().onTurn = nullptr;
    // Both wrapped replies of the rhyme were shown.
    EXPECT_TRUE(seen.count(QStringLiteral("C'est pour mieux me fouiller dedans, mon enfant!")));
    EXPECT_TRUE(seen.count(QStringLiteral("C'est pour mieux t'écouter chialer, mon enfant!")));
    const auto lines = [](const std::set<QString>& s) {
        return QStringList(s.begin(), s.end()).join(QLatin1Char('\n')).toStdString();
    };
    EXPECT_TRUE(cut.empty()) << lines(cut);
    EXPECT_TRUE(outside.empty()) << lines(outside);
}

namespace {

// A window holding one label, for the caption that cannot break.
class OneLabelForm : public Form {
public:
    explicit OneLabelForm(Game& game) : Form(game, "OneLabel", QStringLiteral("Une étiquette"), 7500, 3000) {
        setBackColor(0x00FFFFFF_bgr);
        Eti.setForeColor(0x00000000_bgr);
        Eti.setFont({QStringLiteral("BernhardFashion BT"), 23.25, true});
    }
    Label Eti{*this, "Eti", 1380, 855, 3240, 1290}; // 216 × 86 px, its centre at 200, 71
};

// Where the dark letters fall in the window as drawn at 1×.
QRect darkInk(const QImage& img) {
    QRect ink;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 128) ink |= QRect(x, y, 1, 1);
    return ink;
}

} // namespace

// A cry kept on one line by unbreakable spaces, wider than its bare centred
// label, is drawn whole at its own size about the label's centre, within the
// window; a caption that may break, a label with a face of its own or aligned
// to a side keeps to its label as ever.
TEST_F(Captions, AnUnbreakableLineSpreadsAboutItsBareLabelsCentre) {
    const QString unbreakable = QStringLiteral("Tu\u00a0ne\u00a0m'auras\u00a0jamais!!");
    const QString breakable = QStringLiteral("Tu ne m'auras jamais!!");
    struct Case {
        const char* what;
        QString caption;
        bool transparent;
        Align align;
        int left;     // twips
        bool spreads; // past the label, on one line, at its size
    };
    const std::vector<Case> cases = {
        {"unbreakable, bare, centred", unbreakable, true, Align::Center, 1380, true},
        {"breakable", breakable, true, Align::Center, 1380, false},
        {"unbreakable, with a face", unbreakable, false, Align::Center, 1380, false},
        {"unbreakable, left-aligned", unbreakable, true, Align::Left, 1380, false},
        {"unbreakable, near the window's edge", unbreakable, true, Align::Center, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OneLabelForm f(game());
        Label& l = f.Eti;
        l.setCaption(c.caption);
        l.setTransparent(c.transparent);
        l.setBackColor(0x00FFFFFF_bgr);
        l.setAlignment(c.align);
        l.setLeft(c.left);
        f.show();
        const QRect label(toPx(l.Left()), toPx(l.Top()), toPx(l.Width()), toPx(l.Height()));
        const QRect ink = darkInk(renderForm(f));
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_TRUE(cutCaptions(f, true).isEmpty()) << cutCaptions(f, true).join(u'\n').toStdString();
        const QFontMetricsF fm(gameFont(l.font()));
        if (c.spreads) {
            EXPECT_GT(ink.width(), label.width() + 40);
            EXPECT_GE(ink.width(), fm.horizontalAdvance(c.caption) - 4) << "drawn smaller than its size";
            EXPECT_LT(ink.height(), fm.lineSpacing()) << "on more than one line";
            EXPECT_NEAR(ink.center().x(), label.center().x(), 3);
            EXPECT_NEAR(ink.center().y(), label.center().y(), 6);
            EXPECT_TRUE(paintedBounds(l).contains(ink));
        } else {
            EXPECT_TRUE(label.adjusted(-1, -1, 1, 1).contains(ink))
                << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height();
        }
    }
}
