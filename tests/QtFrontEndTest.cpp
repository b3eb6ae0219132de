// The Qt front end on Qt's offscreen platform: what reaches the model from real
// widgets (keys, buttons, close boxes, the window system's activation), the
// French boxes, the cursor under a still pointer, and the windows during a wait.
#include "frontend/qt/QtFrontEnd.h"
#include "core/Game.h"
#include "frontend/painter/Painter.h"
#include "frontend/qt/DesktopSpeech.h"
#include "objectbox/Boite.h"
#include "scenes/forest/Form2.h"
#include "scenes/forest/Form3.h"
#include "scenes/hare_tortoise/Form8.h"
#include "scenes/opening/Form1.h"
#include "scenes/opening/Form14.h"
#include "scenes/opening/Intro.h"
#include "scenes/WindowList.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QTimer>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>

using namespace vx;

namespace {

// The front end with a clock the test may hold still and move by hand, so that
// a wait ends when the test says, not on the real clock.
struct TestFrontEnd : QtFrontEnd {
    using QtFrontEnd::QtFrontEnd;
    std::int64_t nowUs() override { return held ? heldUs : QtFrontEnd::nowUs(); }
    void hold() {
        heldUs = QtFrontEnd::nowUs();
        held = true;
    }
    bool held = false;
    std::int64_t heldUs = 0;
};

class QtFront : public ::testing::Test {
protected:
    QtFront()
        : fe([](QtFrontEnd& f) { return std::make_unique<Game>(f, f, f, 1); }),
          game(static_cast<Game&>(fe.runtime())) {}
    ~QtFront() override {
        // A game that ended asked the application's event loop to quit. None
        // runs here, so the request would stay and end at once every loop a
        // later test opens (a box's own): the loop is run once to take it.
        if (game.ended()) {
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
            QCoreApplication::exec();
        }
    }

    // Past the introduction, in the wolf's house.
    void startAtHouse() {
        fe.start();
        game.dispatch([this] { game.window<Intro>().EtiPasser_Click(); });
        settle();
    }
    static void settle() {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }
    FormWidget& widget(Form& f) {
        FormWidget* w = fe.widgetFor(f);
        if (!w) throw std::runtime_error("no widget");
        return *w;
    }
    static void click(QWidget& w, QPoint at) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), w.mapToGlobal(QPointF(at)), Qt::LeftButton,
            Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), w.mapToGlobal(QPointF(at)),
            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&w, &press);
        QApplication::sendEvent(&w, &release);
    }
    static void key(QWidget& w, int qtKey, bool autoRepeat = false) {
        QKeyEvent e(QEvent::KeyPress, qtKey, Qt::NoModifier, QString(), autoRepeat);
        QApplication::sendEvent(&w, &e);
    }
    // Presses a key on whatever modal box is open when the event loop turns,
    // once the box has been read (the held clock moved past its first moments).
    void answerNextBoxWith(int qtKey, QString* seenText = nullptr) {
        fe.hold();
        QTimer::singleShot(0, [this, qtKey, seenText] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            if (seenText) {
                if (auto* mb = qobject_cast<QMessageBox*>(box)) *seenText = mb->text();
            }
            fe.heldUs += QtFrontEnd::kBoxSettleUs;
            keyOnBox(box, qtKey);
        });
    }
    // A key pressed in a box: to the button or the field that has the focus.
    static void keyOnBox(QWidget* box, int qtKey, bool autoRepeat = false, const QString& text = {}) {
        QWidget* to = box->focusWidget() ? box->focusWidget() : box;
        QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, text, autoRepeat);
        QApplication::sendEvent(to, &press);
        QKeyEvent release(QEvent::KeyRelease, qtKey, Qt::NoModifier, text, autoRepeat);
        QApplication::sendEvent(to, &release); // the key let go, even when the box has gone
    }

    TestFrontEnd fe;
    Game& game;
};

} // namespace

// Arrow keys reach the active window's KeyDown, repeats included; other keys
// change nothing.
TEST_F(QtFront, ArrowKeysWalkTheWolfRepeatsIncluded) {
    startAtHouse();
    Form1& house = game.window<Form1>();
    const int start = house.ImgLoup.Left();
    key(widget(house), Qt::Key_Left);
    key(widget(house), Qt::Key_Left, true);
    EXPECT_EQ(house.ImgLoup.Left(), start - 200);
    key(widget(house), Qt::Key_Right);
    EXPECT_EQ(house.ImgLoup.Left(), start - 100);
    key(widget(house), Qt::Key_F5);
    EXPECT_EQ(house.ImgLoup.Left(), start - 100);
}

// Tab and Shift+Tab (Qt's Backtab) move the game's own focus, never Qt's; Return
// clicks it once however long it is held, and so does the space bar.
TEST_F(QtFront, TabMovesTheGamesFocusAndAHeldReturnClicksOnce) {
    startAtHouse();
    Form14* door = nullptr;
    game.dispatch([&] {
        door = &game.window<Form14>();
        door->show();
    });
    settle();
    FormWidget& w = widget(*door);
    for (int i = 0; i < 3; ++i)
        key(w, Qt::Key_Tab); // the handle, the first wheel's up arrow, its down arrow
    EXPECT_EQ(door->focused(), (Form::FocusStop{&door->Dfv1, 1}));
    QKeyEvent back(QEvent::KeyPress, Qt::Key_Backtab, Qt::ShiftModifier);
    QApplication::sendEvent(&w, &back);
    EXPECT_EQ(door->focused(), (Form::FocusStop{&door->Dfv1, 0}));
    key(w, Qt::Key_Tab);
    key(w, Qt::Key_Return);
    key(w, Qt::Key_Return, true);
    key(w, Qt::Key_Return, true);
    EXPECT_EQ(door->Dfv1.Value(), 1);
    key(w, Qt::Key_Space, true); // a held space bar clicks no more than Return
    EXPECT_EQ(door->Dfv1.Value(), 1);
}

