// The sign puzzle: tiles dragged between the tray and the frame, the check of
// "VÉRIFIER" with its marks that are never cleared, the reward and the way back.
#include "scenes/forest/Form3.h"
#include "GameFixture.h"
#include "scenes/forest/Form2.h"
#include "scenes/WindowList.h"

using namespace vx;

class Form3Test : public GameTest {
protected:
    // The wolf walks from his house to the sign and opens it.
    void SetUp() override {
        d.startAtHouse();
        d.key(Key::Right, 53 + 71);
        ASSERT_EQ(game().window<Form2>().ImgLoup.Left(), 6020);
        d.click(game().window<Form2>().EtiPencarte);
        ASSERT_EQ(game().activeForm(), &f());
    }
    Form3& f() { return game().window<Form3>(); }
    // The very picture tile k started with.
    Picture tile(int k) { return f().ImgCase(k).picture(); }
    void intoOwnCell(int k) { d.drag(f().ImgTuile(k), f().ImgBonne(k)); }
    void verify() { d.click(f().EtiBouton); }
    QString result() { return f().EtiTexte.Caption(); }
    bool anyMapShown() {
        for (int n : slotSceneNumbers())
            if (game().scene(n).mapBadge().Visible()) return true;
        return false;
    }
};

// The reference copies are the tiles' own pictures, and the board starts empty.
TEST_F(Form3Test, BoardStartsWithEveryTileInTheTray) {
    for (int k = 0; k < 9; ++k) {
        SCOPED_TRACE(k);
        EXPECT_FALSE(tile(k).isNull());
        EXPECT_EQ(f().ImgTuile(k).picture(), tile(k));
        EXPECT_TRUE(f().ImgBonne(k).picture().isNull());
        EXPECT_FALSE(f().ImgCase(k).Visible());
    }
}

// Cell k stands where tile k belongs on the map, and the tray always starts in the same arrangement.
TEST_F(Form3Test, CellsAndTrayPlacesStandWhereTheMapNeedsThem) {
    struct Place {
        int left, top;
    };
    const Place cells[9] = {{3720, 4560}, {4680, 4560}, {5640, 4560}, {5640, 3600}, {5640, 2640},
        {4680, 2640}, {4680, 3600}, {3735, 3600}, {3720, 2640}};
    const Place tray[9] = {{7200, 3600}, {9120, 3600}, {7200, 4800}, {8160, 4800}, {7200, 2400}, {9120, 2400},
        {9120, 4800}, {8160, 2400}, {8160, 3600}};
    for (int k = 0; k < 9; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(f().ImgBonne(k).Left(), cells[k].left);
        EXPECT_EQ(f().ImgBonne(k).Top(), cells[k].top);
        EXPECT_EQ(f().ImgTuile(k).Left(), tray[k].left);
        EXPECT_EQ(f().ImgTuile(k).Top(), tray[k].top);
        EXPECT_EQ(f().ImgTuile(k).Width(), 975);
        EXPECT_EQ(f().ImgTuile(k).Height(), 945);
    }
}

// Pressing "VÉRIFIER" on the untouched board says "INCORRECT" and rewards nothing.
TEST_F(Form3Test, UntouchedBoardIsIncorrect) {
    verify();
    EXPECT_EQ(result(), QStringLiteral("INCORRECT"));
    EXPECT_EQ(d.host().beeps(), 0);
    EXPECT_FALSE(anyMapShown());
    EXPECT_FALSE(game().window<Form2>().ImgPencarte.Visible());
}

