// A scene window whose story is not told yet: its caption, its size, its lives
// badge and, where it has them, its object slot and map badge, in the state
// they have when created. The scene's own class adds the controls that other
// scenes already read or write.
#pragma once

#include "core/Scene.h"

#include <memory>

namespace vx {

struct SlotPlace {
    int objetLeft = 10080, objetTop = 6960;
    int boiteLeft = 10080;
    int objetsLeft = 10080;
    int mapLeft = 360;
};

class StandInScene : public Scene {
public:
    StandInScene(Game& game, QString name, QString caption, int widthTwips, const SlotPlace* slot);

    Label EtiVie{*this, "EtiVie", 1320, 120, 495, 615};
    Line Lgn2{*this, "Lgn2", 1320, 600, 1080, 360, kBadgeStrokeWidth};
    Line Lgn1{*this, "Lgn1", 1320, 360, 1080, 600, kBadgeStrokeWidth};
    Image ImgTete{*this, "ImgTete", 240, 240, 705, 555};
    std::unique_ptr<Image> ImgObjet;
    std::unique_ptr<Label> EtiBoite;
    std::unique_ptr<Label> EtiObjets;
    std::unique_ptr<Image> ImgMap;
};

} // namespace vx
