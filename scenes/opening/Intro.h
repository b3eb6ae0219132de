// The introduction: on a black band a wolf walks across and back, a small wolf
// seen from above drops through and climbs out, four lines grow one after the
// other, then the title grows while the credit line slides in; after a two-second
// hold the wolf's house comes. "Passer l'intro..." skips it at any moment.
#pragma once

#include "core/GameWindow.h"

#include <cstdint>

namespace vx {

class Intro : public GameWindow {
public:
    explicit Intro(Game& game);

    Timer MinLoup{*this, "MinLoup", 100, true, [this] { MinLoup_Timer(); }};
    Timer MinGrosseur{*this, "MinGrosseur", 100, true, [this] { MinGrosseur_Timer(); }};
    Timer MinTexte{*this, "MinTexte", 4000, true, [this] { MinTexte_Timer(); }};
    Image ImgMain2{*this, "ImgMain2", 2910, 120, 480, 480};
    Label EtiPasser{*this, "EtiPasser", 330, 4485, 2910, 315,
        {.Click = [this] { EtiPasser_Click(); }, .MouseMove = [this](int, int) { EtiPasser_MouseMove(); }}};
    Label EtiNom{*this, "EtiNom", 13500, 4440, 4320, 510};
    Image ImgLoupb{*this, "ImgLoupb", 8895, 1170, 810, 660};
    Image ImgLouph{*this, "ImgLouph", 8895, 390, 810, 660};
    Image ImgLoupgauche{*this, "ImgLoupgauche", 3450, 30, 1635, 2190};
    Label EtiTexte{*this, "EtiTexte", -19065, 615, 49995, 5625};
    Image ImgLoup{*this, "ImgLoup", -2000, 2600, 1635, 2190};

    Var<std::uint8_t> EtapeTexte{game()};   // text sequence, 0 to 10
    Var<std::uint8_t> TaillePolice{game()}; // EtiTexte's size in points
    Var<std::uint8_t> EtapeLoup{game()};    // wolf animation phase, 0 to 3

    void MinTexte_Timer();
    void MinGrosseur_Timer();
    void MinLoup_Timer();
    void EtiPasser_Click();
    void EtiPasser_MouseMove();
    void Pause(float secondes);

private:
    void nouvelleLigne(const QString& texte);
};

} // namespace vx
