#include "Form7.h"

#include "Decompte.h"
#include "Form5.h"
#include "Form6.h"
#include "core/Assets.h"
#include "core/Story.h"
#include "scenes/WindowList.h"

namespace vx {

Form7::Form7(Game& game) : Scene(game, 7, tr("Chambre #2 de mère-grand"), 10980) {
    loadPicture(QStringLiteral(":/assets/form7/background.svg"));
    const Picture saisir = game.assets().load(assets::kHandGrab);
    EtiTapis.setTransparent(true);
    EtiTapis.setEnabled(false);
    EtiTapis.setCursor(saisir);
    EtiChandail.setTransparent(true);
    EtiChandail.setEnabled(false);
    EtiChandail.setCursor(saisir);
    FmeRectangle.setFill(0x00000000_bgr);
    FmeRectangle.setBorder(0x00000000_bgr, 1);
    FmeRectangle.hide();
    ImgLoupgauche.load(assets::kWolfLeft);
    ImgLoupgauche.hide();
    ImgLoup.load(assets::kWolfRight); // its own picture, like the one facing right
    EtiPentalon.setTransparent(true);
    EtiPentalon.setCursor(saisir);
    EtiDécompte.setForeColor(0x0000FFFF_bgr);
    EtiDécompte.setFont({QStringLiteral("Abadi MT Condensed"), 36, false});
    EtiDécompte.setAlignment(Align::Center);
    EtiDécompte.setTransparent(true);
    EtiDécompte.setOutline(0x0020242B_bgr); // readable over the wall and the wardrobe, as the lives count
    ImgPentalon.load(QStringLiteral(":/assets/form7/trousers.svg"));
    ImgLoupdroit.load(assets::kWolfRight);
    ImgLoupdroit.hide();
    ImgTapis.load(QStringLiteral(":/assets/form7/rug.svg"));
    ImgChandail.load(QStringLiteral(":/assets/form7/sweater.svg"));
}

void Form7::Form_KeyDown(int keyCode) {
    // The wolf may walk here whatever the story is doing.
    const int left = ImgLoup.Left();
    if (keyCode == Key::Right) {
        if (left < 9400) stepWolf(ImgLoup, ImgLoupdroit, 100);
    } else if (keyCode == Key::Left) {
        if (left > -1080) {
            stepWolf(ImgLoup, ImgLoupgauche, -100);
            return;
        }
        // Back to bedroom one; the countdown goes with him.
        Form6& chambre1 = game().window<Form6>();
        if (MinDécompte.Enabled()) {
            chambre1.EtiDécompte.setCaption(QString::number(game().Module1.Decompte));
            chambre1.MinDécompte.start();
        }
        MinDécompte.stop();
        chambre1.show();
        hide();
    }
}

void Form7::MinVêtements_Timer() {
    const int left = ImgLoup.Left();
    EtiTapis.setEnabled(left > 0 && left < 5100 && ImgTapis.Visible());
    EtiChandail.setEnabled(left > 500 && left < 3600 && ImgChandail.Visible());
    EtiPentalon.setEnabled(left > 5800 && left < 8500 && ImgPentalon.Visible());
}

void Form7::EtiTapis_Click() {
    ImgTapis.hide();
    EtiTapis.hide();
    EtiChandail.setEnabled(true);
}

void Form7::vetementTrouve(const QString& manqueLesDeux, const QString& manqueLautre, bool autreTrouve) {
    Module1State& m = game().Module1;
    if (m.VetBonnet == 0 && !autreTrouve) {
        game().msgBox(manqueLesDeux, MsgStyle::OkOnly, tr("BRAVO!!"));
    } else if (m.VetBonnet == 1 && !autreTrouve) {
        game().msgBox(manqueLautre, MsgStyle::OkOnly, tr("BRAVO!!"));
    } else if (m.VetBonnet == 0) {
        game().msgBox(tr("Il ne vous manque que le bonnet."), MsgStyle::OkOnly, tr("BRAVO!!"));
    } else {
        // The last one: the hunt is over, the curtain closes over this room.
        Form6& chambre1 = game().window<Form6>();
        MinDécompte.stop();
        chambre1.MinDécompte.stop();
        game().msgBox(tr("Vous avez trouvé tous les vêtements."), MsgStyle::OkOnly, tr("BRAVO!!"));
        EtiDécompte.hide();
        MinVêtements.stop();
        chambre1.EtiDécompte.hide();
        MinAni.start();
    }
}

void Form7::EtiChandail_Click() {
    ImgChandail.hide();
    game().Module1.VetChandail = 1;
    EtiChandail.setEnabled(false);
    vetementTrouve(tr("Il ne vous manque que le bonnet et le pentalon."),
        tr("Il ne vous manque que le pentalon."), game().Module1.VetPentalon == 1);
}

void Form7::EtiPentalon_Click() {
    ImgPentalon.hide();
    game().Module1.VetPentalon = 1;
    EtiPentalon.setEnabled(false);
    vetementTrouve(tr("Il ne vous manque que le bonnet et le chandail."),
        tr("Il ne vous manque que le chandail."), game().Module1.VetChandail == 1);
}

void Form7::MinAni_Timer() {
    // Bedroom one follows the dressed wolf and closes its own curtain at the same pace.
    game().Module1.Etape = histoire::Habille;
    FmeRectangle.show();
    FmeRectangle.setHeight(FmeRectangle.Height() + 400);
    FmeRectangle.setWidth(FmeRectangle.Width() + 540);
    if (FmeRectangle.Height() > 9000 && FmeRectangle.Width() > 11000) {
        game().Module1.Etape = histoire::LoupAuLit;
        hide();
        game().window<Form6>().show();
        // Back to its small size, still shown outside the room until bedroom one
        // takes it away at the end of the story.
        FmeRectangle.setWidth(45);
        FmeRectangle.setHeight(45);
        MinAni.stop();
    }
}

void Form7::MinDécompte_Timer() {
    Module1State& m = game().Module1;
    Form6& chambre1 = game().window<Form6>();
    if (!chasse::secondeDeChasse(game(), EtatDecompte, EtiDécompte, MinDécompte, chambre1.MinDécompte))
        return;
    EtatDecompte = chasse::Compte;
    chambre1.EtiPorte.setEnabled(false);
    chambre1.MinDécompte.stop();
    chambre1.ImgLoup.setPicture(ImgLoupdroit.picture());
    chambre1.ImgMeregrand.show();
    chambre1.ImgBonnet.show();
    chambre1.EtiBonnet.setEnabled(false); // the bonnet waits for the next hunt
    chambre1.EtiDécompte.hide();
    chambre1.remettreLaQueue();
    ImgTapis.show();
    EtiTapis.show();
    ImgChandail.show();
    ImgPentalon.show();
    m.VetBonnet = 0;
    m.VetChandail = 0;
    m.VetPentalon = 0;
    game().window<Form5>().show(); // in front of the door, where he went in
    hide();
}

// The clothes hunt's seconds left, while they run.
QStringList Form7::spokenState() const {
    if (!MinDécompte.Enabled()) return {};
    return {cues::secondsLeft(game().Module1.Decompte)};
}

} // namespace vx
