#include "Intro.h"

#include "Form1.h"
#include "core/Assets.h"
#include "scenes/WindowList.h"

namespace vx {

Intro::Intro(Game& game) : GameWindow(game, "Intro", tr("Introduction"), 11910, 4980) {
    setBorderStyle(BorderStyle::None);
    setBackColor(SysColor::MenuText);
    setCursor(Cursor::custom(game.assets().load(assets::kHandOpen)));

    ImgMain2.load(assets::kHandPoint);
    ImgMain2.hide();
    EtiPasser.setTransparent(true);
    EtiPasser.setCaption(tr("Passer l'intro..."));
    EtiPasser.setForeColor(SysColor::HighlightText);
    EtiPasser.setFont({QStringLiteral("Arial Black"), 12, false});
    EtiNom.setTransparent(true);
    EtiNom.setAlignment(Align::Left);
    EtiNom.setCaption(tr("Un jeu des Studios Krogmar"));
    EtiNom.setForeColor(0x000080FF_bgr);
    EtiNom.setFont({QStringLiteral("Arial"), 14.25, false});
    // The wolf walks on black: his pictures stand him on a pool of warm light.
    ImgLoupb.load(QStringLiteral(":/assets/common/wolf_intro_down.svg"));
    ImgLoupb.hide();
    ImgLouph.load(QStringLiteral(":/assets/common/wolf_intro_up.svg"));
    ImgLouph.hide();
    ImgLoupgauche.load(QStringLiteral(":/assets/common/wolf_intro_left.svg"));
    ImgLoupgauche.hide();
    // The label reaches far past both sides so that its centre is the window's.
    EtiTexte.setTransparent(true);
    EtiTexte.setAlignment(Align::Center);
    EtiTexte.setForeColor(SysColor::HighlightText);
    EtiTexte.setFont({QStringLiteral("Matisse ITC"), 8.25, false});
    EtiTexte.setReadAloud(true); // the story's lines, read aloud as each comes up
    ImgLoup.load(QStringLiteral(":/assets/common/wolf_intro_right.svg"));
    // Lettered as the scenes' captions are: a warm dark rim, a shadow away
    // from the light (clear where a line crosses the wolf and his light).
    for (Label* ligne : {&EtiTexte, &EtiNom, &EtiPasser})
        ligne->setOutline(0x0020242B_bgr);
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
    switch (EtapeTexte) { // each tick writes the next line
    case Debut:
        nouvelleLigne(tr("Vous êtes un loup..."));
        EtapeTexte = Ligne1;
        MinGrosseur.start();
        break;
    case Ligne1:
        nouvelleLigne(tr("Vous avez faim..."));
        EtapeTexte = Ligne2;
        MinGrosseur.start();
        break;
    case Ligne2:
        nouvelleLigne(tr("Vous êtes prêt à n'importe quoi..."));
        EtapeTexte = Ligne3;
        break;
    case Ligne3:
        nouvelleLigne(tr("Alors, préparez vous à jouer à..."));
        EtapeTexte = Ligne4;
        break;
    case Ligne4:
        nouvelleLigne(QStringLiteral("VORAXIADE"));
        MinTexte.stop();
        EtapeTexte = Titre;
        break;
    case Titre: // all written: the timer is stopped
        break;
    }
}

void Intro::MinGrosseur_Timer() {
    if (EtapeTexte == Ligne1 || EtapeTexte == Ligne2 || EtapeTexte == Ligne3 || EtapeTexte == Ligne4) {
        ++TaillePolice;
        EtiTexte.setFontSize(TaillePolice);
        if (TaillePolice > 65) MinGrosseur.stop();
    }
    if (EtapeTexte == Titre) {
        if (TaillePolice > 55) {
            // The title holds for two seconds, then the wolf's house.
            Pause(2);
            MinGrosseur.stop();
            game().window<Form1>().show();
            hide();
        }
        TaillePolice += 3;
        EtiTexte.setFontSize(TaillePolice);
        if (EtiNom.Left() >= 8000) EtiNom.setLeft(EtiNom.Left() - 300);
    }
}

void Intro::MinLoup_Timer() {
    // A phase entered during a tick also acts in that tick.
    if (EtapeLoup == VaADroite) { // walking right
        if (ImgLoup.Left() >= 15000) {
            ImgLoup.setPicture(ImgLoupgauche.picture());
            ImgLoup.setTop(500);
            EtapeLoup = VaAGauche;
        } else {
            ImgLoup.setLeft(ImgLoup.Left() + 300);
        }
    }
    if (EtapeLoup == VaAGauche) { // walking back left
        if (ImgLoup.Left() > -2000) {
            ImgLoup.setLeft(ImgLoup.Left() - 300);
        } else {
            ImgLoup.setPicture(ImgLoupb.picture());
            ImgLoup.setTop(-300);
            ImgLoup.setLeft(5000);
            EtapeLoup = Descend;
        }
    }
    if (EtapeLoup == Descend) { // the small wolf drops through the band
        if (ImgLoup.Top() >= 5200) {
            ImgLoup.setPicture(ImgLouph.picture());
            ImgLoup.setLeft(8000);
            EtapeLoup = Remonte;
        } else {
            ImgLoup.setTop(ImgLoup.Top() + 150);
        }
    }
    if (EtapeLoup == Remonte) { // and climbs back out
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
    game().window<Form1>().show();
}

} // namespace vx
