// "Maison en paille": the first pig's straw house. The wolf comes in from the
// hare race, the pigs flee, and at the door the breath game begins: the blue
// bar sweeps again and again and each well-timed SOUFFLER lowers the house's
// strength, against a 40-second countdown. Once the house is down the first pig
// can be eaten and the dynamite behind it taken; the right edge leads to the
// wood house.
#pragma once

#include "Cochons.h"
#include "core/Furniture.h"

#include <QCoreApplication>
#include <cstdint>
#include <utility>

namespace vx {

class Form10 : public Scene {
    Q_DECLARE_TR_FUNCTIONS(Form10)

public:
    explicit Form10(Game& game);

    Timer MinDécompte{*this, "MinDécompte", 1000, false, [this] { MinDécompte_Timer(); }};
    CommandButton CmdSouffler{*this, "CmdSouffler", 4875, 7515, 1215, 495,
        {.MouseDown = [this](MouseButton, int, int) { CmdSouffler_MouseDown(); }}};
    Timer MinAni{*this, "MinAni", 100, false, [this] { MinAni_Timer(); }};
    Label EtiDynamite{*this, "EtiDynamite", 4545, 3870, 570, 600,
        {.Click = [this] { EtiDynamite_Click(); },
            .MouseMove = [this](int, int) { EtiDynamite_MouseMove(); }}};
    Label EtiIci{*this, "EtiIci", 4455, 5880, 4380, 570, {.Click = [this] { EtiIci_Click(); }}};
    Label EtiTexte2{*this, "EtiTexte2", 2385, 3180, 6165, 2265};
    Label EtiReglements{*this, "EtiReglements", 1995, 2070, 7035, 4530};
    Hand ImgMain2{*this, "ImgMain2", 10260, 3825, Hand::Grasping};
    Hand ImgMain1{*this, "ImgMain1", 9675, 3825, Hand::Open};
    MapBadge ImgMap{*this, 375};
    ObjetsLabel EtiObjets{*this, 10095};
    SlotImage ImgObjet{*this, 10095};
    Label EtiDécompte{*this, "EtiDécompte", 9525, 255, 825, 735};
    Label EtiBleu{*this, "EtiBleu", 6195, 7620, 15, 285};
    Label EtiMauve{*this, "EtiMauve", 270, 7635, 4500, 285};
    Label EtiSouffle{*this, "EtiSouffle", 6180, 7215, 4485, 360};
    Label EtiMaison{*this, "EtiMaison", 270, 7215, 4485, 345};
    LivesLabel EtiVie{*this};
    BadgeStroke Lgn2{*this, "Lgn2", BadgeStroke::Rising};
    BadgeStroke Lgn1{*this, "Lgn1", BadgeStroke::Falling};
    WolfHead ImgTete{*this};
    Image ImgLoupgauche{*this, "ImgLoupgauche", -150, 7950, 1635, 2190};
    Image ImgLoupdroit{*this, "ImgLoupdroit", 810, 7875, 1635, 2190};
    Image ImgLoup{*this, "ImgLoup", 210, 4005, 1635, 2190};
    Image ImgCochon2{*this, "ImgCochon2", 5505, 4845, 930, 1560};
    Image ImgCochon1{*this, "ImgCochon1", 4890, 4725, 930, 1560, {.Click = [this] { ImgCochon1_Click(); }}};
    Image ImgArbre{*this, "ImgArbre", -240, 1680, 2520, 4065};
    Image ImgCochon3{*this, "ImgCochon3", 6135, 4590, 930, 1560};
    Label EtiRouge{*this, "EtiRouge", 270, 7635, 4500, 285};
    Label EtiVert{*this, "EtiVert", 6195, 7620, 4500, 285};
    Image ImgCochon1d{*this, "ImgCochon1d", 6555, 6555, 930, 1560};
    Image ImgCochon1g{*this, "ImgCochon1g", 6705, 6480, 930, 1560};
    Image ImgCochon3g{*this, "ImgCochon3g", 7740, 6330, 930, 1560};
    SlotFrame EtiBoite{*this, 10095};
    Image ImgCochon2d{*this, "ImgCochon2d", 7170, 6645, 930, 1560};
    Image ImgCochon2g{*this, "ImgCochon2g", 7260, 6600, 930, 1560};
    Image ImgCochon3d{*this, "ImgCochon3d", 7800, 6390, 930, 1560};
    Line Lgn4{*this, "Lgn4", 6075, 4860, 6390, 4245, 2};
    Line Lgn3{*this, "Lgn3", 5565, 4605, 6045, 4230, 2};
    Line Lgn5{*this, "Lgn5", 6735, 4620, 6840, 4215, 2};
    Label EtiAH{*this, "EtiAH", 5925, 3510, 1995, 735};
    Label EtiTexte{*this, "EtiTexte", 3135, 1770, 3240, 1290};
    Line Lgn6{*this, "Lgn6", 4515, 3045, 4680, 3660, 2};
    Label EtiPorte{
        *this, "EtiPorte", 4770, 3105, 1005, 1875, {.Click = [this] { cochons::frapperALaPorte(*this); }}};
    Image ImgMaison{*this, "ImgMaison", 2970, 345, 4740, 4635};
    Image ImgDynamite{*this, "ImgDynamite", 4590, 3870, 480, 480};

