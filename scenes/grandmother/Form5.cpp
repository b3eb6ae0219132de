#include "Form5.h"

#include "Form6.h"
#include "core/Assets.h"
#include "core/Story.h"
#include "objectbox/ObjectSlot.h"
#include "scenes/forest/Form2.h"
#include "scenes/forest/Form4.h"
#include "scenes/hare_tortoise/Form8.h"
#include "scenes/WindowList.h"

namespace vx {

Form5::Form5(Game& game) : Scene(game, 5, tr("La maison de mère-grand"), 10980) {
    loadPicture(QStringLiteral(":/assets/form5/background.svg"));
    const Picture pointe = game.assets().load(assets::kHandPoint);
    ImgArbre.load(QStringLiteral(":/assets/form5/tree.svg"));
    ImgArbre.hide();
    EtiBois.setTransparent(true);
    EtiBois.setEnabled(false);
    EtiBois.setCursor(pointe);
    ImgFleche.setCursor(pointe);
    // The arrow's pulse reads where the wolf stands and moves only the arrow
    // and its step, which no other window looks at.
    MinFleche.keepsToItsWindow = true;
    EtiPorte.setTransparent(true);
    EtiPorte.setEnabled(false);
    EtiPorte.setCursor(pointe);
    ImgLoupgauche.load(assets::kWolfLeft);
    ImgLoupgauche.hide();
    ImgLoupdroit.load(assets::kWolfRight);
    ImgLoupdroit.hide();
    ImgLoup.load(assets::kWolfRight); // its own picture, like the one facing right
    ImgBois.load(QStringLiteral(":/assets/form5/cut_wood.svg"));
    ImgBois.hide();
    ImgGrosbois.load(QStringLiteral(":/assets/form5/log_pile.svg"));
}

void Form5::rangerLaFleche() {
    EtapeFleche = 0;
    ImgFleche.hide();
    MinFleche.stop();
}

void Form5::Form_KeyDown(int keyCode) {
    const int left = ImgLoup.Left();
    const bool devantLaPorte = left > 3840 && left < 4680;
    if (keyCode == Key::Right) {
        if (!ImgGrosbois.Visible() && !ImgArbre.Visible()) {
            if (left >= 10320) {
                // East to the hare's meadow; he comes back where he left.
                rangerLaFleche();
                hide();
                game().window<Form8>().show();
                return;
            }
            EtiPorte.setEnabled(devantLaPorte);
            stepWolf(ImgLoup, ImgLoupdroit, 100);
        } else if (left < 7680) {
            EtiBois.setEnabled(left > 7380 && left < 7780);
            EtiPorte.setEnabled(devantLaPorte);
            stepWolf(ImgLoup, ImgLoupdroit, 100);
        }
        // else: against the logs or the tree.
    } else if (keyCode == Key::Left) {
        if (left > -1080) {
            EtiBois.setEnabled(false);
            EtiPorte.setEnabled(devantLaPorte);
            stepWolf(ImgLoup, ImgLoupgauche, -100);
        } else {
            // Back into the forest, at the top of its road.
            rangerLaFleche();
            Form4& foret = game().window<Form4>();
            foret.ImgLoup.setTop(-240);
            hide();
            foret.show();
            foret.direLEntree();
        }
    }
}

void Form5::MinFleche_Timer() {
    // Above the branch of the path the arrow pulses; elsewhere it is hidden.
    Fleche.tick(ImgLoup.Left() > 2640 && ImgLoup.Left() < 4000, EtapeFleche);
}

void Form5::ImgFleche_Click() {
    const int r = game().msgBox(tr("Voulez-vous vraiment sortir de la forêt"),
        MsgStyle::YesNo + MsgStyle::Critical, tr("AVERTISSEMENT"));
    if (r != MsgResult::Yes) return;
    rangerLaFleche();
    game().window<Form2>().show(); // the wolf stands at the entrance where he left it
    hide();
}

void Form5::EtiPorte_Click() {
    Module1State& m = game().Module1;
    if (m.DejaVisite == 0)
        Choix = std::uint8_t(game().msgBox(tr("Voulez-vous entrer dans la maison de mère-grand?"),
            MsgStyle::YesNo + MsgStyle::Critical, tr("AVERTISSEMENT")));
    if (Choix == MsgResult::No) return;
    EtapeFleche = 0;
    if (m.DejaVisite == 0) m.Etape = histoire::LoupEntre; // grandmother's story starts again
    ImgFleche.hide();
    MinFleche.stop();
    Form6& chambre = game().window<Form6>();
    chambre.ImgLoup.setPicture(ImgLoupdroit.picture());
    chambre.ImgLoup.setLeft(840);
    chambre.show();
    hide();
    chambre.MinAnimation.start();
}

void Form5::EtiBois_Click() {
    if (!objectslot::enService(*this, Objet::Chain)) return;
    ImgGrosbois.hide();
    ImgBois.show();
    Choix = std::uint8_t(
        game().msgBox(tr("Vous avez fait un passage avec votre chain-saw en coupant tout le bois."),
            MsgStyle::OkOnly, tr("FÉLICITATION!")));
}

} // namespace vx
