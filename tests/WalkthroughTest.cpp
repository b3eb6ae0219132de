// The game played as a player would, from the introduction as far as the story
// is told: the forest entrance, the sign puzzle, the hat in the forest, the way
// out to grandmother's house, grandmother's story and the chain-saw, the logs,
// the hare's meadow and the race against the hare, the three pigs' houses and
// the explosion, the third pig, the race against the tortoise, and home through
// the front door with the code painted in grandmother's wardrobe.
//
// The box texts and captions it checks are taken through the translation, so
// that the same play by keys runs in each language the game speaks.
//
// The play is recorded as the screenshot tool's script and compared with the
// one kept beside this file (playthrough.script), which the tool replays as a
// test of its own: a change of the game's behaviour shows as a changed line.
// VORAXIADE_WRITE_PLAYTHROUGH=1 writes the new script instead.
#include "GameFixture.h"
#include "GrandmotherPlay.h"
#include "TortoisePlay.h"

#include "core/Language.h"
#include "objectbox/Boite.h"
#include "objectbox/ObjectSlot.h"
#include "scenes/forest/Form2.h"
#include "scenes/forest/Form3.h"
#include "scenes/forest/Form4.h"
#include "scenes/grandmother/Form5.h"
#include "scenes/hare_tortoise/Form13.h"
#include "scenes/hare_tortoise/Form8.h"
#include "scenes/hare_tortoise/Form9.h"
#include "scenes/opening/Form1.h"
#include "scenes/opening/Form14.h"
#include "scenes/opening/Intro.h"
#include "scenes/pigs/Form10.h"
#include "scenes/pigs/Form11.h"
#include "scenes/pigs/Form12.h"
#include "scenes/WindowList.h"
#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <cstdlib>
#include <functional>

using namespace vx;

namespace {

// The script as the tool reads it: repeated presses of one key and successive
// waits are folded into one line each.
class Journal {
public:
    void add(const QString& line) {
        static const QRegularExpression key(QStringLiteral("^--key (\\d+)(?:x(\\d+))?$"));
        if (!lines_.isEmpty()) {
            QString& last = lines_.last();
            const auto a = key.match(last);
            const auto b = key.match(line);
            if (a.hasMatch() && b.hasMatch() && a.captured(1) == b.captured(1)) {
                const int n = (a.captured(2).isEmpty() ? 1 : a.captured(2).toInt()) +
                              (b.captured(2).isEmpty() ? 1 : b.captured(2).toInt());
                last = QStringLiteral("--key %1x%2").arg(a.captured(1)).arg(n);
                return;
            }
            if (last.startsWith(QLatin1String("--advance ")) &&
                line.startsWith(QLatin1String("--advance "))) {
                last = QStringLiteral("--advance %1").arg(last.mid(10).toInt() + line.mid(10).toInt());
                return;
            }
        }
        lines_ << line;
    }
    QString text() const { return lines_.join(QLatin1Char('\n')) + QLatin1Char('\n'); }

private:
    QStringList lines_;
};

const QString kScriptHeader =
    QStringLiteral("# Voraxiade played from the introduction to the closing message, as a player\n"
                   "# would: the keys, clicks, drags, answers and waits of the walkthrough test,\n"
                   "# which writes this file. Replayed by the screenshot tool:\n"
                   "#   voraxiade-shot --boxes --expect-ending closing --script playthrough.script\n");

} // namespace

class Walkthrough : public GameTest {
protected:
    // The whole play; by keys, every click, drag and move goes through the
    // keyboard's focus with reading aloud on, and each choice must have been
    // said as the focus came onto it.
    void playToTheClosingMessage(bool byKeys);
    int choicesByKeys = 0;
};

TEST_F(Walkthrough, FromTheIntroductionToTheClosingMessage) {
    playToTheClosingMessage(false);
}

namespace {

// The language of a play, taken before its game is made; French again after.
struct PlayedInTheLanguage {
    PlayedInTheLanguage()
        : taken(useLanguage(QLatin1String(::testing::WithParamInterface<const char*>::GetParam()))) {}
    ~PlayedInTheLanguage() { useLanguage(QStringLiteral("fr")); }
    PlayedInTheLanguage(const PlayedInTheLanguage&) = delete;
    PlayedInTheLanguage& operator=(const PlayedInTheLanguage&) = delete;
    bool taken;
};

// Constructed in this order: the language first, then the game.
class WalkthroughByKeys : public PlayedInTheLanguage,
                          public Walkthrough,
                          public ::testing::WithParamInterface<const char*> {};

} // namespace