// The forest arrow's Yes/No box: Return answers "Oui" (the default), Escape "Non".
TEST_F(QtFront, YesNoBoxReturnIsOuiEscapeIsNon) {
    startAtHouse();
    struct Case {
        int qtKey;
        int expected;
    } cases[] = {{Qt::Key_Return, MsgResult::Yes}, {Qt::Key_Escape, MsgResult::No}};
    for (const Case& c : cases) {
        QString seen;
        answerNextBoxWith(c.qtKey, &seen);
        int answer = 0;
        game.dispatch([&] {
            answer =
                game.msgBox(QStringLiteral("Voulez-vous?"), MsgStyle::YesNo, QStringLiteral("AVERTISSEMENT"));
        });
        EXPECT_EQ(answer, c.expected);
        EXPECT_EQ(seen, QStringLiteral("Voulez-vous?"));
    }
}

// A scene's close box ends the game; the box's close box only closes the box,
// which comes back created anew.
TEST_F(QtFront, CloseBoxes) {
    startAtHouse();
    Form1& house = game.window<Form1>();
    game.dispatch([&] { house.EtiObjets_Click(); });
    FormWidget& first = widget(game.window<Boite>());
    const QPoint centred = first.pos();
    first.move(centred + QPoint(120, 80)); // the player drags the box aside
    first.close();
    settle();
    EXPECT_FALSE(game.ended());
    EXPECT_EQ(game.activeForm(), &house); // the keys go back to the scene
    game.dispatch([&] { house.EtiObjets_Click(); });
    EXPECT_TRUE(game.window<Boite>().Visible());
    EXPECT_EQ(widget(game.window<Boite>()).pos(), centred); // made again, centred again
    widget(house).close();
    settle();
    EXPECT_TRUE(game.ended());
}

// When the window system brings another game window forward, it takes the keys
// and runs Activate: the box shows an object taken meanwhile.
TEST_F(QtFront, ActivationByTheWindowSystemRunsActivate) {
    startAtHouse();
    Form1& house = game.window<Form1>();
    game.dispatch([&] { house.EtiObjets_Click(); });
    settle();
    Boite& box = game.window<Boite>();
    ASSERT_EQ(game.activeForm(), &box);
    widget(house).activateWindow(); // a click on the house's title bar
    settle();
    EXPECT_EQ(game.activeForm(), &house);
    game.Module1.ObjChain = 1; // taken while the box is behind
    EXPECT_FALSE(box.ImgChain.Visible());
    widget(box).activateWindow(); // Alt+Tab back to the box
    settle();
    EXPECT_EQ(game.activeForm(), &box);
    EXPECT_TRUE(box.ImgChain.Visible());
    const int before = house.ImgLoup.Left();
    key(widget(box), Qt::Key_Left); // the keys are the box's now
    EXPECT_EQ(house.ImgLoup.Left(), before);
}

// Any mouse button raises MouseDown; only the left one clicks.
TEST_F(QtFront, AnyButtonRaisesMouseDownOnlyTheLeftClicks) {
    startAtHouse();
    struct Probe : Form {
        explicit Probe(Game& g) : Form(g, "Probe", QStringLiteral("Probe"), 3000, 3000) {}
        CommandButton Cmd{*this, "Cmd", 0, 0, 3000, 3000,
            {.Click = [this] { ++clicks; },
                .MouseDown = [this](MouseButton b, int, int) { downs.push_back(b); }}};
        int clicks = 0;
        std::vector<MouseButton> downs;
    } probe(game);
    game.dispatch([&] { probe.show(); });
    FormWidget& w = widget(probe);
    for (Qt::MouseButton b : {Qt::RightButton, Qt::MiddleButton, Qt::LeftButton}) {
        QMouseEvent press(
            QEvent::MouseButtonPress, QPointF(50, 50), w.mapToGlobal(QPointF(50, 50)), b, b, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(50, 50), w.mapToGlobal(QPointF(50, 50)), b,
            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&w, &press);
        QApplication::sendEvent(&w, &release);
    }
    EXPECT_EQ(
        probe.downs, (std::vector<MouseButton>{MouseButton::Right, MouseButton::Middle, MouseButton::Left}));
    EXPECT_EQ(probe.clicks, 1);
}

// A window that appears under a still pointer shows the cursor of what lies
// under it at once: back from the sign by "QUITTER", over the empty sky, the
// open hand, not the pointing hand left from the sign.
TEST_F(QtFront, CursorFollowsWhatLiesUnderAStillPointer) {
    startAtHouse();
    Form2& entree = game.window<Form2>();
    game.dispatch([&] {
        game.window<Form1>().hide();
        entree.ImgLoup.setLeft(6000); // in front of the sign
        entree.show();
    });
    settle();
    FormWidget& w2 = widget(entree);
    const QPoint sign(toPx(entree.EtiPencarte.Left()) + 10, toPx(entree.EtiPencarte.Top()) + 10);
    QCursor::setPos(w2.mapToGlobal(sign));
    QMouseEvent move(QEvent::MouseMove, QPointF(sign), w2.mapToGlobal(QPointF(sign)), Qt::NoButton,
        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&w2, &move);
    EXPECT_EQ(w2.cursor().pixmap().cacheKey(),
        fe.cursorFor(Cursor::custom(entree.ImgMain2.picture())).pixmap().cacheKey());
    game.dispatch([&] { entree.EtiPencarte_Click(); });
    settle();
    // The pointer rests over the sky, where the sign puzzle's window stood.
    const QPoint sky(20, 120);
    QCursor::setPos(w2.mapToGlobal(sky));
    game.dispatch([&] { game.window<Form3>().CmdQuitter_Click(); });
    settle();
    EXPECT_EQ(w2.cursor().pixmap().cacheKey(), fe.cursorFor(entree.cursor()).pixmap().cacheKey());
}