// Every tile in its own cell: a beep, "CORRECT", the map badge on the eleven scenes and the solved sign.
TEST_F(Form3Test, SolvedBoardIsCorrect) {
    for (int k = 0; k < 9; ++k)
        intoOwnCell(k);
    for (int k = 0; k < 9; ++k) {
        EXPECT_EQ(f().ImgBonne(k).picture(), tile(k)) << k;
        EXPECT_TRUE(f().ImgTuile(k).picture().isNull()) << k;
    }
    EXPECT_FALSE(anyMapShown());
    verify();
    EXPECT_EQ(result(), QStringLiteral("CORRECT"));
    EXPECT_EQ(d.host().beeps(), 1);
    for (int n : slotSceneNumbers())
        EXPECT_TRUE(game().scene(n).mapBadge().Visible()) << "Form" << n;
    // The hare race and the tortoise race show no badge.
    for (int n : {9, 13}) {
        const Control* map = game().scene(n).find(QStringLiteral("ImgMap"));
        EXPECT_TRUE(map == nullptr || !map->Visible()) << "Form" << n;
    }
    EXPECT_TRUE(game().window<Form2>().ImgPencarte.Visible());
    // A second press beeps and says it again.
    d.moveTo(f().ImgBonne(4));
    EXPECT_EQ(result(), QString());
    verify();
    EXPECT_EQ(result(), QStringLiteral("CORRECT"));
    EXPECT_EQ(d.host().beeps(), 2);
}

// Tiles 3 and 8 look alike, but only the picture objects count: swapped, the board is wrong.
TEST_F(Form3Test, LookAlikeTilesSwappedAreIncorrect) {
    for (int k : {0, 1, 2, 4, 5, 6, 7})
        intoOwnCell(k);
    d.drag(f().ImgTuile(3), f().ImgBonne(8));
    d.drag(f().ImgTuile(8), f().ImgBonne(3));
    ASSERT_EQ(f().ImgBonne(8).picture(), tile(3));
    ASSERT_EQ(f().ImgBonne(3).picture(), tile(8));
    verify();
    EXPECT_EQ(result(), QStringLiteral("INCORRECT"));
    EXPECT_EQ(d.host().beeps(), 0);
    EXPECT_FALSE(anyMapShown());
    EXPECT_EQ(f().Juste[3], 0);
    EXPECT_EQ(f().Juste[8], 0);
    for (int k : {0, 1, 2, 4, 5, 6, 7})
        EXPECT_EQ(f().Juste[std::size_t(k)], 1) << k;
}

// A cell found right at an earlier press keeps its mark, even once emptied.
TEST_F(Form3Test, MarksAreNeverCleared) {
    intoOwnCell(1);
    verify();
    EXPECT_EQ(result(), QStringLiteral("INCORRECT"));
    EXPECT_EQ(f().Juste[1], 1);
    // Tile 1 goes back to its tray place; cell 1 stays empty.
    d.drag(f().ImgBonne(1), f().ImgTuile(1));
    ASSERT_EQ(f().ImgTuile(1).picture(), tile(1));
    ASSERT_TRUE(f().ImgBonne(1).picture().isNull());
    for (int k : {0, 2, 3, 4, 5, 6, 7, 8})
        intoOwnCell(k);
    verify();
    EXPECT_EQ(result(), QStringLiteral("CORRECT"));
    EXPECT_EQ(d.host().beeps(), 1);
    EXPECT_TRUE(game().window<Form2>().ImgPencarte.Visible());
    // From now on every press says "CORRECT", whatever the board shows.
    d.drag(f().ImgBonne(2), f().ImgTuile(2));
    verify();
    EXPECT_EQ(result(), QStringLiteral("CORRECT"));
}

// A tile dropped on an occupied cell or tray place, or on itself, leaves both where they were.
TEST_F(Form3Test, DropOnOccupiedLeavesBothTiles) {
    intoOwnCell(1);
    d.drag(f().ImgTuile(2), f().ImgBonne(1)); // occupied cell
    EXPECT_EQ(f().ImgBonne(1).picture(), tile(1));
    EXPECT_EQ(f().ImgTuile(2).picture(), tile(2));
    d.drag(f().ImgTuile(4), f().ImgTuile(7)); // occupied tray place
    EXPECT_EQ(f().ImgTuile(4).picture(), tile(4));
    EXPECT_EQ(f().ImgTuile(7).picture(), tile(7));
    d.drag(f().ImgTuile(5), f().ImgTuile(5)); // on itself
    EXPECT_EQ(f().ImgTuile(5).picture(), tile(5));
    d.drag(f().ImgBonne(1), f().ImgTuile(0)); // from a cell onto an occupied tray place
    EXPECT_EQ(f().ImgBonne(1).picture(), tile(1));
    EXPECT_EQ(f().ImgTuile(0).picture(), tile(0));
    // A drop outside the tiles and cells does nothing either.
    d.dragAt(f(), f().ImgTuile(0).absLeft() + 400, f().ImgTuile(0).absTop() + 400, 2000, 4500);
    EXPECT_EQ(f().ImgTuile(0).picture(), tile(0));
}

