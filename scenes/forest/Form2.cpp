#include "Form2.h"

#include "Form3.h"
#include "Form4.h"
#include "core/Assets.h"
#include "scenes/opening/Form1.h"
#include "scenes/pigs/Form12.h"
#include "scenes/WindowList.h"

namespace vx {

Form2::Form2(Game& game) : Scene(game, 2, tr("L'entrée de la forêt"), 10995) {
    loadPicture(QStringLiteral(":/assets/form2/background.svg"));
    ImgArbre.load(QStringLiteral(":/assets/form2/tree.svg"));
    ImgFleche.setCursor(ImgMain2.picture());
    // The arrow's pulse reads where the wolf stands and moves only the arrow
    // and its step, which no other window looks at.
    MinFleche.keepsToItsWindow = true;
    EtiPencarte.setTransparent(true);
    EtiPencarte.setCursor(ImgMain1.picture());
    ImgLoup.load(assets::kWolfRight);
    ImgLoupdroit.load(assets::kWolfRight);
    ImgLoupdroit.hide();
    ImgLoupgauche.load(assets::kWolfLeft);
    ImgLoupgauche.hide();
    ImgPencarte.load(QStringLiteral(":/assets/form2/sign_solved.svg"));
    ImgPencarte.hide();
}

void Form2::Form_Load() {
    ImgLoup.setTop(3360);
}

void Form2::Form_KeyDown(int keyCode) {
    if (keyCode == Key::Right) {
        if (ImgArbre.Visible()) {
            // The tree blocks the road east: the wolf stops against it.
            if (ImgLoup.Left() < 6615) stepWolf(ImgLoup, ImgLoupdroit, 100);
        } else if (ImgLoup.Left() < 10500) {
            stepWolf(ImgLoup, ImgLoupdroit, 100);
        } else {
            Form12& briques = game().window<Form12>();
            briques.ImgLoup.setPicture(briques.ImgLoupgauche.picture());
            briques.ImgLoup.setLeft(10500);
            hide();
            briques.show();
        }
    } else if (keyCode == Key::Left) {
        if (ImgLoup.Left() > -1080) {
            stepWolf(ImgLoup, ImgLoupgauche, -100);
        } else {
            game().window<Form1>().show(); // he finds the house as he left it
            hide();
        }
    }
}

void Form2::MinFleche_Timer() {
    // In front of the path the arrow pulses; elsewhere it is hidden.
    Fleche.tick(ImgLoup.Left() > 3000 && ImgLoup.Left() < 4200, EtapeFleche);
}

void Form2::ImgFleche_Click() {
    const int r = game().msgBox(tr("Voulez-vous vraiment aller dans la forêt?"),
        MsgStyle::YesNo + MsgStyle::Critical, tr("AVERTISSEMENT"));
    if (r != MsgResult::Yes) return;
    Form4& foret = game().window<Form4>();
    hide();
    foret.show();
    foret.ImgLoup.setTop(7800); // the bottom of the forest's vertical road
    foret.direLEntree();
}

bool Form2::devantLaPencarte() const {
    return ImgLoup.Left() > 5400 && ImgLoup.Left() < 6650;
}

void Form2::EtiPencarte_MouseMove() {
    setHand(EtiPencarte, devantLaPencarte());
}

void Form2::EtiPencarte_Click() {
    if (!devantLaPencarte()) return;
    hide();
    game().window<Form3>().show();
}

} // namespace vx