// During a long wait the windows still repaint, while keys wait for its end.
TEST_F(QtFront, WaitRepaintsButHoldsInput) {
    startAtHouse();
    Form1& house = game.window<Form1>();
    FormWidget& w = widget(house);
    struct PaintCounter : QObject {
        QtFrontEnd* fe = nullptr;
        int duringWait = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint && fe->waiting()) ++duringWait;
            return false;
        }
    } counter;
    counter.fe = &fe;
    w.installEventFilter(&counter);
    const int start = house.ImgLoup.Left();
    int leftWhenWaitEnded = 0;
    fe.hold();
    // Inside the eight-second wait (not in the yield before it): the window is
    // uncovered and a key comes; then the wait's time is up.
    QTimer inside;
    inside.setInterval(0);
    QObject::connect(&inside, &QTimer::timeout, [&] {
        if (!fe.waiting()) return;
        inside.stop();
        w.update();
        QKeyEvent e(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
        QApplication::sendEvent(&w, &e);
        QTimer::singleShot(0, [&] { fe.heldUs += 8'000'000; });
    });
    inside.start();
    game.dispatch([&] {
        game.pause(8.0f);
        leftWhenWaitEnded = house.ImgLoup.Left();
    });
    EXPECT_GT(counter.duringWait, 0);
    EXPECT_EQ(leftWhenWaitEnded, start); // the key did not run during the wait
    settle();
    EXPECT_EQ(house.ImgLoup.Left(), start - 100); // it ran afterwards
    w.removeEventFilter(&counter);
}

// P pauses and resumes the game from the window, once for a held key, and so
// does the Pause key: while paused no wake-up is armed (the game sleeps), keys
// and clicks do nothing and are not kept; the veil shows on the window, full
// screen too.
TEST_F(QtFront, PausedTheGameSleepsAndTakesNoInput) {
    fe.start(); // the introduction: its timers run
    settle();
    Intro& intro = game.window<Intro>();
    FormWidget& w = widget(intro);
    ASSERT_TRUE(fe.timersArmed());
    for (const int pauseKey : {int(Qt::Key_P), int(Qt::Key_Pause)}) {
        key(w, pauseKey);
        key(w, pauseKey, true); // the window system repeating it: nothing more
        settle();
        EXPECT_TRUE(game.paused());
        EXPECT_FALSE(fe.timersArmed());
        const QImage shown = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(shown, renderForm(intro).convertToFormat(QImage::Format_RGB32)) << "the veil shows";
        click(w, QPoint(toPx(intro.EtiPasser.Left()) + 10, toPx(intro.EtiPasser.Top()) + 8));
        key(w, Qt::Key_Left);
        settle();
        EXPECT_TRUE(intro.Visible()) << "the click on \"Passer l'intro...\" was taken";
        key(w, pauseKey);
        settle();
        EXPECT_FALSE(game.paused());
        EXPECT_TRUE(fe.timersArmed());
        EXPECT_TRUE(intro.Visible()) << "the click was kept for afterwards";
    }
    key(w, Qt::Key_P);
    fe.toggleFullScreen();
    settle();
    EXPECT_TRUE(game.paused());
    const QImage full = w.grab().toImage();
    const QPointF middle = w.sceneRect().center();
    EXPECT_LT(qGray(full.pixel(middle.toPoint() + QPoint(0, 100))), 60) << "the veil over the full screen";
    fe.toggleFullScreen();
    key(w, Qt::Key_P);
}

// P during a wait is taken at once: the wait then stands still however long
// the player is away, input meanwhile is dropped, and after P again the wait
// runs the time it had left.
TEST_F(QtFront, PDuringAWaitHoldsItUntilPAgain) {
    startAtHouse();
    Form1& house = game.window<Form1>();
    FormWidget& w = widget(house);
    const int start = house.ImgLoup.Left();
    fe.hold();
    int step = 0;
    bool waitedPaused = false;
    QTimer inside;
    inside.setInterval(0);
    QObject::connect(&inside, &QTimer::timeout, [&] {
        if (!fe.waiting()) return;
        switch (step++) {
        case 0:
            fe.heldUs += 3'000'000; // three seconds of the eight
            key(w, Qt::Key_P);
            EXPECT_TRUE(game.paused()) << "taken at once, in the wait";
            break;
        case 1:
            fe.heldUs += 60'000'000; // the player away a minute
            key(w, Qt::Key_Left);
            break;
        case 2:
            waitedPaused = fe.waiting() && game.paused();
            EXPECT_FALSE(fe.timersArmed());
            key(w, Qt::Key_P);
            fe.heldUs += 4'990'000; // 10 ms short of the time left
            break;
        case 3:
        case 4:
            EXPECT_TRUE(fe.waiting()) << "the wait ended before its time";
            break;
        default:
            fe.heldUs += 10'000;
            break;
        }
    });
    inside.start();
    game.dispatch([&] { game.pause(8.0f); });
    inside.stop();
    EXPECT_TRUE(waitedPaused);
    EXPECT_GE(step, 5);
    settle();
    EXPECT_EQ(house.ImgLoup.Left(), start) << "a key pressed while paused ran afterwards";
    EXPECT_FALSE(game.paused());
}

