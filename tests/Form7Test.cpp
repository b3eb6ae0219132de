// Bedroom two: the rug over the sweater, the trousers in the wardrobe, the
// countdown carried across the door, the curtain that ends the hunt, and the
// front door's code on the wardrobe's back panel.
#include "scenes/grandmother/Form7.h"
#include "GameFixture.h"
#include "GrandmotherPlay.h"
#include "scenes/opening/Form1.h"
#include "scenes/opening/Form14.h"
#include "scenes/WindowList.h"

#include <QFile>

using namespace vx;
using namespace vx::grandmother;

class Form7Test : public GameTest {
protected:
    Form6& f() { return game().window<Form6>(); }
    Form7& g() { return game().window<Form7>(); }
    // The hunt has begun in bedroom one.
    void hunting() {
        d.startAtHouse();
        game().window<Form1>().hide();
        game().window<Form5>().show();
        enterHouse(d);
        passInterrogation(d);
    }
    void throughTheBackDoor() {
        walkTo(d, f().ImgLoup, 3540);
        ASSERT_TRUE(f().EtiPorte.Enabled());
        d.click(f().EtiPorte);
        ASSERT_TRUE(g().Visible());
    }
};

// The three garments in every order: each find names what is still missing;
// the last one ends the hunt, wherever it is found.
TEST_F(Form7Test, TheMessagesFollowWhatIsStillMissing) {
    const QString b = QStringLiteral("Il ne vous manque que ");
    const struct {
        const char* order; // B bonnet, S sweater, T trousers
        std::vector<QString> messages;
    } cases[] = {
        {"BST",
            {b + "le pentalon et le chandail.", b + "le pentalon.", "Vous avez trouvé tous les vêtements."}},
        {"BTS",
            {b + "le pentalon et le chandail.", b + "le chandail.", "Vous avez trouvé tous les vêtements."}},
        {"SBT",
            {b + "le bonnet et le pentalon.", b + "le pentalon.", "Vous avez trouvé tous les vêtements."}},
        {"STB", {b + "le bonnet et le pentalon.", b + "le bonnet.", "Vous avez trouvé tous les vêtements."}},
        {"TSB", {b + "le bonnet et le chandail.", b + "le bonnet.", "Vous avez trouvé tous les vêtements."}},
        {"TBS",
            {b + "le bonnet et le chandail.", b + "le chandail.", "Vous avez trouvé tous les vêtements."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order);
        Driver local;
        local.host().onUnexpectedBox = [](const BoxRecord& x) { ADD_FAILURE() << x.text.toStdString(); };
        Game& jeu = local.game();
        local.startAtHouse();
        jeu.window<Form1>().hide();
        jeu.window<Form5>().show();
        enterHouse(local);
        passInterrogation(local);
        Form6& un = jeu.window<Form6>();
        Form7& deux = jeu.window<Form7>();
        const std::size_t before = local.host().boxes().size();
        for (const char* p = c.order; *p; ++p) {
            local.host().answer(MsgResult::Ok);
            if (*p == 'B') {
                if (!un.Visible()) local.key(Key::Left, 200); // back through the door
                local.click(un.EtiBonnet);
                continue;
            }
            if (!deux.Visible()) {
                walkTo(local, un.ImgLoup, 3540);
                local.click(un.EtiPorte);
            }
            if (*p == 'S') {
                walkTo(local, deux.ImgLoup, 2620);
                local.advance(400);
                local.click(deux.EtiTapis);
                local.click(deux.EtiChandail);
            } else {
                walkTo(local, deux.ImgLoup, 6920);
                local.advance(400);
                local.click(deux.EtiPentalon);
            }
        }
        const auto& boxes = local.host().boxes();
        ASSERT_EQ(boxes.size(), before + 3);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(boxes[before + i].text, c.messages[i]);
            EXPECT_EQ(boxes[before + i].title, QStringLiteral("BRAVO!!"));
        }
        EXPECT_FALSE(un.EtiDécompte.Visible());
        EXPECT_FALSE(deux.EtiDécompte.Visible());
        EXPECT_FALSE(un.MinDécompte.Enabled());
        EXPECT_FALSE(deux.MinDécompte.Enabled());
        EXPECT_FALSE(deux.MinVêtements.Enabled());
        // Either curtain brings the wolf to bed in bedroom one.
        for (int i = 0; i < 100 && jeu.Module1.Etape < histoire::ChaperonEntre; ++i)
            local.advance(100);
        EXPECT_TRUE(un.Visible());
        EXPECT_TRUE(un.ImgLouplit.Visible());
        EXPECT_TRUE(un.ImgRouge.Visible());
        EXPECT_FALSE(un.ImgLoup.Visible());
    }
}

