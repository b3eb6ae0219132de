// The object box: the objects taken so far and the empty-hand sign; choosing
// one puts it in hand on every scene that has the slot.
#pragma once

#include "core/GameWindow.h"
#include "core/Scene.h"

#include <QCoreApplication>

namespace vx {

class Boite : public GameWindow {
    Q_DECLARE_TR_FUNCTIONS(Boite)

public:
    explicit Boite(Game& game);
    // The game's object box: the window of kind Box in its list.
    static Boite& of(Game& game);

    Image ImgAllumeur{*this, "ImgAllumeur", 2115, 2985, 480, 480, {.Click = [this] { ImgAllumeur_Click(); }}};
    Label EtiRien{*this, "EtiRien", 1110, 3570, 540, 525, {.Click = [this] { EtiRien_Click(); }}};
    Line Lgn1{*this, "Lgn1", 1200, 3660, 1545, 4005, 4, SysColor::WindowFrame};
    Image ImgChain{*this, "ImgChain", 3675, 1515, 840, 645, {.Click = [this] { ImgChain_Click(); }}};
    Image ImgDynamite{*this, "ImgDynamite", 2715, 1590, 480, 480, {.Click = [this] { ImgDynamite_Click(); }}};
    Image ImgChapeau{*this, "ImgChapeau", 1560, 1560, 615, 540, {.Click = [this] { ImgChapeau_Click(); }}};
    Shape Fme1{*this, "Fme1", Shape::Kind::Circle, 1065, 3570, 630, 540};

    // What the box shows is rebuilt from the flags each time it becomes active.
    void Form_Activate() override;
    // Closed by its close box, the box is gone: the next Show creates it again,
    // centred on the screen, showing the same objects.
    void closeRequested() override;

    void ImgAllumeur_Click();
    void ImgChain_Click();
    void ImgChapeau_Click();
    void ImgDynamite_Click();
    void EtiRien_Click();

    // The box's own image of an object.
    Image& image(Objet o);
};

} // namespace vx
