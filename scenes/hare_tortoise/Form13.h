// "Course contre la tortue": the race the tortoise challenges the wolf to once
// she has taken him, in his rabbit hat, for the hare. She crawls along the road
// at a steady pace; he runs by strides timed with the space bar against the
// coloured gauge: a first press starts the run-up, a second takes it, a third
// releases the stride, longer the nearer the yellow. Past the mark first, he
// throws the ears away, eats her and walks home; if she gets there first he dies
// and the race is set up again.
#pragma once

#include "core/Furniture.h"

#include <QCoreApplication>
#include <cstdint>

namespace vx {

class Form13 : public Scene {
    Q_DECLARE_TR_FUNCTIONS(Form13)

public:
    explicit Form13(Game& game);

    Timer MinBarre{*this, "MinBarre", 10, false, [this] { MinBarre_Timer(); }};
    Timer MinTortue{*this, "MinTortue", 250, false, [this] { MinTortue_Timer(); }};
    Image ImgLoupdroit{*this, "ImgLoupdroit", 8805, -150, 1635, 2190};
    Image ImgLoupgauche{*this, "ImgLoupgauche", 9135, -60, 1635, 2190};
    Label EtiIci{*this, "EtiIci", 4140, 5865, 4560, 570, {.Click = [this] { EtiIci_Click(); }}};
    Label EtiTexte2{*this, "EtiTexte2", 2385, 3165, 6165, 2265};
    Label EtiReglements{*this, "EtiReglements", 1995, 2055, 7035, 4530};
    Line Line1{*this, "Line1", 240, 7335, 240, 4500, 1};
    Image ImgTortue{*this, "ImgTortue", 375, 6000, 1380, 630, {.Click = [this] { ImgTortue_Click(); }}};
    Image ImgLoup{*this, "ImgLoup", 285, 3135, 1605, 2430};
    // The gauge: its frame above the bar, the bar above the scale's zones.
    Label EtiFond{*this, "EtiFond", 2655, 7410, 5535, 495};
    Label EtiBande{*this, "EtiBande", 2670, 7395, 15, 330};
    Label EtiJaune2{*this, "EtiJaune2", 2700, 7440, 840, 435};
    Label EtiOrange3{*this, "EtiOrange3", 3540, 7440, 450, 435};
    Label EtiOrange1{*this, "EtiOrange1", 5100, 7440, 450, 435};
    Label EtiRouge1{*this, "EtiRouge1", 3990, 7440, 1110, 435};
    Label EtiRouge2{*this, "EtiRouge2", 7335, 7440, 825, 435};
    Label EtiOrange2{*this, "EtiOrange2", 6870, 7440, 465, 435};
    Label EtiJaune{*this, "EtiJaune", 5550, 7440, 1425, 435};
    WolfHead ImgTete{*this};
    BadgeStroke Lgn1{*this, "Lgn1", BadgeStroke::Falling};
    BadgeStroke Lgn2{*this, "Lgn2", BadgeStroke::Rising};
    LivesLabel EtiVie{*this};
    Line LgnArrivée{*this, "LgnArrivée", 9645, 4620, 9645, 6885, 3, kFenetre};
    Line LgnDépart{*this, "LgnDépart", 1440, 7050, 1440, 4740, 3, kFenetre};
    Shape Shape1{*this, "Shape1", Shape::Kind::Rectangle, -150, 3960, 405, 3600};

    // The race, in Fini.
    enum class Course : std::int16_t {
        EnCourse = 0, // not won yet
        Gagnee = -1,  // won, for good
    };
    using enum Course;

    // Scene variables.
    Var<Course> Fini{game()};       // whether the race is won, above
    Var<std::uint8_t> Elan{game()}; // 0 run-up; 1 to 4 the zone it was taken in; 5 to 14 the stride released
    Var<std::uint8_t> Zone{game()}; // the bar's zone now: 1 to 4 while it grows, 5 to 14 while it shrinks

    void Form_Load() override;
    void Form_KeyDown(int keyCode) override;
    QStringList spokenState() const override;
    // The space bar runs, here only: the keyboard's focus never takes it.
    bool keepsKey(int keyCode) const override { return keyCode == Key::Space; }
    void EtiIci_Click();
    void MinBarre_Timer();
    void MinTortue_Timer();
    void ImgTortue_Click();

private:
    // The system's window-background colour (white by default): the chalk of the
    // start and finish lines.
    static constexpr BgrColor kFenetre = SysColor::WindowBackground;

    // The stride, in twips, that a released Elan (5 to 14) is worth.
    static int Foulee(int elan);
    // The bar shows in the yellow of the phase it is in: the moment to press.
    bool barreDansLeJaune() const;
    void FaireEntendreLaBarre();
    void ReinitialiserJauge();
    void Gagner();
    void RentrerALaMaison();
};

} // namespace vx