// The rug hides the sweater: a click there lifts the rug first, and the sweater's
// hot spot is live until the next 400-ms look decides by the wolf's place. On
// the first visit the trousers answer from anywhere until that first look.
TEST_F(Form7Test, HotSpotsFollowTheWolfEvery400Ms) {
    hunting();
    throughTheBackDoor();
    EXPECT_EQ(g().ImgLoup.Left(), -1080);
    EXPECT_EQ(g().ImgLoup.picture(), f().ImgLoupdroit.picture());
    EXPECT_TRUE(g().EtiPentalon.Enabled());
    EXPECT_FALSE(g().EtiChandail.Enabled());
    EXPECT_TRUE(g().MinVêtements.Enabled());
    d.advance(400);
    EXPECT_FALSE(g().EtiPentalon.Enabled());
    EXPECT_FALSE(g().EtiTapis.Enabled()); // -1080 is not over the rug

    walkTo(d, g().ImgLoup, 2620);
    d.advance(400);
    ASSERT_TRUE(g().EtiTapis.Enabled());
    ASSERT_TRUE(g().EtiChandail.Enabled());
    d.click(g().EtiChandail); // the rug lies over it: the click lifts the rug
    EXPECT_FALSE(g().ImgTapis.Visible());
    EXPECT_TRUE(g().ImgChandail.Visible());
    EXPECT_EQ(game().Module1.VetChandail, 0);

    walkTo(d, g().ImgLoup, 6920); // out of the sweater's reach, no look yet
    EXPECT_TRUE(g().EtiChandail.Enabled());
    d.advance(400);
    EXPECT_FALSE(g().EtiChandail.Enabled());
    EXPECT_TRUE(g().EtiPentalon.Enabled());
    d.key(Key::Right, 16); // 8520: past the wardrobe
    d.advance(400);
    EXPECT_FALSE(g().EtiPentalon.Enabled());
    d.key(Key::Right, 20);
    EXPECT_EQ(g().ImgLoup.Left(), 9420); // the room ends at 9400
}

