// Bedroom one: grandmother's story from the door to the side door — the walk-in,
// the interrogation, the curtain, the clothes hunt and its countdown, the rhyme,
// the chain-saw — and the deaths that send the wolf back outside.
#include "scenes/grandmother/Form6.h"
#include "GameFixture.h"
#include "GrandmotherPlay.h"
#include "scenes/hare_tortoise/Form13.h"
#include "scenes/opening/Form1.h"
#include "scenes/WindowList.h"

using namespace vx;
using namespace vx::grandmother;

class Form6Test : public GameTest {
protected:
    Form6& f() { return game().window<Form6>(); }
    Form7& g() { return game().window<Form7>(); }
    Form5& dehors() { return game().window<Form5>(); }
    // The wolf stands outside, come from the forest.
    void outside() {
        d.startAtHouse();
        game().window<Form1>().hide();
        dehors().MinFleche.start();
        dehors().ImgLoup.setLeft(-1080);
        dehors().show();
    }
    std::int64_t now() { return d.nowMs(); }
};

// From the door to the hunt, on the virtual clock: 34 steps in, the bubble in
// 2 s, four right answers, the closing sentence 4 s, the walk to grandmother, the
// curtain full after 23 ticks and open in 18, the wolf's alarm 8 s, then "25".
TEST_F(Form6Test, TheStoryFromTheDoorToTheHunt) {
    outside();
    enterHouse(d);
    EXPECT_EQ(f().ImgLoup.Left(), 840);
    d.key(Key::Right); // keys do nothing while the story holds him
    EXPECT_EQ(f().ImgLoup.Left(), 840);
    d.advance(3300);
    EXPECT_EQ(f().ImgLoup.Left(), 4140);
    EXPECT_EQ(game().Module1.Etape, histoire::LoupEntre);
    d.advance(100);
    EXPECT_EQ(f().ImgLoup.Left(), 4240);
    EXPECT_EQ(game().Module1.Etape, histoire::Interrogatoire);
    EXPECT_FALSE(f().EtiTemps.Caption().isEmpty());
    d.advance(500);
    EXPECT_TRUE(f().FmeBulle4.Visible());
    EXPECT_FALSE(f().FmeBulle3.Visible());
    d.advance(1000);
    EXPECT_TRUE(f().FmeBulle2.Visible());
    EXPECT_FALSE(f().FmeBulle.Visible());
    d.advance(500);
    EXPECT_TRUE(f().FmeBulle.Visible());
    EXPECT_TRUE(f().Opt1.Visible());
    d.advance(10);
    EXPECT_EQ(f().EtiTexte.Caption(), QStringLiteral("Qui es-tu?"));
    EXPECT_EQ(f().Opt2.Caption(), QStringLiteral("Le chaperon rouge"));

    // One click answers one question; the next appears at the next tick.
    d.click(f().Opt2);
    d.advance(10);
    EXPECT_EQ(f().EtiTexte.Caption(), QStringLiteral("Qu'elle est ton nom déjà?"));
    d.click(f().Opt3);
    d.advance(10);
    EXPECT_EQ(f().EtiTexte.Caption(), QStringLiteral("Pourquoi es-tu ici?"));
    d.click(f().Opt2);
    d.advance(10);
    EXPECT_EQ(f().EtiTexte.Caption(), QStringLiteral("Pourquoi?"));
    EXPECT_EQ(d.host().beeps(), 3);
    d.click(f().Opt3);
    EXPECT_FALSE(f().Opt1.Visible()); // the options go at once
    const std::int64_t t0 = now();
    d.advance(10);
    EXPECT_EQ(now() - t0, 4000 + 10); // the closing sentence holds the game 4 s
    EXPECT_EQ(f().EtiTexte.Caption(), QStringLiteral("Oh! Que tu fais pitié... tu peux me manger..."));
    EXPECT_EQ(f().EtiTexte.Top(), 1080);
    EXPECT_EQ(game().Module1.Etape, histoire::VersMereGrand);

    // The wolf walks to her (150 a tick), the curtain closes and opens on her bedside.
    int ticks = 0;
    while (game().Module1.Etape == histoire::VersMereGrand && ticks < 100) {
        d.advance(100);
        ++ticks;
    }
    EXPECT_EQ(f().ImgLoup.Left(), 7840); // 24 steps of 150
    EXPECT_FALSE(f().FmeBulle.Visible());
    ticks = 1; // that tick grew the curtain once
    while (game().Module1.Etape == histoire::RideauMereGrand && ticks < 100) {
        d.advance(100);
        ++ticks;
    }
    EXPECT_EQ(ticks, 23);
    EXPECT_FALSE(f().ImgMeregrand.Visible());
    ticks = 1;
    f().EtiDécompte.hide();
    const std::int64_t t1 = now();
    while (game().Module1.Etape == histoire::LitVide && ticks < 100) {
        d.advance(100);
        ++ticks;
    }
    EXPECT_EQ(ticks, 18);
    // The alarm stood 8 s in the bubble within that last tick; the hunt begins.
    EXPECT_EQ(now() - t1, 17 * 100 + 8000);
    EXPECT_EQ(game().Module1.Etape, histoire::Chasse);
    EXPECT_EQ(game().Module1.Decompte, 25);
    EXPECT_TRUE(f().EtiDécompte.Visible());
    EXPECT_EQ(f().EtiDécompte.Caption(), QStringLiteral("25"));
    EXPECT_TRUE(f().EtiBonnet.Enabled());
    EXPECT_EQ(f().FmeRectangle.Width(), 45);
    EXPECT_FALSE(f().FmeBulle.Visible());
    EXPECT_EQ(f().FmeBulle4.Left(), 7980); // the tail now comes from the wolf
}

