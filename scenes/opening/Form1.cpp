/*
 * Runs the wolf's home scene. The arrow keys walk the wolf between the tortoise and the right
 * edge, and clicks on the door, the tortoise and the wolf do the rest. Clicking the tortoise
 * starts MinBulles, which builds the speech bubble and then picks a talk from the hat and from
 * whether Form2's tree stands. MinAni then plays that talk one line a tick, with EtapeTortue
 * holding the line to come. With the hat on and the tree down, the talk ends in Form13.
 */
#include "Form1.h"

#include "Form14.h"
#include "core/Assets.h"
#include "objectbox/ObjectSlot.h"
#include "scenes/forest/Form2.h"
#include "scenes/hare_tortoise/Form13.h"
#include "scenes/pigs/Form12.h"
#include "scenes/WindowList.h"

namespace vx {

Form1::Form1(Game& game) : Scene(game, 1, tr("Maison du Krogmar"), 10980) {
    loadPicture(QStringLiteral(":/assets/form1/background.svg"));
    EtiPorte.setTransparent(true);
    EtiPorte.setCursor(ImgMain2.picture());
    ImgLoupcg.load(assets::kWolfHatLeft);
    ImgLoupcg.hide();
    ImgLoupcd.load(assets::kWolfHatRight);
    ImgLoupcd.hide();
    EtiTexte.setCaption(tr("Laisse-moi tranquille!  J'attend quelqu'un..."));
    EtiTexte.setFont({QStringLiteral("Impact"), 12, false});
    EtiTortue.setTransparent(true);
    EtiTortue.setCursor(ImgMain2.picture());
    ImgTortue.load(QStringLiteral(":/assets/form1/tortoise_right.svg"));
    ImgLoupgauche.load(assets::kWolfLeft);
    ImgLoupgauche.hide();
    ImgLoupgauche.setEnabled(false);
    ImgLoupdroit.load(assets::kWolfRight);
    ImgLoupdroit.hide();
    ImgLoup.load(assets::kWolfRight); // its own picture: neither facing picture
}

bool Form1::presDeLaPorte() const {
    // Both bounds are strict: a Left of exactly 5000 or 7000 is not near the door.
    return ImgLoup.Left() > 5000 && ImgLoup.Left() < 7000;
}
bool Form1::presDeLaTortue() const {
    return ImgLoup.Left() < 3960;
}
bool Form1::gaucheSansChapeau() const {
    // Goes by the picture shown, so a wolf wearing the hat, or showing his own starting picture,
    // does not count as facing left bare.
    return ImgLoup.picture() == ImgLoupgauche.picture();
}
bool Form1::gaucheAvecChapeau() const {
    return ImgLoup.picture() == ImgLoupcg.picture();
}
bool Form1::arbreDebout() {
    return game().window<Form2>().ImgArbre.Visible();
}

void Form1::Form_Load() {
    ImgLoup.setTop(4440);
    ImgLoup.setLeft(5160);
    // Ten lives, written on every badge: this creates the twelve other scenes.
    game().setVie(10);
}

void Form1::Form_KeyDown(int keyCode) {
    if (EtapeTortue != Muette) return; // the tortoise is talking
    if (keyCode == Key::Right) {
        // At the right edge the scene changes instead of stepping, and the wolf enters Form2 at
        // its far left, -1080.
        if (ImgLoup.Left() >= 10320) {
            Form2& entree = game().window<Form2>();
            entree.ImgLoup.setLeft(-1080);
            hide();
            entree.show();
            return;
        }
        // ChapeauMis, set by ImgLoup_Click, makes every later step show the hat pictures.
        stepWolf(ImgLoup, game().Module1.ChapeauMis != 0 ? ImgLoupcd : ImgLoupdroit, 100);
        // Walking away closes any bubble.
        MinBulles.stop();
        Bulle.close();
        TortueParle = 0;
        CompteBulles = 0;
    } else if (keyCode == Key::Left) {
        // The tortoise blocks the road at 3600 until she leaves for the race, and then the wolf
        // may go on to 2400.
        const int limite = ImgTortue.Visible() ? 3600 : 2400;
        if (ImgLoup.Left() > limite)
            stepWolf(ImgLoup, game().Module1.ChapeauMis != 0 ? ImgLoupcg : ImgLoupgauche, -100);
    }
}

void Form1::EtiPorte_MouseMove() {
    setHand(EtiPorte, presDeLaPorte());
}

void Form1::EtiPorte_Click() {
    if (!presDeLaPorte()) return;
    // The door stays barred while the tortoise or Form12's ImgCochon3 is still shown.
    if (ImgTortue.Visible() || game().window<Form12>().ImgCochon3.Visible()) {
        game().msgBox(tr("Vous n'avez pas tout manger les personnages dans votre village.  "
                         "Vous ne pouvez pas entrer chez vous."),
            MsgStyle::OkOnly, tr("AVERTISSEMENT"));
        return;
    }
    game().window<Form14>().show(); // the house stays visible behind the door
}

void Form1::EtiTortue_MouseMove() {
    setHand(EtiTortue, presDeLaTortue() && gaucheSansChapeau());
}

void Form1::EtiTortue_Click() {
    // 1. Facing her without the hat: she asks to be left alone.
    if (presDeLaTortue() && gaucheSansChapeau() && TortueParle == 0) {
        MinBulles.start();
        TortueParle = 1;
    }
    // 2. With the hat she takes him for the hare; a running bubble goes on counting.
    if (presDeLaTortue() && gaucheAvecChapeau()) MinBulles.start();
    // 3. A second click closes the bubble opened without the hat.
    if (TortueParle == 1 && EtapeTortue == Muette && FmeBulle4.Visible() && FmeBulle.Visible()) {
        // Step 1 of the same click also reaches here, but this closes only a bubble already fully
        // shown while EtapeTortue is Muette, as the tree branch below leaves it.
        Bulle.close();
        TortueParle = 0;
    }
}

void Form1::MinBulles_Timer() {
    // Nothing is chosen until grow reports the build-up done.
    if (!Bulle.grow(CompteBulles, MinBulles)) return;
    // The hat talk needs the tree down. A standing tree wins over everything else, and only the
    // bare-headed case asks about the hare.
    if (gaucheAvecChapeau() && !arbreDebout()) {
        EtapeTortue = Enfin; // the race talk
        MinAni.start();
    } else if (arbreDebout()) {
        EtiTexte.show(); // still its first caption
    } else {
        EtapeTortue = VuLeLievre; // asks about the hare
        MinAni.start();
    }
}

void Form1::MinAni_Timer() {
    // Each tick shows one line and stores the next. The first line of either talk sets a 3000
    // interval, so later lines come 3 s apart: VuLeLievre, DoitCourser, OuEstIl, SeTait, then
    // Muette takes four ticks.
    switch (EtapeTortue) {
    case ALaCourse: // off to the race
        hide();
        game().window<Form13>().show();
        ImgTortue.hide();
        // Disabling EtiTortue and returning to Muette leaves the keys working here again, with no
        // tortoise to click.
        EtiTortue.setEnabled(false);
        MinAni.stop();
        EtapeTortue = Muette;
        break;
    case FinBulle:
        Bulle.close();
        EtapeTortue = ALaCourse;
        break;
    case Allons:
        EtiTexte.setCaption(tr("Allons-y immédiatement."));
        EtapeTortue = FinBulle;
        break;
    case Enfin:
        EtiTexte.setCaption(tr("Bon, enfin! Vous êtes là vous..."));
        EtiTexte.show();
        MinAni.setInterval(3000);
        EtapeTortue = Allons;
        break;
    case SeTait: // the bubble closes; the timer keeps running idle
        Bulle.close();
        TortueParle = 0;
        EtapeTortue = Muette;
        break;
    case OuEstIl:
        EtiTexte.setCaption(tr("Où peut-il être?"));
        EtapeTortue = SeTait;
        break;
    case DoitCourser:
        EtiTexte.setCaption(tr("Parce que je dois courser avec lui..."));
        EtapeTortue = OuEstIl;
        break;
    case VuLeLievre:
        EtiTexte.setCaption(tr("Est-ce que vous avez vu le lièvre?"));
        EtiTexte.show();
        MinAni.setInterval(3000);
        EtapeTortue = DoitCourser;
        break;
    default:
        break; // Muette: idle
    }
}

void Form1::ImgLoup_MouseMove() {
    setHand(ImgLoup, ImgTortue.Visible() && !arbreDebout());
}

void Form1::ImgLoup_Click() {
    // Only with the hat in the slot in service does anything happen.
    if (!objectslot::enService(*this, Objet::Chapeau)) return;
    // The two tests run in turn, but a swapped picture matches neither bare picture, so at most
    // one swap happens.
    if (ImgLoup.picture() == ImgLoupgauche.picture()) ImgLoup.setPicture(ImgLoupcg.picture());
    if (ImgLoup.picture() == ImgLoupdroit.picture()) ImgLoup.setPicture(ImgLoupcd.picture());
    game().msgBox(tr("Vous avez mis le chapeau de lapin."), MsgStyle::OkOnly, tr("FÉLICITATION!"));
    game().Module1.ChapeauMis = 1;
    // Disabling the wolf means the hat is put on once only.
    ImgLoup.setEnabled(false);
}

} // namespace vx
