// The keyboard's focus: Tab, Shift+Tab and N move it over what a click acts
// on, in reading order; Return and the space bar click it as the mouse would;
// reading aloud names each place as the focus comes onto it; I says where the
// wolf is and R says the last text again. Played with keys only, through the
// headless driver on its virtual clock.
#include "GameFixture.h"

#include "core/Language.h"
#include "frontend/painter/Painter.h"
#include "objectbox/Boite.h"
#include "scenes/forest/Form2.h"
#include "scenes/forest/Form3.h"
#include "scenes/hare_tortoise/Form13.h"
#include "scenes/opening/Form1.h"
#include "scenes/opening/Form14.h"
#include "scenes/opening/Intro.h"
#include "scenes/pigs/Form12.h"
#include "scenes/SpokenNames.h"
#include "scenes/WindowList.h"

#include <QStringList>
#include <map>
#include <optional>

using namespace vx;

namespace {

// A place as the test names it: the control's name, its index in an array,
// and a scroll bar's arrow.
QString placeName(const Form::FocusStop& s) {
    if (!s) return QStringLiteral("-");
    QString n = s.control->name();
    if (s.control->Index() >= 0) n += QStringLiteral("(%1)").arg(s.control->Index());
    if (s.control->kind() == ControlKind::VScrollBar) n += s.part == 0 ? QStringLiteral("^") : QStringLiteral("v");
    return n;
}

class Focus : public GameTest {
protected:
    // The places Tab visits in the active window, from where the focus is
    // now round to the start, pressing Tab only.
    QStringList tabRound() {
        Form& f = *game().activeForm();
        QStringList seen;
        for (int i = 0; i < 60; ++i) {
            d.key(Key::Tab);
            const QString here = placeName(f.focused());
            if (!seen.isEmpty() && here == seen.front()) break;
            seen << here;
        }
        return seen;
    }
    // Tab until the focus is on that place (a test's way of choosing, with
    // the keys alone); fails if Tab never comes to it.
    void tabTo(const Control& c, int part = 0) {
        Form& f = c.form();
        for (int i = 0; i < 60; ++i) {
            if (f.focused() == Form::FocusStop{const_cast<Control*>(&c), part}) return;
            d.key(Key::Tab);
        }
        ADD_FAILURE() << "Tab never comes to " << c.name().toStdString();
    }
    std::vector<QString> saidTexts() {
        std::vector<QString> t;
        for (const Utterance& u : d.host().utterances())
            t.push_back(u.text);
        return t;
    }
    QString lastSaid() { return d.host().utterances().empty() ? QString() : d.host().utterances().back().text; }
};

// The game in English for one test, French again after it.
struct InEnglish {
    InEnglish() { useLanguage(QStringLiteral("en")); }
    ~InEnglish() { useLanguage(QStringLiteral("fr")); }
    InEnglish(const InEnglish&) = delete;
    InEnglish& operator=(const InEnglish&) = delete;
};

} // namespace