struct WrongAnswer {
    std::vector<int> rightFirst; // options answered right before, 1 to 3
    int wrong;
    const char* reply;
};
class Form6InterrogationTest : public Form6Test, public ::testing::WithParamInterface<WrongAnswer> {};

// Every wrong answer: grandmother's reply 4 s in the bubble, the box, one life
// less, the wolf outside with Etape 2; coming back replays the questions.
TEST_P(Form6InterrogationTest, WrongAnswerThrowsTheWolfOut) {
    const WrongAnswer& c = GetParam();
    outside();
    enterHouse(d);
    d.advance(3400 + 2000 + 10);
    OptionButton* opts[] = {nullptr, &f().Opt1, &f().Opt2, &f().Opt3};
    for (int o : c.rightFirst) {
        d.click(*opts[o]);
        d.advance(10);
    }
    std::int64_t boxAt = -1;
    QString textAtBox;
    QString badgeAtBox;
    d.host().onBox = [&](const BoxRecord&) {
        boxAt = now();
        textAtBox = f().EtiTexte.Caption();
        badgeAtBox = game().window<Form13>().EtiVie.Caption();
    };
    const std::int64_t t0 = now();
    d.host().answer(MsgResult::Ok);
    d.click(*opts[c.wrong]);
    EXPECT_EQ(boxAt - t0, 4000);
    EXPECT_EQ(textAtBox, QString::fromUtf8(c.reply));
    EXPECT_EQ(lastBox().text, QStringLiteral("La mère-grand vous a mis dehors de sa demeure."));
    EXPECT_EQ(lastBox().title, QStringLiteral("Vous êtes mort..."));
    EXPECT_EQ(boxCount(), 2); // the door's question, then this one
    EXPECT_EQ(badgeAtBox, QStringLiteral("10")); // the box, then the life
    EXPECT_EQ(game().Module1.Vie, 9);
    EXPECT_EQ(game().window<Form13>().EtiVie.Caption(), QStringLiteral("9"));
    EXPECT_TRUE(dehors().Visible());
    EXPECT_FALSE(f().Visible());
    EXPECT_EQ(game().Module1.Etape, histoire::Interrogatoire);
    EXPECT_EQ(f().Question, Form6::QuiEsTu);
    EXPECT_FALSE(f().FmeBulle.Visible());
    EXPECT_FALSE(f().EtiTexte.Visible());
    EXPECT_FALSE(dehors().MinFleche.Enabled());
    d.advance(1000);
    EXPECT_EQ(f().EtiTexte.Caption(), QString::fromUtf8(c.reply)); // nothing rewrites it now

    // In again: he walks in and she asks "Qui es-tu?" again.
    d.host().onBox = nullptr;
    enterHouse(d);
    d.advance(3400 + 2000 + 10);
    EXPECT_EQ(f().EtiTexte.Caption(), QStringLiteral("Qui es-tu?"));
}
INSTANTIATE_TEST_SUITE_P(Form6, Form6InterrogationTest,
    ::testing::Values(
        WrongAnswer{
            {}, 1, "Mon contrat a été renouvelé avec vous... vous devez revenir que dans 1 an... SORTEZ!"},
        WrongAnswer{
            {}, 3, "Je l'ai connu personnellement...et vous ne lui ressemblez pas du tout.  SORTEZ D'ICI!"},
        WrongAnswer{{2, 2}, 1, "Je n'ai même plus l'usage de mes jambes.  SORTEZ!"},
        WrongAnswer{{2, 1}, 3, "J'en ai le garde-manger plein.  SORTEZ!"},
        WrongAnswer{{2, 3, 2}, 1, "J'ai besoin d'une raison... sinon... Alors SORTEZ!"},
        WrongAnswer{{2, 2, 2}, 2, "J'aimerais avoir une meilleure raison que ceci... SORTEZ!!"}));

