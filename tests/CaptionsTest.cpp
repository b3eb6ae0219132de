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
#include <set>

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