// Reading order, window by window: top to bottom, a row read from the left;
// the slot and OBJETS last on a scene; a wheel's two arrows one after the
// other; Shift+Tab goes back the same way, both round the window.
TEST_F(Focus, TabVisitsWhatAClickActsOnInReadingOrder) {
    d.startAtHouse();
    Form1& maison = game().window<Form1>();
    EXPECT_EQ(tabRound(), (QStringList{"EtiPorte", "ImgLoup", "EtiTortue", "ImgObjet", "EtiObjets"}));
    // Backwards from the door: round to OBJETS, then the slot.
    ASSERT_EQ(placeName(maison.focused()), QStringLiteral("EtiPorte")); // round to the start
    d.key(Key::ShiftTab);
    EXPECT_EQ(placeName(maison.focused()), QStringLiteral("EtiObjets"));
    d.key(Key::ShiftTab);
    EXPECT_EQ(placeName(maison.focused()), QStringLiteral("ImgObjet"));
    d.key(Key::N); // N goes forward as Tab does
    EXPECT_EQ(placeName(maison.focused()), QStringLiteral("EtiObjets"));

    // The object box, with the hat, the chain-saw and the lighter taken:
    // the row of objects from the left, then the lighter, then the empty hand.
    game().Module1.ObjChapeau = 1;
    game().Module1.ObjChain = 1;
    game().Module1.ObjAllumeur = 1;
    d.key(Key::Return); // OBJETS: the box opens
    Boite& boite = Boite::of(game());
    ASSERT_EQ(game().activeForm(), &boite);
    EXPECT_EQ(tabRound(), (QStringList{"ImgChapeau", "ImgChain", "ImgAllumeur", "EtiRien"}));

    // The front door: the handle, then each wheel's up and down arrows.
    Form14& porte = game().window<Form14>();
    porte.show();
    EXPECT_EQ(tabRound(), (QStringList{"EtiPoignée", "Dfv1^", "Dfv1v", "Dfv2^", "Dfv2v", "Dfv3^", "Dfv3v"}));

    // The sign: the button, then each row from the left, the frame's cells
    // and the tray's tiles beside them (the tray's rows a little higher, read
    // with the frame's), VÉRIFIER, the slot.
    Form3& pancarte = game().window<Form3>();
    pancarte.show();
    const QStringList sign = tabRound();
    EXPECT_EQ(sign,
        (QStringList{"CmdQuitter", "ImgBonne(8)", "ImgBonne(5)", "ImgBonne(4)", "ImgTuile(4)", "ImgTuile(7)",
            "ImgTuile(5)", "ImgBonne(7)", "ImgBonne(6)", "ImgBonne(3)", "ImgTuile(0)", "ImgTuile(8)",
            "ImgTuile(1)", "ImgBonne(0)", "ImgBonne(1)", "ImgBonne(2)", "ImgTuile(2)", "ImgTuile(3)",
            "ImgTuile(6)", "EtiBouton", "ImgObjet", "EtiObjets"}))
        << sign.join(QLatin1Char(' ')).toStdString();
}

// The ring is drawn round the focus at 1x and 2x, golden in a dark rim: on
// the line just outside the door, and nowhere once the focus is gone.
TEST_F(Focus, TheRingShowsRoundTheFocusAtAnyScale) {
    d.startAtHouse();
    Form1& maison = game().window<Form1>();
    const auto golden = [](QRgb c) {
        return std::abs(qRed(c) - 0xf2) < 40 && std::abs(qGreen(c) - 0xc1) < 40 && std::abs(qBlue(c) - 0x4e) < 50;
    };
    for (const qreal scale : {1.0, 2.0}) {
        PaintOptions o;
        o.devicePixelRatio = scale;
        const QRect door(maison.EtiPorte.Left() / 15, maison.EtiPorte.Top() / 15, maison.EtiPorte.Width() / 15,
            maison.EtiPorte.Height() / 15);
        const QPoint onRing(qRound((door.center().x()) * scale), qRound((door.top() - 3) * scale));
        const QImage before = renderForm(maison, o).convertToFormat(QImage::Format_RGB32);
        EXPECT_FALSE(golden(before.pixel(onRing))) << scale;
        tabTo(maison.EtiPorte);
        const QImage ringed = renderForm(maison, o).convertToFormat(QImage::Format_RGB32);
        EXPECT_TRUE(golden(ringed.pixel(onRing))) << scale;
        // Outside, the rim's dark ink.
        const QRgb rim = ringed.pixel(onRing - QPoint(0, qRound(2 * scale)));
        EXPECT_LT(qGray(rim), 90) << scale;
        maison.setFocus({});
        EXPECT_EQ(renderForm(maison, o).convertToFormat(QImage::Format_RGB32), before) << scale;
    }
}

