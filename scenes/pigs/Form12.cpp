#include "Form12.h"

#include "Cochons.h"
#include "Form11.h"
#include "PigsAssets.h"
#include "core/Assets.h"
#include "scenes/forest/Form2.h"
#include "scenes/opening/Form1.h"
#include "scenes/WindowList.h"

#include <cmath>

namespace vx {

Form12::Form12(Game& game) : Scene(game, 12, tr("Maison en briques"), 10995) {
    loadPicture(assets::kPigsPath);
    const Picture pointing = game.assets().load(assets::kHandPoint);

    ImgLoup.load(assets::kWolfRight); // its own picture, facing right
    ImgLoup.hide();

    EtiPorte.setTransparent(true);
    EtiPorte.setEnabled(false);
    EtiPorte.setCursor(pointing);

    EtiAH.setCaption(tr("AHH !!"));
    EtiTexte.setCaption(tr("Tu ne m'auras jamais!!"));
    EtiAH.setReadAloud(true); // the pigs' cries, read aloud as they shout them
    EtiTexte.setReadAloud(true);
    EtiTexte.setAlignment(Align::Center);
    for (Label* cri : {&EtiAH, &EtiTexte}) {
        cri->setTransparent(true);
        cri->setForeColor(0x00000000_bgr);
        cri->setFont({QStringLiteral("BernhardFashion BT"), 23.25, true});
        cri->setHalo(assets::kCreme); // thin letters over the bricks' mortar
        cri->hide();
    }
    for (Line* trait : {&Lgn3, &Lgn6}) {
        trait->setHalo(assets::kCreme); // a pointer, not a crack in the bricks
        trait->hide();
    }
    setGlowingDots(true); // the blast's shower of sparks glows

    ImgCochon3d.load(assets::kCochon3Right);
    ImgCochon3d.hide();
    ImgCochon3g.load(assets::kCochon3Left);
    ImgCochon3g.hide();
    ImgLoupdroit.load(assets::kWolfRight);
    ImgLoupdroit.hide();
    ImgLoupgauche.load(assets::kWolfLeft);
    ImgLoupgauche.hide();

    ImgDynamite.setCursor(pointing); // the laid dynamite, clicked to light it
    ImgDynBoom.load(QStringLiteral(":/assets/form12/dynamite_boom.svg"));
    ImgDynBoom.hide();
    ImgDynAllu.load(QStringLiteral(":/assets/form12/dynamite_lit.svg"));
    ImgDynAllu.hide();

    ImgCochon3.load(assets::kCochon3Right);
    ImgCochon3.setEnabled(false);
    ImgCochon3.setCursor(game.assets().load(assets::kHandGrab));
    ImgMaison.load(QStringLiteral(":/assets/form12/brick_house.svg"));
}

// --- the scene's sequence ----------------------------------------------------

void Form12::MinAni_Timer() {
    if (cochons::arriver(*this, {{ImgCochon3, ImgCochon3g}}, {&Lgn3})) return;
    switch (Phase) {
    case Fuite: // he runs up into his brick house
        ImgCochon3.setPicture(ImgCochon3d.picture());
        Lgn3.hide();
        EtiAH.hide();
        MinAni.setInterval(100);
        ImgCochon3.setTop(ImgCochon3.Top() - 60);
        if (ImgCochon3.Top() < 3800) ImgCochon3.hide();
        if (!ImgCochon3.Visible()) {
            MinAni.setInterval(1000);
            Phase = Moquerie;
        }
        break;
    case Moquerie: // the taunt
        EtiTexte.show();
        Lgn6.show();
        MinAni.setInterval(2000);
        Phase = PorteOuverte;
        break;
    case PorteOuverte: // the door may be tried
        EtiTexte.hide();
        Lgn6.hide();
        EtiPorte.setEnabled(true);
        MinAni.setInterval(100);
        Phase = AttenteDynamite;
        break;
    case Meche: // the fuse burns: the wolf runs off to the right
        stepWolf(ImgLoup, ImgLoupdroit, 300);
        if (ImgLoup.Left() > 12000) {
            MinAni.setInterval(2000);
            Phase = Explosion;
        }
        break;
    case Explosion: // two seconds later, the blast
        ImgDynAllu.hide();
        ImgDynBoom.show();
        Boom();
        break;
    default: // AttenteDynamite; MaisonTombee and CochonMange after the blast
        break;
    }
}

// --- the dynamite ------------------------------------------------------------

bool Form12::enMain(const Image& objet) const {
    // In use: this scene's own picture of it in the slot, and the frame green.
    return ImgObjet.picture() == objet.picture() && EtiBoite.BackColor() == kSlotInUse;
}

void Form12::EtiPorte_Click() {
    if (!enMain(ImgDynamite)) {
        game().msgBox(tr("Vous n'avez pas assez de souffle pour détruire cette maison."), MsgStyle::OkOnly,
            tr("AVERTISSEMENT"));
        return;
    }
    EtiPorte.setEnabled(false);
    ImgDynamite.show();
    game().msgBox(
        tr("Vous avez déposé une dynamite sur le bord de la porte."), MsgStyle::OkOnly, tr("FÉLICITATION!"));
}

void Form12::ImgDynamite_Click() {
    if (!enMain(ImgAllumeur)) return;
    ImgDynamite.hide();
    ImgDynAllu.show();
    game().msgBox(tr("Vous venez d'allumer la dynamite."), MsgStyle::OkOnly, tr("FÉLICITATION!"));
    Phase = Meche;
}

void Form12::Pause(float secondes) {
    game().pause(secondes);
}

void Form12::Boom() {
    // A shower of sparks over the house, one dot at a time, each shown before the next.
    for (int i = 0; i < kEclats; ++i) {
        game().randomize();
        const int largeur = int(std::floor(game().rnd() * 20)) + 15;
        const int n = int(std::floor(game().rnd() * 3)) + 1;
        Couleur = n == 1 ? 4 : n == 2 ? 12 : 14;
        PosX = std::int16_t(std::floor(game().rnd() * 4500) + 3100);
        PosY = std::int16_t(std::floor(game().rnd() * 5000) + 300);
        pset(PosX, PosY, largeur, qbColor(Couleur));
        Pause(0.01f);
    }
    // The blast threw the wolf back to the forest entrance, and its tree with him.
    Form2& entree = game().window<Form2>();
    entree.ImgLoup.setPicture(entree.ImgLoupgauche.picture());
    entree.ImgLoup.setLeft(10500);
    ImgCochon3.setTop(3);
    ImgCochon3.show();
    ImgCochon3.setTop(3300); // the third pig stands where the house was
    ImgCochon3.setEnabled(true);
    entree.ImgArbre.hide();
    hide();
    entree.show();
    ImgMaison.hide();
    ImgDynBoom.hide();
    Phase = MaisonTombee;
}

void Form12::ImgCochon3_Click() {
    ImgCochon3.hide();
    Phase = CochonMange;
}

// --- walking -----------------------------------------------------------------

void Form12::Form_KeyDown(int keyCode) {
    if (!(Phase == Moquerie || Phase == PorteOuverte || Phase == AttenteDynamite || Phase >= MaisonTombee))
        return;
    if (keyCode == Key::Right) {
        if (ImgLoup.Left() < 10320) {
            stepWolf(ImgLoup, ImgLoupdroit, 100);
            return;
        }
        if (Phase != CochonMange && ImgMaison.Visible()) {
            game().msgBox(tr("Vous n'avez pas encore manger le troisième cochon. Vous ne pouvez pas "
                             "passer."),
                MsgStyle::OkOnly, tr("AVERTISSEMENT"));
        } else if (Phase != CochonMange) {
            Choix = std::uint8_t(game().msgBox(tr("Vous n'avez pas manger le cochon, mais vous avez "
                                                  "détruit la maison.  Voulez-vous passer quand même?"),
                MsgStyle::YesNo + MsgStyle::Critical, tr("AVERTISSEMENT")));
            if (Choix == MsgResult::Yes) partirVersLEntree();
        } else if (!ImgCochon3.Visible() && !ImgMaison.Visible()) {
            // The village is eaten: the wolf at home may be clicked again.
            partirVersLEntree();
            game().window<Form1>().ImgLoup.setEnabled(true);
        }
    } else if (keyCode == Key::Left) {
        if (ImgLoup.Left() > -1800) {
            stepWolf(ImgLoup, ImgLoupgauche, -100);
            return;
        }
        game().window<Form11>().show();
        hide();
        MinAni.stop();
    }
}

void Form12::partirVersLEntree() {
    Form2& entree = game().window<Form2>();
    MinAni.stop();
    entree.ImgLoup.setPicture(entree.ImgLoupgauche.picture()); // he stands where he stood
    entree.show();
    hide();
}

} // namespace vx
