// Reading aloud (V): what the game says and when, heard by the headless front
// end's speech service, which writes down each text with the virtual time.
#include "GameFixture.h"
#include "GrandmotherPlay.h"
#include "TortoisePlay.h"

#include "objectbox/Boite.h"
#include "scenes/forest/Form2.h"
#include "scenes/forest/Form3.h"
#include "scenes/forest/Form4.h"
#include "scenes/grandmother/Form6.h"
#include "scenes/hare_tortoise/Form13.h"
#include "scenes/opening/Form1.h"
#include "scenes/opening/Intro.h"
#include "scenes/WindowList.h"

#include <QRegularExpression>
#include <algorithm>
#include <ostream>

// Texts printed as text.
void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace vx {

// Printed as the test's table writes it.
void PrintTo(const Utterance& u, std::ostream* os) {
    *os << "{" << u.atMs << ", \"" << u.text.toStdString() << "\"}";
}

} // namespace vx

using namespace vx;

namespace {

const QString kOn = QStringLiteral("Lecture à voix haute activée.");
const QString kOff = QStringLiteral("Lecture à voix haute désactivée.");
const QString kNoticeTitle = QStringLiteral("Lecture à voix haute");

Utterance at(std::int64_t ms, const char* text) {
    return {ms, QString::fromUtf8(text)};
}

class ReadAloud : public GameTest {
protected:
    const std::vector<Utterance>& said() { return d.host().utterances(); }
    // What was said from the n-th text on.
    std::vector<Utterance> saidSince(std::size_t n) {
        return {said().begin() + std::ptrdiff_t(std::min(n, said().size())), said().end()};
    }
    // Grandmother's house from outside, as the forest hands the wolf over.
    void atGrandmothers() { grandmother::arriveOutside(d); }
};

} // namespace

// The introduction read line by line as each comes up, then the house: its
// name, the tortoise's bubble as it opens, the door's warning box (title, text,
// button) as it opens.
TEST_F(ReadAloud, TheIntroductionAndTheHouseInOrder) {
    d.start();
    d.key(Key::V);
    d.advance(25000);
    ASSERT_TRUE(game().window<Form1>().Visible());
    d.key(Key::Left, 16);
    d.click(game().window<Form1>().EtiTortue);
    d.advance(1500);
    d.key(Key::Right, 16);
    d.host().answer(MsgResult::Ok);
    d.click(game().window<Form1>().EtiPorte);
    const std::vector<Utterance> expected = {
        at(0, "Lecture à voix haute activée."),
        at(4000, "Vous êtes un loup..."),
        at(8000, "Vous avez faim..."),
        at(12000, "Vous êtes prêt à n'importe quoi..."),
        at(16000, "Alors, préparez vous à jouer à..."),
        at(20000, "VORAXIADE"),
        at(24000, "Maison du Krogmar"),
        at(26200, "Laisse-moi tranquille! J'attend quelqu'un..."),
        at(26500, "AVERTISSEMENT. Vous n'avez pas tout manger les personnages dans votre village. Vous ne "
                  "pouvez pas entrer chez vous. OK"),
    };
    EXPECT_EQ(said(), expected);
}

// The introduction skipped: the forest entrance, the sign puzzle and its
// verdict, the Yes/No box at the forest's path with both its buttons, and the
// forest.
TEST_F(ReadAloud, TheForestEntranceTheSignAndThePath) {
    d.startAtHouse();
    d.key(Key::V);
    Form2& entree = game().window<Form2>();
    d.key(Key::Right, 53);
    ASSERT_TRUE(entree.Visible());
    d.key(Key::Right, 90);
    d.click(entree.EtiPencarte);
    Form3& pancarte = game().window<Form3>();
    ASSERT_TRUE(pancarte.Visible());
    d.click(pancarte.EtiBouton); // the tiles all wrong
    d.moveTo(pancarte.ImgTuile(0));
    d.click(pancarte.EtiBouton); // again: the verdict said again
    d.click(pancarte.CmdQuitter);
    d.key(Key::Left, 30);
    d.advance(100);
    d.host().answer(MsgResult::Yes);
    d.click(entree.ImgFleche);
    ASSERT_TRUE(game().window<Form4>().Visible());
    std::vector<QString> texts;
    for (const Utterance& u : said())
        texts.push_back(u.text);
    const std::vector<QString> expected = {
        kOn,
        QStringLiteral("L'entrée de la forêt"),
        QStringLiteral("La pencarte"),
        QStringLiteral("INCORRECT"),
        QStringLiteral("INCORRECT"),
        QStringLiteral("L'entrée de la forêt"),
        QStringLiteral("AVERTISSEMENT. Voulez-vous vraiment aller dans la forêt? Oui. Non"),
        QStringLiteral("La forêt. Au bord du bas : le chemin monte"),
    };
    EXPECT_EQ(texts, expected);
}

