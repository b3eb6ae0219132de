// The hare's meadow: walking and the way back, the hare's cursor and click, the
// bubble, the time question against the clock, a lie, and the hare running off
// to the race.
#include "scenes/hare_tortoise/Form8.h"
#include "GameFixture.h"
#include "scenes/grandmother/Form5.h"
#include "scenes/hare_tortoise/Form9.h"
#include "scenes/opening/Form1.h"
#include "scenes/WindowList.h"

#include <QTime>

using namespace vx;

namespace {
const QString kMenteur = QStringLiteral("Menteur! Je sais qu'il n'est pas cette heure la!");
const QString kMerci = QStringLiteral("Merci beaucoup!  Il faut que j'y aille... BYE!!");
const QString kManger = QStringLiteral("Tu ne partiras pas comme ça...  Je dois te manger!");
} // namespace

class Form8Test : public GameTest {
protected:
    Form8& f() { return game().window<Form8>(); }
    // Grandmother's house shows the meadow when the wolf leaves it by its right
    // edge; the wolf stands where he last left the meadow (-30 the first time).
    void arrive() {
        d.startAtHouse();
        game().window<Form1>().hide();
        f().show();
        ASSERT_EQ(game().activeForm(), &f());
        ASSERT_EQ(f().ImgLoup.Left(), -30);
    }
    // Walks up to the hare (38 steps: -30 to 3770) and clicks him.
    void clickHare(int steps = 38) {
        d.key(Key::Right, steps);
        d.click(f().ImgLapin);
    }
    // Clicks the hare and answers the two boxes; returns when the answer is known.
    void answer(const QString& heures, const QString& minutes) {
        d.host().answerInput(heures);
        d.host().answerInput(minutes);
        clickHare();
        d.advance(1700); // the bubble builds up, the hare speaks, then asks
        ASSERT_EQ(boxCount(), 2);
    }
    bool talkOver() {
        return f().EtapeLapin == Form8::Silence && !f().MinAni.Enabled() && f().ImgLapin.Enabled();
    }
};

// Right stops at 3770 from -30; each step shows the facing picture and keeps Top.
TEST_F(Form8Test, WalkingRightStopsBeforeTheHare) {
    arrive();
    d.key(Key::Right);
    EXPECT_EQ(f().ImgLoup.Left(), 70);
    EXPECT_EQ(f().ImgLoup.picture(), f().ImgLoupdroit.picture());
    d.key(Key::Right, 37);
    EXPECT_EQ(f().ImgLoup.Left(), 3770);
    d.key(Key::Right, 5);
    EXPECT_EQ(f().ImgLoup.Left(), 3770);
    EXPECT_EQ(f().ImgLoup.Top(), 3870);
    d.key(Key::Left);
    EXPECT_EQ(f().ImgLoup.Left(), 3670);
    EXPECT_EQ(f().ImgLoup.picture(), f().ImgLoupgauche.picture());
}

// Left past -1080 leads back to grandmother's house with her arrow running; the wolf keeps his place here.
TEST_F(Form8Test, LeftEdgeLeadsBackToGrandmother) {
    arrive();
    d.key(Key::Left, 11);
    ASSERT_EQ(f().ImgLoup.Left(), -1130);
    ASSERT_EQ(game().activeForm(), &f());
    d.key(Key::Left);
    EXPECT_EQ(game().activeForm(), &game().window<Form5>());
    EXPECT_TRUE(game().window<Form5>().MinFleche.Enabled());
    EXPECT_FALSE(f().Visible());
    EXPECT_EQ(f().ImgLoup.Left(), -1130);
    // Back again, he stands where he left.
    game().window<Form5>().hide();
    f().show();
    EXPECT_EQ(f().ImgLoup.Left(), -1130);
}

// The hare answers only a wolf standing past 3600: his cursor and his click follow the wolf's Left.
TEST_F(Form8Test, HareReactsOnlyToAWolfCloseBy) {
    arrive();
    EXPECT_EQ(f().ImgLapin.cursor(), Cursor::custom(f().ImgMain2.picture())); // until the first move
    const Picture own = f().ImgLapin.picture();
    clickHare(36); // Left 3570
    d.moveTo(f().ImgLapin);
    EXPECT_EQ(f().ImgLapin.cursor(), Cursor::custom(f().ImgMain1.picture()));
    d.advance(2000);
    EXPECT_FALSE(f().MinAni.Enabled());
    EXPECT_EQ(f().ImgLapin.picture(), own);
    EXPECT_FALSE(f().FmeBulle4.Visible());

    d.key(Key::Right); // 3670
    d.moveTo(f().ImgLapin);
    EXPECT_EQ(f().ImgLapin.cursor(), Cursor::custom(f().ImgMain2.picture()));
    d.click(f().ImgLapin);
    EXPECT_TRUE(f().MinAni.Enabled());
    EXPECT_EQ(f().ImgLapin.picture(), f().ImgLapingauche.picture());
    EXPECT_FALSE(f().ImgLapin.Enabled());
}

