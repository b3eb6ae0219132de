/*
 * Builds the object box window: a fixed dialog with a picture, one hidden image per object in
 * kObjets, an empty-hand label and a circle frame. Form_Activate shows the images whose Module1
 * flags are 1. Clicking an image or the label passes that object, or none, to objectslot::choose.
 * Closing the box hides the window and unloads it from the game's list.
 */
#include "Boite.h"

#include "ObjectSlot.h"
#include "core/Assets.h"

namespace vx {

Boite::Boite(Game& game) : GameWindow(game, "Boite", tr("Boîte d'objets"), 6195, 5160) {
    setBorderStyle(BorderStyle::FixedDialog);
    setBackColor(0x00C0FFFF_bgr);
    loadPicture(QStringLiteral(":/assets/boite/box.svg"));
    const Picture grab = game.assets().load(assets::kHandGrab);
    setCursor(Cursor::custom(game.assets().load(assets::kHandOpen)));

    // Each object starts hidden, and Form_Activate reveals it once its flag is set.
    for (Objet o : kObjets) {
        Image& img = image(o);
        img.load(assets::objectPicture(o));
        img.hide();
        img.setCursor(grab);
    }
    EtiRien.setTransparent(true);
    EtiRien.setCursor(grab);
    Fme1.setFill(0x000000FF_bgr);
    Fme1.setBorder(SysColor::WindowFrame, 4);
}

Boite& Boite::of(Game& game) {
    return static_cast<Boite&>(game.window(game.numberOf(WindowKind::Box)));
}

Image& Boite::image(Objet o) {
    switch (o) {
    case Objet::Allumeur:
        return ImgAllumeur;
    case Objet::Chain:
        return ImgChain;
    case Objet::Chapeau:
        return ImgChapeau;
    case Objet::Dynamite:
        return ImgDynamite;
    }
    // Reached only for an Objet value outside the four cases; qFatal ends the program, so no
    // reference is returned.
    qFatal("no such object");
}

void Boite::Form_Activate() {
    // Never hides an image: the flags never go back to 0.
    const Module1State& m = game().Module1;
    if (m.ObjChain == 1) ImgChain.show();
    if (m.ObjChapeau == 1) ImgChapeau.show();
    if (m.ObjDynamite == 1) ImgDynamite.show();
    if (m.ObjAllumeur == 1) ImgAllumeur.show();
}

void Boite::closeRequested() {
    hide();
    game().unload(game().numberOf(WindowKind::Box));
}

namespace {
void choisir(Game& game, Objet o) {
    // Passes the address of the local copy, which choose dereferences only during the call.
    objectslot::choose(game, &o);
}
} // namespace

void Boite::ImgAllumeur_Click() {
    choisir(game(), Objet::Allumeur);
}
void Boite::ImgChain_Click() {
    choisir(game(), Objet::Chain);
}
void Boite::ImgChapeau_Click() {
    choisir(game(), Objet::Chapeau);
}
void Boite::ImgDynamite_Click() {
    choisir(game(), Objet::Dynamite);
}
void Boite::EtiRien_Click() {
    objectslot::choose(game(), nullptr);
}

} // namespace vx
