// The door of each pig's house with the wolf standing before it: his picture
// does nothing with a click, so wherever he stands over the door and wherever
// the player clicks on the door, over him or beside him, the click knocks and
// the cursor says so.
#include "PigsPlay.h"

namespace vx {

namespace {

class PigDoorsTest : public PigsTest {
protected:
    // Every place the wolf can stand with some of him over the door, walking
    // from the left of it to past its right edge; at each, every pixel of the
    // door under him shows the door's cursor and a click there reaches the
    // door, and one click is played where he is drawn over it (`beforeClick`
    // readies what it may bring). `knocked` tells whether that click reached
    // the door, and puts the house back as it was.
    template <class House>
    void everyPlaceBeforeTheDoor(
        House& house, const std::function<void()>& beforeClick, const std::function<bool()>& knocked) {
        Image& loup = house.ImgLoup;
        Label& porte = house.EtiPorte;
        ASSERT_TRUE(porte.Enabled());
        const QRect door(porte.absLeft(), porte.absTop(), porte.Width(), porte.Height());
        for (int i = 0; i < 200 && loup.Left() + loup.Width() > door.left(); ++i)
            d.key(Key::Left);
        ASSERT_LE(loup.Left() + loup.Width(), door.left()) << "the wolf cannot stand left of the door";
        int places = 0;
        for (int i = 0; i < 200 && loup.Left() < door.right(); ++i) {
            d.key(Key::Right);
            const QRect wolf(loup.absLeft(), loup.absTop(), loup.Width(), loup.Height());
            const QRect both = wolf & door;
            if (both.isEmpty()) continue;
            ++places;
            SCOPED_TRACE(testing::Message() << "the wolf at " << loup.Left());
            const Asset* a = loup.picture().asset();
            ASSERT_NE(a, nullptr);
            QPoint drawn(-1, -1);
            int wrong = 0;
            for (int y = both.top() + 7; y <= both.bottom(); y += kTwipsPerPixel)
                for (int x = both.left() + 7; x <= both.right(); x += kTwipsPerPixel) {
                    if (a->showsAt((x - wolf.left()) / kTwipsPerPixel, (y - wolf.top()) / kTwipsPerPixel))
                        drawn = QPoint(x, y);
                    if (house.hitTest(x, y) != &porte || !(house.cursorAt(x, y) == porte.cursor())) ++wrong;
                }
            EXPECT_EQ(wrong, 0) << "pixels of the door under the wolf that do not reach it";
            if (drawn.x() < 0) continue; // only his transparent corner over the door
            beforeClick();
            d.clickAt(house, drawn.x(), drawn.y());
            EXPECT_TRUE(knocked()) << "a click on the wolf drawn over the door did not knock";
        }
        EXPECT_GT(places, 10);
    }
};

TEST_F(PigDoorsTest, TheStrawHousesDoorTakesEveryClickOverTheWolf) {
    arriveAtStrawHouse();
    ASSERT_TRUE(advanceUntil([&] { return paille().EtiPorte.Enabled(); }, 30000));
    everyPlaceBeforeTheDoor(paille(), [] {}, [&] {
        const bool walks = paille().Phase == Form10::MarcheADroite || paille().Phase == Form10::MarcheAGauche;
        paille().Phase = Form10::AttentePorte; // he has not set off yet: no time has passed
        return walks;
    });
}

TEST_F(PigDoorsTest, TheWoodHousesDoorTakesEveryClickOverTheWolf) {
    arriveAtWoodHouse();
    ASSERT_TRUE(advanceUntil([&] { return bois().EtiPorte.Enabled(); }, 30000));
    everyPlaceBeforeTheDoor(bois(), [] {}, [&] {
        const bool walks = bois().Phase == Form11::MarcheADroite || bois().Phase == Form11::MarcheAGauche;
        bois().Phase = Form11::AttentePorte;
        return walks;
    });
}

TEST_F(PigDoorsTest, TheBrickHousesDoorTakesEveryClickOverTheWolf) {
    arriveAtBrickHouse();
    ASSERT_TRUE(advanceUntil([&] { return briques().EtiPorte.Enabled(); }, 30000));
    // Without the dynamite in hand, the door says the wolf's breath is not enough.
    const QString tooWeak = QStringLiteral("Vous n'avez pas assez de souffle pour détruire cette maison.");
    int boxes = 0;
    everyPlaceBeforeTheDoor(
        briques(),
        [&] {
            boxes = boxCount();
            d.host().answer(MsgResult::Ok);
        },
        [&] { return boxCount() == boxes + 1 && lastBox().text == tooWeak; });
}

} // namespace

} // namespace vx