// The bubble grows one oval each 400 ms from the hare, the line shows for three
// seconds, then the two boxes ask hours and then minutes. No key walks meanwhile.
TEST_F(Form8Test, BubbleThenTheTwoQuestions) {
    arrive();
    d.clock().setTimeOfDay(QTime(14, 37, 0));
    std::vector<std::int64_t> opened;
    d.host().onBox = [&](const BoxRecord&) { opened.push_back(d.nowMs()); };
    d.host().answerInput(QStringLiteral("14"));
    d.host().answerInput(QStringLiteral("37"));
    clickHare();
    const std::int64_t t0 = d.nowMs();
    d.advance(20);
    EXPECT_EQ(f().EtapeLapin, Form8::BulleMonte);
    d.key(Key::Left);
    EXPECT_EQ(f().ImgLoup.Left(), 3770);
    const std::array<Shape*, 4> order = {&f().FmeBulle4, &f().FmeBulle3, &f().FmeBulle2, &f().FmeBulle};
    for (std::size_t k = 0; k < 3; ++k) {
        d.advance(400);
        for (std::size_t j = 0; j < 4; ++j)
            EXPECT_EQ(order[j]->Visible(), j <= k) << "tick " << k + 1 << ", oval " << j;
        EXPECT_FALSE(f().EtiTexte.Visible());
    }
    d.advance(400);
    ASSERT_EQ(opened.size(), 2u);
    // About 1.6 s of build-up and the 3-second line.
    EXPECT_GE(opened[0] - t0, 4600);
    EXPECT_LE(opened[0] - t0, 4700);
    const auto& boxes = d.host().boxes();
    EXPECT_TRUE(boxes[0].input);
    EXPECT_EQ(boxes[0].text, QStringLiteral("Écrivez seulement le nombre d'heure."));
    EXPECT_EQ(boxes[0].title, QStringLiteral("QUESTION DU LIÈVRE..."));
    EXPECT_EQ(boxes[1].text, QStringLiteral("Écrivez seulement le nombre de minutes."));
    EXPECT_EQ(boxes[1].title, QStringLiteral("QUESTION DU LIÈVRE..."));
}

struct TimeCase {
    QTime clock;
    const char* heures;
    QString minutes;
    bool juste;
};
inline void PrintTo(const TimeCase& c, std::ostream* os) {
    *os << c.clock.toString().toStdString() << " \"" << c.heures << "\" \""
        << c.minutes.left(12).toStdString() << (c.minutes.size() > 12 ? "…" : "") << "\"";
}

class Form8TimeTest : public Form8Test, public ::testing::WithParamInterface<TimeCase> {};

// Each answer against the clock: right sends the hare off, anything else is a
// lie that costs no life and lets the wolf walk again.
TEST_P(Form8TimeTest, AnswerAgainstTheClock) {
    const TimeCase& c = GetParam();
    arrive();
    d.clock().setTimeOfDay(c.clock);
    answer(QString::fromUtf8(c.heures), c.minutes);
    EXPECT_EQ(game().Module1.Vie, 10);
    EXPECT_EQ(f().ImgLapin.picture(), f().ImgLapindroit.picture());
    if (c.juste) {
        EXPECT_EQ(f().EtapeLapin, Form8::Repondu);
        EXPECT_TRUE(f().MinAvance.Enabled());
        EXPECT_EQ(f().EtiTexte.Caption(), kManger);
    } else {
        EXPECT_TRUE(talkOver());
        EXPECT_FALSE(f().MinAvance.Enabled());
        EXPECT_EQ(f().EtiTexte.Caption(), kMenteur);
        EXPECT_FALSE(f().EtiTexte.Visible());
        EXPECT_FALSE(f().FmeBulle.Visible());
        d.key(Key::Left); // walking again at once
        EXPECT_EQ(f().ImgLoup.Left(), 3670);
    }
}

const QString kLongDigits(65536, QLatin1Char('9'));