// Return on the focus is the mouse's click there, with the mouse's rules: the
// door out of reach does nothing, in reach it opens the front door; OBJETS
// opens the box, an object chosen there goes in the slot, and the slot clicked
// turns green, in use.
TEST_F(Focus, ReturnClicksAsTheMouseDoes) {
    d.startAtHouse();
    Form1& maison = game().window<Form1>();
    maison.ImgTortue.hide();
    game().window<Form12>().ImgCochon3.hide();
    maison.ImgLoup.setLeft(8000); // beyond the door
    tabTo(maison.EtiPorte);
    d.key(Key::Return);
    EXPECT_FALSE(game().exists(WindowNumber<Form14>::value));
    d.key(Key::Left, 15); // 6500: before the door
    tabTo(maison.EtiPorte);
    d.key(Key::Return);
    ASSERT_TRUE(game().exists(WindowNumber<Form14>::value));
    EXPECT_TRUE(game().window<Form14>().Visible());
    game().window<Form14>().hide();

    game().Module1.ObjChapeau = 1;
    tabTo(maison.EtiObjets);
    d.key(Key::Space); // the space bar clicks as Return does
    Boite& boite = Boite::of(game());
    ASSERT_TRUE(boite.Visible());
    tabTo(boite.ImgChapeau);
    d.key(Key::Return);
    EXPECT_EQ(maison.slotImage().picture(), maison.ImgChapeau.picture());
    d.key(Key::Escape); // the box put away, as by its close box
    EXPECT_FALSE(boite.Visible());
    EXPECT_EQ(game().activeForm(), &maison);
    d.key(Key::Escape); // on a scene Escape never ends the game
    EXPECT_FALSE(game().ended());
    EXPECT_EQ(maison.slotFrame().BackColor(), kSlotIdle);
    tabTo(maison.ImgObjet);
    d.key(Key::Return);
    EXPECT_EQ(maison.slotFrame().BackColor(), kSlotInUse);
    // In use, the hat goes on the wolf as the mouse's click on him would.
    tabTo(maison.ImgLoup);
    d.host().answer(MsgResult::Ok);
    d.key(Key::Return);
    EXPECT_EQ(lastBox().text, QStringLiteral("Vous avez mis le chapeau de lapin."));
    EXPECT_EQ(game().Module1.ChapeauMis, 1);
}

// The front door by keys alone: the handle with the wrong code says so; each
// wheel turned by its arrows to 3, 8, 5, the handle ends the game on the
// closing message.
TEST_F(Focus, TheFrontDoorByKeys) {
    d.startAtHouse();
    Form14& porte = game().window<Form14>();
    porte.show();
    d.host().answer(MsgResult::Ok);
    tabTo(porte.EtiPoignée);
    d.key(Key::Return);
    EXPECT_EQ(lastBox().text, QStringLiteral("Ce n'est pas le bon mot de passe."));
    const auto turn = [&](VScrollBar& wheel, int part, int times) {
        tabTo(wheel, part);
        d.key(Key::Return, times);
    };
    turn(porte.Dfv1, 1, 4);
    turn(porte.Dfv1, 0, 1); // back one: up lowers it, as the mouse's up arrow
    turn(porte.Dfv2, 1, 8);
    turn(porte.Dfv3, 1, 5);
    EXPECT_EQ(porte.Eti1.Caption(), QStringLiteral("3"));
    EXPECT_EQ(porte.Eti2.Caption(), QStringLiteral("8"));
    EXPECT_EQ(porte.Eti3.Caption(), QStringLiteral("5"));
    d.host().answer(MsgResult::Ok);
    tabTo(porte.EtiPoignée);
    d.key(Key::Return);
    EXPECT_EQ(game().fin(), Fin::MessageDeFin);
}

// The sign solved with the keys alone: each tile picked up by Return, carried
// to its own cell and put down there by Return, the drag's own drop; then
// VÉRIFIER. On the way, the drop's rules hold as for the mouse: a tile never
// goes onto a cell that holds one, and Escape puts a tile down where it was.
TEST_F(Focus, TheSignSolvedByKeys) {
    d.startAtHouse();
    Form3& pancarte = game().window<Form3>();
    pancarte.show();
    // Escape: the tile picked up goes nowhere.
    tabTo(pancarte.ImgTuile(0));
    d.key(Key::Return);
    ASSERT_EQ(pancarte.dragSource(), &pancarte.ImgTuile(0));
    d.key(Key::Escape);
    EXPECT_EQ(pancarte.dragSource(), nullptr);
    EXPECT_FALSE(pancarte.ImgTuile(0).picture().isNull());
    for (int k = 0; k < 9; ++k) {
        tabTo(pancarte.ImgTuile(k));
        d.key(Key::Return); // picked up
        tabTo(pancarte.ImgBonne(k));
        d.key(Key::Return); // put down in its cell
        EXPECT_TRUE(pancarte.ImgTuile(k).picture().isNull()) << k;
        EXPECT_EQ(pancarte.ImgBonne(k).picture(), pancarte.ImgCase(k).picture()) << k;
    }
    // A tile taken from its cell cannot go onto a full one: it stays.
    tabTo(pancarte.ImgBonne(0));
    d.key(Key::Return);
    tabTo(pancarte.ImgBonne(1));
    d.key(Key::Return);
    EXPECT_EQ(pancarte.ImgBonne(0).picture(), pancarte.ImgCase(0).picture());
    EXPECT_EQ(pancarte.ImgBonne(1).picture(), pancarte.ImgCase(1).picture());
    tabTo(pancarte.EtiBouton);
    d.key(Key::Return);
    EXPECT_EQ(pancarte.EtiTexte.Caption(), QStringLiteral("CORRECT"));
    EXPECT_TRUE(game().window<Form2>().ImgPencarte.Visible());
}

