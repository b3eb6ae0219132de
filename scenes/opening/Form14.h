// "Porte d'entrée": the front door of the wolf's house, a lock of three wheels
// and a handle. The right code ends the game with its closing message.
#pragma once

#include "core/GameWindow.h"

#include <QCoreApplication>

namespace vx {

// The code is painted on the back panel of the wardrobe in grandmother's second
// bedroom, in the wheels' order; that picture must show these values.
struct CodePorte {
    static constexpr int premier = 3;
    static constexpr int deuxieme = 8;
    static constexpr int troisieme = 5;
};

// The closing message: the right code opens the door and the game ends on it.
// Its text as written, shown in the game's language.
inline const char* const kMessageDeFinTexte = QT_TRANSLATE_NOOP("Form14",
    "Vous avez manger tous les personnages et êtes retourné chez vous.  Vous vous "
    "êtes endormi, et tout est tranquille à l'extérieur. On se demande pourquoi...");
inline const QString kMessageDeFin = QString::fromUtf8(kMessageDeFinTexte);

class Form14 : public GameWindow {
    Q_DECLARE_TR_FUNCTIONS(Form14)

public:
    explicit Form14(Game& game);

    VScrollBar Dfv3{*this, "Dfv3", 2820, 2955, 285, 2910, [this] { Dfv3_Change(); }};
    VScrollBar Dfv2{*this, "Dfv2", 1710, 2955, 285, 2910, [this] { Dfv2_Change(); }};
    VScrollBar Dfv1{*this, "Dfv1", 660, 2955, 285, 2910, [this] { Dfv1_Change(); }};
    Label EtiPoignée{*this, "EtiPoignée", 2970, 1200, 390, 420, {.Click = [this] { EtiPoignée_Click(); }}};
    Label Eti3{*this, "Eti3", 2655, 2100, 600, 570};
    Label Eti2{*this, "Eti2", 1545, 2100, 600, 570};
    Label Eti1{*this, "Eti1", 480, 2100, 600, 570};
    Shape Shape1{*this, "Shape1", Shape::Kind::Circle, 2970, 1245, 390, 360};

    void Dfv1_Change();
    void Dfv2_Change();
    void Dfv3_Change();
    void EtiPoignée_Click();
    // The close box only puts the door away; the wheels stay where they were.
    void closeRequested() override;
};

} // namespace vx
