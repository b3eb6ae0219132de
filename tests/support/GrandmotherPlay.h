// Grandmother's house played as a player plays it, in steps a test can stop
// between: in through the door, grandmother's questions, the clothes hunt in the
// two bedrooms, the rhyme. Each step starts where the one before it ended.
#pragma once

#include "testing/Driver.h"
#include "objectbox/Boite.h"
#include "scenes/grandmother/Form5.h"
#include "scenes/opening/Form1.h"
#include "scenes/grandmother/Form6.h"
#include "scenes/grandmother/Form7.h"
#include "scenes/WindowList.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace vx::grandmother {

// Walks the wolf of a side-on scene to `target` with the arrow keys.
inline void walkTo(Driver& d, Image& loup, int target) {
    for (int i = 0; i < 400 && loup.Left() < target; ++i)
        d.key(Key::Right);
    for (int i = 0; i < 400 && loup.Left() > target; ++i)
        d.key(Key::Left);
}

// The game started at the house, then put outside grandmother's house as the
// forest hands the wolf over (at the left edge, the arrow pulsing).
inline void arriveOutside(Driver& d) {
    d.startAtHouse();
    d.game().window<Form1>().hide();
    Form5& dehors = d.game().window<Form5>();
    dehors.ImgLoup.setLeft(-1080);
    dehors.MinFleche.start();
    dehors.show();
}

// Outside, anywhere: walks to the door, answers Yes and goes in.
inline void enterHouse(Driver& d) {
    Form5& dehors = d.game().window<Form5>();
    Image& loup = dehors.ImgLoup;
    for (int i = 0; i < 400 && loup.Left() <= 3840; ++i)
        d.key(Key::Right);
    for (int i = 0; i < 400 && loup.Left() >= 4580; ++i)
        d.key(Key::Left);
    d.key(Key::Right); // a step from in front of the door
    ASSERT_TRUE(dehors.EtiPorte.Enabled());
    if (d.game().Module1.DejaVisite == 0) d.host().answer(MsgResult::Yes);
    d.click(dehors.EtiPorte);
    ASSERT_TRUE(d.game().window<Form6>().Visible());
}

// In bedroom one, just entered: waits for the walk-in and the bubble, then
// answers the four questions right; returns when the clothes hunt has begun.
inline void passInterrogation(Driver& d) {
    Form6& f = d.game().window<Form6>();
    d.advance(3400 + 2000 + 10);
    ASSERT_EQ(f.EtiTexte.Caption(), QCoreApplication::translate("Form6", "Qui es-tu?"));
    for (OptionButton* o : {&f.Opt2, &f.Opt1, &f.Opt2, &f.Opt3}) {
        d.click(*o);
        d.advance(10);
    }
    for (int i = 0; i < 200 && d.game().Module1.Etape != histoire::Chasse; ++i)
        d.advance(100);
    ASSERT_EQ(d.game().Module1.Etape, histoire::Chasse);
}

// During the hunt in bedroom one: the bonnet, then through the back door for the
// sweater under the rug and the trousers; returns once the curtain has brought
// the wolf back to bedroom one, in bed, with Little Red Riding Hood at the door.
inline void huntClothes(Driver& d) {
    Form6& f = d.game().window<Form6>();
    Form7& g = d.game().window<Form7>();
    d.host().answer(MsgResult::Ok);
    d.click(f.EtiBonnet);
    walkTo(d, f.ImgLoup, 3540); // the step from 3440 enables the back door
    ASSERT_TRUE(f.EtiPorte.Enabled());
    d.click(f.EtiPorte);
    ASSERT_TRUE(g.Visible());
    walkTo(d, g.ImgLoup, 2620);
    d.advance(400);
    d.click(g.EtiTapis); // the rug lifted
    d.host().answer(MsgResult::Ok);
    d.click(g.EtiChandail);
    walkTo(d, g.ImgLoup, 6920);
    d.advance(400);
    d.host().answer(MsgResult::Ok);
    d.click(g.EtiPentalon);
    for (int i = 0; i < 100 && !f.Visible(); ++i)
        d.advance(100);
    ASSERT_TRUE(f.Visible());
}

// In bed, once the curtain has opened: Little Red Riding Hood walks in and says
// the rhyme; the four right replies; returns when the story is over.
inline void answerRhyme(Driver& d) {
    Form6& f = d.game().window<Form6>();
    for (int i = 0; i < 200 && d.game().Module1.Etape != histoire::Comptine; ++i)
        d.advance(100);
    ASSERT_EQ(d.game().Module1.Etape, histoire::Comptine);
    d.advance(10);
    ASSERT_EQ(f.EtiTexte.Caption(), QCoreApplication::translate("Form6", "Comme vous avez un grand nez, mère-grand!"));
    for (OptionButton* o : {&f.Opt3, &f.Opt1, &f.Opt1, &f.Opt1}) {
        d.click(*o);
        d.advance(10);
    }
    for (int i = 0; i < 400 && d.game().Module1.Etape != histoire::HistoireFinie; ++i)
        d.advance(100);
    ASSERT_EQ(d.game().Module1.Etape, histoire::HistoireFinie);
}

} // namespace vx::grandmother