    // The steps of the scene's sequence, played by MinAni_Timer.
    enum class Sequence : std::uint8_t {
        Arrivee = 0,      // the wolf comes in from the left edge
        Marche = 1,       // he walks in, then the tree at the edge slides down
        Retournement = 2, // the pigs turn to the wolf
        Cri = 3,          // "AHH !!"
        Fuite = 4,        // the pigs run off, the first into his house
        Moquerie = stateNumber(cochons::Porte::Moquerie),         // the taunt over the house
        PorteOuverte = stateNumber(cochons::Porte::PorteOuverte), // the door may be knocked at
        AttentePorte = stateNumber(cochons::Porte::AttentePorte), // waiting for a click on the door
        MarcheADroite = stateNumber(cochons::Porte::MarcheADroite),
        MarcheAGauche = stateNumber(cochons::Porte::MarcheAGauche),
        ALaPorte = stateNumber(cochons::Porte::ALaPorte), // at the door: the rules, until the game is started
        Souffle = 11,                                     // the breath game
        Chute = 12,                                       // the house falls at the next tick
        MaisonTombee = 13,                                // the house is down: nothing left to play
    };
    using enum Sequence;
    // The countdown's states, in EtatDecompte.
    enum class Minuterie : std::uint8_t {
        Compte = 0, // counting down, one second a tick
        Ecoule = 2, // run out: the next tick is the arrest
    };
    using enum Minuterie;

    // Scene variables.
    Var<Sequence> Phase{game()};         // step of the scene's sequence, above
    Var<bool> SoufflePret{game()};       // a breath is armed: the bar finished a sweep
    Var<Minuterie> EtatDecompte{game()}; // the countdown, above
    Var<std::uint8_t> Secondes{game()};  // seconds left, shown in EtiDécompte
    Var<std::uint8_t> Choix{game()};     // answer of the scene's last Yes/No box

    void Form_KeyDown(int keyCode) override;
    QStringList spokenState() const override;
    void MinAni_Timer();
    void MinDécompte_Timer();
    void EtiIci_Click();
    void CmdSouffler_MouseDown();
    void EtiDynamite_Click();
    void EtiDynamite_MouseMove();
    void ImgCochon1_Click();

    // What one armed breath needs of the house's strength, and what it takes
    // from it, for the breath bar's width at the press.
    static std::pair<int, int> souffle(int largeurBarre);

private:
    void laMaisonTombe();
    void partirVersLaMaisonEnBois();
};

} // namespace vx
