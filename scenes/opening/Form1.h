// The wolf's house, "Maison du Krogmar": where the game begins and ends. The
// tortoise waits on the road; the door opens the code lock once the village has
// been eaten; the right edge leads to the forest entrance.
#pragma once

#include "core/Furniture.h"

#include <QCoreApplication>
#include <cstdint>

namespace vx {

class Form1 : public Scene {
    Q_DECLARE_TR_FUNCTIONS(Form1)

public:
    explicit Form1(Game& game);

    Timer MinAni{*this, "MinAni", 50, false, [this] { MinAni_Timer(); }};
    Timer MinBulles{*this, "MinBulles", 300, false, [this] { MinBulles_Timer(); }};
    Label EtiPorte{*this, "EtiPorte", 6120, 2490, 765, 1410,
        {.Click = [this] { EtiPorte_Click(); }, .MouseMove = [this](int, int) { EtiPorte_MouseMove(); }}};
    Line Lgn5{*this, "Lgn5", 6660, 3315, 6660, 3690, 3, SysColor::TitleText};
    Line Lgn4{*this, "Lgn4", 6495, 3315, 6495, 3690, 3, SysColor::TitleText};
    Line Lgn3{*this, "Lgn3", 6330, 3315, 6330, 3690, 3, SysColor::TitleText};
    OwnObject ImgChapeau{*this, "ImgChapeau", Objet::Chapeau, 975, 1305, 615, 540};
    Image ImgLoupcg{*this, "ImgLoupcg", 7575, 255, 1605, 2430};
    Image ImgLoupcd{*this, "ImgLoupcd", 6555, 120, 1605, 2430};
    Hand ImgMain1{*this, "ImgMain1", 1320, 7575, Hand::Open};
    Hand ImgMain2{*this, "ImgMain2", 1905, 7575, Hand::Pointing};
    SlotImage ImgObjet{*this};
    LivesLabel EtiVie{*this};
    BadgeStroke Lgn2{*this, "Lgn2", BadgeStroke::Rising};
    BadgeStroke Lgn1{*this, "Lgn1", BadgeStroke::Falling};
    WolfHead ImgTete{*this};
    ObjetsLabel EtiObjets{*this};
    SlotFrame EtiBoite{*this};
    MapBadge ImgMap{*this};
    Shape FmeBulle2{*this, "FmeBulle2", Shape::Kind::Oval, 2520, 5280, 615, 375};
    Shape FmeBulle3{*this, "FmeBulle3", Shape::Kind::Oval, 2880, 5640, 495, 255};
    Shape FmeBulle4{*this, "FmeBulle4", Shape::Kind::Oval, 3240, 5880, 255, 135};
    Label EtiTexte{*this, "EtiTexte", 1080, 4440, 2175, 615};
    Shape FmeBulle{*this, "FmeBulle", Shape::Kind::Oval, 720, 4200, 2895, 1095};
    Label EtiTortue{*this, "EtiTortue", 2400, 6120, 1335, 615,
        {.Click = [this] { EtiTortue_Click(); }, .MouseMove = [this](int, int) { EtiTortue_MouseMove(); }}};
    Image ImgTortue{*this, "ImgTortue", 2400, 6120, 1380, 630};
    Image ImgLoupgauche{*this, "ImgLoupgauche", 5430, 4455, 1635, 2190};
    Image ImgLoupdroit{*this, "ImgLoupdroit", 8475, 240, 1635, 2190};
    Image ImgLoup{*this, "ImgLoup", 10320, 4560, 1635, 2190,
        {.Click = [this] { ImgLoup_Click(); }, .MouseMove = [this](int, int) { ImgLoup_MouseMove(); }}};

    SpeechBubble Bulle{FmeBulle, FmeBulle2, FmeBulle3, FmeBulle4, EtiTexte};

    // The tortoise's talk, in EtapeTortue: what MinAni's next tick does. While
    // she talks (anything but Muette) the arrow keys are ignored.
    enum class ParoleDeTortue : std::uint8_t {
        Muette = 0,      // she says nothing
        VuLeLievre = 1,  // "Est-ce que vous avez vu le lièvre?"
        DoitCourser = 2, // "Parce que je dois courser avec lui..."
        OuEstIl = 3,     // "Où peut-il être?"
        SeTait = 4,      // the bubble closes; the timer keeps running idle
        Enfin = 5,       // the race talk: "Bon, enfin! Vous êtes là vous..."
        Allons = 6,      // "Allons-y immédiatement."
        FinBulle = 7,    // the bubble closes
        ALaCourse = 8,   // off to the race
    };
    using enum ParoleDeTortue;

    // Scene variables.
    Var<std::uint8_t> CompteBulles{game()};  // bubble timer count, 0 to 4
    Var<std::uint8_t> TortueParle{game()};   // 1: the bubble opened without the hat may be closed by a click
    Var<ParoleDeTortue> EtapeTortue{game()}; // the tortoise's talk, above

    void Form_Load() override;
    void Form_KeyDown(int keyCode) override;
    void EtiPorte_Click();
    void EtiPorte_MouseMove();
    void EtiTortue_Click();
    void EtiTortue_MouseMove();
    void ImgLoup_Click();
    void ImgLoup_MouseMove();
    void MinBulles_Timer();
    void MinAni_Timer();

private:
    bool presDeLaPorte() const;
    bool presDeLaTortue() const;
    bool gaucheSansChapeau() const;
    bool gaucheAvecChapeau() const;
    bool arbreDebout();
};

} // namespace vx
