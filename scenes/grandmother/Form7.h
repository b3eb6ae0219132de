// "Chambre #2 de mère-grand": behind the back-wall door of bedroom one. During
// the clothes hunt the sweater lies under the rug and the trousers hang in the
// wardrobe; the countdown goes on here. When the last garment is found here a
// black curtain closes over the room and the wolf wakes in grandmother's bed.
// The wardrobe's back panel carries the front door's code.
#pragma once

#include "Decompte.h"
#include "core/Furniture.h"

#include <QCoreApplication>
#include <cstdint>

namespace vx {

class Form7 : public Scene {
    Q_DECLARE_TR_FUNCTIONS(Form7)

public:
    explicit Form7(Game& game);

    Timer MinVêtements{*this, "MinVêtements", 400, false, [this] { MinVêtements_Timer(); }};
    Timer MinAni{*this, "MinAni", 100, false, [this] { MinAni_Timer(); }};
    Timer MinDécompte{*this, "MinDécompte", 1000, false, [this] { MinDécompte_Timer(); }};
    Label EtiTapis{*this, "EtiTapis", 150, 6285, 5595, 1890, {.Click = [this] { EtiTapis_Click(); }}};
    Label EtiChandail{
        *this, "EtiChandail", 2325, 6495, 1695, 1635, {.Click = [this] { EtiChandail_Click(); }}};
    SlotImage ImgObjet{*this, 10080, 6945};
    SlotFrame EtiBoite{*this, 10095};
    Shape FmeRectangle{*this, "FmeRectangle", Shape::Kind::Rectangle, -100, -100, 45, 45};
    ObjetsLabel EtiObjets{*this};
    MapBadge ImgMap{*this};
    BadgeStroke Line2{*this, "Line2", BadgeStroke::Rising};
    Image ImgLoupgauche{*this, "ImgLoupgauche", 2565, 45, 1635, 2190};
    Image ImgLoup{*this, "ImgLoup", -1080, 5325, 1635, 2190};
    WolfHead ImgTete{*this};
    BadgeStroke Line1{*this, "Line1", BadgeStroke::Falling};
    LivesLabel EtiVie{*this};
    Label EtiPentalon{
        *this, "EtiPentalon", 7410, 1230, 1125, 2280, {.Click = [this] { EtiPentalon_Click(); }}};
    Label EtiDécompte{*this, "EtiDécompte", 9315, 195, 825, 735};
    Image ImgPentalon{*this, "ImgPentalon", 7260, 975, 1395, 2595};
    Image ImgLoupdroit{*this, "ImgLoupdroit", 8505, 5370, 1635, 2190};
    Image ImgTapis{*this, "ImgTapis", 150, 6225, 5655, 2025};
    Image ImgChandail{*this, "ImgChandail", 2355, 6450, 1980, 1800};

    // Scene variable: this room's countdown's state, named in Decompte.h.
    Var<chasse::Minuterie> EtatDecompte{game()}; // the countdown's state, named in Decompte.h

    void Form_KeyDown(int keyCode) override;
    QStringList spokenState() const override;
    void MinVêtements_Timer();
    void MinAni_Timer();
    void MinDécompte_Timer();
    void EtiTapis_Click();
    void EtiChandail_Click();
    void EtiPentalon_Click();

private:
    // A garment found: its box, or, with the last one, the end of the hunt.
    void vetementTrouve(const QString& manqueLesDeux, const QString& manqueLautre, bool autreTrouve);
};

} // namespace vx
