// "L'entrée de la forêt": the road east of the wolf's house at the edge of the
// forest, the hub of the first half of the game. The left edge goes home, the
// pulsing arrow into the forest, the sign to the tile puzzle, and the right
// edge to the brick house once the big tree has been blown away.
#pragma once

#include "core/Furniture.h"

#include <QCoreApplication>
#include <cstdint>

namespace vx {

class Form2 : public Scene {
    Q_DECLARE_TR_FUNCTIONS(Form2)

public:
    explicit Form2(Game& game);

    Timer MinFleche{*this, "MinFleche", 100, true, [this] { MinFleche_Timer(); }};
    Hand ImgMain2{*this, "ImgMain2", 7635, 7080, Hand::Pointing};
    Hand ImgMain1{*this, "ImgMain1", 7050, 7080, Hand::Open};
    LivesLabel EtiVie{*this};
    BadgeStroke Lgn2{*this, "Lgn2", BadgeStroke::Rising};
    BadgeStroke Lgn1{*this, "Lgn1", BadgeStroke::Falling};
    WolfHead ImgTete{*this};
    Image ImgArbre{*this, "ImgArbre", 7815, 1620, 2520, 4065};
    SlotImage ImgObjet{*this};
    SlotFrame EtiBoite{*this};
    ObjetsLabel EtiObjets{*this};
    Image ImgFleche5{*this, "ImgFleche5", 360, 4320, 570, 960};
    Image ImgFleche1{*this, "ImgFleche1", 2880, 3840, 570, 1485};
    Image ImgFleche2{*this, "ImgFleche2", 2160, 3960, 570, 1350};
    Image ImgFleche3{*this, "ImgFleche3", 1560, 4080, 570, 1215};
    Image ImgFleche4{*this, "ImgFleche4", 960, 4200, 570, 1110};
    Image ImgFleche{*this, "ImgFleche", 4320, 1800, 570, 1485, {.Click = [this] { ImgFleche_Click(); }}};
    MapBadge ImgMap{*this};
    Label EtiPencarte{*this, "EtiPencarte", 6720, 3120, 1455, 855,
        {.Click = [this] { EtiPencarte_Click(); },
            .MouseMove = [this](int, int) { EtiPencarte_MouseMove(); }}};
    Image ImgLoup{*this, "ImgLoup", 6615, 3480, 1635, 2190};
    Image ImgLoupdroit{*this, "ImgLoupdroit", 6255, 90, 1635, 2190};
    Image ImgLoupgauche{*this, "ImgLoupgauche", 7215, 180, 1635, 2190};
    Image ImgPencarte{*this, "ImgPencarte", 6720, 2880, 1560, 1920};

    PulsingArrow Fleche{*this, ImgFleche, {&ImgFleche1, &ImgFleche2, &ImgFleche3, &ImgFleche4, &ImgFleche5},
        QStringLiteral(":/assets/form2/fleche%1.svg")};
    Var<std::uint8_t> EtapeFleche{game()}; // frame of the arrow animation, 0 to 8

    void Form_Load() override;
    void Form_KeyDown(int keyCode) override;
    void MinFleche_Timer();
    void ImgFleche_Click();
    void EtiPencarte_Click();
    void EtiPencarte_MouseMove();

private:
    bool devantLaPencarte() const;
};

} // namespace vx