// In the race against the tortoise the space bar runs: with the focus on
// "cliquer ICI" the space bar does not click it, Return does; in the race the
// space bar starts the run-up.
TEST_F(Focus, TheTortoiseRaceKeepsTheSpaceBar) {
    d.startAtHouse();
    game().window<Form1>().hide();
    Form13& course = game().window<Form13>();
    course.show();
    tabTo(course.EtiIci);
    d.key(Key::Space);
    EXPECT_TRUE(course.EtiIci.Visible());
    EXPECT_FALSE(course.MinTortue.Enabled());
    d.key(Key::Return);
    EXPECT_FALSE(course.EtiIci.Visible());
    ASSERT_TRUE(course.MinTortue.Enabled());
    d.key(Key::Space); // the run-up
    EXPECT_TRUE(course.MinBarre.Enabled());
}

// With reading aloud on, each place is said as the focus comes onto it, by
// its name and whether the wolf can reach it; a tile carried says where it
// would go; I says where the wolf is, what is near him and in reach, and the
// lives; R says the last text again. With reading off, nothing is said.
TEST_F(Focus, PlacesAreSaidAsTheFocusComesOntoThem) {
    d.startAtHouse();
    d.key(Key::Tab);
    d.key(Key::I);
    d.key(Key::R);
    EXPECT_TRUE(d.host().utterances().empty());
    d.key(Key::ShiftTab); // back to nothing said yet
    d.key(Key::V);
    d.key(Key::Tab); // the door, the wolf before it
    EXPECT_EQ(lastSaid(), QStringLiteral("La porte de la maison, à portée"));
    d.key(Key::Tab, 2); // the tortoise, far off
    EXPECT_EQ(lastSaid(), QStringLiteral("La tortue, hors de portée"));
    d.key(Key::Tab, 2);
    EXPECT_EQ(lastSaid(), QStringLiteral("OBJETS"));
    d.key(Key::I);
    const QString where = QStringLiteral("Maison du Krogmar. Le loup est au milieu. Près de lui : La porte de la "
                                         "maison. À sa portée : La porte de la maison. Vies : 10.");
    EXPECT_EQ(lastSaid(), where);
    const std::size_t before = d.host().utterances().size();
    d.key(Key::R);
    ASSERT_EQ(d.host().utterances().size(), before + 1);
    EXPECT_EQ(lastSaid(), where);
    // In the pause I still says where the wolf is; the focus stays still.
    d.key(Key::P);
    d.key(Key::ShiftTab);
    EXPECT_EQ(placeName(game().window<Form1>().focused()), QStringLiteral("EtiObjets"));
    d.key(Key::I);
    EXPECT_EQ(lastSaid(), where);
    d.key(Key::P);

    // The sign: a tile by its drawing, a cell by its row and column; carried,
    // the tile says where it would be put down.
    Form3& pancarte = game().window<Form3>();
    pancarte.show();
    tabTo(pancarte.ImgTuile(0));
    EXPECT_EQ(lastSaid(), QStringLiteral("Plateau, ligne 2, colonne 1 : départ rouge, chemin vers la droite"));
    d.key(Key::Return);
    tabTo(pancarte.ImgBonne(0));
    EXPECT_EQ(lastSaid(), QStringLiteral("Déposer sur Cadre, ligne 3, colonne 1 : vide"));
    d.key(Key::Return);
    d.key(Key::ShiftTab);
    d.key(Key::Tab);
    EXPECT_EQ(lastSaid(), QStringLiteral("Cadre, ligne 3, colonne 1 : départ rouge, chemin vers la droite"));

    // A wheel of the front door: its arrow and its value, and the new value
    // as it turns.
    Form14& porte = game().window<Form14>();
    porte.show();
    tabTo(porte.Dfv2, 1);
    EXPECT_EQ(lastSaid(), QStringLiteral("Deuxième roue, flèche du bas : 0"));
    d.key(Key::Return);
    EXPECT_EQ(lastSaid(), QStringLiteral("1"));
}