// A step of the wolf repaints the window only where he was and where he is,
// and the window then shows the very pixels of the whole scene drawn afresh.
TEST_F(QtFront, AStepRepaintsOnlyWhereTheWolfWasAndIs) {
    startAtHouse();
    Form1& house = game.window<Form1>();
    FormWidget& w = widget(house);
    struct PaintRegions : QObject {
        QRegion painted;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(e)->region();
            return false;
        }
    } regions;
    settle();
    w.installEventFilter(&regions);
    const QRect before = paintedBounds(house.ImgLoup);
    key(w, Qt::Key_Left);
    settle();
    const QRect after = paintedBounds(house.ImgLoup);
    w.removeEventFilter(&regions);
    ASSERT_FALSE(regions.painted.isEmpty());
    EXPECT_TRUE((before | after).contains(regions.painted.boundingRect()));
    const QImage shown = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown, renderForm(house).convertToFormat(QImage::Format_RGB32));
}

// The meadow's close box pressed while the hare talks (his words stay three
// seconds) ends the game as the wait ends: the talk goes no further, and his
// question is never asked.
TEST_F(QtFront, CloseBoxDuringTheHaresTalkEndsTheGame) {
    startAtHouse();
    Form8& meadow = game.window<Form8>();
    game.dispatch([&] {
        game.window<Form1>().hide();
        meadow.ImgLoup.setLeft(3700); // close enough to talk
        meadow.show();
    });
    settle();
    FormWidget& w = widget(meadow);
    fe.hold();
    click(w, QPoint(toPx(meadow.ImgLapin.Left()) + 20, toPx(meadow.ImgLapin.Top()) + 50));
    ASSERT_TRUE(meadow.MinAni.Enabled()) << "the click did not reach the hare";
    // Runs whenever the event loop turns, the wait's included: a box opened is
    // counted and closed; in a wait, the close box is pressed once, then the
    // wait's time is up.
    int boxes = 0;
    bool closed = false;
    QTimer during;
    during.setInterval(0);
    QObject::connect(&during, &QTimer::timeout, [&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            ++boxes;
            box->close();
            return;
        }
        if (!fe.waiting()) return;
        if (!closed) {
            closed = true;
            w.close();
        }
        fe.heldUs += 3'000'000;
    });
    during.start();
    // The talk on the game's clock: the bubble grows, a tick each 0.4 s.
    for (int i = 0; i < 40 && !game.ended(); ++i) {
        fe.heldUs += 100'000;
        game.runTimers();
    }
    settle();
    during.stop();
    EXPECT_TRUE(closed) << "the talk never paused";
    EXPECT_TRUE(game.ended());
    EXPECT_EQ(meadow.EtapeLapin, Form8::BulleMonte) << "the talk went on after the close box";
    EXPECT_EQ(boxes, 0) << "the hare asked his question";
}

// Every window with a frame shows the application's icon as the desktop's menu
// shows it: the wolf's head on a round of forest green, not the bare head. The
// introduction, with no frame and no task-bar entry, shows it nowhere and has none.
TEST_F(QtFront, WindowsShowTheApplicationsIcon) {
    startAtHouse();
    EXPECT_TRUE(widget(game.window<Intro>()).windowIcon().isNull());
    const QImage icon =
        widget(game.window<Form1>()).windowIcon().pixmap(48, 48).toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(icon.size(), QSize(48, 48));
    const auto forestGreen = [&](QPoint p) {
        const QColor c = icon.pixelColor(p);
        return c.alpha() == 255 && c.green() > c.red() + 20 && c.green() > c.blue() + 20;
    };
    // The round's top, its left and its bottom, beyond the head; its corner stays clear.
    for (QPoint p : {QPoint(24, 3), QPoint(3, 24), QPoint(24, 44)})
        EXPECT_TRUE(forestGreen(p)) << p.x() << "," << p.y() << ": "
                                    << icon.pixelColor(p).name(QColor::HexArgb).toStdString();
    EXPECT_EQ(icon.pixelColor(1, 1).alpha(), 0);
}

// A quick double click is two clicks: the second press comes from Qt as a
// double-click event, and it and its release reach the game like any other
// (the rhyme's same reply clicked twice quickly); no button stays drawn pressed.
TEST_F(QtFront, ADoubleClickIsTwoClicks) {
    startAtHouse();
    struct Probe : Form {
        explicit Probe(Game& g) : Form(g, "Probe", QStringLiteral("Probe"), 3000, 3000) {}
        CommandButton Cmd{*this, "Cmd", 0, 0, 3000, 1500, {.Click = [this] { ++buttonClicks; }}};
        Label Eti{*this, "Eti", 0, 1500, 3000, 1500, {.Click = [this] { ++labelClicks; }}};
        int buttonClicks = 0;
        int labelClicks = 0;
    } probe(game);
    game.dispatch([&] { probe.show(); });
    FormWidget& w = widget(probe);
    for (const QPointF at : {QPointF(100, 50), QPointF(100, 150)}) {
        const QPointF global = w.mapToGlobal(at);
        const Qt::MouseButton left = Qt::LeftButton;
        QMouseEvent press(QEvent::MouseButtonPress, at, global, left, left, Qt::NoModifier);
        QMouseEvent twice(QEvent::MouseButtonDblClick, at, global, left, left, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, global, left, Qt::NoButton, Qt::NoModifier);
        // What Qt delivers for a double click: press, release, double click, release.
        for (QMouseEvent* e : {&press, &release, &twice, &release}) {
            QApplication::sendEvent(&w, e);
            if (e == &twice) {
                EXPECT_EQ(probe.Cmd.pressed(), at.y() < 100) << "the second press shows";
            }
        }
    }
    EXPECT_EQ(probe.buttonClicks, 2);
    EXPECT_EQ(probe.labelClicks, 2);
    EXPECT_FALSE(probe.Cmd.pressed());
}

