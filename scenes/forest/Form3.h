// "La pencarte": the close-up of the sign at the forest entrance. Nine tiles are
// dragged from the tray into the three-by-three frame; put in their own cells
// they draw the map of the forest, the only guide through the maze.
#pragma once

#include "core/Furniture.h"

#include <QCoreApplication>
#include <array>
#include <cstdint>

namespace vx {

class Form3 : public Scene {
    Q_DECLARE_TR_FUNCTIONS(Form3)

public:
    explicit Form3(Game& game);

    CommandButton CmdQuitter{
        *this, "CmdQuitter", 9090, 240, 1725, 615, {.Click = [this] { CmdQuitter_Click(); }}};
    Image ImgCase3{*this, "ImgCase3", 4140, 7065, 975, 945};
    Image ImgCase1{*this, "ImgCase1", 2115, 7050, 975, 945};
    Image ImgCase0{*this, "ImgCase0", 1110, 7080, 975, 945};
    Image ImgCase4{*this, "ImgCase4", 5160, 7020, 975, 945};
    Image ImgCase5{*this, "ImgCase5", 6075, 6990, 975, 945};
    Image ImgCase6{*this, "ImgCase6", 7065, 6975, 975, 945};
    Image ImgCase7{*this, "ImgCase7", 8055, 6990, 975, 945};
    Image ImgCase8{*this, "ImgCase8", 8985, 6975, 975, 945};
    Image ImgCase2{*this, "ImgCase2", 3120, 7065, 975, 945};
    Line Lgn8{*this, "Lgn8", 4215, 2625, 4200, 2265, 2};
    Line Lgn7{*this, "Lgn7", 5175, 5880, 5160, 5520, 2};
    LivesLabel EtiVie{*this};
    BadgeStroke Lgn6{*this, "Lgn6", BadgeStroke::Rising};
    BadgeStroke Lgn5{*this, "Lgn5", BadgeStroke::Falling};
    WolfHead ImgTete{*this};
    SlotImage ImgObjet{*this};
    SlotFrame EtiBoite{*this};
    ObjetsLabel EtiObjets{*this};
    Line Lgn2{*this, "Lgn2", 5640, 5520, 5640, 2640, 2};
    Line Lgn1{*this, "Lgn1", 4680, 5520, 4680, 2640, 2};
    MapBadge ImgMap{*this};
    Label EtiTexte{*this, "EtiTexte", 840, 2400, 2175, 975};
    // Control arrays, indexed as the scene names them; created in the order
    // 8, 7 … 0 for the cells and 2, 8, 7, 6, 5, 4, 3, 1, 0 for the tiles.
    ControlArray<Image> ImgBonne{{8, 7, 6, 5, 4, 3, 2, 1, 0}, [this](int k) { return cellule(k); }};
    ControlArray<Image> ImgTuile{{2, 8, 7, 6, 5, 4, 3, 1, 0}, [this](int k) { return tuile(k); }};
    Label EtiBouton{*this, "EtiBouton", 1200, 5760, 1215, 615, {.Click = [this] { EtiBouton_Click(); }}};
    Label EtiBoutontexte{*this, "EtiBoutontexte", 1200, 5880, 1215, 255};
    Line Lgn3{*this, "Lgn3", 3720, 3600, 6600, 3600, 2};
    Line Lgn4{*this, "Lgn4", 3720, 4560, 6600, 4560, 2};
    Shape FmeCadre{*this, "FmeCadre", Shape::Kind::Rectangle, 3720, 2640, 2895, 2895};

    Var<std::uint8_t> Survol{game()};        // tile or cell the mouse last moved over
    VarArray<std::uint8_t, 9> Juste{game()}; // 1 once a cell was found right; never cleared

    void Form_Load() override;
    void ImgTuile_MouseMove(int index);
    void ImgBonne_MouseMove(int index);
    void ImgTuile_DragDrop(int index, Control& source);
    void ImgBonne_DragDrop(int index, Control& source);
    void EtiBouton_Click();
    void CmdQuitter_Click();

    Image& ImgCase(int k);

private:
    std::unique_ptr<Image> cellule(int k);
    std::unique_ptr<Image> tuile(int k);
    void survoler(int index);
    void deposer(Image& cible, Control& source);
};

} // namespace vx
