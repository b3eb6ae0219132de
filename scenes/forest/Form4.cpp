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

namespace {

// Where both roads meet: the wolf may walk every way from there.
bool auCarrefour(int left, int top) {
    return left >= 4080 && left <= 5880 && top > 2760 && top < 4560;
}

} // namespace

void Form4::Form_KeyDown(int keyCode) {
    const int left = ImgLoup.Left();
    const int top = ImgLoup.Top();
    const bool routeVerticale = left >= 4080 && left <= 5880;
    const bool routeHorizontale = top > 2760 && top < 4560;
    const bool carrefourAvant = auCarrefour(left, top);
    // Through an edge the wolf comes back in by the opposite one: the key of
    // the exit, or none.
    int sortie = 0;
    const auto sortir = [&](void (Form4::*parLa)()) {
        sortie = keyCode;
        (this->*parLa)();
    };
    switch (keyCode) {
    case Key::Up:
        if (routeVerticale || top > 2880) {
            ImgLoup.setPicture(ImgLouphaut.picture());
            ImgLoup.setTop(top - 100);
        }
        if (ImgLoup.Top() < -240) {
            ImgLoup.setTop(7800);
            sortir(&Form4::sortieHaut);
        }
        break;
    case Key::Down:
        if (routeVerticale || top < 4440) {
            ImgLoup.setPicture(ImgLoupbas.picture());
            ImgLoup.setTop(top + 100);
        }
        if (ImgLoup.Top() > 7800) {
            ImgLoup.setTop(-240);
            sortir(&Form4::sortieBas);
        }
        break;
    case Key::Right:
        if (routeHorizontale || left < 5760) {
            ImgLoup.setPicture(ImgLoupdroit.picture());
            ImgLoup.setLeft(left + 100);
        }
        if (ImgLoup.Left() > 10680) {
            ImgLoup.setLeft(-240);
            sortir(&Form4::sortieDroite);
        }
        break;
    case Key::Left:
        if (routeHorizontale || left > 4200) {
            ImgLoup.setPicture(ImgLoupgauche.picture());
            ImgLoup.setLeft(left - 100);
        }
        if (ImgLoup.Left() < -240) {
            ImgLoup.setLeft(10680);
            sortir(&Form4::sortieGauche);
        }
        break;
    default:
        break;
    }
    if (Visible()) direLeChemin(carrefourAvant, sortie);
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

bool Form4::chapeauEnVue() const {
    return Chemin == Clairiere && MinChapeau.Enabled();
}

QStringList Form4::leCarrefour() const {
    QStringList dit{tr("Un carrefour : à gauche, à droite, en haut, en bas")};
    if (chapeauEnVue()) dit << tr("Le chapeau de lapin est au milieu du carrefour");
    return dit;
}

// The edge the wolf comes in by after an exit with `sortie`'s arrow, and the
// way on from there.
QString Form4::leBord(int sortie) const {
    switch (sortie) {
    case Key::Up:
        return tr("Au bord du bas : le chemin monte");
    case Key::Down:
        return tr("Au bord du haut : le chemin descend");
    case Key::Right:
        return tr("Au bord de gauche : le chemin va à droite");
    default:
        return tr("Au bord de droite : le chemin va à gauche");
    }
}

void Form4::direLEntree() {
    game().sayAloud(leBord(ImgLoup.Top() <= -240 ? Key::Down : Key::Up));
}

void Form4::direLeChemin(bool auCarrefourAvant, int sortie) {
    const int left = ImgLoup.Left();
    const int top = ImgLoup.Top();
    if (sortie != 0) {
        // In again by the opposite edge, the road before him the only way on.
        game().sayAloud(chapeauEnVue() ? tr("Une clairière") : tr("La forêt"));
        game().sayAloud(leBord(sortie));
        return;
    }
    if (!auCarrefourAvant && auCarrefour(left, top))
        for (const QString& s : leCarrefour())
            game().sayAloud(s);
}

QStringList Form4::spokenState() const {
    const int left = ImgLoup.Left();
    const int top = ImgLoup.Top();
    if (auCarrefour(left, top)) return leCarrefour();
    if (left >= 4080 && left <= 5880) return {tr("Sur le chemin qui va du haut au bas")};
    return {tr("Sur le chemin qui va de gauche à droite")};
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
