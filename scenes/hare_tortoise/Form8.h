// "Rencontre avec le lièvre": the meadow east of grandmother's house. The hare
// stands on the road, in a hurry. Clicked by a wolf close enough, he asks the
// time, in a bubble and then in two input boxes, hours then minutes, and checks
// the answer against the clock: the minutes may be off by less than five, the
// hours must be the clock's two digits exactly. A lie ends the talk; the truth
// sends him running off to the right, and the chase begins (Form9).
#pragma once

#include "core/Furniture.h"

#include <QCoreApplication>
#include <QString>
#include <cstdint>

namespace vx {

class Form8 : public Scene {
    Q_DECLARE_TR_FUNCTIONS(Form8)

public:
    explicit Form8(Game& game);

    Timer MinAvance{*this, "MinAvance", 100, false, [this] { MinAvance_Timer(); }};
    Timer MinBulles{*this, "MinBulles", 400, false, [this] { MinBulles_Timer(); }};
    Timer MinAni{*this, "MinAni", 1, false, [this] { MinAni_Timer(); }};
    Hand ImgMain2{*this, "ImgMain2", 2865, 7410, Hand::Pointing};
    Hand ImgMain1{*this, "ImgMain1", 2280, 7410, Hand::Open};
    Label EtiTexte{*this, "EtiTexte", 5940, 2265, 2175, 915};
    Shape FmeBulle4{*this, "FmeBulle4", Shape::Kind::Oval, 6150, 4305, 255, 135};
    Shape FmeBulle3{*this, "FmeBulle3", Shape::Kind::Oval, 6540, 4020, 420, 195};
    Shape FmeBulle2{*this, "FmeBulle2", Shape::Kind::Oval, 6645, 3495, 690, 330};
    Image ImgLapingauche{*this, "ImgLapingauche", 4380, 1425, 630, 1905};
    Image ImgLapindroit{*this, "ImgLapindroit", 3450, 1440, 630, 1905};
    Image ImgLapin{*this, "ImgLapin", 5625, 4170, 630, 1905,
        {.Click = [this] { ImgLapin_Click(); }, .MouseMove = [this](int, int) { ImgLapin_MouseMove(); }}};
    Image ImgLoup{*this, "ImgLoup", -30, 3870, 1635, 2190};
    Image ImgLoupdroit{*this, "ImgLoupdroit", 3705, 3855, 1635, 2190};
    Image ImgLoupgauche{*this, "ImgLoupgauche", 3885, 585, 1635, 2190};
    WolfHead ImgTete{*this};
    BadgeStroke Line1{*this, "Line1", BadgeStroke::Falling};
    BadgeStroke Line2{*this, "Line2", BadgeStroke::Rising};
    LivesLabel EtiVie{*this};
    ObjetsLabel EtiObjets{*this};
    SlotImage ImgObjet{*this};
    MapBadge ImgMap{*this};
    Shape FmeBulle{*this, "FmeBulle", Shape::Kind::Oval, 5550, 2040, 2895, 1365};
    SlotFrame EtiBoite{*this};

    SpeechBubble Bulle{FmeBulle, FmeBulle2, FmeBulle3, FmeBulle4, EtiTexte};

    // The talk with the hare, in EtapeLapin.
    enum class Conversation : std::uint8_t {
        Silence = 0,      // no talk: the wolf walks
        BulleMonte = 1,   // the bubble builds up
        DemandeHeure = 2, // the time is to be asked
        HeuresVues = 3,   // the minutes passed: the hours are checked
        Repondu = 4,      // answered rightly, for good: the wolf walks here no more
    };
    using enum Conversation;

    // Scene variables.
    Var<Conversation> EtapeLapin{game()};   // the talk, above
    Var<std::uint8_t> CompteBulles{game()}; // bubble build-up ticks, 0 to 4
    Var<QString> ReponseHeures{game()};     // what was typed in the hours box
    Var<QString> ReponseMinutes{game()};    // what was typed in the minutes box

    void Form_KeyDown(int keyCode) override;
    void ImgLapin_MouseMove();
    void ImgLapin_Click();
    void MinBulles_Timer();
    void MinAni_Timer();
    void MinAvance_Timer();
    void Pause(float secondes);

private:
    // The answer, checked against the clock read now. Minutes: the leading number
    // of the text, less than five away from the clock's on either side (no wrap
    // at the hour). Hours: the text itself, exactly the clock's two digits.
    bool minutesJustes();
    bool heuresJustes();
    void menteur();
};

} // namespace vx
