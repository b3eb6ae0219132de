// Course contre le lièvre — its story is not told yet: the window stands in with its furniture and
// the controls other scenes already use.
#pragma once

#include "core/Furniture.h"

namespace vx {

class Form9 : public Scene {
public:
    explicit Form9(Game& game);

    LivesLabel EtiVie{*this};
    BadgeStroke Line1{*this, "Line1", BadgeStroke::Rising};
    BadgeStroke Line2{*this, "Line2", BadgeStroke::Falling};
    WolfHead ImgTete{*this};
};

} // namespace vx
