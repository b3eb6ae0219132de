// What the pigs' houses share: the wood and brick houses' arrival, and the
// straw and wood houses' taunt over the house, the door that may be knocked at,
// the wolf's walk to it, the object that lies on the road and the way on to
// the next house once the house is down.
#pragma once

#include "core/Game.h"
#include "core/Scene.h"

#include <QCoreApplication>
#include <QString>
#include <cstdint>
#include <initializer_list>

namespace vx::cochons {

// The door walk's steps, the same numbers in the straw and the wood house:
// each house takes them among its own phases (its Sequence), and the helpers
// below write the house's own names.
enum class Porte : std::uint8_t {
    Moquerie = 5,      // the taunt over the house
    PorteOuverte = 6,  // the door may be knocked at
    AttentePorte = 7,  // waiting for a click on the door
    MarcheADroite = 8, // walking right to the door
    MarcheAGauche = 9, // walking left to the door
    ALaPorte = 10,     // at the door: the house's rules, until its game starts
};

// A pig turning to the wolf: his picture facing left.
struct Retourne {
    Image& cochon;
    const Image& face;
};

// One tick of the wood or brick house's arrival, from Arrivee to Cri: the wolf
// comes in from the left edge and walks in, the pigs still there turn to him,
// and cry out (the lines of their cry and "AHH !!"). False in any other phase:
// the flight that follows is the house's own.
template <class Maison>
bool arriver(Maison& m, std::initializer_list<Retourne> cochons, std::initializer_list<Control*> cri) {
    switch (m.Phase) {
    case Maison::Arrivee: // the wolf comes in from the left edge
        m.ImgLoup.setLeft(-3000);
        m.ImgLoup.show();
        m.Phase = Maison::Marche;
        return true;
    case Maison::Marche: // he walks to 2100
        if (m.ImgLoup.Left() >= 1900)
            m.Phase = Maison::Retournement;
        else
            m.ImgLoup.setLeft(m.ImgLoup.Left() + 300);
        return true;
    case Maison::Retournement: // the pigs turn to the wolf
        for (const Retourne& r : cochons)
            r.cochon.setPicture(r.face.picture());
        m.MinAni.setInterval(1000);
        m.Phase = Maison::Cri;
        return true;
    case Maison::Cri: // "AHH !!"
        for (Control* ligne : cri)
            ligne->show();
        m.EtiAH.show();
        m.MinAni.setInterval(2000);
        m.Phase = Maison::Fuite;
        return true;
    default:
        return false;
    }
}

// The object on the road between the straw and wood houses' trees (the
// dynamite, the lighter): within reach from 3000 to 5000 twips.
inline bool presDeLObjet(const Image& loup) {
    return loup.Left() > 3000 && loup.Left() < 5000;
}

// The object taken, within reach: into the box (its flag in Module1), off the
// road, and its hot spot gone.
inline void prendreLObjet(const Image& loup, Var<std::uint8_t>& dansLaBoite, Image& objet, Label& endroit) {
    if (!presDeLObjet(loup)) return;
    dansLaBoite = 1;
    objet.hide();
    endroit.setEnabled(false);
}

// The wolf at the door: he faces it, the door takes no more clicks, and the
// rules come half a second later (ALaPorte, played by the house itself).
template <class Maison> void arriverALaPorte(Maison& m) {
    m.Phase = Maison::ALaPorte;
    m.ImgLoup.setPicture(m.ImgLoupgauche.picture());
    m.EtiPorte.setEnabled(false);
    m.MinAni.setInterval(500);
}

// A click on the door: the wolf walks to it from wherever he stands.
template <class Maison> void frapperALaPorte(Maison& m) {
    if (m.ImgLoup.Left() > 6660) m.Phase = Maison::MarcheAGauche;
    if (m.ImgLoup.Left() < 6661) m.Phase = Maison::MarcheADroite;
}

// The rules' card, hidden until the wolf is at the door: its title in the
// house's own red, read aloud with the rules and how to begin as they come up.
template <class Maison> void preparerLesRegles(Maison& m, BgrColor rouge) {
    m.EtiReglements.setCaption(QCoreApplication::translate("Cochons", "RÈGLEMENTS"));
    for (Label* regle : {&m.EtiReglements, &m.EtiTexte2, &m.EtiIci})
        regle->setReadAloud(true);
    m.EtiReglements.setAlignment(Align::Center);
    m.EtiReglements.setBackColor(SysColor::TitleText);
    m.EtiReglements.setForeColor(rouge);
    m.EtiReglements.setBorder(true);
    m.EtiReglements.setSkin(Skin::Card); // the rules on a card over the scene
    m.EtiReglements.setFont({QStringLiteral("Abadi MT Condensed"), 24, false});
    m.EtiReglements.hide();
}

// At the door, the house's rules, with the object slot and the map put away.
template <class Maison> void montrerLesRegles(Maison& m) {
    m.EtiReglements.show();
    m.EtiTexte2.show();
    m.EtiIci.show();
    m.ImgMap.hide();
    m.EtiObjets.hide();
    m.EtiBoite.hide();
    m.ImgObjet.hide();
}

// One tick of the house's sequence from Moquerie to MarcheAGauche; false in any
// other phase, which the house plays itself. One block a tick, as everywhere in
// the houses.
template <class Maison> bool versLaPorte(Maison& m) {
    switch (m.Phase) {
    case Maison::Moquerie: // the taunt over the house
        m.EtiTexte.show();
        m.Lgn6.show();
        m.MinAni.setInterval(2000);
        m.Phase = Maison::PorteOuverte;
        return true;
    case Maison::PorteOuverte: // the door may be knocked at
        m.EtiTexte.hide();
        m.Lgn6.hide();
        m.EtiPorte.setEnabled(true);
        m.MinAni.setInterval(50);
        m.Phase = Maison::AttentePorte;
        return true;
    case Maison::AttentePorte: // waiting for a click on the door
        return true;
    case Maison::MarcheADroite: // walking right to the door
        Scene::stepWolf(m.ImgLoup, m.ImgLoupdroit, 100);
        if (m.ImgLoup.Left() > 6650) arriverALaPorte(m);
        return true;
    case Maison::MarcheAGauche: // walking left to the door
        Scene::stepWolf(m.ImgLoup, m.ImgLoupgauche, -100);
        if (m.ImgLoup.Left() < 6660) arriverALaPorte(m);
        return true;
    default:
        return false;
    }
}

// Whether the wolf may walk: before the house's own game, and again once the
// house is down (its own MaisonTombee, or any phase after it).
template <class Maison> bool loupLibre(const Maison& m) {
    return m.Phase == Maison::Moquerie || m.Phase == Maison::PorteOuverte ||
           m.Phase == Maison::AttentePorte || m.Phase >= Maison::MaisonTombee;
}

// The wolf at the right edge: he may go on once the house is down (the house's
// own MaisonTombee), and if its pig is still there he is asked whether to leave
// it. Otherwise he is told to eat the pig first.
template <class Maison> bool peutPartir(Maison& m, const Image& cochon) {
    Game& game = m.game();
    if (m.Phase != Maison::MaisonTombee) {
        game.msgBox(QCoreApplication::translate("Cochons",
                        "Vous n'avez pas encore manger le cochon.  Vous devez le manger avant de passer."),
            MsgStyle::OkOnly, QCoreApplication::translate("Cochons", "AVERTISSEMENT"));
        return false;
    }
    if (!cochon.Visible()) return true;
    m.Choix = std::uint8_t(game.msgBox(
        QCoreApplication::translate("Cochons", "Vous n'avez pas manger le cochon, mais vous avez "
                                               "détruit la maison.  Voulez-vous passer quand même?"),
        MsgStyle::YesNo + MsgStyle::Critical, QCoreApplication::translate("Cochons", "AVERTISSEMENT")));
    return m.Choix == MsgResult::Yes;
}

} // namespace vx::cochons
