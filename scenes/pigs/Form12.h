// "Maison en briques": the third pig's brick house, which no breath can bring
// down. The dynamite laid at the door and lit with the lighter blows it up,
// and the blast clears the road at the forest entrance; back here the third
// pig stands in the open, the last one the wolf's front door waits for.
#pragma once

#include "core/Furniture.h"

#include <QCoreApplication>
#include <cstdint>

namespace vx {

class Form12 : public Scene {
    Q_DECLARE_TR_FUNCTIONS(Form12)

public:
    explicit Form12(Game& game);

    Timer MinAni{*this, "MinAni", 100, false, [this] { MinAni_Timer(); }};
    Image ImgLoup{*this, "ImgLoup", -3000, 3795, 1635, 2190};
    SlotImage ImgObjet{*this, 10110, 6975};
    OwnObject ImgAllumeur{*this, "ImgAllumeur", Objet::Allumeur, 8070, 180, 480, 480};
    Label EtiPorte{*this, "EtiPorte", 4995, 3075, 1005, 1875, {.Click = [this] { EtiPorte_Click(); }}};
    Line Lgn3{*this, "Lgn3", 5955, 4620, 6465, 4170, 2};
    Label EtiAH{*this, "EtiAH", 6225, 3435, 2145, 735};
    Line Lgn6{*this, "Lgn6", 4470, 3390, 4815, 3945, 2};
    Label EtiTexte{*this, "EtiTexte", 2640, 2145, 3240, 1290};
    Image ImgCochon3d{*this, "ImgCochon3d", 9600, 1935, 930, 1560};
    MapBadge ImgMap{*this, 375};
    ObjetsLabel EtiObjets{*this, 10095};
    LivesLabel EtiVie{*this};
    BadgeStroke Lgn2{*this, "Lgn2", BadgeStroke::Rising};
    BadgeStroke Lgn1{*this, "Lgn1", BadgeStroke::Falling};
    WolfHead ImgTete{*this};
    Image ImgCochon3g{*this, "ImgCochon3g", 10125, 1845, 930, 1560};
    Image ImgLoupdroit{*this, "ImgLoupdroit", 8460, 1845, 1635, 2190};
    Image ImgLoupgauche{*this, "ImgLoupgauche", 9090, 1770, 1635, 2190};
    SlotFrame EtiBoite{*this, 10095};
    OwnObject ImgDynamite{*this, "ImgDynamite", Objet::Dynamite, 5265, 4995, 480, 480,
        {.Click = [this] { ImgDynamite_Click(); }}};
    Image ImgDynBoom{*this, "ImgDynBoom", 5295, 4995, 480, 480};
    Image ImgDynAllu{*this, "ImgDynAllu", 5295, 5010, 480, 480};
    Image ImgCochon3{*this, "ImgCochon3", 5070, 4455, 930, 1560, {.Click = [this] { ImgCochon3_Click(); }}};
    Image ImgMaison{*this, "ImgMaison", 3075, 150, 4755, 5070};

    // The steps of the scene's sequence, played by MinAni_Timer and the clicks.
    enum class Sequence : std::uint8_t {
        Arrivee = 0,         // the wolf comes in from the left edge
        Marche = 1,          // he walks in
        Retournement = 2,    // the third pig turns to the wolf
        Cri = 3,             // "AHH !!"
        Fuite = 4,           // he runs up into his brick house
        Moquerie = 5,        // the taunt over the house
        PorteOuverte = 6,    // the door may be tried
        AttenteDynamite = 7, // waiting for the dynamite, laid and lit at the door
        Meche = 8,           // the fuse burns: the wolf runs off to the right
        Explosion = 9,       // two seconds later, the blast
        MaisonTombee = 10,   // the house is down, the third pig where it stood
        CochonMange = 11,    // the third pig eaten: the way home is open
    };
    using enum Sequence;

    // Scene variables.
    Var<Sequence> Phase{game()};     // step of the scene's sequence, above
    Var<std::uint8_t> Choix{game()}; // answer of the scene's last Yes/No box
    Var<std::int16_t> PosX{game()};  // where Boom draws its dot, in twips
    Var<std::int16_t> PosY{game()};
    Var<std::int32_t> Couleur{game()}; // the dot's classic colour: 4, 12 or 14

    // The explosion's dots: how many, their sizes and where they may fall.
    static constexpr int kEclats = 400;

    void Form_KeyDown(int keyCode) override;
    void MinAni_Timer();
    void EtiPorte_Click();
    void ImgDynamite_Click();
    void ImgCochon3_Click();
    void Pause(float secondes);
    void Boom();

private:
    bool enMain(const Image& objet) const;
    void partirVersLEntree();
};

} // namespace vx
