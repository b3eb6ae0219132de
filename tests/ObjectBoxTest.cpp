// The object box and the object slot mirrored on the eleven scenes.
#include "GameFixture.h"
#include "core/Scene.h"
#include "objectbox/Boite.h"
#include "objectbox/ObjectSlot.h"
#include "scenes/grandmother/Form5.h"
#include "scenes/opening/Form1.h"
#include "scenes/pigs/Form12.h"
#include "scenes/WindowList.h"

using namespace vx;

class ObjectBox : public GameTest {
protected:
    void SetUp() override { d.startAtHouse(); }
    Boite& box() { return game().window<Boite>(); }
    void open() { d.click(game().window<Form1>().EtiObjets); }
    void expectEverySlot(const std::function<void(Scene&, int)>& check) {
        for (int n : slotSceneNumbers())
            check(game().scene(n), n);
    }
};

// The box shows only the objects taken, rebuilt each time it becomes active.
TEST_F(ObjectBox, ShowsTheObjectsTakenWhenActivated) {
    open();
    EXPECT_TRUE(box().Visible());
    EXPECT_EQ(game().activeForm(), &box());
    for (Image* img : {&box().ImgChain, &box().ImgChapeau, &box().ImgDynamite, &box().ImgAllumeur})
        EXPECT_FALSE(img->Visible());
    // Taken while the box is open behind a scene: shown at its next activation.
    game().Module1.ObjChain = 1;
    EXPECT_FALSE(box().ImgChain.Visible());
    d.clickAt(game().window<Form1>(), 100, 100);
    open();
    EXPECT_TRUE(box().ImgChain.Visible());
    // Closed with its close box, it comes back showing the same.
    game().closeRequested(box());
    open();
    EXPECT_TRUE(box().ImgChain.Visible());
}

// Choosing an object puts it in hand on the eleven scenes, idle; the scenes
// that test an object get their own copy of its picture.
TEST_F(ObjectBox, ChoosingGivesEachSceneItsPicture) {
    Module1State& m = game().Module1;
    m.ObjChain = m.ObjChapeau = m.ObjDynamite = m.ObjAllumeur = 1;
    open();
    struct Case {
        Image* boxImage;
        Objet objet;
        int ownScene;
        Image* ownCopy;
    } cases[] = {
        {&box().ImgChain, Objet::Chain, 5, &game().window<Form5>().ImgChain},
        {&box().ImgChapeau, Objet::Chapeau, 1, &game().window<Form1>().ImgChapeau},
        {&box().ImgDynamite, Objet::Dynamite, 12, &game().window<Form12>().ImgDynamite},
        {&box().ImgAllumeur, Objet::Allumeur, 12, &game().window<Form12>().ImgAllumeur},
    };
    for (const Case& c : cases) {
        d.click(*c.boxImage);
        expectEverySlot([&](Scene& s, int n) {
            const Picture& expected = n == c.ownScene ? c.ownCopy->picture() : c.boxImage->picture();
            EXPECT_EQ(s.slotImage().picture(), expected) << n;
            EXPECT_EQ(s.slotFrame().BackColor(), kSlotIdle) << n;
        });
    }
    // The empty hand empties every slot.
    d.click(box().EtiRien);
    expectEverySlot([](Scene& s, int) { EXPECT_TRUE(s.slotImage().picture().isNull()); });
}

// A click on the slot switches idle and in use on all eleven scenes at once;
// an empty slot does nothing.
TEST_F(ObjectBox, SlotClickSwitchesEverywhere) {
    Form1& house = game().window<Form1>();
    d.click(house.ImgObjet); // empty: nothing
    expectEverySlot([](Scene& s, int) { EXPECT_EQ(s.slotFrame().BackColor(), kSlotIdle); });
    game().Module1.ObjChapeau = 1;
    open();
    d.click(box().ImgChapeau);
    d.click(house.ImgObjet);
    expectEverySlot([](Scene& s, int) { EXPECT_EQ(s.slotFrame().BackColor(), kSlotInUse); });
    EXPECT_TRUE(objectslot::enService(house, Objet::Chapeau));
    EXPECT_FALSE(objectslot::enService(game().scene(2), Objet::Chain));
    // Choosing again, even the same object, turns every frame back to idle.
    open();
    d.click(box().ImgChapeau);
    expectEverySlot([](Scene& s, int) { EXPECT_EQ(s.slotFrame().BackColor(), kSlotIdle); });
    EXPECT_FALSE(objectslot::enService(house, Objet::Chapeau));
    d.click(house.ImgObjet);
    d.click(house.ImgObjet);
    expectEverySlot([](Scene& s, int) { EXPECT_EQ(s.slotFrame().BackColor(), kSlotIdle); });
}

// The box's own hat picture in the house's slot never counts as the hat in use.
TEST_F(ObjectBox, LookAlikeNeverPasses) {
    Form1& house = game().window<Form1>();
    house.ImgObjet.setPicture(box().ImgChapeau.picture());
    house.EtiBoite.setBackColor(kSlotInUse);
    EXPECT_FALSE(objectslot::enService(house, Objet::Chapeau));
    house.ImgObjet.setPicture(Picture());
    EXPECT_FALSE(objectslot::enService(house, Objet::Chapeau));
}

// The eleven scenes with a slot are those that declare one; the two races have
// neither slot nor map badge, and the slot's handlers never reach them.
TEST_F(ObjectBox, SlotScenesAreTheElevenThatDeclareOne) {
    std::vector<int> numbers;
    for (Scene* s : game().slotScenes())
        numbers.push_back(s->number());
    EXPECT_EQ(numbers, slotSceneNumbers());
    for (int n : {9, 13}) {
        EXPECT_FALSE(game().scene(n).hasSlot());
        EXPECT_EQ(game().scene(n).find(QStringLiteral("ImgObjet")), nullptr);
        EXPECT_EQ(game().scene(n).find(QStringLiteral("ImgMap")), nullptr);
    }
}

// The slot and "OBJETS" take their clicks over their whole picture on every
// scene, whatever lies over them there (the logs' hot spot at grandmother's
// covers the top of the slot): with every other control of the scene shown and
// enabled, each point of the slot is the slot's and each point of "OBJETS" is
// its own.
TEST_F(ObjectBox, TheSlotIsReachedAllOverOnEveryScene) {
    game().Module1.ObjChain = 1;
    open();
    d.click(box().ImgChain); // something in hand, at its own size
    for (int n : slotSceneNumbers()) {
        Scene& s = game().scene(n);
        Control& slot = s.slotImage();
        Control& objets = *s.find(QStringLiteral("EtiObjets"));
        for (Control* c : s.controls()) {
            c->setVisible(true);
            c->setEnabled(true);
        }
        QStringList lost;
        for (Control* c : {&slot, &objets})
            for (int y = c->absTop(); y < c->absTop() + c->Height(); y += 45)
                for (int x = c->absLeft(); x < c->absLeft() + c->Width(); x += 45) {
                    Control* hit = s.hitTest(x, y);
                    const bool slotsOwn = hit == c || (c == &slot && hit == &s.slotFrame());
                    if (!slotsOwn)
                        lost << QStringLiteral("%1 at %2,%3 taken by %4")
                                    .arg(c->name())
                                    .arg(x)
                                    .arg(y)
                                    .arg(hit ? hit->name() : QStringLiteral("nothing"));
                }
        EXPECT_TRUE(lost.isEmpty()) << "Form" << n << ": " << lost.first().toStdString() << " (and "
                                    << lost.size() - 1 << " more)";
    }
}