// A box that opens while the player hammers a key (the space bar of the
// tortoise race, the wood house's arrows, Return) is not answered by it: a
// repeating key and any press in its first moments do nothing, and hammering on
// keeps it open; once the keys have been still, Return answers it. A message
// box and the input box alike.
TEST_F(QtFront, ABoxIsNotAnsweredByTheKeysHammeredAsItOpens) {
    startAtHouse();
    fe.hold();
    struct Case {
        const char* what;
        bool input;
        int hammered;
    } cases[] = {
        {"message box, space", false, Qt::Key_Space},
        {"message box, Return", false, Qt::Key_Return},
        {"message box, arrow", false, Qt::Key_Left},
        {"input box, Return", true, Qt::Key_Return},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<bool> openAfter;
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            keyOnBox(box, c.hammered); // as it opens
            openAfter.push_back(box->isVisible());
            keyOnBox(box, Qt::Key_Return, true); // Return held down before it opened
            openAfter.push_back(box->isVisible());
            for (int i = 0; i < 4; ++i) { // hammered on, a press every 300 ms
                fe.heldUs += 300'000;
                keyOnBox(box, c.hammered);
                openAfter.push_back(box->isVisible());
            }
            fe.heldUs += QtFrontEnd::kBoxSettleUs; // still a moment: the box is read
            keyOnBox(box, Qt::Key_Return, true);   // a repeat still does nothing
            openAfter.push_back(box->isVisible());
            fe.heldUs += QtFrontEnd::kBoxSettleUs; // and keeps it waiting a moment
            if (c.input) keyOnBox(box, Qt::Key_5, false, QStringLiteral("5"));
            keyOnBox(box, Qt::Key_Return);
            openAfter.push_back(box->isVisible());
        });
        QString typed;
        game.dispatch([&] {
            if (c.input)
                typed = game.inputBox(QStringLiteral("Quelle heure?"), QStringLiteral("QUESTION"));
            else
                game.msgBox(QStringLiteral("Vous avez perdu."), MsgStyle::OkOnly,
                    QStringLiteral("Vous êtes mort..."));
        });
        EXPECT_EQ(openAfter, (std::vector<bool>{true, true, true, true, true, true, true, false}));
        if (c.input) {
            EXPECT_EQ(typed, QStringLiteral("5"));
        }
    }
    // Return held down in the scene as the box opens: the X server repeats it as
    // a release and a press at the same instant, which Qt does not always flag
    // as a repeat; none of them answers the box, long after it opened too.
    FormWidget& house = widget(game.window<Form1>());
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&house, &down);
    std::vector<bool> openAfter;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        QWidget* to = box->focusWidget() ? box->focusWidget() : box;
        fe.heldUs += 2 * QtFrontEnd::kBoxSettleUs;
        for (int i = 0; i < 3; ++i) {
            QKeyEvent up(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(to, &up);
            QKeyEvent again(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(to, &again);
            openAfter.push_back(box->isVisible());
            fe.heldUs += 40'000;
        }
        QKeyEvent up(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(to, &up);
        fe.heldUs += 2 * QtFrontEnd::kBoxSettleUs;
        keyOnBox(box, Qt::Key_Return);
        openAfter.push_back(box->isVisible());
    });
    game.dispatch([&] {
        game.msgBox(QStringLiteral("Perdu."), MsgStyle::OkOnly, QStringLiteral("Vous êtes mort..."));
    });
    EXPECT_EQ(openAfter, (std::vector<bool>{true, true, true, false}));
}

// The Return that answers a box is let go while the keyboard passes from the
// closed box to the next window: its release may reach no window of the game
// (the window manager's own takes it). The next box, at once (the hare's second
// question) or later, still answers the first Return pressed once it is read.
TEST_F(QtFront, TheNextBoxAnswersOneReturnWhenTheLastOnesReleaseWasLost) {
    startAtHouse();
    fe.hold();
    std::vector<bool> openAfter;
    int boxes = 0;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box || box->property("seen").toBool()) return;
        box->setProperty("seen", true);
        ++boxes;
        QWidget* to = box->focusWidget() ? box->focusWidget() : box;
        fe.heldUs += QtFrontEnd::kBoxSettleUs;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(to, &press); // its release goes elsewhere
        openAfter.push_back(box->isVisible());
        if (box->isVisible()) static_cast<QDialog*>(box)->reject(); // the test goes on
    });
    watch.start(1);
    game.dispatch([&] {
        game.inputBox(QStringLiteral("Écrivez seulement le nombre d'heure."), QStringLiteral("QUESTION"));
        game.inputBox(QStringLiteral("Écrivez seulement le nombre de minutes."), QStringLiteral("QUESTION"));
    });
    fe.heldUs += 5'000'000;
    game.dispatch([&] {
        game.msgBox(QStringLiteral("Voulez-vous vraiment aller dans la forêt?"), MsgStyle::YesNo,
            QStringLiteral("AVERTISSEMENT"));
    });
    EXPECT_EQ(boxes, 3);
    EXPECT_EQ(openAfter, (std::vector<bool>{false, false, false})) << "a box took Return as still held";
}