// The rhyme: each wrong reply at each line kills the wolf with her chain-saw and
// puts the house back as before the hunt; the same option may answer twice.
TEST_F(Form6Test, TheRhymeRepliesRightAndWrong) {
    const std::vector<std::pair<std::vector<int>, int>> wrongs = {
        {{}, 1}, {{}, 2}, {{3}, 2}, {{3}, 3}, {{3, 1}, 2}, {{3, 1}, 3}, {{3, 1, 1}, 2}, {{3, 1, 1}, 3}};
    for (const auto& [right, wrong] : wrongs) {
        SCOPED_TRACE(wrong);
        Driver local;
        local.host().onUnexpectedBox = [](const BoxRecord& b) { ADD_FAILURE() << b.text.toStdString(); };
        Game& jeu = local.game();
        local.startAtHouse();
        jeu.window<Form1>().hide();
        jeu.window<Form5>().show();
        enterHouse(local);
        passInterrogation(local);
        huntClothes(local);
        Form6& c = jeu.window<Form6>();
        for (int i = 0; i < 200 && jeu.Module1.Etape != histoire::Comptine; ++i)
            local.advance(100);
        local.advance(10);
        EXPECT_EQ(c.EtiTexte.font().points, 10);
        EXPECT_EQ(c.Opt1.font().points, 12);
        EXPECT_EQ(c.FmeBulle4.Left(), 5835); // the tail on her side
        OptionButton* opts[] = {nullptr, &c.Opt1, &c.Opt2, &c.Opt3};
        for (int o : right) {
            local.click(*opts[o]);
            local.advance(10);
        }
        local.host().answer(MsgResult::Ok);
        const int topBefore = c.EtiTexte.Top();
        local.click(*opts[wrong]);
        const BoxRecord& b = local.host().boxes().back();
        EXPECT_EQ(b.text, QStringLiteral("Le chaperon rouge vous a tué avec sa chain-saw."));
        EXPECT_EQ(c.EtiTexte.Caption(),
            QStringLiteral("Vous ne connaissez pas la contine comme du monde!!  Vous allez mourrir!"));
        EXPECT_EQ(c.EtiTexte.Top(), topBefore + 300);
        EXPECT_EQ(jeu.Module1.Vie, 9);
        EXPECT_EQ(jeu.Module1.Etape, histoire::Comptine);
        EXPECT_EQ(c.Question2, Form6::GrandNez);
        EXPECT_TRUE(jeu.window<Form5>().Visible());
        // The house as before the hunt.
        EXPECT_TRUE(c.ImgMeregrand.Visible());
        EXPECT_TRUE(c.ImgBonnet.Visible());
        EXPECT_FALSE(c.ImgRouge.Visible());
        EXPECT_EQ(c.ImgRouge.Left(), 900);
        EXPECT_TRUE(c.ImgLoup.Visible());
        EXPECT_FALSE(c.ImgLouplit.Visible());
        EXPECT_TRUE(jeu.window<Form7>().ImgTapis.Visible());
        EXPECT_TRUE(jeu.window<Form7>().EtiTapis.Visible());
        EXPECT_TRUE(jeu.window<Form7>().ImgChandail.Visible());
        EXPECT_TRUE(jeu.window<Form7>().ImgPentalon.Visible());
        EXPECT_EQ(jeu.Module1.VetBonnet + jeu.Module1.VetChandail + jeu.Module1.VetPentalon, 0);
        EXPECT_EQ(c.FmeBulle4.Left(), 9480);
    }
}

