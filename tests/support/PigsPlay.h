// Playing the three pigs' houses as a player does: arriving from the hare race,
// knocking at the door, starting a game and playing it by watching the screen.
#pragma once

#include "GameFixture.h"
#include "objectbox/Boite.h"
#include "scenes/opening/Form1.h"
#include "scenes/pigs/Form10.h"
#include "scenes/pigs/Form11.h"
#include "scenes/pigs/Form12.h"
#include "scenes/WindowList.h"

#include <functional>

namespace vx {

class PigsTest : public GameTest {
protected:
    Form10& paille() { return game().window<Form10>(); }
    Form11& bois() { return game().window<Form11>(); }
    Form12& briques() { return game().window<Form12>(); }

    // Game time passes a millisecond at a time until `done` holds.
    ::testing::AssertionResult advanceUntil(const std::function<bool()>& done, int maxMs) {
        for (int ms = 0; ms <= maxMs; ++ms) {
            if (done()) return ::testing::AssertionSuccess();
            d.advance(1);
        }
        return ::testing::AssertionFailure() << "still waiting after " << maxMs << " ms";
    }

    // The hare caught: the race starts the straw house's sequence and shows it.
    void arriveAtStrawHouse() {
        d.startAtHouse();
        paille().MinAni.start();
        paille().show();
        game().window<Form1>().hide();
    }
    // The arrival played out, a click on the door, the walk to it: the rules show.
    void strawRules() {
        arriveAtStrawHouse();
        d.advance(10700);
        ASSERT_TRUE(paille().EtiPorte.Enabled());
        d.click(paille().EtiPorte);
        ASSERT_TRUE(advanceUntil([&] { return paille().EtiReglements.Visible(); }, 5000));
    }
    // One press of SOUFFLER when the bar shows `largeur`, in the next sweep
    // that reaches it with a breath armed.
    void souffleA(int largeur) {
        ASSERT_TRUE(advanceUntil([&] { return bool(paille().SoufflePret); }, 6000));
        ASSERT_TRUE(advanceUntil([&] { return paille().EtiBleu.Width() == largeur; }, 6000));
        d.click(paille().CmdSouffler);
    }
    // The straw house blown down with full breaths, its box answered.
    void blowStrawHouseDown() {
        strawRules();
        d.click(paille().EtiIci);
        while (paille().Phase == Form10::Souffle) {
            ASSERT_TRUE(advanceUntil(
                [&] { return paille().EtiBleu.Width() == 4415 && paille().CmdSouffler.Enabled(); }, 6000));
            d.click(paille().CmdSouffler);
            d.advance(1);
        }
        d.host().answer(MsgResult::Ok);
        d.advance(20);
        ASSERT_EQ(paille().Phase, Form10::MaisonTombee);
    }

    // Arriving at the wood house as the straw house's right edge sends the wolf there.
    void arriveAtWoodHouse() {
        d.startAtHouse();
        bois().MinAni.start();
        bois().show();
        game().window<Form1>().hide();
    }
    void woodRules() {
        d.advance(100 + 1800 + 100 + 1000 + 2000 + 27 * 100 + 1000 + 2000 - 100);
        ASSERT_EQ(bois().Phase, Form11::AttentePorte);
        d.click(bois().EtiPorte);
        ASSERT_TRUE(advanceUntil([&] { return bois().EtiReglements.Visible(); }, 5000));
    }
    // The key of the box that is lit, as the player reads it.
    int asked() {
        if (bois().EtiGauche.BackColor() == kSlotInUse) return Key::Left;
        if (bois().EtiBas.BackColor() == kSlotInUse) return Key::Down;
        if (bois().EtiDroite.BackColor() == kSlotInUse) return Key::Right;
        return 0;
    }
    int wrong() { return asked() == Key::Left ? Key::Right : Key::Left; }
    void pressAsked(int times) {
        for (int i = 0; i < times; ++i)
            d.key(asked());
    }

    // An object put in hand from the box and switched to in use on `scene`.
    void inHand(Scene& scene, Image& boxImage) {
        d.click(*static_cast<Control*>(scene.find(QStringLiteral("EtiObjets"))));
        ASSERT_TRUE(game().window<Boite>().Visible());
        d.click(boxImage);
        d.click(scene.slotImage());
        ASSERT_EQ(scene.slotFrame().BackColor(), kSlotInUse);
    }

    // A point of `target` inside the wolf's rectangle where his picture is not
    // drawn (beside his legs, above his shoulder), in window twips; found from
    // his picture's own pixels, or (-1, -1) where he covers none of it.
    static QPoint besideTheWolf(const Image& loup, const Control& target) {
        const Asset* a = loup.picture().asset();
        if (!a) return {-1, -1};
        const QRect wolf(loup.absLeft(), loup.absTop(), loup.Width(), loup.Height());
        const QRect both = wolf & QRect(target.absLeft(), target.absTop(), target.Width(), target.Height());
        for (int y = both.top() + 7; y <= both.bottom(); y += kTwipsPerPixel)
            for (int x = both.left() + 7; x <= both.right(); x += kTwipsPerPixel)
                if (!a->showsAt((x - wolf.left()) / kTwipsPerPixel, (y - wolf.top()) / kTwipsPerPixel))
                    return {x, y};
        return {-1, -1};
    }

    // The brick house's arrival, as the wood house's right edge starts it.
    void arriveAtBrickHouse() {
        d.startAtHouse();
        briques().MinAni.start();
        briques().show();
        game().window<Form1>().hide();
    }
};

} // namespace vx
