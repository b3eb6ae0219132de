#include "Form9.h"

#include "core/Assets.h"
#include "core/Cues.h"
#include "scenes/grandmother/Form5.h"
#include "scenes/pigs/Form10.h"
#include "scenes/WindowList.h"

#include <algorithm>
#include <array>

namespace vx {

namespace {
const QString kArbre = QStringLiteral(":/assets/form9/tree_top.svg");
constexpr int kEnergie = 4501; // fifteen hits of 300 leave 1 twip
constexpr int kLapinLeft = 4995, kLapinTop = 4500;
} // namespace

Form9::Form9(Game& game) : Scene(game, 9, tr("Course contre le lièvre"), 10980) {
    loadPicture(QStringLiteral(":/assets/form9/background.svg"));
    EtiLapin.setCaption(tr("Énergie restante du lièvre"));
    EtiLapin.setTransparent(true);
    EtiLapin.setForeColor(SysColor::HighlightText);
    EtiLapin.setFont({QStringLiteral("AvantGarde Md BT"), 14.25, false});
    EtiLapin.setOutline(0x0020242B_bgr); // readable over the light crowns of the passing trees
    EtiMauve.setBackColor(0x00C000C0_bgr);
    EtiMauve.setBorder(true);
    EtiRouge.setBackColor(0x000000C0_bgr);
    EtiRouge.setBorder(true);
    for (Label* jauge : {&EtiMauve, &EtiRouge})
        jauge->setSkin(Skin::Groove); // the gauge cut in the ground, as the straw house's
    EtiDécompte.setTransparent(true);
    EtiDécompte.setForeColor(0x0000FFFF_bgr);
    EtiDécompte.setAlignment(Align::Center);
    EtiDécompte.setFont({QStringLiteral("Abadi MT Condensed"), 36, false});
    EtiDécompte.setOutline(0x0020242B_bgr); // readable over the grass and the passing trees
    EtiIci.setCaption(tr("Pour débuter, cliquer ICI !"));
    EtiIci.setTransparent(true);
    EtiIci.setForeColor(SysColor::Highlight);
    EtiIci.setAlignment(Align::Right);
    EtiIci.setFont({QStringLiteral("DomCasual BT"), 18, false});
    EtiIci.setCursor(game.assets().load(assets::kHandPoint));
    ImgLoup.load(assets::kWolfTopUp);
    EtiTexte.setCaption(
        tr("Vous devez cliquer sur le lièvre pour lui faire perdre de l'énergie.  Quand il n'aura plus "
           "d'énergie, vous pourrez le manger.  Il faut se dépêcher avant que vous n'ayez plus de force..."));
    EtiTexte.setTransparent(true);
    EtiTexte.setAlignment(Align::Center);
    EtiTexte.setFont({QStringLiteral("AvantGarde Bk BT"), 18, false});
    EtiReglements.setCaption(tr("RÈGLEMENTS"));
    // The rules are read aloud as they come up: their title, the rules, how to begin.
    for (Label* regle : {&EtiReglements, &EtiTexte, &EtiIci})
        regle->setReadAloud(true);
    EtiReglements.setAlignment(Align::Center);
    EtiReglements.setForeColor(0x000000C0_bgr);
    EtiReglements.setBackColor(SysColor::TitleText);
    EtiReglements.setBorder(true);
    EtiReglements.setSkin(Skin::Card); // the rules on a card over the scene
    EtiReglements.setFont({QStringLiteral("Abadi MT Condensed"), 24, false});
    ImgLapin.load(QStringLiteral(":/assets/form9/hare_top.svg"));
    for (Image* arbre : {&Img1, &Img2, &Img3, &Img4, &Img5, &Img6})
        arbre->load(kArbre);
}

void Form9::Form_Load() {
    EtiMauve.setWidth(kEnergie);
    ImgLoup.setTop(9000); // below the window until the catch
    Temps = 30;
    EtiDécompte.setCaption(QStringLiteral("30"));
}

void Form9::Pause(float secondes) {
    game().pause(secondes);
}

void Form9::EtiIci_Click() {
    ToursDepuisLePlacement = 10; // his place said at his first move
    PlacementDit = Placement::Aucun;
    MinArbre.start();
    MinLapin.start();
    MinTemps.start();
    EtiIci.hide();
    EtiReglements.hide();
    EtiTexte.hide();
    // The tree that closes grandmother's right edge for good: the meadow is behind us.
    game().window<Form5>().ImgArbre.show();
    setCursor(Cursor::crosshair());
}

void Form9::MinArbre_Timer() {
    const std::array<Image*, 6> arbres = {&Img1, &Img2, &Img3, &Img4, &Img5, &Img6};
    // Every tree tests its wrap before any of them moves.
    for (Image* arbre : arbres)
        if (arbre->Top() > 8000) arbre->setTop(-2000);
    for (Image* arbre : arbres)
        arbre->setTop(arbre->Top() + 200);
}

void Form9::MinLapin_Timer() {
    game().randomize();
    static constexpr Sens kSens[] = {Droite, Gauche, Bas, Haut, BasDroite, BasGauche, HautDroite, HautGauche};
    Direction = kSens[int(game().rnd() * 8)];
    // Keep him near the middle of the road; a later test overrides an earlier one.
    if (ImgLapin.Left() > 6700) Direction = Gauche;
    if (ImgLapin.Left() < 3290) Direction = Droite;
    if (ImgLapin.Top() > 4300) Direction = Haut;
    if (ImgLapin.Top() < 800) Direction = Bas;
    struct Pas {
        int dx, dy;
    };
    const Pas p = [](Sens sens) -> Pas {
        switch (sens) {
        case Immobile:
            break;
        case Droite:
            return {500, 0};
        case Gauche:
            return {-500, 0};
        case Bas:
            return {0, 500};
        case Haut:
            return {0, -500};
        case BasDroite:
            return {250, 250};
        case BasGauche:
            return {-250, 250};
        case HautDroite:
            return {250, -250};
        case HautGauche:
            return {-250, -250};
        }
        return {0, 0};
    }(Direction);
    ImgLapin.move(ImgLapin.Left() + p.dx, ImgLapin.Top() + p.dy);
    // Ten moves a second: his place is said once a second at most, when it changed.
    if (ToursDepuisLePlacement < 10) ToursDepuisLePlacement += 1;
    if (ToursDepuisLePlacement >= 10 && placementDuLievre() != PlacementDit) {
        game().sayAloud(ouEstLeLievre());
        PlacementDit = placementDuLievre();
        ToursDepuisLePlacement = 0;
    }
}

// The wolf runs up the middle of the road, under the window's bottom edge.
Form9::Placement Form9::placementDuLievre() const {
    const int milieu = ImgLapin.Left() + ImgLapin.Width() / 2 - (ImgLoup.Left() + ImgLoup.Width() / 2);
    if (milieu < -900) return Placement::Gauche;
    if (milieu > 900) return Placement::Droite;
    return Placement::Devant;
}

QString Form9::ouEstLeLievre() const {
    switch (placementDuLievre()) {
    case Placement::Gauche:
        return tr("Le lièvre est à gauche");
    case Placement::Droite:
        return tr("Le lièvre est à droite");
    default:
        return tr("Le lièvre est devant vous");
    }
}

// The clicks still needed to drain him: fifteen at the start.
int Form9::coupsRestants() const {
    return std::max(0, (EtiMauve.Width() - 50 + 299) / 300);
}

QStringList Form9::spokenState() const {
    if (!MinTemps.Enabled()) return {};
    return {tr("Votre force : %1").arg(cues::secondsLeft(Temps)),
        tr("Énergie du lièvre : %1 sur 15").arg(coupsRestants()), ouEstLeLievre()};
}

void Form9::ImgLapin_Click() {
    if (Attrape == 1) return;
    EtiMauve.setWidth(EtiMauve.Width() - 300);
    if (const int coups = coupsRestants(); coups > 0 && coups % 5 == 0)
        game().sayAloud(tr("Énergie du lièvre : %1 sur 15").arg(coups));
    if (EtiMauve.Width() < 50) {
        // Drained: the wolf, still below the window, lines up under the hare.
        MinTemps.stop();
        MinArbre.stop();
        MinLapin.stop();
        ImgLoup.setLeft(ImgLapin.Left());
        MinLoup.start();
        Attrape = 1;
    }
}

void Form9::MinTemps_Timer() {
    if (EtatDecompte == Compte) {
        if (Temps == 0) {
            EtatDecompte = Ecoule; // time is up; the escape starts at the next tick
            return;
        }
        Temps -= 1;
        EtiDécompte.setCaption(QString::number(Temps));
        cues::sayCountdown(game(), Temps); // the wolf's strength running out
    }
    if (EtatDecompte == Ecoule) {
        Poursuite = LievreSauve;
        MinLoup.start();
    }
}

// The three phases are tested in order within one tick.
void Form9::MinLoup_Timer() {
    // The wolf runs up to the caught hare and eats him.
    if (Poursuite == VersLeLievre) {
        ImgLoup.setTop(ImgLoup.Top() - 300);
        if (ImgLoup.Top() < ImgLapin.Top()) {
            ImgLapin.hide();
            Pause(2);
            Poursuite = VersLaPaille;
        }
    }
    // He runs on, off the top, to the straw house.
    if (Poursuite == VersLaPaille) {
        ImgLoup.setTop(ImgLoup.Top() - 300);
        if (ImgLoup.Top() < -1000) {
            MinLoup.stop();
            Form10& paille = game().window<Form10>();
            paille.MinAni.start();
            paille.show();
            hide();
        }
    }
    // The hare escapes up the road; off the top, the race is lost.
    if (Poursuite == LievreSauve) {
        ImgLapin.setTop(ImgLapin.Top() - 600);
        MinArbre.stop();
        MinLapin.stop();
        if (ImgLapin.Top() < -1000) {
            game().perdreUneVie(tr("Le lièvre s'est sauvé.  Vous n'avez plus de force dans vos jambes."),
                tr("Vous êtes mort..."), MsgStyle::Information + MsgStyle::Critical);
            MinLoup.stop();
            MinTemps.stop();
            EtatDecompte = Compte;
            remettreEnPlace();
        }
    }
}

// The race set up again; the trees stay where they stopped.
void Form9::remettreEnPlace() {
    Poursuite = VersLeLievre;
    EtiReglements.show();
    EtiTexte.show();
    EtiIci.show();
    EtiMauve.setWidth(kEnergie);
    ImgLoup.setTop(9000);
    Temps = 30;
    Attrape = 0;
    EtiDécompte.setCaption(QStringLiteral("30"));
    ImgLapin.move(kLapinLeft, kLapinTop);
}

} // namespace vx
