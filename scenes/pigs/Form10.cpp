#include "Form10.h"

#include "Cochons.h"
#include "Form11.h"
#include "PigsAssets.h"
#include "core/Assets.h"
#include "core/Cues.h"
#include "scenes/hare_tortoise/Form8.h"
#include "scenes/WindowList.h"

#include <algorithm>
#include <cmath>

namespace vx {

namespace {
constexpr BgrColor kNoir = 0x00000000_bgr;
constexpr BgrColor kRougeFonce = 0x000000C0_bgr;
constexpr BgrColor kJaune = 0x0000FFFF_bgr;
constexpr int kForceMaison = 4500; // the strength bar when the house stands whole
constexpr int kSouffleLong = 3400; // past it the bar shows one of its six longest breaths
constexpr int kBarreAuRepos = 15;  // the breath bar between two sweeps
} // namespace

Form10::Form10(Game& game) : Scene(game, 10, tr("Maison en paille"), 10995) {
    loadPicture(assets::kPigsPath);
    const Picture pointing = game.assets().load(assets::kHandPoint);

    CmdSouffler.setCaption(tr("SOUFFLER"));
    CmdSouffler.setBackColor(0x000040C0_bgr);
    CmdSouffler.setSkin(Skin::Plaque); // a painted button beside the gauges
    CmdSouffler.setFont({QStringLiteral("Abadi MT Condensed"), 12, true});
    CmdSouffler.setCursor(pointing);
    CmdSouffler.hide();
    CmdSouffler.setEnabled(false);

    EtiDynamite.setTransparent(true);
    EtiDynamite.setEnabled(false);
    EtiDynamite.setCursor(ImgMain2.picture());

    EtiIci.setCaption(tr("Pour débuter, cliquer ICI !"));
    EtiIci.setTransparent(true);
    EtiIci.setAlignment(Align::Right);
    EtiIci.setForeColor(SysColor::Highlight);
    EtiIci.setFont({QStringLiteral("Arial"), 18, false});
    EtiIci.setCursor(pointing);
    EtiIci.hide();

    EtiTexte2.setCaption(
        tr("Pour faire baisser la force de la maison, vous devez cliquer sur SOUFFLER au moment où la barre "
           "bleu grandit.  Plus votre souffle est bon, plus la force de la maison baissera.  Il faut se "
           "dépêcher avant que vous n'ayez plus de force..."));
    EtiTexte2.setTransparent(true);
    EtiTexte2.setAlignment(Align::Center);
    EtiTexte2.setFont({QStringLiteral("Arial"), 15.75, false});
    EtiTexte2.hide();

    cochons::preparerLesRegles(*this, kRougeFonce);

    EtiDécompte.setTransparent(true);
    EtiDécompte.setAlignment(Align::Center);
    EtiDécompte.setForeColor(kJaune);
    EtiDécompte.setFont({QStringLiteral("Abadi MT Condensed"), 36, false});
    EtiDécompte.setOutline(0x0020242B_bgr); // readable over the leaves, as the lives count

    for (auto [barre, couleur] : {std::pair<Label*, BgrColor>{&EtiBleu, 0x00FF0000_bgr}, {&EtiMauve, 0x00C000C0_bgr},
             {&EtiRouge, kRougeFonce}, {&EtiVert, 0x0000C000_bgr}}) {
        barre->setBackColor(couleur);
        barre->setBorder(true);
        barre->setSkin(Skin::Groove); // the gauges cut in the ground
        barre->hide();
    }
    EtiSouffle.setCaption(tr("Votre souffle"));
    EtiSouffle.setAlignment(Align::Right);
    EtiMaison.setCaption(tr("Force restante de la maison"));
    for (Label* titre : {&EtiSouffle, &EtiMaison}) {
        titre->setTransparent(true);
        titre->setForeColor(SysColor::HighlightText);
        titre->setFont({QStringLiteral("Arial"), 14.25, false});
        titre->setOutline(0x0020242B_bgr);
        titre->hide();
    }

    ImgLoupgauche.load(assets::kWolfLeft);
    ImgLoupgauche.hide();
    ImgLoupdroit.load(assets::kWolfRight);
    ImgLoupdroit.hide();
    ImgLoup.load(assets::kWolfRight); // its own picture, facing right
    ImgLoup.hide();

    ImgCochon2.load(assets::kCochon2Right);
    ImgCochon1.load(assets::kCochon1Right);
    ImgCochon1.setEnabled(false);
    ImgCochon1.setCursor(ImgMain2.picture());
    ImgArbre.load(QStringLiteral(":/assets/form2/tree.svg"));
    ImgCochon3.load(assets::kCochon3Right);
    for (auto [store, image] : {std::pair<Image*, const QString*>{&ImgCochon1d, &assets::kCochon1Right},
             {&ImgCochon1g, &assets::kCochon1Left}, {&ImgCochon2d, &assets::kCochon2Right},
             {&ImgCochon2g, &assets::kCochon2Left}, {&ImgCochon3d, &assets::kCochon3Right},
             {&ImgCochon3g, &assets::kCochon3Left}}) {
        store->load(*image);
        store->hide();
    }

    for (Line* trait : {&Lgn4, &Lgn3, &Lgn5, &Lgn6}) {
        trait->setHalo(assets::kCreme); // a pointer, not a crack in the picture
        trait->hide();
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

    EtiPorte.setTransparent(true);
    EtiPorte.setEnabled(false);
    EtiPorte.setCursor(pointing);
    ImgMaison.load(QStringLiteral(":/assets/form10/straw_house.svg"));
    ImgDynamite.load(assets::kDynamite);
}

// --- the scene's sequence ----------------------------------------------------

void Form10::MinAni_Timer() {
    if (cochons::versLaPorte(*this)) return;
    switch (Phase) {
    case Arrivee: // the wolf comes in from the left edge
        ImgLoup.setLeft(-3000);
        ImgLoup.show();
        Secondes = 40;
        Phase = Marche;
        break;
    case Marche: // he walks to 2100, then the tree at the edge slides down
        if (ImgLoup.Left() >= 1900) {
            ImgArbre.setTop(ImgArbre.Top() + 50);
            MinAni.setInterval(50);
            if (ImgArbre.Top() > 2150) Phase = Retournement;
        } else {
            ImgLoup.setLeft(ImgLoup.Left() + 300);
        }
        break;
    case Retournement: // the pigs turn to the wolf
        ImgCochon1.setPicture(ImgCochon1g.picture());
        ImgCochon2.setPicture(ImgCochon2g.picture());
        ImgCochon3.setPicture(ImgCochon3g.picture());
        MinAni.setInterval(1000);
        Phase = Cri;
        break;
    case Cri: // "AHH !!"
        Lgn3.show();
        Lgn4.show();
        Lgn5.show();
        EtiAH.show();
        MinAni.setInterval(2000);
        Phase = Fuite;
        break;
    case Fuite: { // the first pig runs up into his house, the other two off to the right
        ImgCochon2.setPicture(ImgCochon2d.picture());
        ImgCochon3.setPicture(ImgCochon3d.picture());
        Lgn3.hide();
        Lgn4.hide();
        Lgn5.hide();
        EtiAH.hide();
        MinAni.setInterval(100);
        ImgCochon1.setTop(ImgCochon1.Top() - 50);
        ImgCochon2.setLeft(ImgCochon2.Left() + 300);
        ImgCochon3.setLeft(ImgCochon3.Left() + 200);
        if (ImgCochon1.Top() < 3800) ImgCochon1.hide();
        if (ImgCochon2.Left() > 10900) ImgCochon2.hide();
        if (ImgCochon3.Left() > 10900) ImgCochon3.hide();
        if (!ImgCochon1.Visible() && !ImgCochon2.Visible() && !ImgCochon3.Visible()) {
            MinAni.setInterval(1000);
            Phase = Moquerie;
        }
        break;
    }
    case ALaPorte: // at the door: the rules, until the game is started
        cochons::montrerLesRegles(*this);
        EtiBleu.show();
        EtiVert.show();
        EtiMauve.show();
        EtiRouge.show();
        EtiSouffle.show();
        EtiMaison.show();
        CmdSouffler.show();
        break;
    case Souffle:                                       // the breath bar sweeps, then rests a while
        if (EtiBleu.Width() > 4400) SoufflePret = true; // the last sweep went the whole way
        CmdSouffler.setEnabled(true);
        // Set once, at the first step of a sweep: setting it starts a new
        // period, and a period started again at every step would add each
        // tick's lateness to the next.
        if (MinAni.Interval() != 12) MinAni.setInterval(12);
        EtiBleu.setWidth(EtiBleu.Width() + 200);
        // Said by ear as the bar shows a long breath: the last steps of its sweep.
        if (EtiBleu.Width() > kSouffleLong && EtiBleu.Width() - 200 <= kSouffleLong)
            game().sayAloud(tr("Long"));
        if (EtiBleu.Width() > 4415) {
            EtiBleu.setWidth(kBarreAuRepos);
            MinAni.setInterval(int(std::floor(game().rnd() * 3000)) + 1000);
            CmdSouffler.setEnabled(false);
        }
        break;
    case Chute: // the house falls
        laMaisonTombe();
        break;
    default: // MaisonTombee: nothing left to play
        break;
    }
}

void Form10::EtiIci_Click() {
    MinDécompte.start();
    EtiDécompte.setCaption(QString::number(Secondes));
    Phase = Souffle;
    EtiReglements.hide();
    EtiTexte2.hide();
    EtiIci.hide();
    MinAni.start();
    EtatDecompte = Compte;
}

std::pair<int, int> Form10::souffle(int largeurBarre) {
    // The bar shows 215, 415, … 4415: k counts its steps. The weakest breath
    // needs a house already weak, and a good one needs more strength to lean on
    // than a middling one: the table is not monotone at its start.
    const int k = std::clamp((largeurBarre - 215) / 200 + 1, 1, 22);
    if (k == 1) return {215, 30};
    return {30 * k, 30 * k};
}

void Form10::CmdSouffler_MouseDown() {
    if (!SoufflePret) return;
    SoufflePret = false;
    const auto [necessaire, perte] = souffle(EtiBleu.Width());
    const int force = EtiMauve.Width();
    if (force >= necessaire) {
        EtiMauve.setWidth(force - perte);
        CmdSouffler.setEnabled(false);
        return;
    }
    // The house gives way. The countdown stops with this very breath: an arrest
    // falling before the next tick would take a life for a house already down.
    Phase = Chute;
    MinDécompte.stop();
}

void Form10::laMaisonTombe() {
    ImgMaison.hide();
    ImgCochon1.show();
    ImgCochon1.setTop(ImgCochon1.Top() - 400);
    MinDécompte.stop();
    game().msgBox(
        tr("Vous avez réussi a détruire la maison en paille.  Vous pouvez maintenant manger le cochon."),
        MsgStyle::Information + MsgStyle::Critical, tr("FÉLICITATION"));
    Phase = MaisonTombee;
    if (game().window<Form8>().ImgMap.Visible()) ImgMap.show();
    EtiObjets.show();
    EtiBoite.show();
    ImgObjet.show();
    EtiDynamite.setEnabled(true);
    for (Control* jauge : std::initializer_list<Control*>{
             &EtiBleu, &EtiVert, &EtiMauve, &EtiRouge, &EtiSouffle, &EtiMaison, &CmdSouffler, &EtiDécompte})
        jauge->hide();
    ImgCochon1.setEnabled(true);
}

void Form10::MinDécompte_Timer() {
    if (EtatDecompte == Compte) {
        if (Secondes == 0) {
            EtatDecompte = Ecoule;
            return;
        }
        --Secondes;
        EtiDécompte.setCaption(QString::number(Secondes));
        cues::sayCountdown(game(), Secondes);
    }
    if (EtatDecompte == Ecoule) {
        // The police came before the house fell: the game waits to be played again.
        game().perdreUneVie(tr("Vous n'avez pas réussit à détruire la maison en paille.  La Police "
                               "vous a arrêté."),
            tr("Vous êtes mort..."));
        Secondes = 40;
        EtiDécompte.setCaption(QString::number(Secondes));
        EtiReglements.show();
        EtiIci.show();
        EtiTexte2.show();
        MinAni.stop();
        EtiBleu.setWidth(kBarreAuRepos);
        EtiMauve.setWidth(kForceMaison);
        CmdSouffler.setEnabled(false);
        EtatDecompte = Compte;
        MinDécompte.stop();
    }
}

QStringList Form10::spokenState() const {
    if (Phase != Souffle) return {};
    return {cues::secondsLeft(Secondes),
        tr("Force de la maison : %1 %").arg(100 * EtiMauve.Width() / kForceMaison)};
}

// --- walking -----------------------------------------------------------------

void Form10::Form_KeyDown(int keyCode) {
    // The wolf is still during the arrival, at the door and during the game.
    if (!cochons::loupLibre(*this)) return;
    if (keyCode == Key::Right) {
        if (ImgLoup.Left() < 10320) {
            stepWolf(ImgLoup, ImgLoupdroit, 100);
            return;
        }
        if (!cochons::peutPartir(*this, ImgCochon1)) return;
        partirVersLaMaisonEnBois();
    } else if (keyCode == Key::Left) {
        // No way back to the left: the race is over.
        if (ImgLoup.Left() > 1900) stepWolf(ImgLoup, ImgLoupgauche, -100);
    }
}

void Form10::partirVersLaMaisonEnBois() {
    Form11& bois = game().window<Form11>();
    MinAni.stop();
    bois.MinAni.start(); // the wood house places the wolf itself
    bois.show();
    hide();
}

// --- the dynamite and the first pig ------------------------------------------

void Form10::EtiDynamite_Click() {
    cochons::prendreLObjet(ImgLoup, game().Module1.ObjDynamite, ImgDynamite, EtiDynamite);
}

void Form10::EtiDynamite_MouseMove() {
    setHand(EtiDynamite, cochons::presDeLObjet(ImgLoup));
}

void Form10::ImgCochon1_Click() {
    ImgCochon1.hide(); // eaten: his absence is the only record
}

} // namespace vx
