#include "Boite.h"

#include "ObjectSlot.h"
#include "core/Assets.h"
#include "core/Game.h"

namespace vx {

Boite::Boite(Game& game) : Form(game, "Boite", QStringLiteral("Boîte d'objets"), 6195, 5160) {
    setBorderStyle(BorderStyle::FixedDialog);
    setBackColor(0x00C0FFFFu);
    loadPicture(QStringLiteral(":/assets/boite/box.svg"));
    const Picture grab = game.assets().load(assets::kHandGrab);
    setCursor(Cursor::custom(game.assets().load(assets::kHandOpen)));

    ImgAllumeur.load(assets::kLighter);
    ImgChain.load(assets::kChainsaw);
    ImgDynamite.load(assets::kDynamite);
    ImgChapeau.load(assets::kHat);
    for (Image* img : {&ImgAllumeur, &ImgChain, &ImgDynamite, &ImgChapeau}) {
        img->hide();
        img->setCursor(grab);
    }
    EtiRien.setTransparent(true);
    EtiRien.setCursor(grab);
    Fme1.setFill(0x000000FFu);
    Fme1.setBorder(SysColor::WindowFrame, 4);

    ImgAllumeur.Click = [this] { ImgAllumeur_Click(); };
    ImgChain.Click = [this] { ImgChain_Click(); };
    ImgChapeau.Click = [this] { ImgChapeau_Click(); };
    ImgDynamite.Click = [this] { ImgDynamite_Click(); };
    EtiRien.Click = [this] { EtiRien_Click(); };
}

void Boite::Form_Activate() {
    // Never hides an image: the flags never go back to 0.
    const Module1State& m = game().Module1;
    if (m.ObjChain == 1) ImgChain.show();
    if (m.ObjChapeau == 1) ImgChapeau.show();
    if (m.ObjDynamite == 1) ImgDynamite.show();
    if (m.ObjAllumeur == 1) ImgAllumeur.show();
}

// Closing the box only puts it away; the next Show rebuilds it from the flags.
void Boite::closeRequested() { hide(); }

void Boite::ImgAllumeur_Click() {
    const Objet o = Objet::Allumeur;
    objectslot::choose(game(), &o);
}
void Boite::ImgChain_Click() {
    const Objet o = Objet::Chain;
    objectslot::choose(game(), &o);
}
void Boite::ImgChapeau_Click() {
    const Objet o = Objet::Chapeau;
    objectslot::choose(game(), &o);
}
void Boite::ImgDynamite_Click() {
    const Objet o = Objet::Dynamite;
    objectslot::choose(game(), &o);
}
void Boite::EtiRien_Click() { objectslot::choose(game(), nullptr); }

} // namespace vx
