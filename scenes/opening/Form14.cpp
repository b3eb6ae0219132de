/*
 * Builds the front door's lock window. Each of three vertical wheels (range 0 to 10) writes its
 * value into the number plate above it through its change handler. A click on the handle reads the
 * three plates back and compares them with CodePorte.
 */
#include "Form14.h"

#include "core/Assets.h"
#include "toolkit/Text.h"

namespace vx {

Form14::Form14(Game& game) : GameWindow(game, "Form14", tr("Porte d'entrée"), 3825, 6465) {
    setBorderStyle(BorderStyle::FixedDialog);
    setBackColor(0x00004080_bgr);
    setCursor(Cursor::custom(game.assets().load(assets::kHandOpen)));
    const Picture pointing = game.assets().load(assets::kHandPoint);
    for (VScrollBar* wheel : {&Dfv3, &Dfv2, &Dfv1}) {
        wheel->setRange(0, 10);
        wheel->setCursor(pointing);
    }
    EtiPoignée.setTransparent(true);
    for (Label* number : {&Eti3, &Eti2, &Eti1}) {
        // The handle reads these captions rather than the wheels, so a plate counts as 0 until its
        // wheel first changes.
        number->setCaption(QStringLiteral("0"));
        number->setBackColor(0x00FFFFFF_bgr);
        number->setBorder(true);
        number->setAlignment(Align::Center);
        number->setFont({QStringLiteral("Arial"), 20.25, false});
        number->setSkin(Skin::Plate); // enamel number plates in brass rims, on the door's wood
    }
    Shape1.setFill(0x00000000_bgr);
    Shape1.setShaded(true); // a black iron handle, lit as everything in the game
}

void Form14::Dfv1_Change() {
    // Dfv1 drives Eti1, the leftmost plate, which holds the code's first number.
    Eti1.setCaption(QString::number(Dfv1.Value()));
}
void Form14::Dfv2_Change() {
    Eti2.setCaption(QString::number(Dfv2.Value()));
}
void Form14::Dfv3_Change() {
    Eti3.setCaption(QString::number(Dfv3.Value()));
}

void Form14::EtiPoignée_Click() {
    const double a = leadingNumber(Eti1.Caption());
    const double b = leadingNumber(Eti2.Caption());
    const double c = leadingNumber(Eti3.Caption());
    // The plates, read left to right, must be 3, 8, 5; for example, 3, 8, 4 fails on the third
    // plate.
    if (a == CodePorte::premier && b == CodePorte::deuxieme && c == CodePorte::troisieme) {
        game().msgBox(tr(kMessageDeFinTexte), MsgStyle::OkOnly, tr("JEU TERMINÉ"));
        game().finir(Fin::MessageDeFin);
    }
    game().msgBox(tr("Ce n'est pas le bon mot de passe."), MsgStyle::OkOnly, tr("AVERTISSEMENT"));
}

void Form14::closeRequested() {
    hide();
}

} // namespace vx
