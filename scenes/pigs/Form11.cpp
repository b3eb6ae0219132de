/*
 * Builds and runs the wood-house scene. The constructor styles every control and hides most of
 * them, and Form_Load sets the counters. MinAni_Timer passes each tick to the shared cochons
 * helpers first and handles only the pigs' flight and the display of the boards at the door. After
 * EtiIci_Click, Form_KeyDown plays the arrow game through Tadam2 and Tadam while MinDécompte_Timer
 * counts down, and recommencerLeJeu resets after a lost life. The asked arrow is read back from
 * the boxes' green colour rather than from Cible, so every box must be set back to dark red before
 * a new one lights.
 */
#include "Form11.h"

#include "core/Cues.h"

#include "Cochons.h"
#include "Form10.h"
#include "Form12.h"
#include "PigsAssets.h"
#include "core/Assets.h"
#include "scenes/hare_tortoise/Form8.h"
#include "scenes/WindowList.h"

#include <cmath>

namespace vx {

namespace {
// Form_KeyDown tests box colours for exact equality with kVert, so a box counts as asked only
// while it holds that exact value.
constexpr BgrColor kNoir = 0x00000000_bgr;
constexpr BgrColor kRougeFonce = 0x000000C0_bgr; // a direction box not asked
constexpr BgrColor kVert = 0x0000C000_bgr;       // the direction asked
constexpr BgrColor kJaune = 0x0000FFFF_bgr;
constexpr BgrColor kOrange = 0x000080FF_bgr;
} // namespace

Form11::Form11(Game& game) : Scene(game, 11, tr("Maison en bois"), 10995) {
    loadPicture(assets::kPigsPath);
    const Picture pointing = game.assets().load(assets::kHandPoint);

    Cdr2.setCaption(tr("Restant"));
    Cdr1.setCaption(tr("Fautes"));
    // Both boards stay hidden until the ALaPorte step shows them; Tadam2 hides them again once the
    // house is down.
    for (Frame* cadre : {&Cdr2, &Cdr1}) {
        cadre->setBackColor(kOrange);
        cadre->setFont({QStringLiteral("Impact"), 12, false});
        cadre->setSkin(Skin::Board); // a wooden board, as the house is built of
        cadre->hide();
    }
    EtiCoup.setContainer(&Cdr2);
    EtiCoup.setTransparent(true);
    EtiCoup.setAlignment(Align::Center);
    EtiCoup.setForeColor(kJaune);
    EtiCoup.setFont({QStringLiteral("Arial"), 36, false});
    EtiCoup.setOutline(0x0020242B_bgr);
    // The five fault marks start hidden; Tadam shows one per wrong key, and recommencerLeJeu hides
    // them all again.
    for (Label* faute : {&EtiF1, &EtiF2, &EtiF5, &EtiF3, &EtiF4}) {
        faute->setContainer(&Cdr1);
        faute->setCaption(QStringLiteral("X"));
        faute->setBackColor(0x000000FF_bgr);
        faute->setBorder(true);
        faute->setAlignment(Align::Center);
        faute->setFont({QStringLiteral("Arial"), 18, false});
        faute->setSkin(Skin::Raised);
        faute->hide();
    }

    EtiAllumeur.setTransparent(true);
    // Disabled until Tadam2 brings the house down, so the lighter cannot be taken before then.
    EtiAllumeur.setEnabled(false);
    EtiAllumeur.setCursor(ImgMain1.picture());

    EtiTexte2.setCaption(tr(
        "Vous devez peser sur les directions demander pour vous faire souffler.  Chaque direction manquée, "
        "une faute apparaît.  Si vous avez 5 fautes, vous mourrez.  Vous avez 40 directions à peser.  Vous "
        "devez vous dépêcher avant que vous n'ayez plus de forces..."));
    EtiTexte2.setTransparent(true);
    EtiTexte2.setAlignment(Align::Center);
    EtiTexte2.setFont({QStringLiteral("Arial"), 15.75, false});
    EtiTexte2.hide();

    EtiIci.setCaption(tr("Pour débuter, cliquer ICI !"));
    EtiIci.setTransparent(true);
    EtiIci.setAlignment(Align::Right);
    EtiIci.setForeColor(SysColor::Highlight);
    EtiIci.setFont({QStringLiteral("Arial"), 18, false});
    EtiIci.setCursor(pointing);
    EtiIci.hide();

    cochons::preparerLesRegles(*this, kRougeFonce);

    ImgDroite.load(QStringLiteral(":/assets/form11/arrow_right.svg"));
    ImgBas.load(QStringLiteral(":/assets/form11/arrow_down.svg"));
    ImgGauche.load(QStringLiteral(":/assets/form11/arrow_left.svg"));
    for (Image* fleche : {&ImgDroite, &ImgBas, &ImgGauche})
        fleche->hide();

    EtiDécompte.setTransparent(true);
    EtiDécompte.setAlignment(Align::Center);
    EtiDécompte.setForeColor(kJaune);
    EtiDécompte.setFont({QStringLiteral("Abadi MT Condensed"), 36, false});
    EtiDécompte.setOutline(0x0020242B_bgr); // readable over the leaves, as the lives count
    EtiDécompte.hide();

    ImgLoup.load(assets::kWolfRight); // its own picture, facing right

    // The boxes start dark red, the "not asked" colour, so no arrow counts as asked until
    // demanderUneDirection lights one.
    for (Label* boite : {&EtiDroite, &EtiBas, &EtiGauche}) {
        boite->setBackColor(kRougeFonce);
        boite->setBorder(true);
        boite->setSkin(Skin::Board); // keys to press, small wooden boards
        boite->hide();
    }

    EtiAH.setCaption(tr("AHH !!"));
    EtiTexte.setCaption(tr("Tu ne m'auras jamais!!"));
    EtiAH.setReadAloud(true); // the pigs' cries, read aloud as they shout them
    EtiTexte.setReadAloud(true);
    EtiTexte.setAlignment(Align::Center);
    for (Label* cri : {&EtiAH, &EtiTexte}) {
        cri->setTransparent(true);
        cri->setForeColor(kNoir);
        cri->setFont({QStringLiteral("Arial"), 23.25, true});
        cri->setHalo(assets::kCreme); // readable over the dark roof and the bricks
        cri->hide();
    }
    for (Line* trait : {&Lgn3, &Lgn4, &Lgn6}) {
        trait->setHalo(assets::kCreme); // a pointer, not a crack in the picture
        trait->hide();
    }

    EtiPorte.setTransparent(true);
    EtiPorte.setEnabled(false);
    EtiPorte.setCursor(pointing);

    ImgLoupdroit.load(assets::kWolfRight);
    ImgLoupdroit.hide();
    ImgLoupgauche.load(assets::kWolfLeft);
    ImgLoupgauche.hide();
    ImgCochon3.load(assets::kCochon3Right);
    ImgCochon2.load(assets::kCochon2Right);
    // Stays disabled until the house falls, when Tadam2 enables it so the pig can be eaten.
    ImgCochon2.setEnabled(false);
    ImgCochon2.setCursor(ImgMain2.picture());
    for (auto [store, image] : {std::pair<Image*, const QString*>{&ImgCochon3g, &assets::kCochon3Left},
             {&ImgCochon3d, &assets::kCochon3Right}, {&ImgCochon2g, &assets::kCochon2Left},
             {&ImgCochon2d, &assets::kCochon2Right}}) {
        store->load(*image);
        store->hide();
    }

    ImgMaison.load(QStringLiteral(":/assets/form11/wood_house.svg"));
    ImgAllumeur.load(assets::kLighter);
}

// Sets the counters the game starts with: 40 right keys needed and 20 seconds on the clock.
void Form11::Form_Load() {
    Cible = Gauche;
    Restant = 40;
    EtiCoup.setCaption(QString::number(Restant));
    Secondes = 20;
}

// --- the scene's sequence ----------------------------------------------------

void Form11::MinAni_Timer() {
    // When either shared helper returns true, it has handled this tick and the scene's own steps
    // are skipped.
    if (cochons::versLaPorte(*this)) return;
    if (cochons::arriver(*this, {{ImgCochon2, ImgCochon2g}, {ImgCochon3, ImgCochon3g}}, {&Lgn3, &Lgn4})) return;
    switch (Phase) {
    case Fuite: // the second pig runs up into his house, the third off to the right
        ImgCochon2.setPicture(ImgCochon2d.picture());
        ImgCochon3.setPicture(ImgCochon3d.picture());
        Lgn3.hide();
        Lgn4.hide();
        EtiAH.hide();
        MinAni.setInterval(100);
        // Each 100 ms tick moves the second pig 60 up and the third 200 right. For example, a pig
        // at top 3850 reaches 3790 on the next tick, drops below 3800 and is hidden.
        ImgCochon2.setTop(ImgCochon2.Top() - 60);
        ImgCochon3.setLeft(ImgCochon3.Left() + 200);
        if (ImgCochon2.Top() < 3800) ImgCochon2.hide();
        if (ImgCochon3.Left() > 10900) ImgCochon3.hide();
        // Only when both pigs are gone does the taunt come, at a 1000 ms pace.
        if (!ImgCochon2.Visible() && !ImgCochon3.Visible()) {
            MinAni.setInterval(1000);
            Phase = Moquerie;
        }
        break;
    // This runs again on every tick while Phase stays ALaPorte, so the boards keep being shown and
    // the caption keeps being refreshed until EtiIci_Click changes Phase.
    case ALaPorte: // at the door: the rules and the game's boards, until the game is started
        cochons::montrerLesRegles(*this);
        Cdr2.show();
        EtiDécompte.show();
        EtiDécompte.setCaption(QString::number(Secondes));
        Cdr1.show();
        EtiBas.show();
        EtiGauche.show();
        EtiDroite.show();
        ImgBas.show();
        ImgDroite.show();
        ImgGauche.show();
        break;
    default: // Fleches, MaisonTombee: the keys and the countdown do the rest
        break;
    }
}

// --- the arrow game ----------------------------------------------------------

void Form11::demanderUneDirection() {
    static constexpr Sens kDemandables[] = {Gauche, Bas, Droite};
    // When rnd() is below 1, the index is 0, 1 or 2. For example, 0.5 × 3 = 1.5, which floors to
    // 1, giving Bas. Only the chosen box turns green, so callers must reset the other boxes first.
    Cible = kDemandables[int(std::floor(game().rnd() * 3))];
    (Cible == Gauche ? EtiGauche : Cible == Bas ? EtiBas : EtiDroite).setBackColor(kVert);
}

QString Form11::laFleche() const {
    return Cible == Gauche ? tr("Gauche") : Cible == Bas ? tr("Bas") : tr("Droite");
}

QStringList Form11::spokenState() const {
    // Says nothing outside the arrow game or while the rules are still shown; otherwise the fault
    // count is the number of visible marks.
    if (Phase != Fleches || EtiReglements.Visible()) return {};
    int fautes = 0;
    for (const Label* faute : {&EtiF1, &EtiF2, &EtiF3, &EtiF4, &EtiF5})
        fautes += faute->Visible() ? 1 : 0;
    return {cues::secondsLeft(Secondes), tr("Flèches encore à faire : %1").arg(Restant),
        tr("Fautes : %1 sur 5").arg(fautes), laFleche()};
}

void Form11::EtiIci_Click() {
    // The countdown state is reset before the timer starts, so its first tick counts down rather
    // than arresting.
    EtatDecompte = Compte;
    demanderUneDirection(); // the other boxes stay dark red
    game().sayAloud(laFleche());
    MinDécompte.start();
    Phase = Fleches;
    EtiReglements.hide();
    EtiTexte2.hide();
    EtiIci.hide();
}

void Form11::Form_KeyDown(int keyCode) {
    if (Phase == Fleches) {
        if (EtiReglements.Visible()) return; // the rules are read first
        // The key is checked against the green box, not Cible, so a key counts as right only while
        // its box is lit.
        const bool demandee = (keyCode == Key::Left && EtiGauche.BackColor() == kVert) ||
                              (keyCode == Key::Down && EtiBas.BackColor() == kVert) ||
                              (keyCode == Key::Right && EtiDroite.BackColor() == kVert);
        if (demandee)
            Tadam2();
        else if (keyCode == Key::Left || keyCode == Key::Down || keyCode == Key::Right)
            Tadam(); // the up arrow is no direction of the game
        // During the game, any key other than the three arrows does nothing and is never passed to
        // walking.
        return;
    }
    marcher(keyCode);
}

void Form11::Tadam2() {
    EtiGauche.setBackColor(kRougeFonce);
    EtiBas.setBackColor(kRougeFonce);
    EtiDroite.setBackColor(kRougeFonce);
    // All three boxes go back to dark red before a new one lights, so exactly one box is green at
    // a time.
    game().randomize();
    demanderUneDirection();
    --Restant;
    EtiCoup.setCaption(QString::number(Restant));
    // Restant goes from 40 down to 0, so the house falls on the fortieth right key.
    if (Restant != 0) {
        game().sayAloud(laFleche()); // said as it lights
        return;
    }

    // The house is blown down.
    ImgMaison.hide();
    ImgCochon2.show();
    ImgCochon2.setTop(ImgCochon2.Top() - 400);
    // Stopping the countdown here keeps it from arresting the wolf after he has won.
    MinDécompte.stop();
    EtiAllumeur.setEnabled(true);
    game().msgBox(tr("Vous avez détruit la maison en bois.  Vous pouvez maintenant manger le deuxième "
                     "cochon."),
        MsgStyle::OkOnly, tr("FÉLICITATION"));
    for (Control* tableau : std::initializer_list<Control*>{
             &EtiBas, &EtiGauche, &EtiDroite, &Cdr1, &EtiDécompte, &Cdr2, &ImgBas, &ImgGauche, &ImgDroite})
        tableau->hide();
    // Once Phase leaves Fleches, Form_KeyDown sends the keys to walking.
    Phase = MaisonTombee;
    ImgCochon2.setEnabled(true);
    // The map badge is shown only if Form8's own map badge is visible.
    if (game().window<Form8>().ImgMap.Visible()) ImgMap.show();
    EtiObjets.show();
    EtiBoite.show();
    ImgObjet.show();
}

void Form11::Tadam() {
    // The marks appear from the top, one per fault.
    for (Label* faute : {&EtiF1, &EtiF2, &EtiF3, &EtiF4, &EtiF5}) {
        // The loop runs from F1 to F5, so the marks fill from the top of the board down.
        if (!faute->Visible()) {
            faute->show();
            break;
        }
    }
    // Only the fifth fault costs a life; the first four just show a mark.
    if (!EtiF5.Visible()) return;
    // The box, then one life less, then the game set up again: nothing is drawn in between.
    game().perdreUneVie(tr("Vous n'avez plus de force dans vos poumons. La Police vous a arrêter, car vous "
                           "n'avez pas pu vous sauver."),
        tr("Vous êtes mort..."));
    recommencerLeJeu();
}

void Form11::MinDécompte_Timer() {
    if (EtatDecompte == Compte) {
        // Starting from 20, ticks 1 to 20 count down to 0, tick 21 only sets Ecoule, and tick 22
        // makes the arrest.
        if (Secondes == 0) {
            EtatDecompte = Ecoule;
            return;
        }
        --Secondes;
        EtiDécompte.setCaption(QString::number(Secondes));
        cues::sayCountdown(game(), Secondes);
    }
    if (EtatDecompte == Ecoule) {
        game().perdreUneVie(
            tr("Vous n'avez pas réussit à détruire la maison en bois.  La Police vous a arrêté."),
            tr("Vous êtes mort..."));
        recommencerLeJeu();
    }
}

// Phase stays Fleches, but the rules shown again make Form_KeyDown ignore the keys until EtiIci is
// clicked again, and the stopped countdown waits for that click too.
void Form11::recommencerLeJeu() {
    for (Label* faute : {&EtiF5, &EtiF4, &EtiF3, &EtiF2, &EtiF1})
        faute->hide();
    MinDécompte.stop();
    Secondes = 20;
    EtiDécompte.setCaption(QString::number(Secondes));
    EtatDecompte = Compte;
    Restant = 40;
    EtiCoup.setCaption(QString::number(Restant));
    EtiReglements.show();
    EtiIci.show();
    EtiTexte2.show();
    EtiGauche.setBackColor(kRougeFonce);
    EtiBas.setBackColor(kRougeFonce);
    EtiDroite.setBackColor(kRougeFonce);
}

// --- walking -----------------------------------------------------------------

void Form11::marcher(int keyCode) {
    // No walking at all unless the shared helper allows the wolf to move.
    if (!cochons::loupLibre(*this)) return;
    if (keyCode == Key::Right) {
        // Steps of 100 to the right until the edge at 10320; only then is leaving checked.
        if (ImgLoup.Left() < 10320) {
            stepWolf(ImgLoup, ImgLoupdroit, 100);
            return;
        }
        if (!cochons::peutPartir(*this, ImgCochon2)) return;
        Form12& briques = game().window<Form12>();
        // The animation is handed over: this scene's timer stops and the brick house's timer
        // starts before that scene is shown.
        MinAni.stop();
        briques.MinAni.start();
        briques.show();
        hide();
    } else if (keyCode == Key::Left) {
        if (ImgLoup.Left() > -1800) {
            stepWolf(ImgLoup, ImgLoupgauche, -100);
            return;
        }
        // Back to the straw house, as he left it: its sequence is over or frozen.
        game().window<Form10>().show();
        hide();
        MinAni.stop();
    }
}

// --- the lighter and the second pig ------------------------------------------

void Form11::EtiAllumeur_Click() {
    cochons::prendreLObjet(ImgLoup, game().Module1.ObjAllumeur, ImgAllumeur, EtiAllumeur);
}

void Form11::EtiAllumeur_MouseMove() {
    // The cursor's hand shape depends on whether the wolf is near the lighter.
    setHand(EtiAllumeur, cochons::presDeLObjet(ImgLoup));
}

void Form11::ImgCochon2_Click() {
    // The pig is only hidden; nothing else is changed to record that he was eaten.
    ImgCochon2.hide(); // eaten: his absence is the only record
}

} // namespace vx
