// "La forêt", seen from above: one crossroads, a maze without walls. Leaving by
// any edge brings the wolf back in from the opposite one; Chemin counts the
// exits, and only right, up, up, left, down, left, up, up leads out to
// grandmother's house. A left exit from the start leads to the clearing where
// the rabbit hat lies.
#pragma once

#include "core/Scene.h"

#include <cstdint>

namespace vx {

class Form4 : public Scene {
public:
    explicit Form4(Game& game);

    Timer MinChapeau{*this, "MinChapeau", 1, true};
    Label EtiChapeau{*this, "EtiChapeau", 4935, 3825, 675, 600};
    Label EtiVie{*this, "EtiVie", 1320, 120, 495, 615};
    Line Lgn2{*this, "Lgn2", 1320, 600, 1080, 360, kBadgeStrokeWidth};
    Line Lgn1{*this, "Lgn1", 1320, 360, 1080, 600, kBadgeStrokeWidth};
    Image ImgTete{*this, "ImgTete", 240, 240, 705, 555};
    Image ImgObjet{*this, "ImgObjet", 10080, 6960, 735, 735};
    Label EtiBoite{*this, "EtiBoite", 10080, 6960, 735, 735};
    Label EtiObjets{*this, "EtiObjets", 10080, 7680, 735, 375};
    Image ImgLoupgauche{*this, "ImgLoupgauche", 5745, 3765, 660, 795};
    Image ImgLoupdroit{*this, "ImgLoupdroit", 3975, 3735, 660, 795};
    Image ImgLouphaut{*this, "ImgLouphaut", 4785, 4590, 810, 660};
    Image ImgLoupbas{*this, "ImgLoupbas", 4800, 2985, 810, 660};
    Image ImgLoup{*this, "ImgLoup", 4800, 7800, 810, 660};
    Image ImgMap{*this, "ImgMap", 360, 7320, 675, 675};
    Image ImgChapeau{*this, "ImgChapeau", 4920, 3840, 735, 660};

    // Progress along the route: 0 at the start, 2 to 8 on the right route,
    // -1 in the hat's clearing.
    std::int32_t Chemin = 0;

    void Form_KeyDown(int keyCode) override;
    void MinChapeau_Timer();
    void EtiChapeau_Click();

private:
    void sortieHaut();
    void sortieBas();
    void sortieDroite();
    void sortieGauche();
};

} // namespace vx