// The same play without the mouse: the keyboard's focus and Return for every
// click, reading aloud on, each choice heard before it is made, in each language.
TEST_P(WalkthroughByKeys, TheSamePlayWithTheKeysAloneHeardBeforeEachChoice) {
    ASSERT_TRUE(taken);
    ASSERT_EQ(currentLanguage(), QString::fromLatin1(GetParam()));
    playToTheClosingMessage(true);
    EXPECT_GT(choicesByKeys, 60);
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, WalkthroughByKeys, ::testing::Values("fr", "en"),
    [](const ::testing::TestParamInfo<const char*>& language) { return std::string(language.param); });

void Walkthrough::playToTheClosingMessage(bool byKeys) {
    Journal journal;
    if (!byKeys) d.record([&](const QString& line) { journal.add(line); });
    if (byKeys)
        d.playByKeys([this](const Control& chosen, const QString& said) {
            ++choicesByKeys;
            const QString name = chosen.form().spokenName(chosen.form().focused());
            EXPECT_FALSE(name.isEmpty()) << chosen.form().name().toStdString() << "." << chosen.name().toStdString();
            EXPECT_TRUE(said.contains(name)) << chosen.form().name().toStdString() << "." << chosen.name().toStdString()
                                             << " chosen, heard \"" << said.toStdString() << "\"";
        });
    // The introduction plays to its end and hands over to the wolf's house.
    d.note(QStringLiteral("The introduction, to its end."));
    d.start();
    if (byKeys) d.key(Key::V);
    d.advance(25000);
    Form1& house = game().window<Form1>();
    ASSERT_TRUE(house.Visible());
    EXPECT_FALSE(game().window<Intro>().Visible());
    EXPECT_EQ(house.EtiVie.Caption(), QStringLiteral("10"));

    // Out of the house by the right edge, along the road to the sign.
    d.note(QStringLiteral("The wolf's house: out by the right edge."));
    d.key(Key::Right, 53);
    d.note(QStringLiteral("The forest entrance: along the road to the sign."));
    Form2& entree = game().window<Form2>();
    ASSERT_TRUE(entree.Visible());
    d.key(Key::Right, 90); // up against the tree
    EXPECT_EQ(entree.ImgLoup.Left(), 6620);
    d.moveTo(entree.EtiPencarte);
    EXPECT_EQ(entree.EtiPencarte.cursor().picture, entree.ImgMain2.picture());
    d.click(entree.EtiPencarte);

    // The sign puzzle: every tile dragged into its own cell.
    d.note(QStringLiteral("The sign puzzle: every tile into its own cell."));
    Form3& pencarte = game().window<Form3>();
    ASSERT_TRUE(pencarte.Visible());
    for (int k = 0; k < 9; ++k) {
        d.moveTo(pencarte.ImgTuile(k));
        d.drag(pencarte.ImgTuile(k), pencarte.ImgBonne(k));
    }
    d.click(pencarte.EtiBouton);
    EXPECT_EQ(pencarte.EtiTexte.Caption(), QCoreApplication::translate("Form3", "CORRECT"));
    EXPECT_EQ(d.host().beeps(), 1);
    d.click(pencarte.CmdQuitter);
    ASSERT_TRUE(entree.Visible());
    EXPECT_TRUE(entree.ImgPencarte.Visible());
    EXPECT_TRUE(entree.ImgMap.Visible());

    // Back to the path; the arrow pulses; into the forest.
    d.note(QStringLiteral("The forest entrance: back to the path, in by the arrow."));
    d.key(Key::Left, 30); // 3620
    d.advance(100);
    ASSERT_TRUE(entree.ImgFleche.Visible());
    d.host().answer(MsgResult::Yes);
    d.click(entree.ImgFleche);
    Form4& foret = game().window<Form4>();
    ASSERT_TRUE(foret.Visible());

    // A left exit leads to the clearing with the hat; it is taken in the middle.
    d.note(QStringLiteral("The forest: the hat in the clearing to the left, then the map's route."));
    // Walks out by one edge as a player would: first along the road to the
    // crossroads, then straight on until the forest changes.
    auto walk = [&](int key) {
        const bool vertical = key == Key::Up || key == Key::Down;
        for (int i = 0; i < 200; ++i) {
            const int pos = vertical ? foret.ImgLoup.Left() : foret.ImgLoup.Top();
            const int mid = vertical ? 4800 : 3800;
            if (std::abs(pos - mid) < 100) break;
            d.key(vertical ? (pos < mid ? Key::Right : Key::Left) : (pos < mid ? Key::Down : Key::Up));
        }
        const Form* before = game().activeForm();
        for (int i = 0; i < 200 && game().activeForm() == before; ++i) {
            const Form4::Route c = foret.Chemin;
            d.key(key);
            if (foret.Chemin != c) break;
        }
    };
    d.key(Key::Up, 40); // to the middle of the crossroads (Top 3800)
    walk(Key::Left);
    EXPECT_EQ(foret.Chemin, Form4::Clairiere);
    while (foret.ImgLoup.Left() > 4800)
        d.key(Key::Left);
    d.advance(20);
    EXPECT_TRUE(foret.ImgChapeau.Visible());
    EXPECT_TRUE(foret.EtiChapeau.Enabled());
    d.click(foret.EtiChapeau);
    EXPECT_EQ(game().Module1.ObjChapeau, 1);
    EXPECT_FALSE(foret.ImgChapeau.Visible());

    // The hat is now in the box, and can be put in hand.
    d.click(foret.EtiObjets);
    ASSERT_TRUE(game().window<Boite>().ImgChapeau.Visible());
    d.click(game().window<Boite>().ImgChapeau);
    d.clickAt(foret, 5000, 5000);
    d.click(foret.ImgObjet);
    EXPECT_TRUE(objectslot::enService(house, Objet::Chapeau));

    // Out of the clearing by the right edge: the count starts again from 0.
    walk(Key::Right);
    EXPECT_EQ(foret.Chemin, Form4::Depart);
    // The route of the map: right, up, up, left, down, left, up, up.
    for (int key : {Key::Right, Key::Up, Key::Up, Key::Left, Key::Down, Key::Left, Key::Up, Key::Up})
        walk(key);
    Form5& mereGrand = game().window<Form5>();
    EXPECT_TRUE(mereGrand.Visible());
    EXPECT_FALSE(foret.Visible());
    EXPECT_EQ(mereGrand.ImgLoup.Left(), -1080);
    EXPECT_TRUE(mereGrand.MinFleche.Enabled());
    EXPECT_TRUE(mereGrand.ImgMap.Visible());
    EXPECT_EQ(game().Module1.Vie, 10);

    // Grandmother's house: in by the door, her questions, the clothes hunt across
    // the two bedrooms, the rhyme.
    d.note(QStringLiteral("Grandmother's house: in by the door."));
    grandmother::enterHouse(d);
    d.note(QStringLiteral("Bedroom one: grandmother's questions."));
    grandmother::passInterrogation(d);
    d.note(
        QStringLiteral("The clothes hunt: the bonnet, then bedroom two for the sweater and the trousers."));
    grandmother::huntClothes(d);
    d.note(QStringLiteral("In bed: Little Red Riding Hood's rhyme."));
    grandmother::answerRhyme(d);
    Form6& chambre = game().window<Form6>();
    EXPECT_EQ(game().Module1.Vie, 10);

    // Her chain-saw from the floor, then out by the side door.
    d.note(QStringLiteral("Bedroom one: her chain-saw, then out by the side door."));
    grandmother::walkTo(d, chambre.ImgLoup, 7900);
    d.moveTo(chambre.EtiChain);
    d.click(chambre.EtiChain);
    EXPECT_EQ(game().Module1.ObjChain, 1);
    grandmother::walkTo(d, chambre.ImgLoup, 900);
    ASSERT_TRUE(chambre.EtiPorte2.Enabled());
    d.click(chambre.EtiPorte2);
    ASSERT_TRUE(mereGrand.Visible());
    EXPECT_EQ(game().Module1.DejaVisite, 1);

    // The chain-saw in hand and in use; the logs cut; east to the meadow.
    d.note(QStringLiteral("Grandmother's house: the chain-saw in use, the logs cut, east to the meadow."));
    d.click(mereGrand.EtiObjets);
    d.click(game().window<Boite>().ImgChain);
    d.clickAt(mereGrand, 5000, 1000);
    d.click(mereGrand.ImgObjet);
    EXPECT_TRUE(objectslot::enService(mereGrand, Objet::Chain));
    grandmother::walkTo(d, mereGrand.ImgLoup, 7720);
    ASSERT_TRUE(mereGrand.EtiBois.Enabled());
    d.host().answer(MsgResult::Ok);
    d.click(mereGrand.EtiBois);
    EXPECT_EQ(lastBox().title, QCoreApplication::translate("Form5", "FÉLICITATION!"));
    grandmother::walkTo(d, mereGrand.ImgLoup, 10320);
    d.key(Key::Right);
    Form8& pre = game().window<Form8>();
    EXPECT_TRUE(pre.Visible());
    EXPECT_FALSE(mereGrand.Visible());

    // The meadow: up to the hare, who asks the time; the right time sends him off.
    d.note(QStringLiteral("The meadow: the hare asks the time, and runs."));
    d.setTimeOfDay(QTime(21, 45, 10));
    d.key(Key::Right, 38);
    d.host().answerInput(QStringLiteral("21"));
    d.host().answerInput(QStringLiteral("45"));
    d.click(pre.ImgLapin);
    Form9& course = game().window<Form9>();
    for (int guard = 0; guard < 200 && game().activeForm() != &course; ++guard)
        d.advance(100);
    ASSERT_EQ(game().activeForm(), &course);

    // The race: fifteen hits on the darting hare before the time runs out.
    d.note(QStringLiteral("The race against the hare: fifteen hits."));
    d.click(course.EtiIci);
    EXPECT_TRUE(mereGrand.ImgArbre.Visible()); // the way back to the meadow is closed
    d.advance(3000);
    for (int i = 0; i < 15; ++i)
        d.click(course.ImgLapin);
    for (int guard = 0; guard < 200 && game().activeForm() != &game().window<Form10>(); ++guard)
        d.advance(100);
    ASSERT_EQ(game().activeForm(), &game().window<Form10>());
    EXPECT_EQ(game().Module1.Vie, 10);

    // Waits in steps of a millisecond, as a player watches the screen.
    auto until = [&](const std::function<bool()>& done, int maxMs) {
        for (int ms = 0; ms < maxMs && !done(); ++ms)
            d.advance(1);
        return done();
    };

    // The straw house: the pigs run in, the door, the breath bar blown full
    // each time until the house falls; the dynamite from the rubble; east.
    d.note(QStringLiteral("The straw house: full breaths until it falls, then the dynamite."));
    Form10& paille = game().window<Form10>();
    d.advance(10700);
    ASSERT_TRUE(paille.EtiPorte.Enabled());
    d.click(paille.EtiPorte);
    ASSERT_TRUE(until([&] { return paille.EtiReglements.Visible(); }, 5000));
    d.click(paille.EtiIci);
    while (paille.Phase == Form10::Souffle) {
        ASSERT_TRUE(
            until([&] { return paille.EtiBleu.Width() == 4415 && paille.CmdSouffler.Enabled(); }, 6000));
        d.click(paille.CmdSouffler);
        d.advance(1);
    }
    d.host().answer(MsgResult::Ok);
    d.advance(20);
    ASSERT_EQ(paille.Phase, Form10::MaisonTombee);
    d.key(Key::Left, 36);
    d.click(paille.EtiDynamite);
    EXPECT_EQ(game().Module1.ObjDynamite, 1);
    d.click(paille.ImgCochon1); // the first pig eaten
    d.key(Key::Right, 74);
    Form11& bois = game().window<Form11>();
    ASSERT_EQ(game().activeForm(), &bois);

    // The wood house: forty arrows as the boxes ask them; the lighter; east.
    d.note(QStringLiteral("The wood house: the arrows as the boxes ask, then the lighter."));
    d.advance(10600);
    d.click(bois.EtiPorte);
    ASSERT_TRUE(until([&] { return bois.EtiReglements.Visible(); }, 5000));
    d.click(bois.EtiIci);
    d.host().answer(MsgResult::Ok);
    auto asked = [&] {
        if (bois.EtiGauche.BackColor() == kSlotInUse) return Key::Left;
        if (bois.EtiBas.BackColor() == kSlotInUse) return Key::Down;
        return Key::Right;
    };
    for (int i = 0; i < 40; ++i)
        d.key(asked());
    ASSERT_EQ(bois.Phase, Form11::MaisonTombee);
    d.key(Key::Left, 18);
    d.click(bois.EtiAllumeur);
    EXPECT_EQ(game().Module1.ObjAllumeur, 1);
    d.click(bois.ImgCochon2); // the second pig eaten
    d.key(Key::Right, 56);
    Form12& briques = game().window<Form12>();
    ASSERT_EQ(game().activeForm(), &briques);

    // The brick house: the dynamite laid at the door, lit, and the explosion.
    d.note(QStringLiteral("The brick house: the dynamite laid and lit; the explosion."));
    d.advance(9000);
    auto inHand = [&](Image& boxImage) {
        d.click(briques.EtiObjets);
        d.click(boxImage);
        d.click(briques.ImgObjet);
        ASSERT_EQ(briques.EtiBoite.BackColor(), kSlotInUse);
    };
    inHand(game().window<Boite>().ImgDynamite);
    d.host().answer(MsgResult::Ok);
    d.click(briques.EtiPorte);
    ASSERT_TRUE(briques.ImgDynamite.Visible());
    inHand(game().window<Boite>().ImgAllumeur);
    d.host().answer(MsgResult::Ok);
    d.click(briques.ImgDynamite);
    Form2& entreeApres = game().window<Form2>();
    ASSERT_TRUE(until([&] { return game().activeForm() == &entreeApres; }, 10000));
    EXPECT_FALSE(entreeApres.ImgArbre.Visible());

    // Back into the brick house's rubble for the third pig, then home.
    d.note(QStringLiteral("The third pig in the rubble, then home along the open road."));
    d.key(Key::Right);
    ASSERT_EQ(game().activeForm(), &briques);
    d.click(briques.ImgCochon3);
    d.key(Key::Right);
    ASSERT_EQ(game().activeForm(), &entreeApres);
    for (int i = 0; i < 200 && entreeApres.Visible(); ++i)
        d.key(Key::Left);
    ASSERT_EQ(game().activeForm(), &house);

    // The wolf's house: the rabbit hat on, and the tortoise takes him for the hare.
    d.note(QStringLiteral("The wolf's house: the hat on, the tortoise's challenge."));
    d.click(house.EtiObjets);
    d.click(game().window<Boite>().ImgChapeau);
    d.click(house.ImgObjet);
    while (house.ImgLoup.Left() >= 3960)
        d.key(Key::Left);
    d.host().answer(MsgResult::Ok);
    d.click(house.ImgLoup);
    EXPECT_EQ(game().Module1.ChapeauMis, 1);
    d.click(house.EtiTortue);
    Form13& tortue = game().window<Form13>();
    ASSERT_TRUE(until([&] { return game().activeForm() == &tortue; }, 20000));

    // The race: fourteen strides, each taken and released in the yellow.
    d.note(QStringLiteral("The race against the tortoise: fourteen strides in the yellow."));
    d.click(tortue.EtiIci);
    d.host().answer(MsgResult::Ok);
    for (int k = 0; k < 14; ++k)
        strideOn(d, 15, 11);
    EXPECT_EQ(lastBox().text,
        QCoreApplication::translate("Form13",
            "Vous avez réussi à gagner la course contre la tortue.  Vous pouvez maintenant "
            "la manger. Je crois que maintenant, vous n'avez plus besoin de vos oreilles "
            "de lapin..."));
    d.advance(7 * 250);
    d.click(tortue.ImgTortue);
    EXPECT_FALSE(tortue.ImgTortue.Visible());
    for (int i = 0; i < 40 && tortue.Visible(); ++i)
        d.key(Key::Right);
    ASSERT_EQ(game().activeForm(), &house);

    // Home: the door, a wrong code first, then the code of grandmother's wardrobe.
    d.note(QStringLiteral("Home: the front door; a wrong code, then the wardrobe's code."));
    while (house.ImgLoup.Left() <= 5000)
        d.key(Key::Right);
    d.click(house.EtiPorte);
    Form14& porte = game().window<Form14>();
    ASSERT_TRUE(porte.Visible());
    d.host().answer(MsgResult::Ok);
    d.click(porte.EtiPoignée);
    EXPECT_EQ(lastBox().text, QCoreApplication::translate("Form14", "Ce n'est pas le bon mot de passe."));
    EXPECT_FALSE(game().ended());
    const int code[] = {CodePorte::premier, CodePorte::deuxieme, CodePorte::troisieme};
    VScrollBar* roues[] = {&porte.Dfv1, &porte.Dfv2, &porte.Dfv3};
    for (int r = 0; r < 3; ++r) {
        VScrollBar& roue = *roues[r];
        const int x = roue.absLeft() + roue.Width() / 2;
        const int y = roue.absTop() + roue.Height() - roue.arrowSize() / 2; // its lower arrow
        for (int k = 0; k < code[r]; ++k)
            d.clickAt(porte, x, y);
        EXPECT_EQ(roue.Value(), code[r]);
    }
    d.host().answer(MsgResult::Ok);
    d.click(porte.EtiPoignée);
    EXPECT_EQ(lastBox().title, QCoreApplication::translate("Form14", "JEU TERMINÉ"));
    EXPECT_EQ(lastBox().text, QCoreApplication::translate("Form14", kMessageDeFinTexte));
    EXPECT_TRUE(game().ended());
    EXPECT_TRUE(d.host().ended());
    EXPECT_EQ(game().Module1.Vie, 10);
    if (byKeys) return;
    // Reading aloud is off unless the player asks: the whole game says nothing.
    EXPECT_TRUE(d.host().utterances().empty());

    // The script kept beside this file is this play.
    const QString path = QStringLiteral(VORAXIADE_SOURCE_DIR "/tests/playthrough.script");
    const QString script = kScriptHeader + journal.text();
    if (qEnvironmentVariableIsSet("VORAXIADE_WRITE_PLAYTHROUGH")) {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(script.toUtf8());
    }
    QFile in(path);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly))
        << "no playthrough.script: run with VORAXIADE_WRITE_PLAYTHROUGH=1";
    EXPECT_EQ(QString::fromUtf8(in.readAll()).toStdString(), script.toStdString())
        << "the play changed: run with VORAXIADE_WRITE_PLAYTHROUGH=1 and look at the difference";
}