INSTANTIATE_TEST_SUITE_P(Form8, Form8TimeTest,
    ::testing::Values(
        // Minutes: less than five off on either side, decimals count, no rounding.
        TimeCase{QTime(14, 37), "14", "37", true}, TimeCase{QTime(14, 37), "14", "33", true},
        TimeCase{QTime(14, 37), "14", "41", true}, TimeCase{QTime(14, 37), "14", "32", false},
        TimeCase{QTime(14, 37), "14", "42", false}, TimeCase{QTime(14, 37), "14", "35.5", true},
        TimeCase{QTime(14, 37), "14", "32.01", true}, TimeCase{QTime(14, 37), "14", "41.99", true},
        TimeCase{QTime(14, 37), "14", "42.0", false}, TimeCase{QTime(14, 37), "14", "37 min", true},
        // Hours: exactly the clock's two digits.
        TimeCase{QTime(9, 12), "09", "12", true}, TimeCase{QTime(9, 12), "9", "12", false},
        TimeCase{QTime(9, 12), " 09", "12", false}, TimeCase{QTime(9, 12), "09a", "12", false},
        TimeCase{QTime(9, 12), "09 ", "12", false}, TimeCase{QTime(14, 37), "13", "37", false},
        // No wrap at the hour: past 59 and below 0 are fine near its ends.
        TimeCase{QTime(23, 58), "23", "54", true}, TimeCase{QTime(23, 58), "23", "62", true},
        TimeCase{QTime(23, 58), "23", "53", false}, TimeCase{QTime(23, 58), "23", "63", false},
        TimeCase{QTime(23, 58), "23", "2", false}, TimeCase{QTime(0, 2), "00", "-2", true},
        TimeCase{QTime(0, 2), "00", "6", true}, TimeCase{QTime(0, 2), "00", "-3", false},
        TimeCase{QTime(0, 2), "00", "7", false}, TimeCase{QTime(0, 2), "0", "2", false},
        TimeCase{QTime(0, 2), "24", "2", false},
        // Defaults kept, or both boxes cancelled: always a lie.
        TimeCase{QTime(14, 37), "Heures", "Minutes", false}, TimeCase{QTime(0, 2), "", "", false},
        // Hostile minutes: only the leading number counts, always finite, never narrowed.
        TimeCase{QTime(0, 2), "00", "--5", true},      // no number: 0
        TimeCase{QTime(14, 37), "14", "1e999", false}, // 1
        TimeCase{QTime(14, 3), "14", "1e999", true},   // 1
        TimeCase{QTime(14, 37), "14", "99999999999999999999", false},
        TimeCase{QTime(14, 37), "14", "4294967333", false}, // 37 if narrowed to 32 bits
        TimeCase{QTime(14, 37), "14", kLongDigits, false},
        TimeCase{QTime(14, 37), "14", QStringLiteral("-") + kLongDigits, false},
        TimeCase{QTime(14, 37), "14", QStringLiteral("37") + QString(65536, u'x'), true}));

// The clock is read when the answer is checked: an hour that turns while the
// boxes are open counts.
TEST_F(Form8Test, NewHourDuringTheQuestionCounts) {
    for (const char* heures : {"14", "13"}) {
        SCOPED_TRACE(heures);
        Driver fresh;
        fresh.host().onUnexpectedBox = d.host().onUnexpectedBox;
        fresh.startAtHouse();
        Form8& m = fresh.game().window<Form8>();
        fresh.game().window<Form1>().hide();
        m.show();
        fresh.clock().setTimeOfDay(QTime(13, 59, 50));
        fresh.host().onBox = [&](const BoxRecord&) {
            fresh.clock().setNowUs(fresh.clock().nowUs() + 10'000'000); // the player takes his time
        };
        fresh.host().answerInput(QString::fromLatin1(heures));
        fresh.host().answerInput(QStringLiteral("1"));
        fresh.key(Key::Right, 38);
        fresh.click(m.ImgLapin);
        fresh.advance(1700);
        ASSERT_EQ(fresh.host().boxes().size(), 2u);
        EXPECT_EQ(
            m.EtapeLapin, QLatin1String(heures) == QLatin1String("14") ? Form8::Repondu : Form8::Silence);
    }
}

// A lie, then the truth: the hare listens again, and the second answer is checked afresh.
TEST_F(Form8Test, AfterALieTheWolfMayAskAgain) {
    arrive();
    d.clock().setTimeOfDay(QTime(10, 20));
    answer(QStringLiteral("10"), QStringLiteral("30"));
    ASSERT_TRUE(talkOver());
    EXPECT_EQ(boxCount(), 2);
    d.host().answerInput(QStringLiteral("10"));
    d.host().answerInput(QStringLiteral("20"));
    d.key(Key::Right); // back to 3770 after the step left
    d.click(f().ImgLapin);
    d.advance(1700);
    EXPECT_EQ(boxCount(), 4);
    EXPECT_EQ(f().EtapeLapin, Form8::Repondu);
}