// The count goes on across the door both ways; each change of room restarts the
// other room's second. Running out here: 0 shown, death two seconds later, and
// the garments, grandmother and the bonnet back for the next hunt.
TEST_F(Form7Test, CountdownAcrossTheDoorAndDeathInBedroomTwo) {
    hunting();
    d.advance(3500);
    EXPECT_EQ(f().EtiDécompte.Caption(), QStringLiteral("22"));
    throughTheBackDoor();
    EXPECT_EQ(g().EtiDécompte.Caption(), QStringLiteral("22"));
    EXPECT_FALSE(f().MinDécompte.Enabled());
    d.advance(900);
    EXPECT_EQ(g().EtiDécompte.Caption(), QStringLiteral("22")); // the half second under way was lost
    d.advance(100);
    EXPECT_EQ(g().EtiDécompte.Caption(), QStringLiteral("21"));
    d.key(Key::Left); // -1080: straight back
    EXPECT_TRUE(f().Visible());
    EXPECT_EQ(f().EtiDécompte.Caption(), QStringLiteral("21"));
    EXPECT_TRUE(f().MinDécompte.Enabled());
    EXPECT_FALSE(g().MinDécompte.Enabled());

    // Take the sweater, then let the time run out in bedroom two.
    throughTheBackDoor();
    walkTo(d, g().ImgLoup, 2620);
    d.advance(400);
    d.click(g().EtiTapis);
    d.host().answer(MsgResult::Ok);
    d.click(g().EtiChandail);
    ASSERT_EQ(game().Module1.VetChandail, 1);
    const int before = boxCount();
    d.host().answer(MsgResult::Ok);
    for (int i = 0; i < 40 && g().EtiDécompte.Caption() != QStringLiteral("0"); ++i)
        d.advance(1000);
    ASSERT_EQ(g().EtiDécompte.Caption(), QStringLiteral("0"));
    d.advance(1000);
    EXPECT_EQ(boxCount(), before);
    d.advance(1000);
    ASSERT_EQ(boxCount(), before + 1);
    EXPECT_EQ(lastBox().text,
        QStringLiteral("Vous n'avez pas tout trouvé les vêtements.  Le chaperon rouge vous a tué."));
    EXPECT_EQ(game().Module1.Vie, 9);
    EXPECT_TRUE(game().window<Form5>().Visible());
    EXPECT_FALSE(g().Visible());
    EXPECT_TRUE(g().ImgTapis.Visible());
    EXPECT_TRUE(g().EtiTapis.Visible());
    EXPECT_TRUE(g().ImgChandail.Visible());
    EXPECT_TRUE(g().ImgPentalon.Visible());
    EXPECT_TRUE(f().ImgMeregrand.Visible());
    EXPECT_TRUE(f().ImgBonnet.Visible());
    EXPECT_FALSE(f().EtiBonnet.Enabled());
    EXPECT_FALSE(f().EtiDécompte.Visible());
    EXPECT_EQ(f().ImgLoup.picture(), g().ImgLoupdroit.picture());
    EXPECT_EQ(game().Module1.VetChandail, 0);
    EXPECT_EQ(g().EtatDecompte, chasse::Compte);
}

// The last garment found here: the curtain closes over this room in 23 ticks,
// then bedroom one is shown under its own curtain, which opens on the wolf in bed.
TEST_F(Form7Test, TheLastGarmentHereClosesTheCurtain) {
    hunting();
    d.host().answer(MsgResult::Ok);
    d.click(f().EtiBonnet);
    throughTheBackDoor();
    walkTo(d, g().ImgLoup, 2620);
    d.advance(400);
    d.click(g().EtiTapis);
    d.host().answer(MsgResult::Ok);
    d.click(g().EtiChandail);
    walkTo(d, g().ImgLoup, 6920);
    d.advance(400);
    d.host().answer(MsgResult::Ok);
    d.click(g().EtiPentalon);
    EXPECT_TRUE(g().MinAni.Enabled());
    int ticks = 0;
    while (g().Visible() && ticks < 100) {
        d.advance(100);
        ++ticks;
        EXPECT_EQ(game().Module1.Etape, ticks < 23 ? histoire::Habille : histoire::LoupAuLit);
    }
    EXPECT_EQ(ticks, 23);
    EXPECT_TRUE(f().Visible());
    EXPECT_TRUE(f().FmeRectangle.Visible());
    EXPECT_GT(f().FmeRectangle.Height(), 8000); // bedroom one is covered
    EXPECT_EQ(g().FmeRectangle.Width(), 45);
    EXPECT_TRUE(g().FmeRectangle.Visible()); // out of sight until the story ends
    for (int i = 0; i < 40 && f().FmeRectangle.Visible(); ++i)
        d.advance(100);
    EXPECT_FALSE(f().FmeRectangle.Visible());
    EXPECT_TRUE(f().ImgLouplit.Visible());
    EXPECT_TRUE(f().ImgRouge.Visible());
}

// The wardrobe's back panel shows the front door's code, from the same numbers
// the lock checks.
TEST(Form7Picture, TheWardrobeShowsTheDoorsCode) {
    QFile f(QStringLiteral(":/assets/form7/background.svg"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString svg = QString::fromUtf8(f.readAll());
    const QString code =
        QStringLiteral("%1:%2:%3").arg(CodePorte::premier).arg(CodePorte::deuxieme).arg(CodePorte::troisieme);
    EXPECT_TRUE(svg.contains(QStringLiteral("id=\"code-") +
                             QString(code).replace(QLatin1Char(':'), QLatin1Char('-')) + QLatin1Char('"')))
        << code.toStdString();
}