// Full screen, a box is drawn at the scene's scale, its text and buttons as
// much larger (the message box centred on the scene, the hare's question low
// in it); F11 with the box open brings both back to their own size.
TEST_F(QtFront, ABoxFollowsTheScaleOfItsScene) {
    startAtHouse();
    FormWidget& house = widget(game.window<Form1>());
    const QSizeF screen = house.screen()->geometry().size();
    const QSizeF client = game.window<Form1>().clientSizePx();
    const qreal scale = std::min(screen.width() / client.width(), screen.height() / client.height());
    ASSERT_GT(scale, 1.05) << "the test screen is too small to scale the scene";
    const qreal base = QApplication::font().pointSizeF();
    fe.toggleFullScreen();
    settle();
    fe.hold();
    for (const bool input : {false, true}) {
        SCOPED_TRACE(input ? "input box" : "message box");
        std::vector<qreal> sizes;
        QPoint centre;
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            sizes.push_back(box->font().pointSizeF());
            centre = box->geometry().center();
            fe.toggleFullScreen(); // F11 with the box open
            sizes.push_back(box->font().pointSizeF());
            fe.toggleFullScreen();
            sizes.push_back(box->font().pointSizeF());
            fe.heldUs += QtFrontEnd::kBoxSettleUs;
            keyOnBox(box, Qt::Key_Escape);
        });
        game.dispatch([&] {
            if (input)
                game.inputBox(QStringLiteral("Écrivez seulement le nombre d'heure."), QStringLiteral("QUESTION"));
            else
                game.msgBox(QStringLiteral("Voulez-vous vraiment aller dans la forêt?"), MsgStyle::YesNo,
                    QStringLiteral("AVERTISSEMENT"));
        });
        ASSERT_EQ(sizes.size(), 3u);
        EXPECT_NEAR(sizes[0], base * scale, 0.05) << "full screen";
        EXPECT_NEAR(sizes[1], base, 0.05) << "back in a window";
        EXPECT_NEAR(sizes[2], base * scale, 0.05) << "full screen again";
        const QPointF middle = house.screen()->geometry().center();
        EXPECT_NEAR(centre.x(), middle.x(), 2);
        if (input)
            EXPECT_GT(centre.y(), middle.y()) << "the question stands low in the scene";
        else
            EXPECT_NEAR(centre.y(), middle.y(), 2);
    }
    fe.toggleFullScreen();
}

// The hare's question: its box is wide enough for its title, drawn in a bold
// face beside the title bar's buttons, and stands low over the meadow, clear of
// the hare's bubble and its trail, which stay in sight while the player answers.
TEST_F(QtFront, TheHaresQuestionIsReadableBesideHisBubble) {
    startAtHouse();
    Form8& pre = game.window<Form8>();
    game.dispatch([&] {
        game.window<Form1>().hide();
        pre.show();
    });
    settle();
    FormWidget& w = widget(pre);
    const QString title = QStringLiteral("QUESTION DU LIÈVRE...");
    QRect boxPlace, scenePlace;
    QRegion bubble;
    int titleWidth = 0;
    fe.hold();
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        QFont bold = box->font();
        bold.setBold(true);
        titleWidth = QFontMetrics(bold).horizontalAdvance(title);
        boxPlace = box->frameGeometry();
        fe.heldUs += QtFrontEnd::kBoxSettleUs;
        keyOnBox(box, Qt::Key_Escape);
    });
    for (Shape* s : {&pre.FmeBulle, &pre.FmeBulle2, &pre.FmeBulle3, &pre.FmeBulle4})
        bubble += QRect(w.mapToGlobal(QPoint(toPx(s->Left()), toPx(s->Top()))),
            QSize(toPx(s->Width()), toPx(s->Height())));
    scenePlace = QRect(w.mapToGlobal(QPoint(0, 0)), w.size());
    game.dispatch([&] {
        game.inputBox(
            QStringLiteral("Écrivez seulement le nombre d'heure."), title, QStringLiteral("Heures"));
    });
    ASSERT_FALSE(boxPlace.isEmpty());
    EXPECT_GE(boxPlace.width(), titleWidth + 120) << "room for the title and the title bar's buttons";
    EXPECT_FALSE(bubble.intersects(boxPlace)) << "the box hides the hare's bubble";
    EXPECT_TRUE(scenePlace.contains(boxPlace.center())) << "the box stands over the scene it asks from";
}

// A scene's pictures are kept while its window shows, whatever the budget for
// the others, and go when it hides once newer ones fill the budget; shown
// again, it is drawn again with the very same pixels.
TEST_F(QtFront, PicturesGoWithTheirWindowAndComeBackTheSame) {
    struct Budget {
        std::size_t was = Asset::rasterBudget();
        ~Budget() { Asset::setRasterBudget(was); }
    } restore;
    Asset::setRasterBudget(0); // only the one just drawn stays beyond what windows hold
    startAtHouse();
    Form1& house = game.window<Form1>();
    settle();
    const QImage first = widget(house).grab().toImage().convertToFormat(QImage::Format_RGB32);
    const std::weak_ptr<const QImage> background = house.picture().asset()->raster(house.picture().sizePx());
    ASSERT_FALSE(background.expired()) << "the house's background is drawn at its own size";
    const std::size_t withHouse = Asset::rasterBytes();
    // Another picture drawn meanwhile: the house, still shown, keeps its own.
    game.window<Form2>().ImgLoup.picture().asset()->raster(QSize(40, 40));
    EXPECT_FALSE(background.expired());
    game.dispatch([&] {
        house.hide();
        game.window<Form2>().show();
    });
    settle();
    EXPECT_TRUE(background.expired()) << "the hidden house still holds its background";
    EXPECT_GT(Asset::rasterBytes(), 0u);
    game.dispatch([&] {
        game.window<Form2>().hide();
        house.show();
    });
    settle();
    EXPECT_EQ(widget(house).grab().toImage().convertToFormat(QImage::Format_RGB32), first);
    EXPECT_EQ(Asset::rasterBytes(), withHouse) << "what the forest drew went with it";
}