// The same in English: the names come from the translation.
TEST_F(Focus, PlacesAreSaidInEnglish) {
    InEnglish english;
    d.startAtHouse();
    d.key(Key::V);
    d.key(Key::Tab);
    EXPECT_EQ(lastSaid(), QStringLiteral("The house's door, within reach"));
    d.key(Key::Tab, 4);
    EXPECT_EQ(lastSaid(), QStringLiteral("ITEMS"));
    d.key(Key::I);
    EXPECT_EQ(lastSaid(), QStringLiteral("Krogmar's House. The wolf is in the middle. Near him: The house's door. "
                                         "Within his reach: The house's door. Lives: 10."));
}

// Every control a click acts on, in every window, has a name to be said by,
// in French and in English; the names the game gives are translated.
TEST_F(Focus, EveryPlaceHasASpokenName) {
    d.startAtHouse();
    std::map<const Control*, QString> french;
    for (const bool english : {false, true}) {
        std::optional<InEnglish> language;
        if (english) language.emplace();
        for (const WindowRow& row : game().windowList()) {
            Form& f = game().window(row.number);
            for (Control* c : f.controls()) {
                // An option is said by the question's answer it shows.
                if (!Form::actsOnClick(*c) || c->kind() == ControlKind::OptionButton) continue;
                const std::string where = row.name.toStdString() + "." + c->name().toStdString();
                const QString name = f.spokenName({c, 0});
                EXPECT_FALSE(name.trimmed().isEmpty()) << where;
                if (!english) {
                    french[c] = name;
                } else if (!spokenNameOf(*c).isEmpty()) {
                    EXPECT_NE(name, french[c]) << where;
                }
            }
        }
    }
}

namespace {

// A play with the keys alone and reading aloud on, in either language: each
// choice is made only once the focus's name for it has been said.
class KeyboardPlay : public Focus, public ::testing::WithParamInterface<const char*> {
protected:
    KeyboardPlay() {
        if (QLatin1String(GetParam()) == QLatin1String("en")) english.emplace();
    }
    void choose(const Control& c, int part = 0) {
        tabTo(c, part);
        const QString name = c.form().spokenName({const_cast<Control*>(&c), part});
        ASSERT_FALSE(name.isEmpty()) << c.name().toStdString();
        ASSERT_TRUE(lastSaid().contains(name)) << "chose " << c.name().toStdString() << " unheard; last said \""
                                                << lastSaid().toStdString() << "\"";
        d.key(Key::Return);
    }
    std::optional<InEnglish> english;
};

} // namespace

// From the introduction to the sign solved and the way back to the forest
// entrance: the introduction skipped, the walk, the sign by its tiles'
// drawings, VÉRIFIER and QUITTER, each heard before it is chosen.
TEST_P(KeyboardPlay, FromTheIntroductionToTheSignSolved) {
    d.start();
    d.key(Key::V);
    choose(game().window<Intro>().EtiPasser);
    Form1& maison = game().window<Form1>();
    ASSERT_TRUE(maison.Visible());
    d.key(Key::Right, 53);
    Form2& entree = game().window<Form2>();
    ASSERT_TRUE(entree.Visible());
    d.key(Key::Right, 90);
    // Where am I: the sign is within reach.
    d.key(Key::I);
    const QString sign = entree.spokenName({&entree.EtiPencarte, 0});
    EXPECT_TRUE(lastSaid().contains(sign)) << lastSaid().toStdString();
    choose(entree.EtiPencarte);
    Form3& pancarte = game().window<Form3>();
    ASSERT_TRUE(pancarte.Visible());
    for (int k = 0; k < 9; ++k) {
        choose(pancarte.ImgTuile(k));
        choose(pancarte.ImgBonne(k));
    }
    choose(pancarte.EtiBouton);
    EXPECT_EQ(lastSaid(), QCoreApplication::translate("Form3", "CORRECT"));
    choose(pancarte.CmdQuitter);
    EXPECT_TRUE(entree.Visible());
    EXPECT_TRUE(entree.ImgPencarte.Visible());
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, KeyboardPlay, ::testing::Values("fr", "en"));
