#include "Intro.h"

#include "Form1.h"
#include "core/Assets.h"

namespace vx {

Intro::Intro(Game& game) : GameWindow(game, "Intro", QStringLiteral("Introduction"), 11910, 4980) {
    setBorderStyle(BorderStyle::None);
    setBackColor(SysColor::MenuText);
    setCursor(Cursor::custom(game.assets().load(assets::kHandOpen)));

    ImgMain2.load(assets::kHandPoint);
    ImgMain2.hide();
    EtiPasser.setTransparent(true);
    EtiPasser.setCaption(QStringLiteral("Passer l'intro..."));
    EtiPasser.setForeColor(SysColor::HighlightText);
    EtiPasser.setFont({QStringLiteral("Arial Black"), 12, false});
    EtiNom.setTransparent(true);
    EtiNom.setAlignment(Align::Left);
    EtiNom.setCaption(QStringLiteral("Un jeu des Studios Krogmar"));
    EtiNom.setForeColor(0x000080FFu);
    EtiNom.setFont({QStringLiteral("Arial"), 14.25, false});
    ImgLoupb.load(assets::kWolfTopDown);
    ImgLoupb.hide();
    ImgLouph.load(assets::kWolfTopUp);
    ImgLouph.hide();
    ImgLoupgauche.load(assets::kWolfLeft);
    ImgLoupgauche.hide();
    // The label reaches far past both sides so that its centre is the window's.
    EtiTexte.setTransparent(true);
    EtiTexte.setAlignment(Align::Center);
    EtiTexte.setForeColor(SysColor::HighlightText);
    EtiTexte.setFont({QStringLiteral("Matisse ITC"), 8.25, false});
    ImgLoup.load(assets::kWolfRight);
}

void Intro::Pause(float secondes) {
    game().pause(secondes);
}

void Intro::nouvelleLigne(const QString& texte) {
    TaillePolice = 1;
    EtiTexte.setFontSize(1);
    EtiTexte.setCaption(texte);
}

void Intro::MinTexte_Timer() {
    MinTexte.setInterval(4000);
    game().doEvents();
    ++EtapeTexte;
    switch (EtapeTexte) {
    case 1:
        nouvelleLigne(QStringLiteral("Vous êtes un loup..."));
        EtapeTexte = 2;
        MinGrosseur.start();
        break;
    case 3:
        nouvelleLigne(QStringLiteral("Vous avez faim..."));
        EtapeTexte = 4;
        MinGrosseur.start();
        break;
    case 5:
        nouvelleLigne(QStringLiteral("Vous êtes prêt à n'importe quoi..."));
        EtapeTexte = 6;
        break;
    case 7:
        nouvelleLigne(QStringLiteral("Alors, préparez vous à jouer à..."));
        EtapeTexte = 8;
        break;
    case 9:
        nouvelleLigne(QStringLiteral("VORAXIADE"));
        MinTexte.stop();
        EtapeTexte = 10;
        break;
    default:
        break;
    }
}

void Intro::MinGrosseur_Timer() {
    if (EtapeTexte == 2 || EtapeTexte == 4 || EtapeTexte == 6 || EtapeTexte == 8) {
        ++TaillePolice;
        EtiTexte.setFontSize(TaillePolice);
        if (TaillePolice > 65) MinGrosseur.stop();
    }
    if (EtapeTexte == 10) {
        if (TaillePolice > 55) {
            // The title holds for two seconds, then the wolf's house.
            Pause(2);
            MinGrosseur.stop();
            game().form1().show();
            hide();
        }
        TaillePolice += 3;
        EtiTexte.setFontSize(TaillePolice);
        if (EtiNom.Left() >= 8000) EtiNom.setLeft(EtiNom.Left() - 300);
    }
}

void Intro::MinLoup_Timer() {
    // A phase entered during a tick also acts in that tick.
    if (EtapeLoup == 0) { // walking right
        if (ImgLoup.Left() >= 15000) {
            ImgLoup.setPicture(ImgLoupgauche.picture());
            ImgLoup.setTop(500);
            EtapeLoup = 1;
        } else {
            ImgLoup.setLeft(ImgLoup.Left() + 300);
        }
    }
    if (EtapeLoup == 1) { // walking back left
        if (ImgLoup.Left() > -2000) {
            ImgLoup.setLeft(ImgLoup.Left() - 300);
        } else {
            ImgLoup.setPicture(ImgLoupb.picture());
            ImgLoup.setTop(-300);
            ImgLoup.setLeft(5000);
            EtapeLoup = 2;
        }
    }
    if (EtapeLoup == 2) { // the small wolf drops through the band
        if (ImgLoup.Top() >= 5200) {
            ImgLoup.setPicture(ImgLouph.picture());
            ImgLoup.setLeft(8000);
            EtapeLoup = 3;
        } else {
            ImgLoup.setTop(ImgLoup.Top() + 150);
        }
    }
    if (EtapeLoup == 3) { // and climbs back out
        if (ImgLoup.Top() > -1000)
            ImgLoup.setTop(ImgLoup.Top() - 150);
        else
            MinLoup.stop();
    }
}

void Intro::EtiPasser_MouseMove() {
    EtiPasser.setCursor(ImgMain2.picture());
}

void Intro::EtiPasser_Click() {
    MinGrosseur.stop();
    MinLoup.stop();
    MinTexte.stop();
    hide();
    game().form1().show();
}

} // namespace vx
