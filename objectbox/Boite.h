// The object box: the objects taken so far and the empty-hand sign; choosing
// one puts it in hand on every scene.
#pragma once

#include "core/Form.h"

namespace vx {

class Boite : public Form {
public:
    explicit Boite(Game& game);

    Image ImgAllumeur{*this, "ImgAllumeur", 2115, 2985, 480, 480};
    Label EtiRien{*this, "EtiRien", 1110, 3570, 540, 525};
    Line Lgn1{*this, "Lgn1", 1200, 3660, 1545, 4005, 4, SysColor::WindowFrame};
    Image ImgChain{*this, "ImgChain", 3675, 1515, 840, 645};
    Image ImgDynamite{*this, "ImgDynamite", 2715, 1590, 480, 480};
    Image ImgChapeau{*this, "ImgChapeau", 1560, 1560, 615, 540};
    Shape Fme1{*this, "Fme1", Shape::Kind::Circle, 1065, 3570, 630, 540};

    // What the box shows is rebuilt from the flags each time it becomes active.
    void Form_Activate() override;
    void closeRequested() override;

    void ImgAllumeur_Click();
    void ImgChain_Click();
    void ImgChapeau_Click();
    void ImgDynamite_Click();
    void EtiRien_Click();
};

} // namespace vx
