// The hard places by ear: the cues the forest, the races, the houses and the
// clothes hunt say while the game reads aloud (V), heard by the headless
// front end's speech service; and the forest and the tortoise race played
// from what is said alone.
#include "GrandmotherPlay.h"
#include "PigsPlay.h"
#include "TortoisePlay.h"

#include "core/Cues.h"
#include "core/Language.h"
#include "scenes/forest/Form2.h"
#include "scenes/forest/Form4.h"
#include "scenes/grandmother/Form5.h"
#include "scenes/grandmother/Form6.h"
#include "scenes/hare_tortoise/Form13.h"
#include "scenes/hare_tortoise/Form9.h"

#include <algorithm>
#include <functional>
#include <ostream>

// Texts printed as text.
static void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

using namespace vx;

namespace {

class ByEar : public PigsTest {
public:
    using GameTest::d;
    using GameTest::game;
    using PigsTest::arriveAtWoodHouse;
    using PigsTest::asked;
    using PigsTest::bois;
    using PigsTest::paille;
    using PigsTest::pressAsked;
    using PigsTest::wrong;
    using PigsTest::strawRules;
    using PigsTest::woodRules;
    const std::vector<Utterance>& said() { return d.host().utterances(); }
    // What was said since the last call.
    QStringList heard() {
        QStringList out;
        for (; seen_ < said().size(); ++seen_)
            out << said()[seen_].text;
        return out;
    }
    // Whether anything said since the last call holds `what`.
    bool heardSay(const QString& what) { return heard().join(u'|').contains(what); }

    // Into the forest from its entrance, reading on.
    void enterForest() {
        d.startAtHouse();
        d.key(Key::V);
        d.key(Key::Right, 53 + 41);
        d.advance(100);
        d.host().answer(MsgResult::Yes);
        d.click(game().window<Form2>().ImgFleche);
        ASSERT_TRUE(game().window<Form4>().Visible());
    }
    // Before grandmother's house, as the forest hands the wolf over.
    void atGrandmothers() { grandmother::arriveOutside(d); }
    void startHareRace() {
        d.startAtHouse();
        game().window<Form1>().hide();
        game().window<Form9>().show();
        d.key(Key::V);
        d.click(game().window<Form9>().EtiIci);
    }
    void startTortoiseRace() {
        disguisedBeforeTheTortoise(d);
        d.click(game().window<Form1>().EtiTortue);
        d.advance(1200 + 50 + 3 * 3000);
        ASSERT_TRUE(game().window<Form13>().Visible());
        d.key(Key::V);
        d.click(game().window<Form13>().EtiIci);
        ASSERT_TRUE(game().window<Form13>().MinTortue.Enabled());
    }

    std::size_t seen_ = 0;
};

// A second game beside the test's own, for a table of cases.
struct Fresh : ByEar {
    void TestBody() override {}
};

} // namespace

