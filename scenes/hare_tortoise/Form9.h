// "Course contre le lièvre": the chase, seen from above. The hare darts about on
// the road while the trees stream past; the player has thirty seconds to click
// him fifteen times and drain his energy. Drained, he is caught and eaten and
// the wolf runs on to the straw house; in time, he escapes, the wolf dies of
// exhaustion and the race is set up again here. No walking, no object slot.
#pragma once

#include "core/Furniture.h"

#include <QCoreApplication>
#include <cstdint>

namespace vx {

class Form9 : public Scene {
    Q_DECLARE_TR_FUNCTIONS(Form9)

public:
    explicit Form9(Game& game);

    Timer MinTemps{*this, "MinTemps", 1000, false, [this] { MinTemps_Timer(); }};
    Timer MinLoup{*this, "MinLoup", 100, false, [this] { MinLoup_Timer(); }};
    Timer MinLapin{*this, "MinLapin", 100, false, [this] { MinLapin_Timer(); }};
    Timer MinArbre{*this, "MinArbre", 75, false, [this] { MinArbre_Timer(); }};
    Label EtiLapin{*this, "EtiLapin", 315, 7200, 4485, 345};
    Label EtiMauve{*this, "EtiMauve", 330, 7605, 4500, 285};
    Label EtiRouge{*this, "EtiRouge", 330, 7605, 4500, 285};
    WolfHead ImgTete{*this};
    BadgeStroke Line1{*this, "Line1", BadgeStroke::Falling};
    BadgeStroke Line2{*this, "Line2", BadgeStroke::Rising};
    LivesLabel EtiVie{*this};
    // 63 px high rather than 49, so that the stand-in font's whole line fits.
    Label EtiDécompte{*this, "EtiDécompte", 9600, 405, 825, 945};
    Label EtiIci{*this, "EtiIci", 4395, 5850, 4455, 570, {.Click = [this] { EtiIci_Click(); }}};
    Image ImgLoup{*this, "ImgLoup", 5115, 6675, 810, 660};
    Label EtiTexte{*this, "EtiTexte", 2400, 3150, 6255, 2265};
    Label EtiReglements{*this, "EtiReglements", 2010, 2055, 7035, 4530};
    Image ImgLapin{*this, "ImgLapin", 4995, 4500, 825, 585, {.Click = [this] { ImgLapin_Click(); }}};
    Image Img2{*this, "Img2", 525, 3285, 2145, 1740};
    Image Img3{*this, "Img3", 585, 6555, 2145, 1740};
    Image Img4{*this, "Img4", 8280, -15, 2145, 1740};
    Image Img5{*this, "Img5", 8235, 3360, 2145, 1740};
    Image Img6{*this, "Img6", 8355, 6555, 2145, 1740};
    Image Img1{*this, "Img1", 585, -30, 2145, 1740};

    // The countdown's states, in EtatDecompte.
    enum class Minuterie : std::uint8_t {
        Compte = 0, // counting down, one second a tick
        Ecoule = 2, // time is up: the hare escapes from the next tick on
    };
    using enum Minuterie;
    // The hare's move this tick, in Direction: 500 twips straight or 250 each
    // way on a diagonal.
    enum class Sens : std::uint8_t {
        Immobile = 0, // before his first move
        Droite = 1,
        Gauche = 2,
        Bas = 3,
        Haut = 4,
        BasDroite = 5,
        BasGauche = 6,
        HautDroite = 7,
        HautGauche = 8,
    };
    using enum Sens;
    // The end of the race, in Poursuite, played by MinLoup_Timer.
    enum class FinDeCourse : std::uint8_t {
        VersLeLievre = 0, // the wolf runs up to the caught hare and eats him
        VersLaPaille = 1, // he runs on, off the top, to the straw house
        LievreSauve = 2,  // the hare escapes up the road; off the top, the race is lost
    };
    using enum FinDeCourse;

    // Scene variables.
    Var<std::uint8_t> Temps{game()};     // seconds left, shown in EtiDécompte
    Var<Minuterie> EtatDecompte{game()}; // the countdown, above
    Var<Sens> Direction{game()};         // the hare's move this tick, above
    Var<std::uint8_t> Attrape{game()};   // 1 once the hare's energy is drained
    Var<FinDeCourse> Poursuite{game()};  // the end of the race, above

    void Form_Load() override;
    QStringList spokenState() const override;
    void EtiIci_Click();
    void ImgLapin_Click();
    void MinArbre_Timer();
    void MinLapin_Timer();
    void MinTemps_Timer();
    void MinLoup_Timer();
    void Pause(float secondes);

private:
    void remettreEnPlace();
    // Said by ear: where the hare runs, seen from the wolf, at most once a
    // second and only when it changed; his energy every five hits.
    enum class Placement : std::uint8_t { Aucun, Gauche, Devant, Droite };
    Placement placementDuLievre() const;
    QString ouEstLeLievre() const;
    int coupsRestants() const;
    Var<std::uint8_t> ToursDepuisLePlacement{game()}; // his moves since his place was last said
    Var<Placement> PlacementDit{game()};             // the place last said
};

} // namespace vx