// The right replies: she is eaten, her chain-saw lies on the floor, the wolf is
// up at 8500 facing left, and the chain-saw is his only strictly between 6000
// and 8000. The side door needs a left step from 1000 already facing left.
TEST_F(Form6Test, AfterTheRhymeTheChainSawAndTheSideDoor) {
    outside();
    enterHouse(d);
    passInterrogation(d);
    huntClothes(d);
    answerRhyme(d);
    EXPECT_FALSE(f().ImgRouge.Visible());
    EXPECT_TRUE(f().ImgChain.Visible());
    EXPECT_TRUE(f().EtiChain.Enabled());
    EXPECT_EQ(f().ImgLoup.Left(), 8500);
    EXPECT_EQ(f().ImgLoup.picture(), f().ImgLoupgauche.picture());
    EXPECT_FALSE(f().FmeRectangle.Visible());
    EXPECT_FALSE(g().FmeRectangle.Visible());
    EXPECT_EQ(f().EtatDecompte, chasse::Termine);

    d.moveTo(f().EtiChain);
    EXPECT_EQ(f().EtiChain.cursor().picture, f().ImgMain1.picture());
    d.click(f().EtiChain);
    EXPECT_EQ(game().Module1.ObjChain, 0);
    walkTo(d, f().ImgLoup, 7900);
    d.moveTo(f().EtiChain);
    EXPECT_EQ(f().EtiChain.cursor().picture, f().ImgMain2.picture());
    d.click(f().EtiChain);
    EXPECT_EQ(game().Module1.ObjChain, 1);
    EXPECT_FALSE(f().ImgChain.Visible());

    // Turned right near the wall, he must come left again from 1100 or beyond.
    walkTo(d, f().ImgLoup, 1000);
    d.key(Key::Right); // 1100, facing right
    d.key(Key::Left);  // 1000: the step started facing right
    EXPECT_FALSE(f().EtiPorte2.Enabled());
    d.key(Key::Left); // 900: from 1000, facing left
    EXPECT_TRUE(f().EtiPorte2.Enabled());
    d.key(Key::Left, 3);
    EXPECT_EQ(f().ImgLoup.Left(), 900);
    d.click(f().EtiPorte2);
    EXPECT_EQ(game().Module1.DejaVisite, 1);
    EXPECT_TRUE(dehors().Visible());
    EXPECT_TRUE(dehors().MinFleche.Enabled());

    // In again: no question, no story, the wolf at 840 in state 19.
    enterHouse(d);
    EXPECT_EQ(f().ImgLoup.Left(), 840);
    EXPECT_EQ(game().Module1.Etape, histoire::HistoireFinie);
    d.advance(2000);
    EXPECT_EQ(f().ImgLoup.Left(), 840);
    EXPECT_FALSE(f().FmeBulle.Visible());
}