// Each countdown is said at 30, 20, 10 and 5 seconds left, in the very tick
// that shows the number, and at no other second.
TEST_F(ByEar, CountdownsAreSaidAtTheirStepsOnly) {
    struct Case {
        const char* name;
        std::function<void(ByEar&)> start;
        std::function<Label&(ByEar&)> display;
        QStringList expected;
    };
    const std::vector<Case> cases = {
        {"hare race", [](ByEar& t) { t.startHareRace(); },
            [](ByEar& t) -> Label& { return t.game().window<Form9>().EtiDécompte; }, {"20", "10", "5"}},
        {"straw house",
            [](ByEar& t) {
                t.strawRules();
                t.d.key(Key::V);
                t.d.click(t.paille().EtiIci);
            },
            [](ByEar& t) -> Label& { return t.paille().EtiDécompte; }, {"30", "20", "10", "5"}},
        {"wood house",
            [](ByEar& t) {
                t.arriveAtWoodHouse();
                t.woodRules();
                t.d.key(Key::V);
                t.d.click(t.bois().EtiIci);
            },
            [](ByEar& t) -> Label& { return t.bois().EtiDécompte; }, {"10", "5"}},
        {"clothes hunt",
            [](ByEar& t) {
                t.atGrandmothers();
                grandmother::enterHouse(t.d);
                grandmother::passInterrogation(t.d);
                t.d.key(Key::V);
            },
            [](ByEar& t) -> Label& { return t.game().window<Form6>().EtiDécompte; }, {"20", "10", "5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh t;
        c.start(t);
        if (HasFatalFailure()) return;
        t.heard();
        Label& display = c.display(t);
        QStringList steps;
        // A second at a time from the start: each tick lands at the end of a step.
        for (int second = 0; display.Caption().toInt() > 5 && second < 60; ++second) {
            t.d.advance(1000);
            const QString shown = display.Caption();
            const QString secondsText = cues::secondsLeft(shown.toInt());
            const QStringList now = t.heard();
            const bool saidSeconds = now.join(u'|').contains(QStringLiteral("secondes"));
            if (saidSeconds) {
                EXPECT_TRUE(now.join(u'|').contains(secondsText)) << shown.toStdString();
                steps << shown;
            }
        }
        EXPECT_EQ(steps, c.expected);
    }
}

// The tortoise gauge heard: one blip in every tick the bar moves, and none
// once it stops; the yellow blip (the mark) exactly in the ticks the bar
// shows the yellow; the pitch climbing as the bar nears the yellow of its
// phase, highest in the yellow, falling past it toward the red. A run-up let
// run off the scale, then one taken in the yellow and let run out; with
// reading off, the bar is silent.
TEST_F(ByEar, TheTortoiseGaugeIsHeardStepByStep) {
    startTortoiseRace();
    Form13& course = game().window<Form13>();
    const std::vector<BlipHeard>& blips = d.host().blips();
    const auto dansLeJaune = [&] {
        const int w = course.EtiBande.Width();
        return course.Elan == 0 ? w > 2900 && w < 4200 : w > 15 && w < 900;
    };
    struct Step {
        int width;
        bool runUp;
        Dialogs::Blip blip;
    };
    // Plays until the bar stops, taking the run-up at `takeAt` (0: never),
    // and checks each millisecond; returns the steps heard.
    const auto sweep = [&](int takeAt) {
        std::vector<Step> steps;
        d.key(Key::Space);
        for (int ms = 0; ms < 2000 && course.MinBarre.Enabled(); ++ms) {
            const std::size_t before = blips.size();
            const int widthBefore = course.EtiBande.Width();
            d.advance(1);
            const bool moved = course.MinBarre.Enabled() && course.EtiBande.Width() != widthBefore;
            EXPECT_EQ(blips.size() - before, moved ? 1u : 0u) << "at width " << course.EtiBande.Width();
            if (blips.size() == before) continue;
            const Dialogs::Blip& b = blips.back().blip;
            EXPECT_EQ(b.mark, dansLeJaune()) << "at width " << course.EtiBande.Width();
            EXPECT_GT(b.lengthMs, 0);
            EXPECT_LT(b.lengthMs, course.MinBarre.Interval()) << "a blip longer than its step";
            steps.push_back({course.EtiBande.Width(), course.Elan == 0, b});
            if (takeAt && course.Elan == 0 && course.EtiBande.Width() >= takeAt) d.key(Key::Space);
        }
        EXPECT_FALSE(course.MinBarre.Enabled());
        return steps;
    };
    const auto pitches = [](const std::vector<Step>& steps, auto keep) {
        std::vector<int> out;
        for (const Step& s : steps)
            if (keep(s)) out.push_back(s.blip.pitchHz);
        return out;
    };
    const auto rising = [](const std::vector<int>& p) {
        return std::ranges::adjacent_find(p, std::greater_equal<>()) == p.end();
    };
    const auto falling = [](const std::vector<int>& p) {
        return std::ranges::adjacent_find(p, std::less_equal<>()) == p.end();
    };

    // Off the scale: 27 steps, rising to the yellow, six in it, falling after.
    const std::vector<Step> offScale = sweep(0);
    ASSERT_EQ(offScale.size(), 27u);
    const std::vector<int> shortOf = pitches(offScale, [](const Step& s) { return s.width <= 2900; });
    const std::vector<int> yellow = pitches(offScale, [](const Step& s) { return s.blip.mark; });
    const std::vector<int> past = pitches(offScale, [](const Step& s) { return s.width >= 4200; });
    ASSERT_EQ(yellow.size(), 6u);
    EXPECT_TRUE(rising(shortOf)) << "the pitch does not climb with the bar";
    EXPECT_TRUE(falling(past)) << "the pitch does not fall past the yellow";
    EXPECT_EQ(std::ranges::count(yellow, yellow.front()), 6);
    EXPECT_GT(yellow.front(), std::max(shortOf.back(), past.front()));

    // Taken in the yellow: the way back climbs as the bar shrinks, then its yellow.
    const std::vector<Step> taken = sweep(3500);
    const std::vector<int> back = pitches(taken, [](const Step& s) { return !s.runUp && !s.blip.mark; });
    const std::vector<int> backYellow = pitches(taken, [](const Step& s) { return !s.runUp && s.blip.mark; });
    ASSERT_GE(back.size(), 5u);
    EXPECT_TRUE(rising(back)) << "the pitch does not climb as the bar nears its yellow";
    ASSERT_GE(backYellow.size(), 3u);
    EXPECT_GT(backYellow.front(), back.back());
    EXPECT_TRUE(taken.back().blip.mark) << "the bar ran out in the yellow";

    // Reading off: the bar sweeps in silence.
    d.key(Key::V);
    const std::size_t heardSoFar = blips.size();
    d.key(Key::Space);
    d.advance(400);
    EXPECT_EQ(blips.size(), heardSoFar);
}

// The race against the tortoise won by ear: the space bar pressed only on the
// yellow blip.
TEST_F(ByEar, TheTortoiseRaceIsWonByEar) {
    startTortoiseRace();
    Form13& course = game().window<Form13>();
    const std::vector<BlipHeard>& blips = d.host().blips();
    for (int stride = 0; stride < 20 && course.Fini == Form13::EnCourse; ++stride) {
        d.key(Key::Space); // the run-up
        for (int press = 0; press < 2 && course.Fini == Form13::EnCourse; ++press) {
            const std::size_t before = blips.size();
            int ms = 0;
            while ((blips.size() == before || !blips.back().blip.mark) && ms++ < 2000)
                d.advance(1);
            ASSERT_LT(ms, 2000) << "no yellow blip heard";
            // The box of the win, when this stride will cross the line.
            if (press == 1 && course.ImgLoup.Left() + 600 > 8600) d.host().answer(MsgResult::Ok);
            d.key(Key::Space);
        }
    }
    EXPECT_EQ(course.Fini, Form13::Gagnee);
    // The gauge said nothing in words: its blips are its voice.
    for (const Utterance& u : said())
        EXPECT_NE(u.text, QStringLiteral("Jaune"));
}

// The forest walked by ear: the test knows the route (the sign's map) and
// hears only the edges and the crossroads.
TEST_F(ByEar, TheForestIsWalkedByEar) {
    enterForest();
    const QStringList atEntry = heard();
    ASSERT_FALSE(atEntry.isEmpty());
    ASSERT_TRUE(atEntry.back().contains(QStringLiteral("Au bord du bas : le chemin monte")))
        << atEntry.back().toStdString();
    QString edge = atEntry.back();
    const auto roadKey = [](const QString& bord) {
        if (bord.contains(QStringLiteral("monte"))) return Key::Up;
        if (bord.contains(QStringLiteral("descend"))) return Key::Down;
        if (bord.contains(QStringLiteral("va à droite"))) return Key::Right;
        return Key::Left;
    };
    const int route[] = {Key::Right, Key::Up, Key::Up, Key::Left, Key::Down, Key::Left, Key::Up, Key::Up};
    for (const int way : route) {
        // Along the road to the crossroads, as the edge said.
        const int toCrossing = roadKey(edge);
        bool crossing = false;
        for (int step = 0; step < 100 && !crossing; ++step) {
            d.key(toCrossing);
            crossing = heardSay(QStringLiteral("Un carrefour : à gauche, à droite, en haut, en bas"));
        }
        ASSERT_TRUE(crossing);
        // Then the route's way, to the next edge or out of the forest.
        bool out = false;
        for (int step = 0; step < 100 && !out; ++step) {
            d.key(way);
            const QStringList now = heard();
            for (const QString& s : now) {
                if (s.contains(QStringLiteral("Au bord"))) {
                    edge = s;
                    out = true;
                }
                if (s.contains(QStringLiteral("mère-grand"))) out = true;
            }
        }
        ASSERT_TRUE(out);
    }
    EXPECT_TRUE(game().window<Form5>().Visible());
}

// The crossroads is said as the wolf comes into it, not at each step inside;
// a left exit from the start names the clearing and the hat.
TEST_F(ByEar, TheCrossroadsOnceAndTheClearing) {
    enterForest();
    heard();
    d.key(Key::Up, 55); // up through the crossroads and beyond
    int crossings = 0;
    for (const QString& s : heard())
        crossings += s.contains(QStringLiteral("Un carrefour")) ? 1 : 0;
    EXPECT_EQ(crossings, 1);
    d.key(Key::Down, 20); // back into it
    ASSERT_TRUE(heardSay(QStringLiteral("Un carrefour")));
    d.key(Key::Left, 60); // out by the left edge: the clearing
    const QString clearing = heard().join(u'|');
    const QString expected = QStringLiteral("Une clairière. Au bord de droite : le chemin va à gauche");
    EXPECT_TRUE(clearing.contains(expected)) << clearing.toStdString();
    d.key(Key::Left, 50);
    EXPECT_TRUE(heardSay(QStringLiteral("Le chapeau de lapin est au milieu du carrefour")));
}

// The wood house's lit arrow is said as it lights; the house is blown down
// pressing only the arrow heard.
TEST_F(ByEar, TheWoodHouseIsBlownDownByEar) {
    arriveAtWoodHouse();
    woodRules();
    d.key(Key::V);
    heard();
    d.click(bois().EtiIci);
    for (int i = 0; i < 40; ++i) {
        const QStringList now = heard();
        ASSERT_FALSE(now.isEmpty()) << "no arrow said at key " << i;
        const QString arrow = now.back();
        const int key = arrow.endsWith(QStringLiteral("Gauche")) ? Key::Left
                        : arrow.endsWith(QStringLiteral("Bas"))  ? Key::Down
                        : arrow.endsWith(QStringLiteral("Droite")) ? Key::Right
                                                                   : 0;
        ASSERT_NE(key, 0) << arrow.toStdString();
        ASSERT_EQ(key, asked());
        if (i == 39) d.host().answer(MsgResult::Ok);
        d.key(key);
    }
    EXPECT_EQ(bois().Phase, Form11::MaisonTombee);
    EXPECT_FALSE(bois().EtiF1.Visible()); // no fault made
}

// The straw house's breath bar says "Long" once a sweep, in the tick it
// first shows a long breath.
TEST_F(ByEar, TheBreathBarSaysLongOnceASweep) {
    strawRules();
    d.key(Key::V);
    d.click(paille().EtiIci);
    heard();
    int longs = 0;
    for (int ms = 0; ms < 8000; ++ms) {
        d.advance(1);
        if (heardSay(QStringLiteral("Long"))) {
            ++longs;
            EXPECT_EQ(paille().EtiBleu.Width(), 3415);
        }
    }
    EXPECT_GE(longs, 2);
    // Never more than one a sweep: sweeps are a second apart at least.
    EXPECT_LE(longs, 8);
}

// The hare: his place said at most once a second and only when it changed,
// always where he is; his energy every five hits.
TEST_F(ByEar, TheHaresPlaceAndEnergy) {
    startHareRace();
    Form9& course = game().window<Form9>();
    heard();
    std::int64_t lastAt = -1000000;
    QString lastPlace;
    int places = 0;
    for (int ms = 0; ms < 10000; ms += 100) {
        const std::size_t before = said().size();
        d.advance(100);
        heard();
        for (std::size_t i = before; i < said().size(); ++i) {
            const QString& s = said()[i].text;
            if (!s.contains(QStringLiteral("Le lièvre est"))) continue;
            ++places;
            const int milieu = course.ImgLapin.Left() + course.ImgLapin.Width() / 2 -
                               (course.ImgLoup.Left() + course.ImgLoup.Width() / 2);
            const QString expected = milieu < -900 ? QStringLiteral("Le lièvre est à gauche")
                                     : milieu > 900 ? QStringLiteral("Le lièvre est à droite")
                                                    : QStringLiteral("Le lièvre est devant vous");
            EXPECT_TRUE(s.contains(expected)) << s.toStdString();
            EXPECT_GE(said()[i].atMs - lastAt, 1000);
            EXPECT_NE(expected, lastPlace);
            lastAt = said()[i].atMs;
            lastPlace = expected;
        }
    }
    EXPECT_GE(places, 2);
    QStringList energy;
    for (int hit = 0; hit < 15; ++hit) {
        d.click(course.ImgLapin);
        for (const QString& s : heard())
            if (s.contains(QStringLiteral("Énergie du lièvre"))) energy << QString::number(hit + 1);
    }
    EXPECT_EQ(energy, (QStringList{"5", "10"}));
}

// With reading off, none of the cues is said: the forest walked through its
// crossroads and edges, and every trial played a while.
TEST_F(ByEar, NothingIsSaidWhileReadingIsOff) {
    struct Case {
        const char* name;
        std::function<void(Fresh&)> play;
    };
    const std::vector<Case> cases = {
        {"forest",
            [](Fresh& t) {
                t.d.startAtHouse();
                t.d.key(Key::Right, 53 + 41);
                t.d.advance(100);
                t.d.host().answer(MsgResult::Yes);
                t.d.click(t.game().window<Form2>().ImgFleche);
                t.d.key(Key::Up, 50);
                t.d.key(Key::Left, 80);
            }},
        {"hare race",
            [](Fresh& t) {
                t.d.startAtHouse();
                t.game().window<Form1>().hide();
                t.game().window<Form9>().show();
                t.d.click(t.game().window<Form9>().EtiIci);
                for (int hit = 0; hit < 10; ++hit)
                    t.d.click(t.game().window<Form9>().ImgLapin);
                t.d.advance(26000);
            }},
        {"tortoise race",
            [](Fresh& t) {
                disguisedBeforeTheTortoise(t.d);
                t.d.click(t.game().window<Form1>().EtiTortue);
                t.d.advance(1200 + 50 + 3 * 3000);
                t.d.click(t.game().window<Form13>().EtiIci);
                for (int k = 0; k < 5; ++k)
                    strideOn(t.d, 15, 11);
            }},
        {"straw house",
            [](Fresh& t) {
                t.strawRules();
                t.d.click(t.paille().EtiIci);
                t.d.advance(36000);
            }},
        {"wood house",
            [](Fresh& t) {
                t.arriveAtWoodHouse();
                t.woodRules();
                t.d.click(t.bois().EtiIci);
                t.pressAsked(10);
                t.d.advance(16000);
            }},
        {"clothes hunt",
            [](Fresh& t) {
                t.atGrandmothers();
                grandmother::enterHouse(t.d);
                grandmother::passInterrogation(t.d);
                t.d.advance(20000);
            }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh t;
        c.play(t);
        EXPECT_TRUE(t.said().empty()) << t.said().front().text.toStdString();
        EXPECT_TRUE(t.d.host().blips().empty());
    }
}

// What each trial says of itself when asked where the wolf is, while it runs;
// nothing of its own before it starts.
TEST_F(ByEar, EachTrialSaysItsOwnState) {
    struct Case {
        const char* name;
        std::function<void(Fresh&)> play;
        std::function<Form&(Fresh&)> scene;
        QStringList expected;
    };
    const std::vector<Case> cases = {
        {"forest, at the entry", [](Fresh& t) { t.enterForest(); },
            [](Fresh& t) -> Form& { return t.game().window<Form4>(); }, {"Sur le chemin qui va du haut au bas"}},
        {"forest, at the crossroads",
            [](Fresh& t) {
                t.enterForest();
                t.d.key(Key::Up, 40);
            },
            [](Fresh& t) -> Form& { return t.game().window<Form4>(); },
            {"Un carrefour : à gauche, à droite, en haut, en bas"}},
        {"forest, on the road across",
            [](Fresh& t) {
                t.enterForest();
                t.d.key(Key::Up, 40);
                t.d.key(Key::Right, 30);
            },
            [](Fresh& t) -> Form& { return t.game().window<Form4>(); },
            {"Sur le chemin qui va de gauche à droite"}},
        {"hare race, before the start",
            [](Fresh& t) {
                t.d.startAtHouse();
                t.game().window<Form9>().show();
            },
            [](Fresh& t) -> Form& { return t.game().window<Form9>(); }, {}},
        {"tortoise race, one best stride",
            [](Fresh& t) {
                t.startTortoiseRace();
                strideOn(t.d, 15, 11);
            },
            [](Fresh& t) -> Form& { return t.game().window<Form13>(); },
            // 600 of the 8315 twips from the start to the finish; she crawled
            // 75 twips a quarter second for 415 ms.
            {"Vous avez fait 7 % de la course", "La tortue a fait 0 % de la course"}},
        {"straw house, at the start",
            [](Fresh& t) {
                t.strawRules();
                t.d.click(t.paille().EtiIci);
            },
            [](Fresh& t) -> Form& { return t.paille(); }, {"40 secondes", "Force de la maison : 100 %"}},
        {"wood house, a fault",
            [](Fresh& t) {
                t.arriveAtWoodHouse();
                t.woodRules();
                t.d.click(t.bois().EtiIci);
                t.pressAsked(3);
                t.d.key(t.wrong());
                t.d.advance(1000);
            },
            [](Fresh& t) -> Form& { return t.bois(); },
            {"19 secondes", "Flèches encore à faire : 37", "Fautes : 1 sur 5"}},
        {"clothes hunt",
            [](Fresh& t) {
                t.atGrandmothers();
                grandmother::enterHouse(t.d);
                grandmother::passInterrogation(t.d);
            },
            [](Fresh& t) -> Form& { return *t.game().activeForm(); },
            {"25 secondes"}}, // the hunt begins with the last answer
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh t;
        c.play(t);
        if (HasFatalFailure()) return;
        QStringList state = c.scene(t).spokenState();
        // The wood house ends with the arrow lit, which the draw decides.
        if (state.size() == 4) {
            EXPECT_EQ(state.back(), t.asked() == Key::Left ? QStringLiteral("Gauche")
                                    : t.asked() == Key::Down ? QStringLiteral("Bas")
                                                             : QStringLiteral("Droite"));
            state.removeLast();
        }
        EXPECT_EQ(state, c.expected);
    }
}

// The hare race's own state: the wolf's strength, the hits still needed, the
// hare's place.
TEST_F(ByEar, TheHareRaceSaysItsOwnState) {
    startHareRace();
    Form9& course = game().window<Form9>();
    d.advance(3000);
    d.click(course.ImgLapin);
    d.click(course.ImgLapin);
    const QStringList state = course.spokenState();
    ASSERT_EQ(state.size(), 3);
    EXPECT_EQ(state[0], QStringLiteral("Votre force : 27 secondes"));
    EXPECT_EQ(state[1], QStringLiteral("Énergie du lièvre : 13 sur 15"));
    EXPECT_TRUE(state[2].startsWith(QStringLiteral("Le lièvre est "))) << state[2].toStdString();
}

// What each trial says of itself when asked, in French and in English.
TEST_F(ByEar, EachTrialSaysItsStateInBothLanguages) {
    struct Case {
        const char* language;
        QStringList forest, wood;
        const char* ten; // the countdown's step at ten seconds left
    };
    const Case cases[] = {
        {"fr", {"Un carrefour : à gauche, à droite, en haut, en bas"},
            {"20 secondes", "Flèches encore à faire : 40", "Fautes : 0 sur 5"}, "10 secondes"},
        {"en", {"A crossroads: left, right, up, down"},
            {"20 seconds", "Arrows still to press: 40", "Faults: 0 of 5"}, "10 seconds"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        ASSERT_TRUE(useLanguage(QLatin1String(c.language)));
        struct French {
            ~French() { useLanguage(QStringLiteral("fr")); }
        } backToFrench;
        Fresh t;
        t.enterForest();
        t.d.key(Key::Up, 40);
        EXPECT_EQ(t.game().window<Form4>().spokenState(), c.forest);
        // The crossroads cue itself, in the game's language.
        EXPECT_TRUE(t.heard().join(u'|').contains(c.forest.front()));
        Fresh w;
        w.arriveAtWoodHouse();
        w.woodRules();
        w.d.click(w.bois().EtiIci);
        const QStringList state = w.bois().spokenState();
        ASSERT_EQ(state.size(), 4);
        EXPECT_EQ(state.mid(0, 3), c.wood);
        // Said, in the game's language: the countdown's step.
        w.d.key(Key::V);
        w.heard();
        w.d.advance(10000);
        EXPECT_TRUE(w.heard().join(u'|').contains(QString::fromUtf8(c.ten)));
    }
    // Nothing of its own before its trial starts.
    Fresh t;
    t.arriveAtWoodHouse();
    EXPECT_TRUE(t.bois().spokenState().isEmpty());
}