// In bedroom one, grandmother's questions are read as she asks them; an option
// is read as the pointer comes onto it, once until it leaves, and as it comes
// under a pointer at rest (the next question's, where the last was clicked);
// the countdown of the clothes hunt, changing every second, is read only at its
// steps.
TEST_F(ReadAloud, GrandmothersQuestionsAndTheOptionUnderThePointer) {
    atGrandmothers();
    d.key(Key::V);
    grandmother::enterHouse(d);
    Form6& chambre = game().window<Form6>();
    d.advance(3400 + 2000 + 10);
    ASSERT_EQ(chambre.EtiTexte.Caption(), QStringLiteral("Qui es-tu?"));
    const std::size_t before = said().size();
    d.moveTo(chambre.Opt1);
    // Still on it, at its centre and elsewhere on it: not again.
    d.moveTo(chambre.Opt1);
    d.moveAt(chambre, chambre.Opt1.Left() + 30, chambre.Opt1.Top() + 30);
    d.moveTo(chambre.Opt2);
    d.moveAt(chambre, 300, 6000); // off the options
    d.moveTo(chambre.Opt2);       // back: read again
    std::vector<QString> texts;
    for (const Utterance& u : saidSince(before))
        texts.push_back(u.text);
    const std::vector<QString> expected = {
        chambre.Opt1.Caption(), chambre.Opt2.Caption(), chambre.Opt2.Caption()};
    EXPECT_EQ(texts, expected);
    // The questions, each as it is asked (and each answer as the pointer comes
    // to it to click), through the hunt's first seconds.
    grandmother::passInterrogation(d);
    d.advance(5000);
    ASSERT_GT(chambre.EtiDécompte.Caption().toInt(), 0); // the countdown runs
    std::vector<QString> all;
    for (const Utterance& u : said())
        all.push_back(u.text);
    const std::vector<QString> story = {
        kOn,
        QStringLiteral("AVERTISSEMENT. Voulez-vous entrer dans la maison de mère-grand? Oui. Non"),
        QStringLiteral("Chambre #1 de mère-grand"),
        QStringLiteral("Qui es-tu?"),
        QStringLiteral("La mort"),
        QStringLiteral("Le chaperon rouge"),
        QStringLiteral("Le chaperon rouge"),
        QStringLiteral("Qu'elle est ton nom déjà? Pralinette"),
        QStringLiteral("Zélinda"),
        QStringLiteral("Pourquoi es-tu ici? Pour jouer avec vous"),
        QStringLiteral("Pour vous manger!"),
        QStringLiteral("Pourquoi? Parce que j'ai faim"),
        QStringLiteral("A cause que je n'ai pas manger depuis 2 mois..."),
        QStringLiteral("Oh! Que tu fais pitié... tu peux me manger..."),
        QStringLiteral(
            "Oh mon dieu! J'entend le chaperon rouge arriver, il me faut trouver un bonnet, un chandail "
            "et un pantalon, pour ressembler à sa mère-grand."),
        QStringLiteral("20 secondes"),
    };
    EXPECT_EQ(all, story);
}

// The last life lost with reading on: "JEU TERMINÉ" is read as it opens, and
// once it is answered the voice ends with the game.
TEST_F(ReadAloud, TheVoiceEndsWithTheGame) {
    atGrandmothers();
    d.key(Key::V);
    game().setVie(1);
    grandmother::enterHouse(d);
    d.advance(3400 + 2000 + 10);
    d.host().answer(MsgResult::Ok); // thrown out
    d.host().answer(MsgResult::Ok); // the end of the game
    const int stops = d.host().speechStops();
    d.click(game().window<Form6>().Opt1);
    ASSERT_TRUE(game().ended());
    ASSERT_FALSE(said().empty());
    // Thrown out first: the house outside shows as the box opens.
    EXPECT_EQ(said().back().text, QStringLiteral("La maison de mère-grand. JEU TERMINÉ. ") +
                                      kPlusDeVie.simplified() + QStringLiteral(" OK"));
    EXPECT_GT(d.host().speechStops(), stops);
}