// V with no speech service to reach (here, a line that never opens): the
// service is reached on its worker at the first V, the game goes on meanwhile,
// and its answer brings one box; later V presses bring none.
TEST_F(QtFront, VWithoutASpeechServiceShowsOneBox) {
    struct Nobody : SpeechLine {
        bool open() override { return false; }
        bool cancel() override { return false; }
        bool say(const QString&) override { return false; }
        void close() override {}
    };
    fe.setSpeech(std::make_unique<DesktopSpeech>(std::make_unique<Nobody>()));
    startAtHouse();
    Form1& house = game.window<Form1>();
    fe.hold();
    QStringList seen;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box) return;
        if (auto* mb = qobject_cast<QMessageBox*>(box)) seen << mb->windowTitle();
        fe.heldUs += QtFrontEnd::kBoxSettleUs;
        keyOnBox(box, Qt::Key_Return);
    });
    watch.start(5);
    key(widget(house), Qt::Key_V);
    // The answer comes from the worker: the event loop turns until it has.
    QDeadlineTimer patience(10'000);
    while (seen.isEmpty() && !patience.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_EQ(seen, QStringList{QStringLiteral("Lecture à voix haute")});
    key(widget(house), Qt::Key_V);
    key(widget(house), Qt::Key_V);
    for (int i = 0; i < 20; ++i)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(seen.size(), 1);
    const int left = house.ImgLoup.Left();
    key(widget(house), Qt::Key_Left);
    EXPECT_EQ(house.ImgLoup.Left(), left - 100);
}

namespace {

// A speech service the test kills, starts again or holds still, and the line to
// it the game's worker uses: a connection belongs to the service it was opened
// on, and breaks when that one dies.
struct StandInService {
    std::mutex lock;
    std::condition_variable wake;
    bool up = true;
    bool hung = false;
    int life = 1; // a service started again is another one
    QStringList said;
    int opened = 0;

    void kill() {
        const std::lock_guard hold(lock);
        up = false;
    }
    void startAgain() {
        const std::lock_guard hold(lock);
        up = true;
        ++life;
    }
    void hang(bool on) {
        {
            const std::lock_guard hold(lock);
            hung = on;
        }
        wake.notify_all();
    }
    QStringList heard() {
        const std::lock_guard hold(lock);
        return said;
    }
    int opens() {
        const std::lock_guard hold(lock);
        return opened;
    }
};

class StandInLine : public SpeechLine {
public:
    // Shared: a worker left behind in a hung service outlives the test.
    explicit StandInLine(std::shared_ptr<StandInService> s) : keep_(std::move(s)), s_(*keep_) {}
    bool open() override {
        std::unique_lock hold(s_.lock);
        s_.wake.wait(hold, [&] { return !s_.hung; });
        ++s_.opened;
        life_ = s_.up ? s_.life : 0;
        return life_ != 0;
    }
    bool cancel() override {
        std::unique_lock hold(s_.lock);
        s_.wake.wait(hold, [&] { return !s_.hung; });
        return linked();
    }
    bool say(const QString& text) override {
        std::unique_lock hold(s_.lock);
        s_.wake.wait(hold, [&] { return !s_.hung; });
        if (!linked()) return false;
        s_.said << text;
        return true;
    }
    void close() override { life_ = 0; }

private:
    bool linked() const { return life_ != 0 && s_.up && life_ == s_.life; }
    std::shared_ptr<StandInService> keep_;
    StandInService& s_;
    int life_ = 0;
};

// The speech worker's answers come back through the event loop: it turns until
// the condition holds, for at most ten seconds.
template <class F> bool turnUntil(F&& done) {
    QDeadlineTimer patience(10'000);
    while (!done() && !patience.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

} // namespace

// The service killed under a text and started again: the next text reaches the
// new one and is said there; the player is never told the game cannot read.
// Killed and not back yet at the next text: told once, and nothing more is
// asked of it.
TEST(DesktopSpeechService, AServiceKilledIsReachedAfreshAtTheNextText) {
    const auto shared = std::make_shared<StandInService>();
    StandInService& service = *shared;
    DesktopSpeech speech(std::make_unique<StandInLine>(shared));
    std::vector<bool> answers;
    speech.onAnswer = [&](bool available) { answers.push_back(available); };
    speech.say(QStringLiteral("un"));
    ASSERT_TRUE(turnUntil([&] { return service.heard().size() == 1 && answers.size() == 1; }));
    service.kill();
    service.startAgain();
    speech.say(QStringLiteral("deux"));
    ASSERT_TRUE(turnUntil([&] { return service.heard().size() == 2; })) << "the text after the kill was lost";
    EXPECT_EQ(service.heard(), (QStringList{QStringLiteral("un"), QStringLiteral("deux")}));
    speech.stop();
    service.kill();
    service.startAgain();
    speech.say(QStringLiteral("trois")); // after a stop, too
    ASSERT_TRUE(turnUntil([&] { return service.heard().size() == 3; }));
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents(); // its answer on the game's thread
    EXPECT_EQ(speech.availability(), Speech::Availability::Available);
    EXPECT_EQ(answers, std::vector<bool>{true});

    service.kill();
    speech.say(QStringLiteral("quatre"));
    ASSERT_TRUE(turnUntil([&] { return answers.size() == 2; }));
    EXPECT_EQ(answers.back(), false);
    EXPECT_EQ(speech.availability(), Speech::Availability::Unavailable);
    const int tries = service.opens();
    service.startAgain();
    speech.say(QStringLiteral("cinq")); // never handed to the worker: nothing to wait for
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    EXPECT_EQ(service.heard().size(), 3u);
    EXPECT_EQ(service.opens(), tries);
    EXPECT_EQ(answers.size(), 2u) << "told more than once";
}

// A service that takes a text and never answers: the game goes on (saying
// returns at once) and, after the time a text may wait, is told once that the
// service cannot read.
TEST(DesktopSpeechService, AHungServiceIsToldAndNeverHoldsTheGame) {
    const auto shared = std::make_shared<StandInService>();
    StandInService& service = *shared;
    // A test that fails while the service hangs lets the worker go on.
    struct Release {
        StandInService& s;
        ~Release() { s.hang(false); }
    } release{service};
    std::vector<bool> answers;
    {
        DesktopSpeech speech(std::make_unique<StandInLine>(shared), 300);
        speech.onAnswer = [&](bool available) { answers.push_back(available); };
        speech.say(QStringLiteral("un"));
        ASSERT_TRUE(turnUntil([&] { return service.heard().size() == 1; }));
        service.hang(true);
        for (int i = 0; i < 5; ++i)
            speech.say(QStringLiteral("encore"));
        ASSERT_TRUE(turnUntil([&] { return answers.size() == 2; })) << "the hung service was never told";
        EXPECT_EQ(answers, (std::vector<bool>{true, false}));
        EXPECT_EQ(speech.availability(), Speech::Availability::Unavailable);
        service.hang(false); // the worker ends with the speech, nothing left behind
    }
}

// Reached ahead of the first text, the service is not reached again for it;
// one that cannot be reached then is told at the first text, not before.
TEST(DesktopSpeechService, ReachedAheadOfTheFirstText) {
    const auto shared = std::make_shared<StandInService>();
    StandInService& service = *shared;
    std::vector<bool> answers;
    DesktopSpeech speech(std::make_unique<StandInLine>(shared));
    speech.onAnswer = [&](bool available) { answers.push_back(available); };
    speech.prepare();
    ASSERT_TRUE(turnUntil([&] { return service.opens() == 1; }));
    speech.say(QStringLiteral("un"));
    ASSERT_TRUE(turnUntil([&] { return answers.size() == 1; }));
    EXPECT_EQ(service.heard(), QStringList{QStringLiteral("un")});
    EXPECT_EQ(service.opens(), 1);

    const auto none = std::make_shared<StandInService>();
    none->kill();
    DesktopSpeech nobody(std::make_unique<StandInLine>(none));
    std::vector<bool> told;
    nobody.onAnswer = [&](bool available) { told.push_back(available); };
    nobody.prepare();
    ASSERT_TRUE(turnUntil([&] { return none->opens() == 1; }));
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    EXPECT_TRUE(told.empty()) << "told before the player asked for reading";
    nobody.say(QStringLiteral("un"));
    ASSERT_TRUE(turnUntil([&] { return !told.empty(); }));
    EXPECT_EQ(told, std::vector<bool>{false});
}

// V on a box turns the reading off there (the box falls silent) and on again
// (the box read again), at once, even in the box's first moments when it takes
// no other key; the box stays open, and its reading stops once it is answered.
TEST_F(QtFront, VOverABoxTurnsTheReadingOffAndOn) {
    struct Recorder : Speech {
        QStringList said;
        int stops = 0;
        void say(const QString& text) override { said << text; }
        void stop() override { ++stops; }
        Availability availability() const override { return Availability::Available; }
    };
    auto recorder = std::make_unique<Recorder>();
    Recorder& voice = *recorder;
    fe.setSpeech(std::move(recorder));
    startAtHouse();
    key(widget(game.window<Form1>()), Qt::Key_V);
    ASSERT_TRUE(game.readingAloud());
    fe.hold();
    QStringList inBox;
    bool stayed = false;
    int stopsInBox = -1;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        const qsizetype before = voice.said.size();
        keyOnBox(box, Qt::Key_V);
        keyOnBox(box, Qt::Key_V);
        inBox = voice.said.mid(before);
        stayed = QApplication::activeModalWidget() == box;
        stopsInBox = voice.stops;
        fe.heldUs += QtFrontEnd::kBoxSettleUs;
        keyOnBox(box, Qt::Key_Return);
    });
    game.dispatch([&] {
        game.msgBox(QStringLiteral("Voulez-vous?"), MsgStyle::YesNo, QStringLiteral("AVERTISSEMENT"));
    });
    const QStringList expected = {QStringLiteral("Lecture à voix haute désactivée."),
        QStringLiteral("Lecture à voix haute activée. AVERTISSEMENT. Voulez-vous? Oui. Non")};
    EXPECT_EQ(inBox, expected);
    EXPECT_TRUE(stayed) << "V answered the box";
    EXPECT_EQ(voice.stops, stopsInBox + 1);
    EXPECT_TRUE(game.readingAloud());
    fe.setSpeech(nullptr);
}