// The countdown staying in this room: 25 … 0, and the death two seconds after 0;
// the house is put back and the bonnet cannot be taken before the next hunt.
TEST_F(Form6Test, CountdownRunsOutInBedroomOne) {
    outside();
    enterHouse(d);
    passInterrogation(d);
    const int before = boxCount();
    const std::int64_t t0 = now();
    d.advance(25000);
    EXPECT_EQ(f().EtiDécompte.Caption(), QStringLiteral("0"));
    EXPECT_EQ(boxCount(), before);
    d.host().answer(MsgResult::Ok);
    d.advance(1000);
    EXPECT_EQ(boxCount(), before);
    d.advance(1000);
    ASSERT_EQ(boxCount(), before + 1);
    EXPECT_LE(now() - t0, 27000);
    EXPECT_EQ(lastBox().text,
        QStringLiteral("Vous n'avez pas tout trouvé les vêtements.  Le chaperon rouge vous a tué."));
    EXPECT_EQ(lastBox().title, QStringLiteral("Vous êtes mort..."));
    EXPECT_EQ(game().Module1.Vie, 9);
    EXPECT_TRUE(dehors().Visible());
    EXPECT_FALSE(dehors().MinFleche.Enabled());
    EXPECT_TRUE(f().ImgMeregrand.Visible());
    EXPECT_TRUE(f().ImgBonnet.Visible());
    EXPECT_FALSE(f().EtiBonnet.Enabled());
    EXPECT_FALSE(f().EtiDécompte.Visible());
    EXPECT_FALSE(f().MinDécompte.Enabled());
    EXPECT_EQ(game().Module1.Etape, histoire::Chasse);
    EXPECT_EQ(f().EtatDecompte, chasse::Compte);

    // Back in, the whole story again: grandmother questions him first.
    enterHouse(d);
    d.advance(3400 + 2000 + 10);
    EXPECT_EQ(f().EtiTexte.Caption(), QStringLiteral("Qui es-tu?"));
    EXPECT_FALSE(f().EtiBonnet.Enabled());
}

// A countdown that runs out in bedroom two as the wolf steps back into bedroom
// one leaves bedroom two's phase at "run out"; the next hunt still gives him the
// full 25 seconds in both rooms.
TEST_F(Form6Test, EveryNewHuntGivesTheFullTimeInBothRooms) {
    outside();
    enterHouse(d);
    passInterrogation(d);
    walkTo(d, f().ImgLoup, 3540);
    d.click(f().EtiPorte);
    ASSERT_TRUE(g().Visible());
    d.advance(25000); // bedroom two reads 0
    EXPECT_EQ(g().EtiDécompte.Caption(), QStringLiteral("0"));
    d.advance(1000); // its phase: run out
    EXPECT_EQ(g().EtatDecompte, chasse::Ecoule);
    d.key(Key::Left); // back to bedroom one before the fatal tick
    ASSERT_TRUE(f().Visible());
    const int before = boxCount();
    d.host().answer(MsgResult::Ok);
    d.advance(2000); // bedroom one's own count finds 0, then kills him
    ASSERT_EQ(boxCount(), before + 1);
    EXPECT_TRUE(dehors().Visible());

    enterHouse(d);
    passInterrogation(d);
    walkTo(d, f().ImgLoup, 3540);
    d.click(f().EtiPorte);
    d.advance(5000);
    EXPECT_EQ(boxCount(), before + 2); // only the door's question
    EXPECT_TRUE(g().Visible());
    EXPECT_EQ(g().EtiDécompte.Caption(), QStringLiteral("20"));
}
