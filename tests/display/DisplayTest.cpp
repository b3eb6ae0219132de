// Full screen and windows larger than the screen, on a 1280 × 720 offscreen
// screen: the scene scaled to fit and centred between black bars, the pointer
// mapped back to the scene's twips, the front end's own keys kept from the game,
// and the object box above a full-screen scene.
#include "core/Game.h"
#include "frontend/qt/QtFrontEnd.h"
#include "toolkit/Form.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>
#include <gtest/gtest.h>

using namespace vx;

namespace {

// A window of the game's kind with one hot spot, recording what reaches it.
struct Probe : Form {
    Probe(Runtime& r, int widthTwips, int heightTwips, BorderStyle border = BorderStyle::Scene)
        : Form(r, "Probe", QStringLiteral("Probe"), widthTwips, heightTwips) {
        setBorderStyle(border);
        setBackColor(0x000000FF_bgr); // red, to tell the scene from its bars
    }
    void Form_KeyDown(int keyCode) override { keys.push_back(keyCode); }
    std::vector<int> keys;
    int clicks = 0;
    QPoint movedTo{-1, -1}; // twips inside the hot spot
    Label Spot{*this, "Spot", 1500, 1500, 1500, 1500,
        {.Click = [this] { ++clicks; },
            .MouseMove =
                [this](int x, int y) {
                    movedTo = {x, y};
                }}};
};

constexpr int kSceneW = 10980, kSceneH = 8235; // 732 × 549 px

class FullScreen : public ::testing::Test {
protected:
    FullScreen()
        : fe([](QtFrontEnd& f) { return std::make_unique<Game>(f, f, f, 1); }),
          game(static_cast<Game&>(fe.runtime())) {}

    FormWidget& show(Form& f) {
        game.dispatch([&] { f.show(); });
        settle();
        FormWidget* w = fe.widgetFor(f);
        if (!w) throw std::runtime_error("no widget");
        return *w;
    }
    static void settle() {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }
    static void key(QWidget& w, int qtKey, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QKeyEvent e(QEvent::KeyPress, qtKey, mods);
        QApplication::sendEvent(&w, &e);
        settle();
    }
    static void mouse(QWidget& w, QEvent::Type type, QPointF at, Qt::MouseButtons held = Qt::NoButton) {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, at, w.mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(&w, &e);
    }

    QtFrontEnd fe;
    Game& game;
};

} // namespace

// F11 fills the screen: the 4:3 scene scaled by 720/549, centred, black bars of
// 160 px at its sides; Alt+Enter brings the window back at its own size. Neither
// key reaches the game, and Alt+Enter never as Return.
TEST_F(FullScreen, FullScreenScalesTheSceneBetweenBlackBars) {
    Probe probe(game, kSceneW, kSceneH);
    FormWidget& w = show(probe);
    ASSERT_EQ(w.size(), QSize(732, 549));

    key(w, Qt::Key_F11);
    EXPECT_TRUE(fe.fullScreen());
    EXPECT_TRUE(w.isFullScreen());
    ASSERT_EQ(w.size(), QSize(1280, 720));
    EXPECT_NEAR(w.sceneRect().left(), 160.0, 0.01);
    EXPECT_NEAR(w.sceneRect().width(), 960.0, 0.01);
    EXPECT_NEAR(w.sceneRect().height(), 720.0, 0.01);

    const QImage shown = w.grab().toImage();
    EXPECT_EQ(shown.pixelColor(5, 360), QColor(Qt::black));
    EXPECT_EQ(shown.pixelColor(1275, 360), QColor(Qt::black));
    EXPECT_EQ(shown.pixelColor(162, 2), QColor(Qt::red)); // the scene's own edge
    EXPECT_EQ(shown.pixelColor(1117, 717), QColor(Qt::red));

    key(w, Qt::Key_Return, Qt::AltModifier);
    EXPECT_FALSE(fe.fullScreen());
    EXPECT_FALSE(w.isFullScreen());
    EXPECT_EQ(w.size(), QSize(732, 549));
    EXPECT_TRUE(probe.keys.empty());

    // Return alone is still the game's, and a held F11 toggles once.
    key(w, Qt::Key_Return);
    EXPECT_EQ(probe.keys, std::vector<int>{13});
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_F11, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(&w, &repeat);
    EXPECT_FALSE(fe.fullScreen());
}

// The pointer over the scaled scene lands on the twips beneath it; over the bars
// a bare pointer or a press reaches nothing, but the end of a drag carried there
// still does, as outside a window at its own size.
TEST_F(FullScreen, PointerMapsBackToTwips) {
    Probe probe(game, kSceneW, kSceneH);
    FormWidget& w = show(probe);
    key(w, Qt::Key_F11);
    const qreal scale = 720.0 / 549.0;
    auto at = [&](double xPx, double yPx) { return QPointF(160 + xPx * scale, yPx * scale); };

    mouse(w, QEvent::MouseMove, at(150.5, 120.5));
    EXPECT_EQ(probe.movedTo, QPoint(150 * 15 + 7 - 1500, 120 * 15 + 7 - 1500));
    EXPECT_EQ(w.lastMouse(), QPoint(150, 120));

    mouse(w, QEvent::MouseButtonPress, at(110.5, 110.5), Qt::LeftButton);
    mouse(w, QEvent::MouseButtonRelease, at(110.5, 110.5));
    EXPECT_EQ(probe.clicks, 1);
    EXPECT_EQ(w.lastMouse(), QPoint(110, 110));

    const QPoint before = probe.movedTo;
    mouse(w, QEvent::MouseMove, QPointF(50, 100)); // in the left bar
    mouse(w, QEvent::MouseButtonPress, QPointF(50, 100), Qt::LeftButton);
    mouse(w, QEvent::MouseButtonRelease, QPointF(50, 100));
    EXPECT_EQ(probe.movedTo, before);
    EXPECT_EQ(probe.clicks, 1);
    EXPECT_EQ(w.lastMouse(), QPoint(110, 110));

    // Pressed on the hot spot, released in the bar: no click.
    mouse(w, QEvent::MouseButtonPress, at(110.5, 110.5), Qt::LeftButton);
    mouse(w, QEvent::MouseMove, QPointF(50, 100), Qt::LeftButton);
    mouse(w, QEvent::MouseButtonRelease, QPointF(50, 100));
    EXPECT_EQ(probe.clicks, 1);
    EXPECT_LT(w.lastMouse().x(), 0);
}

