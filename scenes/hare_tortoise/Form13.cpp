#include "Form13.h"

#include "core/Assets.h"
#include "scenes/opening/Form1.h"
#include "scenes/WindowList.h"

#include <algorithm>
#include <cmath>

namespace vx {

namespace {
constexpr BgrColor kVertVif = 0x0000FF00_bgr; // the bar
constexpr BgrColor kJaune = 0x0000FFFF_bgr;
constexpr BgrColor kOrange = 0x000080FF_bgr;
constexpr BgrColor kRouge = 0x000000FF_bgr;
constexpr BgrColor kRougeFonce = 0x000000C0_bgr; // the rules' title
constexpr BgrColor kVertFonce = 0x00008000_bgr;  // the block at the left edge
} // namespace

Form13::Form13(Game& game) : Scene(game, 13, tr("Course contre la tortue"), 10980) {
    // The hare's meadow: the same road under the same three trees, and a trimmed
    // hedge running off its left edge, the starting block its cut end.
    loadPicture(QStringLiteral(":/assets/common/meadow_race.svg"));
    ImgLoupdroit.load(assets::kWolfRight);
    ImgLoupdroit.hide();
    ImgLoupgauche.load(assets::kWolfLeft);
    ImgLoupgauche.hide();
    ImgLoupgauche.setEnabled(false);

    EtiIci.setCaption(tr("Pour débuter, cliquer ICI !"));
    EtiIci.setTransparent(true);
    EtiIci.setForeColor(SysColor::Highlight);
    EtiIci.setAlignment(Align::Right);
    EtiIci.setFont({QStringLiteral("Arial"), 18, false});
    EtiIci.setCursor(game.assets().load(assets::kHandPoint));

    EtiTexte2.setCaption(tr(
        "Vous devez cliquer sur SPACEBAR pour partir votre élan.  Vous devez recliquer sur SPACEBAR pour "
        "avancer.  Si vous êtes plus prêt du jaune, vous irez plus vite.  L'inverse pour le rouge.  Il faut "
        "se dépécher avant que la tortue gagne la course."));
    EtiTexte2.setTransparent(true);
    EtiTexte2.setAlignment(Align::Center);
    EtiTexte2.setFont({QStringLiteral("Arial"), 15.75, false});

    EtiReglements.setCaption(tr("RÈGLEMENTS"));
    // The rules are read aloud as they come up: their title, the rules, how to begin.
    for (Label* regle : {&EtiReglements, &EtiTexte2, &EtiIci})
        regle->setReadAloud(true);
    EtiReglements.setAlignment(Align::Center);
    EtiReglements.setForeColor(kRougeFonce);
    EtiReglements.setBackColor(SysColor::TitleText);
    EtiReglements.setBorder(true);
    EtiReglements.setSkin(Skin::Card); // the rules on a card over the scene
    EtiReglements.setFont({QStringLiteral("Abadi MT Condensed"), 24, false});

    ImgTortue.load(QStringLiteral(":/assets/form1/tortoise_right.svg"));
    ImgTortue.setEnabled(false); // eaten only once the race is won
    ImgTortue.setCursor(game.assets().load(assets::kHandGrab));
    // The wolf in the rabbit ears, as the tortoise took him for the hare.
    ImgLoup.load(assets::kWolfHatRight);

    EtiFond.setTransparent(true);
    EtiFond.setBorder(true);
    EtiFond.setSkin(Skin::Raised); // the gauge framed in the pictures' ink
    EtiBande.setBackColor(kVertVif);
    EtiBande.setBorder(true);
    EtiBande.setSkin(Skin::Raised);
    for (Label* z : {&EtiJaune2, &EtiJaune})
        z->setBackColor(kJaune);
    for (Label* z : {&EtiOrange1, &EtiOrange2, &EtiOrange3})
        z->setBackColor(kOrange);
    for (Label* z : {&EtiRouge1, &EtiRouge2})
        z->setBackColor(kRouge);
    // The bar and the scale drawn as lit strips, in the light of the meadow.
    for (Label* z :
        {&EtiBande, &EtiJaune2, &EtiOrange3, &EtiOrange1, &EtiRouge1, &EtiRouge2, &EtiOrange2, &EtiJaune})
        z->setShaded(true);

    // The starting block, flat: the cut end of the hedge painted behind it.
    Shape1.setFill(kVertFonce);
    Shape1.setBordered(false);
}

void Form13::Form_Load() {
    Fini = EnCourse;
}

// The gauge empty and stopped, ready for a fresh run-up.
void Form13::ReinitialiserJauge() {
    MinBarre.stop();
    Elan = 0;
    Zone = 0;
    EtiBande.setWidth(0);
    MinBarre.setInterval(10);
}

// How far each runner has come, from the start line to the finish.
QStringList Form13::spokenState() const {
    if (Fini != EnCourse || !MinTortue.Enabled()) return {};
    const auto parcouru = [](int left, int depart, int arrivee) {
        return std::clamp(100 * (left - depart) / (arrivee - depart), 0, 100);
    };
    return {tr("Vous avez fait %1 % de la course").arg(parcouru(ImgLoup.Left(), 285, 8600)),
        tr("La tortue a fait %1 % de la course").arg(parcouru(ImgTortue.Left(), 375, 8700))};
}

void Form13::EtiIci_Click() {
    MinTortue.start();
    EtiReglements.hide();
    EtiTexte2.hide();
    EtiIci.hide();
}

void Form13::MinTortue_Timer() {
    if (Fini == Gagnee) {
        // The race is won: she steps up to the wolf, level with his feet.
        ImgTortue.setTop(ImgTortue.Top() - 100);
        if (ImgTortue.Top() < 5400) MinTortue.stop();
    }
    if (Fini == EnCourse) {
        ImgTortue.setLeft(ImgTortue.Left() + 75);
        if (ImgTortue.Left() > 8700) {
            // She got there first.
            MinTortue.stop();
            MinBarre.stop();
            game().perdreUneVie(tr("La tortue vous a battu. Vous vous suicider à cause de votre défaite."),
                tr("Vous êtes mort..."));
            // The race set up again, as the box closed: nothing is drawn before it all is.
            ImgTortue.setLeft(375);
            ImgLoup.setLeft(285);
            ReinitialiserJauge();
            EtiReglements.show();
            EtiIci.show();
            EtiTexte2.show();
        }
    }
}

bool Form13::barreDansLeJaune() const {
    const int w = EtiBande.Width();
    if (Elan == 0) return w > 2900 && w < 4200;           // the run-up's yellow
    if (Elan >= 1 && Elan <= 4) return w > 15 && w < 900; // the way back's yellow
    return false;
}

void Form13::MinBarre_Timer() {
    if (Elan == 0) {
        // The run-up: the bar grows through the right half of the scale.
        const int w = EtiBande.Width() + 200;
        EtiBande.setWidth(w);
        if (w > 2900 && w < 4200) Zone = 1; // yellow
        if (w > 4199 && w < 4700) Zone = 2; // orange, past the yellow
        if (w > 2500 && w < 2901) Zone = 2; // orange, short of it
        if (w < 2501) Zone = 3;             // red, too short
        if (w > 4699) Zone = 4;             // red, too long
        if (w > 5499) ReinitialiserJauge(); // off the scale
    } else if (Elan >= 1 && Elan <= 4) {
        // The run-up is taken: the bar comes back through the left half, slower.
        const int w = EtiBande.Width() - 200;
        EtiBande.setWidth(w);
        static constexpr std::uint8_t kZones[4][3] = {{5, 6, 7}, {8, 9, 10}, {11, 11, 11}, {12, 13, 14}};
        const auto& zones = kZones[Elan - 1];
        // The bar comes back every 25 ms. It slows down once: setting the same
        // interval again would start a new period at every tick, and each
        // tick's lateness on a real clock would add up into a slower bar.
        const auto ralentir = [this] {
            if (MinBarre.Interval() != 25) MinBarre.setInterval(25);
        };
        if (w > 15 && w < 900) {
            Zone = zones[0]; // yellow
            ralentir();
        }
        if (w > 899 && w < 1300) {
            Zone = zones[1]; // orange
            ralentir();
        }
        if (w > 1299) {
            Zone = zones[2]; // red
            ralentir();
        }
    }
    // The stride was not released in time: the bar has run out.
    if (EtiBande.Width() < 16 && Elan != 0) ReinitialiserJauge();
    if (MinBarre.Enabled()) FaireEntendreLaBarre();
}

// The bar by ear, at each of its steps: a blip that climbs as the bar nears
// the yellow of its phase and falls as it goes past toward the red, the
// yellow itself a brighter blip, split in two where the step leaves room. It
// tells what the bar shows in this very tick, as the eye sees it grow, and
// never more.
void Form13::FaireEntendreLaBarre() {
    const int w = EtiBande.Width();
    int jusquAuJaune = 0; // twips between the bar's end and the yellow
    if (Elan == 0)
        jusquAuJaune = w < 2901 ? 2901 - w : w > 4199 ? w - 4199 : 0;
    else if (w > 899)
        jusquAuJaune = w - 899;
    const bool jaune = barreDansLeJaune();
    // An octave lower for every 1500 twips away, down to a floor still heard
    // on small speakers; the yellow a fifth above the nearest note outside it.
    const double hauteur = jaune ? 1320.0 : std::max(200.0, 880.0 * std::exp2(-jusquAuJaune / 1500.0));
    // Within the step, so that each blip ends before the next.
    game().blipAloud({int(std::lround(hauteur)), MinBarre.Interval() * 4 / 5, jaune});
}

int Form13::Foulee(int elan) {
    switch (elan) {
    case 5: // yellow run-up, yellow release
        return 600;
    case 6:
    case 8:
        return 450;
    case 7:
    case 9:
    case 12:
        return 300;
    case 10:
    case 13:
        return 150;
    default: // 11 (run-up too short) and 14: no stride at all
        return 0;
    }
}

void Form13::Form_KeyDown(int keyCode) {
    if (Fini == EnCourse && MinTortue.Enabled()) {
        // The race is on.
        if (keyCode == Key::Space) {
            MinBarre.start();
            if (Zone >= 1 && Zone <= 14) Elan = Zone;
            if (Elan >= 5 && Elan <= 14) {
                ImgLoup.setLeft(ImgLoup.Left() + Foulee(Elan));
                ReinitialiserJauge();
            }
        }
        if (ImgLoup.Left() > 8600) Gagner();
        return;
    }
    if (Fini == Gagnee && !MinTortue.Enabled()) {
        // Won, and she has finished stepping up: the wolf walks.
        if (keyCode == Key::Right) {
            if (ImgLoup.Left() >= 10320) {
                if (ImgTortue.Visible()) {
                    game().msgBox(tr("Vous n'avez pas manger la tortue.  Vous devez la manger avant "
                                     "de passer."),
                        MsgStyle::OkOnly, tr("AVERTISSEMENT"));
                    return;
                }
                RentrerALaMaison();
                return;
            }
            ImgLoup.setLeft(ImgLoup.Left() + 100);
            ImgLoup.setPicture(ImgLoupdroit.picture());
        } else if (keyCode == Key::Left) {
            if (ImgLoup.Left() > 200) {
                ImgLoup.setLeft(ImgLoup.Left() - 100);
                ImgLoup.setPicture(ImgLoupgauche.picture());
            }
        }
    }
}

void Form13::Gagner() {
    MinBarre.stop();
    MinTortue.stop();
    game().msgBox(tr("Vous avez réussi à gagner la course contre la tortue.  Vous pouvez maintenant "
                     "la manger. Je crois que maintenant, vous n'avez plus besoin de vos oreilles "
                     "de lapin..."),
        MsgStyle::OkOnly, tr("FÉLICITATION"));
    MinTortue.start(); // she steps up to the wolf
    ImgTortue.setEnabled(true);
    Fini = Gagnee;
    ImgLoup.setPicture(ImgLoupdroit.picture()); // the ears thrown away
    for (Label* l : {&EtiOrange1, &EtiOrange2, &EtiOrange3, &EtiRouge1, &EtiRouge2, &EtiJaune, &EtiJaune2,
             &EtiBande, &EtiFond})
        l->hide();
}

void Form13::ImgTortue_Click() {
    ImgTortue.hide();
}

// Home, without the hat, facing right, by the road where she used to wait.
void Form13::RentrerALaMaison() {
    Form1& maison = game().window<Form1>();
    maison.ImgLoup.setLeft(2500);
    maison.ImgLoup.setPicture(maison.ImgLoupdroit.picture());
    game().Module1.ChapeauMis = 0;
    maison.ImgTortue.hide();
    maison.EtiTortue.hide();
    hide();
    maison.show();
}

} // namespace vx
