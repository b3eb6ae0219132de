// "La forêt", seen from above: one crossroads, a maze without walls. Leaving by
// any edge brings the wolf back in from the opposite one; Chemin counts the
// exits, and only right, up, up, left, down, left, up, up leads out to
// grandmother's house. A left exit from the start leads to the clearing where
// the rabbit hat lies.
#pragma once

#include "core/Furniture.h"

#include <QCoreApplication>
#include <cstdint>

namespace vx {

class Form4 : public Scene {
    Q_DECLARE_TR_FUNCTIONS(Form4)

public:
    explicit Form4(Game& game);

    Timer MinChapeau{*this, "MinChapeau", 1, true, [this] { MinChapeau_Timer(); }};
    Label EtiChapeau{*this, "EtiChapeau", 4935, 3825, 675, 600, {.Click = [this] { EtiChapeau_Click(); }}};
    LivesLabel EtiVie{*this};
    BadgeStroke Lgn2{*this, "Lgn2", BadgeStroke::Rising};
    BadgeStroke Lgn1{*this, "Lgn1", BadgeStroke::Falling};
    WolfHead ImgTete{*this};
    SlotImage ImgObjet{*this};
    SlotFrame EtiBoite{*this};
    ObjetsLabel EtiObjets{*this};
    Image ImgLoupgauche{*this, "ImgLoupgauche", 5745, 3765, 660, 795};
    Image ImgLoupdroit{*this, "ImgLoupdroit", 3975, 3735, 660, 795};
    Image ImgLouphaut{*this, "ImgLouphaut", 4785, 4590, 810, 660};
    Image ImgLoupbas{*this, "ImgLoupbas", 4800, 2985, 810, 660};
    Image ImgLoup{*this, "ImgLoup", 4800, 7800, 810, 660};
    MapBadge ImgMap{*this};
    Image ImgChapeau{*this, "ImgChapeau", 4920, 3840, 735, 660};

    // The route so far, in Chemin: named after the last exit taken on the way
    // out (right, up, up, left, down, left, up, up); 1 is never used.
    enum class Route : std::int32_t {
        Clairiere = -1, // in the hat's clearing: a left exit from the start
        Depart = 0,     // at the start, or thrown back to it
        Droite1 = 2,    // right
        Haut1 = 3,      // right, up
        Haut2 = 4,      // right, up, up
        Gauche1 = 5,    // … left
        Bas1 = 6,       // … down
        Gauche2 = 7,    // … left
        Haut3 = 8,      // … up: one more up leads out to grandmother's house
    };
    using enum Route;

    // Progress along the route, below.
    Var<Route> Chemin{game()};

    void Form_KeyDown(int keyCode) override;
    QStringList spokenState() const override;
    // Said by ear once another scene has brought the wolf in, at the bottom
    // edge (from the forest entrance) or the top one (from grandmother's house).
    void direLEntree();
    void MinChapeau_Timer();
    void EtiChapeau_Click();

private:
    // Said by ear: the ways open as the wolf comes into the crossroads, and
    // the place he reaches through an edge, with the edge he stands at.
    void direLeChemin(bool auCarrefourAvant, int sortie);
    QStringList leCarrefour() const;
    QString leBord(int sortie) const;
    bool chapeauEnVue() const;
    void sortieHaut();
    void sortieBas();
    void sortieDroite();
    void sortieGauche();
};

} // namespace vx