// A window larger than the screen is scaled down to fit it, title bar included,
// and keeps its proportions; the pointer still maps to the scene's twips.
TEST_F(FullScreen, WindowLargerThanTheScreenIsFitted) {
    Probe big(game, 1600 * 15, 1000 * 15);
    FormWidget& w = show(big);
    EXPECT_LE(w.width(), 1280);
    EXPECT_LE(w.height(), 720 - 40);
    EXPECT_NEAR(double(w.width()) / w.height(), 1.6, 0.01);
    const QRect onScreen = w.frameGeometry();
    EXPECT_TRUE(QRect(0, 0, 1280, 720).contains(onScreen)) << onScreen.x() << "," << onScreen.y();

    const qreal scale = w.sceneRect().width() / 1600.0;
    mouse(w, QEvent::MouseMove, w.sceneRect().topLeft() + QPointF(200.5, 200.5) * scale);
    EXPECT_EQ(w.lastMouse(), QPoint(200, 200));

    // Full screen and back: the fitted size comes back, not the scene's own.
    const QSize fitted = w.size();
    key(w, Qt::Key_F11);
    key(w, Qt::Key_F11);
    EXPECT_EQ(w.size(), fitted);

    struct Case {
        QSize client, room, expected;
    } cases[] = {
        {{732, 549}, {1280, 984}, {732, 549}}, // fits: its own size
        {{794, 332}, {640, 472}, {640, 267}},  // the introduction at 2× on a 1280 × 1024 screen
        {{732, 549}, {732, 549}, {732, 549}},  // exactly
        {{800, 600}, {400, 1000}, {400, 300}}, // too wide only
    };
    for (const Case& c : cases)
        EXPECT_EQ(QtFrontEnd::windowedSize(c.client, c.room), c.expected) << c.client.width();
}

// The object box (a small fixed window) stays a window above the full-screen
// scene it was opened from, scaled as the scene is (720/549 here), its clicks
// reaching its controls; F11 pressed in it brings both back to their own size,
// the box keeping its centre.
TEST_F(FullScreen, ObjectBoxStaysAboveAFullScreenSceneAtItsScale) {
    Probe scene(game, kSceneW, kSceneH);
    Probe box(game, 3000, 3000, BorderStyle::FixedDialog);
    FormWidget& sw = show(scene);
    key(sw, Qt::Key_F11);
    FormWidget& bw = show(box);
    EXPECT_TRUE(sw.isFullScreen());
    EXPECT_FALSE(bw.isFullScreen());
    EXPECT_EQ(bw.size(), QSize(262, 262)); // 200 × 720/549
    const QImage drawn = bw.grab().toImage();
    EXPECT_EQ(drawn.pixelColor(20, 20), QColor(Qt::red)) << "the box is drawn over all of its window";
    EXPECT_EQ(drawn.pixelColor(250, 20), QColor(Qt::red));
    ASSERT_NE(bw.windowHandle(), nullptr);
    EXPECT_EQ(bw.windowHandle()->transientParent(), sw.windowHandle());
    // The box's spot (100..200 px) drawn at 131..262: a click at 196 is its middle.
    mouse(bw, QEvent::MouseButtonPress, QPointF(196, 196), Qt::LeftButton);
    mouse(bw, QEvent::MouseButtonRelease, QPointF(196, 196));
    EXPECT_EQ(box.clicks, 1);
    const QPoint centre = bw.geometry().center();

    key(bw, Qt::Key_F11);
    EXPECT_FALSE(sw.isFullScreen());
    EXPECT_EQ(sw.size(), QSize(732, 549));
    EXPECT_EQ(bw.size(), QSize(200, 200));
    EXPECT_LE((bw.geometry().center() - centre).manhattanLength(), 1);
    EXPECT_EQ(game.activeForm(), &box);

    key(bw, Qt::Key_F11); // and full screen again, from the box
    EXPECT_EQ(bw.size(), QSize(262, 262));
}

// A scene shown while the game is full screen comes full screen; one shown
// after it is left comes in its window.
TEST_F(FullScreen, NextSceneTakesTheCurrentMode) {
    Probe first(game, kSceneW, kSceneH), second(game, kSceneW, kSceneH);
    FormWidget& w1 = show(first);
    key(w1, Qt::Key_F11);
    game.dispatch([&] { first.hide(); });
    FormWidget& w2 = show(second);
    EXPECT_TRUE(w2.isFullScreen());
    key(w2, Qt::Key_Enter, Qt::AltModifier | Qt::KeypadModifier);
    game.dispatch([&] { second.hide(); });
    FormWidget& again = show(first);
    EXPECT_FALSE(again.isFullScreen());
    EXPECT_EQ(again.size(), QSize(732, 549));
    EXPECT_TRUE(first.keys.empty());
    EXPECT_TRUE(second.keys.empty());
}
