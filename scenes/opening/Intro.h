// The introduction: on a black band a wolf walks across and back, a small wolf
// seen from above drops through and climbs out, four lines grow one after the
// other, then the title grows while the credit line slides in; after a two-second
// hold the wolf's house comes. "Passer l'intro..." skips it at any moment.
#pragma once

#include "core/GameWindow.h"

#include <QCoreApplication>
#include <cstdint>

namespace vx {

class Intro : public GameWindow {
    Q_DECLARE_TR_FUNCTIONS(Intro)

public:
    explicit Intro(Game& game);

    Timer MinLoup{*this, "MinLoup", 100, true, [this] { MinLoup_Timer(); }};
    Timer MinGrosseur{*this, "MinGrosseur", 100, true, [this] { MinGrosseur_Timer(); }};
    Timer MinTexte{*this, "MinTexte", 4000, true, [this] { MinTexte_Timer(); }};
    Image ImgMain2{*this, "ImgMain2", 2910, 120, 480, 480};
    Label EtiPasser{*this, "EtiPasser", 330, 4485, 2910, 315,
        {.Click = [this] { EtiPasser_Click(); }, .MouseMove = [this](int, int) { EtiPasser_MouseMove(); }}};
    Label EtiNom{*this, "EtiNom", 13500, 4440, 4320, 510};
    Image ImgLoupb{*this, "ImgLoupb", 8895, 1170, 810, 660};
    Image ImgLouph{*this, "ImgLouph", 8895, 390, 810, 660};
    Image ImgLoupgauche{*this, "ImgLoupgauche", 3450, 30, 1635, 2190};
    Label EtiTexte{*this, "EtiTexte", -19065, 615, 49995, 5625};
    Image ImgLoup{*this, "ImgLoup", -2000, 2600, 1635, 2190};

    // The text sequence, in EtapeTexte: each of MinTexte's ticks writes the next
    // line and moves on to it (the odd numbers between go unused: a line is
    // written within the tick that moves on to it).
    enum class Texte : std::uint8_t {
        Debut = 0,  // nothing written yet
        Ligne1 = 2, // "Vous êtes un loup..." is written and grows
        Ligne2 = 4, // "Vous avez faim...", and grows
        Ligne3 = 6, // "Vous êtes prêt à n'importe quoi...", and grows while the size timer runs
        Ligne4 = 8, // "Alors, préparez vous à jouer à...", and grows while the size timer runs
        Titre = 10, // "VORAXIADE" grows, holds, and the wolf's house comes
    };
    using enum Texte;
    // The wolf's walk across the window, in EtapeLoup.
    enum class Promenade : std::uint8_t {
        VaADroite = 0, // walking right
        VaAGauche = 1, // walking back left
        Descend = 2,   // the small wolf drops through the band
        Remonte = 3,   // and climbs back out
    };
    using enum Promenade;

    Var<Texte> EtapeTexte{game()};          // the text sequence, above
    Var<std::uint8_t> TaillePolice{game()}; // EtiTexte's size in points
    Var<Promenade> EtapeLoup{game()};       // the wolf's walk, above

    void MinTexte_Timer();
    void MinGrosseur_Timer();
    void MinLoup_Timer();
    void EtiPasser_Click();
    void EtiPasser_MouseMove();
    void Pause(float secondes);

private:
    void nouvelleLigne(const QString& texte);
};

} // namespace vx