// Lines that come up together are one text, read top to bottom whatever their
// order in the window's table: the rules of the race against the tortoise come
// as their title, the rules, then how to begin.
TEST_F(ReadAloud, LinesThatComeTogetherAreReadTopToBottom) {
    disguisedBeforeTheTortoise(d);
    Form1& maison = game().window<Form1>();
    d.key(Key::V);
    d.click(maison.EtiTortue);
    d.advance(1200 + 50 + 3 * 3000);
    Form13& course = game().window<Form13>();
    ASSERT_TRUE(course.Visible());
    ASSERT_FALSE(said().empty());
    EXPECT_EQ(said().back().text, QStringLiteral("Course contre la tortue. RÈGLEMENTS. ") +
                                      course.EtiTexte2.Caption().simplified() +
                                      QStringLiteral(" Pour débuter, cliquer ICI !"));
    d.click(course.EtiIci); // the rules go: nothing to read
    EXPECT_EQ(said().back().text.left(23), QStringLiteral("Course contre la tortue"));
}

// V off (the default) reads nothing: not the boxes, not the bubbles, not the
// options; V twice says it is on, with the bubble that shows, then off, and
// nothing after.
TEST_F(ReadAloud, NothingIsSaidWhileReadingIsOff) {
    d.start();
    d.advance(25000);
    Form1& maison = game().window<Form1>();
    d.key(Key::Left, 16);
    d.click(maison.EtiTortue);
    d.advance(1500);
    EXPECT_TRUE(said().empty());
    d.key(Key::V);
    d.key(Key::V);
    d.key(Key::Right, 16);
    d.host().answer(MsgResult::Ok);
    d.click(maison.EtiPorte);
    d.click(maison.EtiTortue);
    d.advance(1500);
    const std::vector<Utterance> expected = {
        {26500, kOn + QStringLiteral(" Laisse-moi tranquille! J'attend quelqu'un...")}, {26500, kOff}};
    EXPECT_EQ(said(), expected);
    EXPECT_FALSE(game().readingAloud());
}

// Without a speech service the first V tells the player, with one box, whether
// the service is missing altogether, says so at once, or only once asked to
// speak; later V presses show no box, and the game goes on.
TEST_F(ReadAloud, WithoutAServiceVTellsThePlayerOnce) {
    struct Case {
        const char* name;
        bool service;     // a service at all
        bool knownAtOnce; // it knows it cannot speak before it is asked to
    };
    for (const Case& c : {Case{"no service", false, true}, Case{"known at once", true, true},
             Case{"answered later", true, false}}) {
        SCOPED_TRACE(c.name);
        Driver fresh;
        fresh.host().onUnexpectedBox = [](const BoxRecord& b) {
            ADD_FAILURE() << "unexpected box: " << b.title.toStdString();
        };
        if (!c.service)
            fresh.game().setSpeech(nullptr);
        else
            fresh.host().setSpeechService(false, c.knownAtOnce);
        fresh.startAtHouse();
        fresh.host().answer(MsgResult::Ok);
        fresh.key(Key::V);
        ASSERT_EQ(fresh.host().boxes().size(), 1u);
        EXPECT_EQ(fresh.host().boxes()[0].title, kNoticeTitle);
        EXPECT_EQ(fresh.host().boxes()[0].style, MsgStyle::Information);
        fresh.key(Key::V, 3);
        fresh.advance(1000);
        EXPECT_EQ(fresh.host().boxes().size(), 1u);
        EXPECT_TRUE(fresh.host().utterances().empty());
        const int left = fresh.game().window<Form1>().ImgLoup.Left();
        fresh.key(Key::Left);
        EXPECT_EQ(fresh.game().window<Form1>().ImgLoup.Left(), left - 100); // the game goes on
    }
}

// A service that answers late, while a box is open: the notice waits for the
// box to close rather than stack on it.
TEST_F(ReadAloud, ALateNoticeNeverStacksOnABox) {
    // A service still starting when V is pressed; the test says when it answers.
    struct Starting : Speech {
        void say(const QString&) override {}
        void stop() override {}
        Availability availability() const override { return Availability::Unknown; }
    } starting;
    game().setSpeech(&starting);
    d.startAtHouse();
    Form1& maison = game().window<Form1>();
    d.key(Key::V);
    EXPECT_TRUE(d.host().boxes().empty());
    std::vector<QString> events;
    d.host().onBox = [&](const BoxRecord& b) {
        events.push_back(QStringLiteral("open ") + b.title);
        if (b.title == QStringLiteral("AVERTISSEMENT")) starting.onAnswer(false); // no service after all
    };
    d.host().onAnswered = [&](const BoxRecord& b) { events.push_back(QStringLiteral("close ") + b.title); };
    d.host().answer(MsgResult::Ok);
    d.host().answer(MsgResult::Ok);
    d.key(Key::Right, 16);
    d.click(maison.EtiPorte);
    const std::vector<QString> expected = {QStringLiteral("open AVERTISSEMENT"),
        QStringLiteral("close AVERTISSEMENT"), QStringLiteral("open ") + kNoticeTitle,
        QStringLiteral("close ") + kNoticeTitle};
    EXPECT_EQ(events, expected);
    game().setSpeech(nullptr);
}