// The truth: thanks, the hare turns and runs, the wolf's bubble moves to his head,
// he may not walk here any more, and after 38 steps of 250 the race begins.
TEST_F(Form8Test, RightAnswerSendsTheHareToTheRace) {
    arrive();
    d.clock().setTimeOfDay(QTime(16, 5));
    answer(QStringLiteral("16"), QStringLiteral("5"));
    ASSERT_EQ(f().EtapeLapin, Form8::Repondu);
    struct Place {
        Control* c;
        int left, top;
    };
    for (const Place& p : {Place{&f().FmeBulle, 5150, 1640}, Place{&f().FmeBulle2, 6245, 3095},
             Place{&f().FmeBulle3, 5845, 3620}, Place{&f().FmeBulle4, 5445, 3905},
             Place{&f().EtiTexte, 5540, 1865}}) {
        EXPECT_EQ(p.c->Left(), p.left) << p.c->name().toStdString();
        EXPECT_EQ(p.c->Top(), p.top) << p.c->name().toStdString();
        EXPECT_TRUE(p.c->Visible()) << p.c->name().toStdString();
    }
    EXPECT_EQ(f().EtiTexte.Caption(), kManger);
    d.key(Key::Left);
    d.key(Key::Right);
    EXPECT_EQ(f().ImgLoup.Left(), 3770);
    for (int k = 1; k <= 38; ++k) {
        d.advance(100);
        ASSERT_EQ(f().ImgLapin.Left(), 5625 + 250 * k) << "step " << k;
        ASSERT_EQ(game().activeForm(), &f());
    }
    d.advance(100);
    EXPECT_EQ(game().activeForm(), &game().window<Form9>());
    EXPECT_FALSE(f().Visible());
    EXPECT_FALSE(f().MinAni.Enabled());
    EXPECT_FALSE(f().MinAvance.Enabled());
    EXPECT_FALSE(f().ImgLapin.Enabled());
    d.key(Key::Left);
    EXPECT_EQ(f().ImgLoup.Left(), 3770);
}

// Each line of the talk shows in the bubble for its three seconds before what
// follows: the question before the boxes, then the lie's answer or the thanks.
TEST_F(Form8Test, EachLineShowsForItsThreeSeconds) {
    struct Seen {
        QString caption;
        bool bubble = false;
        std::int64_t at = -1;
    };
    // Read by an event that waits for the talk's next yield: the one its pause makes.
    auto watch = [&](Seen& seen) {
        d.host().post([&] {
            seen = {f().EtiTexte.Caption(), f().EtiTexte.Visible() && f().FmeBulle.Visible(), d.nowMs()};
        });
    };
    Seen question, reply;
    std::int64_t asked = -1;
    d.host().onBox = [&](const BoxRecord& b) {
        if (asked < 0) asked = d.nowMs();
        if (b.text.contains(QLatin1String("minutes"))) watch(reply);
    };
    arrive();
    d.clock().setTimeOfDay(QTime(8, 0));
    d.key(Key::Right, 38);
    d.click(f().ImgLapin);
    d.advance(1500);
    watch(question);
    d.host().answerInput(QStringLiteral("8"));
    d.host().answerInput(QStringLiteral("0"));
    d.advance(200);
    ASSERT_EQ(boxCount(), 2);
    EXPECT_EQ(question.caption, QStringLiteral("Je suis pressé!  Je suis pressé!  Quelle heure est-il?"));
    EXPECT_TRUE(question.bubble);
    EXPECT_GE(asked - question.at, 3000);
    EXPECT_EQ(reply.caption, kMenteur);
    EXPECT_TRUE(reply.bubble);
    EXPECT_GE(d.nowMs() - reply.at, 3000);
    EXPECT_TRUE(talkOver());

    reply = {};
    d.host().answerInput(QStringLiteral("08"));
    d.host().answerInput(QStringLiteral("0"));
    d.click(f().ImgLapin);
    d.advance(1700);
    ASSERT_EQ(boxCount(), 4);
    EXPECT_EQ(reply.caption, kMerci);
    EXPECT_TRUE(reply.bubble);
    EXPECT_GE(d.nowMs() - reply.at, 3000);
    EXPECT_EQ(f().EtapeLapin, Form8::Repondu);
}
