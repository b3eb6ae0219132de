#include "Scene.h"

#include "Assets.h"
#include "objectbox/ObjectSlot.h"

namespace vx {

Scene::Scene(Game& game, QString name, QString caption, int widthTwips, int heightTwips)
    : Form(game, std::move(name), std::move(caption), widthTwips, heightTwips) {
    setCursor(Cursor::custom(game.assets().load(assets::kHandOpen)));
}

void Scene::Form_Activate() { game().VerifierVie(); }

void Scene::furnishBadge(Label& EtiVie, Image& ImgTete) {
    livesLabel_ = &EtiVie;
    EtiVie.setTransparent(true);
    EtiVie.setAlignment(Align::Center);
    EtiVie.setForeColor(0x0000FFFFu);
    EtiVie.setFont({QStringLiteral("Tempus Sans ITC"), 26.25, true});
    ImgTete.load(assets::kWolfHead);
}

void Scene::furnishHands(Image& ImgMain1, Image& ImgMain2, bool grabbingHand) {
    hand1_ = &ImgMain1;
    hand2_ = &ImgMain2;
    ImgMain1.hide();
    ImgMain2.hide();
    ImgMain1.load(assets::kHandOpen);
    ImgMain2.load(grabbingHand ? assets::kHandGrab : assets::kHandPoint);
}

void Scene::furnishSlot(Image& ImgObjet, Label& EtiBoite, Label& EtiObjets) {
    slotImage_ = &ImgObjet;
    slotFrame_ = &EtiBoite;
    const Picture grab = game().assets().load(assets::kHandGrab);
    ImgObjet.setCursor(grab);
    ImgObjet.Click = [this] { ImgObjet_Click(); };
    EtiBoite.setBackColor(kSlotIdle);
    EtiBoite.setBorder(true);
    EtiBoite.setCursor(grab);
    EtiObjets.setCaption(QStringLiteral("OBJETS"));
    EtiObjets.setBackColor(0x00000000u);
    EtiObjets.setForeColor(SysColor::HighlightText);
    EtiObjets.setBorder(true);
    EtiObjets.setAlignment(Align::Center);
    EtiObjets.setFont({QStringLiteral("Matisse ITC"), 12, false});
    EtiObjets.setCursor(game().assets().load(assets::kHandPoint));
    EtiObjets.Click = [this] { EtiObjets_Click(); };
}

void Scene::furnishMap(Image& ImgMap) {
    mapBadge_ = &ImgMap;
    ImgMap.hide();
    ImgMap.load(assets::kMapBadge);
}

void Scene::furnishBubble(Shape& FmeBulle, Shape& FmeBulle2, Shape& FmeBulle3, Shape& FmeBulle4,
                          Label& EtiTexte) {
    for (Shape* s : {&FmeBulle, &FmeBulle2, &FmeBulle3, &FmeBulle4}) {
        s->setFill(0x00FFFFFFu);
        s->setBorder(SysColor::WindowText, 1);
        s->hide();
    }
    EtiTexte.setTransparent(true);
    EtiTexte.setAlignment(Align::Center);
    EtiTexte.hide();
}

void Scene::setHand(Control& spot, bool inReach) {
    const Image* hand = inReach ? hand2_ : hand1_;
    if (hand) spot.setCursor(hand->picture());
}

void Scene::stepWolf(Image& loup, const Image& facing, int dx) {
    loup.setPicture(facing.picture());
    loup.setLeft(loup.Left() + dx);
}

void Scene::EtiObjets_Click() { objectslot::EtiObjets_Click(*this); }
void Scene::ImgObjet_Click() { objectslot::ImgObjet_Click(*this); }

} // namespace vx