// Every life lost where it costs least — the wrong first answer to grandmother —
// and the game ends on "JEU TERMINÉ" as the wolf is thrown out the tenth time.
TEST_F(Walkthrough, LosingEveryLifeEndsTheGame) {
    d.startAtHouse();
    game().window<Form1>().hide();
    Form5& mereGrand = game().window<Form5>();
    mereGrand.ImgLoup.setLeft(-1080);
    mereGrand.MinFleche.start();
    mereGrand.show(); // as the forest hands him over
    Form6& chambre = game().window<Form6>();
    for (int vie = 10; vie >= 1; --vie) {
        SCOPED_TRACE(vie);
        grandmother::enterHouse(d);
        d.advance(3400 + 2000 + 10);
        ASSERT_EQ(chambre.EtiTexte.Caption(), QStringLiteral("Qui es-tu?"));
        d.host().answer(MsgResult::Ok);               // thrown out
        if (vie == 1) d.host().answer(MsgResult::Ok); // the end of the game
        d.click(chambre.Opt1);
        EXPECT_EQ(game().Module1.Vie, vie - 1);
        if (vie > 1) {
            ASSERT_TRUE(mereGrand.Visible());
            EXPECT_EQ(mereGrand.EtiVie.Caption(), QString::number(vie - 1));
        }
    }
    EXPECT_EQ(lastBox().title, QStringLiteral("JEU TERMINÉ"));
    EXPECT_EQ(lastBox().text,
        QStringLiteral("Vous n'avez malheureusment plus de vie...  Vous devez recommencer le jeu."));
    EXPECT_TRUE(game().ended());
    EXPECT_TRUE(d.host().ended());
}
