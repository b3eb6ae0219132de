// "Maison en bois": the second pig's wood house. The two pigs still free flee,
// and at the door the arrow game begins: one of three boxes lights up green and
// the wolf must press that arrow, forty times, before five faults or the
// 20-second countdown get him arrested. Once the house is down the second pig
// can be eaten and the lighter behind it taken; the left edge goes back to the
// straw house, the right edge on to the brick house.
#pragma once

#include "Cochons.h"
#include "core/Furniture.h"

#include <QCoreApplication>
#include <cstdint>

namespace vx {

class Form11 : public Scene {
    Q_DECLARE_TR_FUNCTIONS(Form11)

public:
    explicit Form11(Game& game);

    Frame Cdr2{*this, "Cdr2", 270, 4530, 1140, 1545};
    Label EtiCoup{*this, "EtiCoup", 90, 435, 900, 1005};
    Frame Cdr1{*this, "Cdr1", 270, 1005, 1140, 3165};
    Label EtiF1{*this, "EtiF1", 345, 480, 450, 435};
    Label EtiF2{*this, "EtiF2", 345, 960, 450, 435};
    Label EtiF5{*this, "EtiF5", 345, 2460, 450, 435};
    Label EtiF3{*this, "EtiF3", 345, 1470, 450, 435};
    Label EtiF4{*this, "EtiF4", 345, 1965, 450, 435};
    Timer MinDécompte{*this, "MinDécompte", 1000, false, [this] { MinDécompte_Timer(); }};
    Timer MinAni{*this, "MinAni", 100, false, [this] { MinAni_Timer(); }};
    Label EtiAllumeur{*this, "EtiAllumeur", 4410, 4000, 570, 615,
        {.Click = [this] { EtiAllumeur_Click(); },
            .MouseMove = [this](int, int) { EtiAllumeur_MouseMove(); }}};
    Label EtiTexte2{*this, "EtiTexte2", 2400, 2940, 6225, 2700};
    Label EtiIci{*this, "EtiIci", 4620, 5865, 4245, 570, {.Click = [this] { EtiIci_Click(); }}};
    Label EtiReglements{*this, "EtiReglements", 2010, 2055, 7035, 4530};
    Image ImgDroite{*this, "ImgDroite", 6300, 7215, 480, 480};
    Image ImgBas{*this, "ImgBas", 5310, 7320, 480, 480};
    Image ImgGauche{*this, "ImgGauche", 4290, 7215, 480, 480};
    Label EtiDécompte{*this, "EtiDécompte", 9540, 255, 825, 735};
    Image ImgLoup{*this, "ImgLoup", -3000, 3915, 1635, 2190};
    Label EtiDroite{*this, "EtiDroite", 6150, 7050, 810, 795};
    Label EtiBas{*this, "EtiBas", 5160, 7155, 810, 795};
    Label EtiGauche{*this, "EtiGauche", 4155, 7050, 810, 795};
    Label EtiAH{*this, "EtiAH", 6195, 3450, 2580, 735};
    Line Lgn3{*this, "Lgn3", 5730, 4590, 6210, 4215, 2};
    Line Lgn4{*this, "Lgn4", 6240, 4845, 6555, 4230, 2};
    Line Lgn6{*this, "Lgn6", 4635, 3075, 4845, 3645, 2};
    Label EtiTexte{*this, "EtiTexte", 3300, 1755, 3240, 1290};
    Label EtiPorte{
        *this, "EtiPorte", 4935, 3090, 1005, 1875, {.Click = [this] { cochons::frapperALaPorte(*this); }}};
    Image ImgLoupdroit{*this, "ImgLoupdroit", 8460, 1845, 1635, 2190};
    Image ImgCochon3{*this, "ImgCochon3", 5565, 4890, 930, 1560};
    Image ImgCochon2{*this, "ImgCochon2", 5100, 4515, 930, 1560, {.Click = [this] { ImgCochon2_Click(); }}};
    Image ImgCochon3g{*this, "ImgCochon3g", 10125, 1845, 930, 1560};
    Image ImgCochon3d{*this, "ImgCochon3d", 9450, 1845, 930, 1560};
    Image ImgCochon2g{*this, "ImgCochon2g", 8670, 1980, 930, 1560};
    Image ImgCochon2d{*this, "ImgCochon2d", 7995, 1965, 930, 1560};
    WolfHead ImgTete{*this};
    BadgeStroke Lgn1{*this, "Lgn1", BadgeStroke::Falling};
    BadgeStroke Lgn2{*this, "Lgn2", BadgeStroke::Rising};
    LivesLabel EtiVie{*this};
    SlotImage ImgObjet{*this, 10095};
    ObjetsLabel EtiObjets{*this, 10095};
    MapBadge ImgMap{*this, 375};
    Hand ImgMain1{*this, "ImgMain1", 8085, 240, Hand::Open};
    Hand ImgMain2{*this, "ImgMain2", 8670, 240, Hand::Grasping};
    SlotFrame EtiBoite{*this, 10095};
    Image ImgMaison{*this, "ImgMaison", 3045, 150, 4755, 5070};
    Image ImgAllumeur{*this, "ImgAllumeur", 4500, 4000, 480, 480};
    Image ImgLoupgauche{*this, "ImgLoupgauche", 9090, 1770, 1635, 2190};

