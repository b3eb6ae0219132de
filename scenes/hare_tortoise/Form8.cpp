#include "Form8.h"

#include "Form9.h"
#include "core/Assets.h"
#include "core/Language.h"
#include "scenes/grandmother/Form5.h"
#include "toolkit/Text.h"
#include "scenes/WindowList.h"

#include <QRegularExpression>

namespace vx {

namespace {
const QString kLievre = QStringLiteral(":/assets/form8/hare_right.svg");
const QString kLievreGauche = QStringLiteral(":/assets/form8/hare_left.svg");
} // namespace

Form8::Form8(Game& game) : Scene(game, 8, tr("Rencontre avec le lièvre"), 10980) {
    loadPicture(QStringLiteral(":/assets/common/meadow.svg"));
    EtiTexte.setCaption(tr("Je suis pressé!  Je suis pressé!  Quelle heure est-il?"));
    EtiTexte.setFont({QStringLiteral("Impact"), 12, false});
    ImgLapingauche.load(kLievreGauche);
    ImgLapingauche.hide();
    ImgLapindroit.load(kLievre);
    ImgLapindroit.hide();
    ImgLapin.load(kLievre); // its own picture, like the one facing right
    ImgLapin.setCursor(ImgMain2.picture());
    ImgLoup.load(assets::kWolfRight); // its own picture: neither facing picture
    ImgLoupdroit.load(assets::kWolfRight);
    ImgLoupdroit.hide();
    ImgLoupgauche.load(assets::kWolfLeft);
    ImgLoupgauche.hide();
}

void Form8::Pause(float secondes) {
    game().pause(secondes);
}

void Form8::Form_KeyDown(int keyCode) {
    if (EtapeLapin != Silence) return; // the hare is talking, or has run off
    if (keyCode == Key::Right) {
        if (ImgLoup.Left() < 3700) stepWolf(ImgLoup, ImgLoupdroit, 100);
    } else if (keyCode == Key::Left) {
        if (ImgLoup.Left() > -1080) {
            stepWolf(ImgLoup, ImgLoupgauche, -100);
        } else {
            // Back to grandmother's house; the wolf keeps his place here.
            Form5& mereGrand = game().window<Form5>();
            mereGrand.show();
            mereGrand.MinFleche.start();
            hide();
        }
    }
}

void Form8::ImgLapin_MouseMove() {
    setHand(ImgLapin, ImgLoup.Left() > 3600);
}

void Form8::ImgLapin_Click() {
    if (ImgLoup.Left() <= 3600) return;
    MinAni.start();
    ImgLapin.setPicture(ImgLapingauche.picture()); // he turns to the wolf
    ImgLapin.setEnabled(false);                    // no more clicks until the talk ends
}

// The steps are tested in order within one tick: a step that moves the talk on
// lets the next one run at once.
void Form8::MinAni_Timer() {
    // 1. The wolf stands close: the bubble builds up.
    if (EtapeLapin == Silence && ImgLoup.Left() > 3600) {
        MinBulles.start();
        EtapeLapin = BulleMonte;
    }
    // 2. The question, hours then minutes; the minutes are checked first.
    if (EtapeLapin == DemandeHeure) {
        ReponseHeures = game().inputBox(
            tr("Écrivez seulement le nombre d'heure."), tr("QUESTION DU LIÈVRE..."), tr("Heures"));
        ReponseMinutes = game().inputBox(
            tr("Écrivez seulement le nombre de minutes."), tr("QUESTION DU LIÈVRE..."), tr("Minutes"));
        if (!minutesJustes()) {
            menteur();
            return;
        }
        EtapeLapin = HeuresVues;
    }
    // 3. The hours.
    if (EtapeLapin == HeuresVues) {
        if (!heuresJustes()) {
            menteur();
            return;
        }
        EtiTexte.setCaption(tr("Merci beaucoup!  Il faut que j'y aille... BYE!!"));
        Pause(3);
        ImgLapin.setPicture(ImgLapindroit.picture()); // he turns away
        MinAvance.start();
        // The bubble moves so that its trail starts at the wolf's head; each small
        // oval follows the one before it.
        FmeBulle.setLeft(FmeBulle.Left() - 400);
        FmeBulle2.setLeft(FmeBulle2.Left() - 400);
        FmeBulle3.setLeft(FmeBulle2.Left() - 400);
        FmeBulle4.setLeft(FmeBulle3.Left() - 400);
        EtiTexte.setLeft(EtiTexte.Left() - 400);
        for (Control* c :
            std::initializer_list<Control*>{&FmeBulle, &FmeBulle2, &FmeBulle3, &FmeBulle4, &EtiTexte})
            c->setTop(c->Top() - 400);
        EtiTexte.setCaption(tr("Tu ne partiras pas comme ça...  Je dois te manger!"));
        EtapeLapin = Repondu;
    }
}

bool Form8::minutesJustes() {
    // The leading number is always finite (a huge one is simply far off), and it
    // is compared as it is, never narrowed to a whole number.
    const double m = leadingNumber(ReponseMinutes);
    const int nn = game().nn().toInt();
    return nn - 5 < m && m < nn + 5;
}

namespace {

// The hour as an English speaker writes it, against the clock's hour (0 to 23):
// on the 24-hour clock (9, 09, 21; 0 or 00 at midnight), or on the 12-hour
// clock, bare or with am or pm however spelt (9, 9pm, 9 p.m., 9 PM); twelve is
// noon, 12am midnight and 12pm noon. Blanks around it are of no account.
bool heureAnglaiseJuste(const QString& typed, int heure) {
    static const QRegularExpression forme(QStringLiteral(
        "^\\s*([0-9]{1,2})\\s*(?:([ap])\\.?\\s*m\\.?)?\\s*$"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = forme.match(typed);
    if (!m.hasMatch()) return false;
    const int n = m.captured(1).toInt();
    const QString suffixe = m.captured(2).toLower();
    if (suffixe.isEmpty()) return n == heure || (n >= 1 && n <= 12 && n % 12 == heure % 12);
    if (n < 1 || n > 12) return false;
    return n % 12 + (suffixe == QLatin1String("p") ? 12 : 0) == heure;
}

} // namespace

bool Form8::heuresJustes() {
    // The French game takes exactly the clock's two digits.
    if (currentLanguage() == QLatin1String("en"))
        return heureAnglaiseJuste(ReponseHeures.value(), game().hh().toInt());
    return ReponseHeures.value() == game().hh();
}

// The wolf lied: the hare says so and the talk ends; the wolf may try again.
void Form8::menteur() {
    EtiTexte.setCaption(tr("Menteur! Je sais qu'il n'est pas cette heure la!"));
    Pause(3);
    ImgLapin.setPicture(ImgLapindroit.picture());
    EtapeLapin = Silence;
    MinAni.stop();
    Bulle.close();
    ImgLapin.setEnabled(true);
}

void Form8::MinBulles_Timer() {
    if (!Bulle.grow(CompteBulles, MinBulles)) return;
    EtiTexte.show();
    EtiTexte.setCaption(tr("Je suis pressé!  Je suis pressé!  Quelle heure est-il?"));
    Pause(3);
    EtapeLapin = DemandeHeure; // the next tick of MinAni asks
}

void Form8::MinAvance_Timer() {
    if (ImgLapin.Left() <= 15000) {
        ImgLapin.setLeft(ImgLapin.Left() + 250);
        return;
    }
    // Out of sight: the chase.
    hide();
    game().window<Form9>().show();
    MinAni.stop();
    MinAvance.stop();
}

} // namespace vx
