#include "Form4.h"

#include "Form2.h"
#include "core/Assets.h"
#include "scenes/grandmother/Form5.h"
#include "scenes/WindowList.h"

namespace vx {

Form4::Form4(Game& game) : Scene(game, 4, tr("La forêt"), 10980) {
    loadPicture(QStringLiteral(":/assets/form4/background.svg"));
    EtiChapeau.setTransparent(true);
    // The hat's timer reads where the wolf stands and which path he is on, and
    // shows the hat or not: nothing another window looks at.
    MinChapeau.keepsToItsWindow = true;
    EtiChapeau.setCursor(game.assets().load(assets::kHandGrab));
    ImgLoupgauche.load(assets::kWolfTopLeft);
    ImgLoupdroit.load(assets::kWolfTopRight);
    ImgLouphaut.load(assets::kWolfTopUp);
    ImgLoupbas.load(assets::kWolfTopDown);
    for (Image* pose : {&ImgLoupgauche, &ImgLoupdroit, &ImgLouphaut, &ImgLoupbas})
        pose->hide();
    ImgLoup.load(assets::kWolfTopUp); // its own picture, like the one facing up
    ImgChapeau.setStretch(true);
    ImgChapeau.load(assets::kHat);
    ImgChapeau.hide();
    ImgChapeau.setEnabled(false);
}

void Form4::Form_KeyDown(int keyCode) {
    const int left = ImgLoup.Left();
    const int top = ImgLoup.Top();
    const bool routeVerticale = left >= 4080 && left <= 5880;
    const bool routeHorizontale = top > 2760 && top < 4560;
    switch (keyCode) {
    case Key::Up:
        if (routeVerticale || top > 2880) {
            ImgLoup.setPicture(ImgLouphaut.picture());
            ImgLoup.setTop(top - 100);
        }
        if (ImgLoup.Top() < -240) {
            ImgLoup.setTop(7800);
            sortieHaut();
        }
        break;
    case Key::Down:
        if (routeVerticale || top < 4440) {
            ImgLoup.setPicture(ImgLoupbas.picture());
            ImgLoup.setTop(top + 100);
        }
        if (ImgLoup.Top() > 7800) {
            ImgLoup.setTop(-240);
            sortieBas();
        }
        break;
    case Key::Right:
        if (routeHorizontale || left < 5760) {
            ImgLoup.setPicture(ImgLoupdroit.picture());
            ImgLoup.setLeft(left + 100);
        }
        if (ImgLoup.Left() > 10680) {
            ImgLoup.setLeft(-240);
            sortieDroite();
        }
        break;
    case Key::Left:
        if (routeHorizontale || left > 4200) {
            ImgLoup.setPicture(ImgLoupgauche.picture());
            ImgLoup.setLeft(left - 100);
        }
        if (ImgLoup.Left() < -240) {
            ImgLoup.setLeft(10680);
            sortieGauche();
        }
        break;
    default:
        break;
    }
}

void Form4::sortieHaut() {
    if (Chemin != Droite1 && Chemin != Haut1 && Chemin != Gauche2 && Chemin != Haut3) Chemin = Depart;
    if (Chemin == Haut1) Chemin = Haut2;
    if (Chemin == Droite1) Chemin = Haut1;
    if (Chemin == Haut3) {
        // Out of the forest, to grandmother's house.
        Form5& mereGrand = game().window<Form5>();
        mereGrand.MinFleche.start();
        mereGrand.ImgLoup.setLeft(-1080);
        mereGrand.show();
        hide();
    }
    if (Chemin == Gauche2) Chemin = Haut3;
}

void Form4::sortieBas() {
    Chemin = Chemin == Gauche1 ? Bas1 : Depart;
    if (Chemin == Depart) {
        // Thrown out of the forest: the wolf stands at the entrance where he was.
        game().window<Form2>().show();
        hide();
    }
}

void Form4::sortieDroite() {
    Chemin = Chemin == Depart ? Droite1 : Depart;
}

void Form4::sortieGauche() {
    if (Chemin == Haut2)
        Chemin = Gauche1;
    else if (Chemin == Bas1)
        Chemin = Gauche2;
    else
        Chemin = Clairiere;
}

void Form4::MinChapeau_Timer() {
    const int top = ImgLoup.Top();
    const int left = ImgLoup.Left();
    EtiChapeau.setEnabled(top > 2985 && top < 4590 && left > 3975 && left < 5745);
    ImgChapeau.setVisible(Chemin == Clairiere);
}

void Form4::EtiChapeau_Click() {
    game().Module1.ObjChapeau = 1; // the box offers the rabbit hat from now on
    ImgChapeau.hide();
    MinChapeau.stop();
    EtiChapeau.setEnabled(false);
}

} // namespace vx