    // The steps of the scene's sequence, played by MinAni_Timer and the keys.
    enum class Sequence : std::uint8_t {
        Arrivee = 0,                                      // the wolf comes in from the left edge
        Marche = 1,                                       // he walks in
        Retournement = 2,                                 // the two pigs turn to the wolf
        Cri = 3,                                          // "AHH !!"
        Fuite = 4,                                        // the pigs run off, the second into his house
        Moquerie = stateNumber(cochons::Porte::Moquerie), // the taunt over the house
        PorteOuverte = stateNumber(cochons::Porte::PorteOuverte), // the door may be knocked at
        AttentePorte = stateNumber(cochons::Porte::AttentePorte), // waiting for a click on the door
        MarcheADroite = stateNumber(cochons::Porte::MarcheADroite),
        MarcheAGauche = stateNumber(cochons::Porte::MarcheAGauche),
        ALaPorte = stateNumber(
            cochons::Porte::ALaPorte), // at the door: the rules and the boards, until the game is started
        Fleches = 11,                  // the arrow game: the keys play it
        MaisonTombee = 12,             // the house is down: nothing left to play
    };
    using enum Sequence;
    // The direction asked, in Cible.
    enum class Sens : std::uint8_t {
        Aucun = 0, // none asked yet
        Gauche = 1,
        Bas = 2,
        Droite = 3,
    };
    using enum Sens;
    // The countdown's states, in EtatDecompte.
    enum class Minuterie : std::uint8_t {
        Compte = 0, // counting down, one second a tick
        Ecoule = 2, // run out: the next tick is the arrest
    };
    using enum Minuterie;

    // Scene variables.
    Var<Sequence> Phase{game()};         // step of the scene's sequence, above
    Var<Sens> Cible{game()};             // the direction asked, above
    Var<std::uint8_t> Restant{game()};   // right keys still needed
    Var<Minuterie> EtatDecompte{game()}; // the countdown, above
    Var<std::uint8_t> Secondes{game()};  // seconds left, shown in EtiDécompte
    Var<std::uint8_t> Choix{game()};     // answer of the scene's last Yes/No box

    void Form_Load() override;
    void Form_KeyDown(int keyCode) override;
    QStringList spokenState() const override;
    void MinAni_Timer();
    void MinDécompte_Timer();
    void EtiIci_Click();
    void EtiAllumeur_Click();
    void EtiAllumeur_MouseMove();
    void ImgCochon2_Click();
    void Tadam();  // a fault
    void Tadam2(); // a right key

private:
    QString laFleche() const; // the arrow lit now, said by ear
    void demanderUneDirection();
    void recommencerLeJeu();
    void marcher(int keyCode);
};

} // namespace vx
