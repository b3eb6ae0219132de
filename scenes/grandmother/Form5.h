// "La maison de mère-grand": grandmother's house in the middle of the forest.
// The wolf comes in from the forest at the left edge or back from the hare's
// meadow at the right. The door leads into bedroom one, the log pile bars the
// way east until the chain-saw cuts it, and the red arrow on the branch of the
// path leads back to the forest entrance. Every death in the house ends here.
#pragma once

#include "core/Furniture.h"

#include <QCoreApplication>
#include <cstdint>

namespace vx {

class Form5 : public Scene {
    Q_DECLARE_TR_FUNCTIONS(Form5)

public:
    explicit Form5(Game& game);

    Timer MinFleche{*this, "MinFleche", 100, false, [this] { MinFleche_Timer(); }};
    Image ImgArbre{*this, "ImgArbre", 8790, 2580, 2520, 4065};
    OwnObject ImgChain{*this, "ImgChain", Objet::Chain, 8970, 7455, 840, 645};
    Label EtiBois{*this, "EtiBois", 8760, 5040, 2055, 2310, {.Click = [this] { EtiBois_Click(); }}};
    SlotImage ImgObjet{*this};
    LivesLabel EtiVie{*this};
    BadgeStroke Lgn2{*this, "Lgn2", BadgeStroke::Rising};
    BadgeStroke Line1{*this, "Line1", BadgeStroke::Falling};
    WolfHead ImgTete{*this};
    Image ImgFleche2{*this, "ImgFleche2", 1800, 6600, 540, 975};
    Image ImgFleche3{*this, "ImgFleche3", 1200, 6240, 540, 885};
    Image ImgFleche4{*this, "ImgFleche4", 720, 5880, 540, 780};
    Image ImgFleche5{*this, "ImgFleche5", 120, 5520, 570, 705};
    Image ImgFleche1{*this, "ImgFleche1", 2400, 6720, 540, 1110};
    Image ImgFleche{*this, "ImgFleche", 3960, 6840, 540, 1110, {.Click = [this] { ImgFleche_Click(); }}};
    Label EtiPorte{*this, "EtiPorte", 4560, 2640, 1335, 2655, {.Click = [this] { EtiPorte_Click(); }}};
    Image ImgLoupgauche{*this, "ImgLoupgauche", 8880, 240, 1635, 2190};
    Image ImgLoupdroit{*this, "ImgLoupdroit", 7800, 240, 1635, 2190};
    Image ImgLoup{*this, "ImgLoup", 2640, 4200, 1635, 2190};
    MapBadge ImgMap{*this};
    ObjetsLabel EtiObjets{*this};
    Image ImgBois{*this, "ImgBois", 8550, 3735, 2250, 1500};
    SlotFrame EtiBoite{*this};
    Image ImgGrosbois{*this, "ImgGrosbois", 8655, 4605, 2400, 2805};

    PulsingArrow Fleche{*this, ImgFleche, {&ImgFleche1, &ImgFleche2, &ImgFleche3, &ImgFleche4, &ImgFleche5},
        QStringLiteral(":/assets/form5/fleche%1.svg")};

    // Scene variables.
    Var<std::uint8_t> Choix{game()};       // the last answer of this scene's boxes
    Var<std::uint8_t> EtapeFleche{game()}; // frame of the arrow animation, 0 to 8

    void Form_KeyDown(int keyCode) override;
    void MinFleche_Timer();
    void ImgFleche_Click();
    void EtiPorte_Click();
    void EtiBois_Click();

private:
    // Every way out of the scene takes the arrow away with it.
    void rangerLaFleche();
};

} // namespace vx