// An emptied place takes any tile; an empty place or cell cannot be dragged.
TEST_F(Form3Test, EmptyPlacesReceiveButCannotBeDragged) {
    intoOwnCell(1);
    ASSERT_TRUE(f().ImgTuile(1).picture().isNull());
    d.drag(f().ImgTuile(1), f().ImgBonne(0)); // nothing to drag
    EXPECT_TRUE(f().ImgBonne(0).picture().isNull());
    EXPECT_TRUE(f().ImgTuile(1).picture().isNull());
    d.drag(f().ImgBonne(5), f().ImgBonne(6)); // an empty cell
    EXPECT_TRUE(f().ImgBonne(6).picture().isNull());
    d.drag(f().ImgTuile(2), f().ImgTuile(1)); // tile 2 into tile 1's emptied place
    EXPECT_EQ(f().ImgTuile(1).picture(), tile(2));
    EXPECT_TRUE(f().ImgTuile(2).picture().isNull());
    d.drag(f().ImgBonne(1), f().ImgBonne(5)); // from cell to cell
    EXPECT_EQ(f().ImgBonne(5).picture(), tile(1));
    EXPECT_TRUE(f().ImgBonne(1).picture().isNull());
    // The tile keeps moving from wherever it now lies.
    d.drag(f().ImgTuile(1), f().ImgBonne(2));
    EXPECT_EQ(f().ImgBonne(2).picture(), tile(2));
}

// A drop counts only if the dragged image's index is the one the mouse last hovered, in either array.
TEST_F(Form3Test, DropNeedsTheLastHoveredIndex) {
    auto pressAndDrop = [this](Image& from, Image& to) {
        // Pressed without a move over it first: the hover stays where it was.
        game().mousePress(f(), from.absLeft() + 100, from.absTop() + 100);
        game().mouseRelease(f(), to.absLeft() + 100, to.absTop() + 100);
    };
    d.moveTo(f().ImgTuile(5));
    pressAndDrop(f().ImgTuile(2), f().ImgBonne(2));
    EXPECT_TRUE(f().ImgBonne(2).picture().isNull());
    EXPECT_EQ(f().ImgTuile(2).picture(), tile(2));
    // Hovering the empty cell 2 is enough for tile 2: only the index is compared.
    d.moveTo(f().ImgBonne(2));
    EXPECT_EQ(f().Survol, 2);
    pressAndDrop(f().ImgTuile(2), f().ImgBonne(2));
    EXPECT_EQ(f().ImgBonne(2).picture(), tile(2));
}

// Moving the mouse over any tile or cell clears the result.
TEST_F(Form3Test, HoverClearsTheResult) {
    for (Image* over : {&f().ImgTuile(6), &f().ImgBonne(7)}) {
        verify();
        ASSERT_EQ(result(), QStringLiteral("INCORRECT"));
        d.moveTo(*over);
        EXPECT_EQ(result(), QString()) << over->name().toStdString();
        EXPECT_EQ(f().Survol, over->Index());
    }
}

// "QUITTER" goes back to the forest entrance; the board is found as it was left.
TEST_F(Form3Test, QuitterGoesBackToTheEntrance) {
    intoOwnCell(0);
    d.click(f().CmdQuitter);
    Form2& entree = game().window<Form2>();
    EXPECT_FALSE(f().Visible());
    EXPECT_EQ(game().activeForm(), &entree);
    EXPECT_EQ(entree.ImgLoup.Left(), 6020);
    d.click(entree.EtiPencarte);
    ASSERT_EQ(game().activeForm(), &f());
    EXPECT_EQ(f().ImgBonne(0).picture(), tile(0));
    EXPECT_TRUE(f().ImgTuile(0).picture().isNull());
}