// V acts in a pause as out of it: a player who paused to listen can turn the
// reading on without losing the pause.
TEST_F(ReadAloud, VActsInAPause) {
    d.startAtHouse();
    d.key(Key::P);
    ASSERT_TRUE(game().paused());
    d.key(Key::V);
    EXPECT_TRUE(game().readingAloud());
    ASSERT_FALSE(said().empty());
    EXPECT_EQ(said().back().text, kOn);
    EXPECT_TRUE(game().paused());
    d.key(Key::V);
    EXPECT_FALSE(game().readingAloud());
    EXPECT_EQ(said().back().text, kOff);
}

// V on reads what shows now: grandmother's question and every option, top to
// bottom, the one under the pointer among them and not again after.
TEST_F(ReadAloud, VOnReadsTheQuestionAndItsOptionsShowingNow) {
    atGrandmothers();
    grandmother::enterHouse(d);
    Form6& chambre = game().window<Form6>();
    d.advance(3400 + 2000 + 10);
    ASSERT_EQ(chambre.EtiTexte.Caption(), QStringLiteral("Qui es-tu?"));
    d.moveTo(chambre.Opt2); // reading off: nothing
    ASSERT_TRUE(said().empty());
    d.key(Key::V);
    std::vector<const OptionButton*> options{&chambre.Opt1, &chambre.Opt2, &chambre.Opt3};
    std::stable_sort(options.begin(), options.end(),
        [](const OptionButton* a, const OptionButton* b) { return a->absTop() < b->absTop(); });
    QString expected = kOn + QStringLiteral(" Qui es-tu?");
    for (const OptionButton* o : options)
        expected += QLatin1Char(' ') + o->Caption() + QLatin1Char('.');
    expected.chop(1);
    ASSERT_EQ(said().size(), 1u);
    EXPECT_EQ(said().back().text, expected);
    d.advance(500);
    d.moveTo(chambre.Opt2);
    EXPECT_EQ(said().size(), 1u) << "the option under the pointer was read twice";
}

// V over an open box: off, the box falls silent; on, it is read again. Once the
// box is answered, its reading stops.
TEST_F(ReadAloud, VOverABoxAndTheBoxAnswered) {
    d.startAtHouse();
    Form1& maison = game().window<Form1>();
    d.key(Key::V);
    d.key(Key::Right, 16);
    const QString box = QStringLiteral(
        "AVERTISSEMENT. Vous n'avez pas tout manger les personnages dans votre village. Vous ne pouvez pas "
        "entrer chez vous. OK");
    std::vector<QString> inBox;
    int stopsInBox = -1;
    const std::size_t before = said().size();
    d.host().onBox = [&](const BoxRecord&) {
        game().keyDown(Key::V); // off
        game().keyDown(Key::V); // on again
        for (const Utterance& u : saidSince(before))
            inBox.push_back(u.text);
        stopsInBox = d.host().speechStops();
    };
    d.host().answer(MsgResult::Ok);
    d.click(maison.EtiPorte);
    const std::vector<QString> expected = {box, kOff, kOn + QLatin1Char(' ') + box};
    EXPECT_EQ(inBox, expected);
    EXPECT_TRUE(game().readingAloud());
    EXPECT_EQ(d.host().speechStops(), stopsInBox + 1) << "the box answered, its reading went on";
    EXPECT_EQ(said().size(), before + 3);
}

// P says the pause and the resumption while reading is on, and nothing while
// it is off.
TEST_F(ReadAloud, ThePauseIsSaid) {
    d.startAtHouse();
    d.key(Key::V);
    d.key(Key::P);
    ASSERT_TRUE(game().paused());
    EXPECT_EQ(said().back().text, QStringLiteral("pause"));
    d.key(Key::P);
    EXPECT_EQ(said().back().text, QStringLiteral("reprise"));
    d.key(Key::V);
    const std::size_t off = said().size();
    d.key(Key::P);
    d.key(Key::P);
    EXPECT_EQ(said().size(), off);
}
