// The game on its real front end, started at one window as after its entry, for
// the real-desktop scripts that play one scene: past the introduction, the
// house hides and that window shows; everything after is the player's, through
// the window system. A test aid only: the game itself starts at the beginning.
//   voraxiade_at_window FORM [TIMER]   (Form8; Form10 MinAni)
// TIMER, a timer of that window, is started as it shows, as the window before
// starts it when it hands over (the pig houses' arrivals).
#include "core/Game.h"
#include "core/Language.h"
#include "frontend/qt/QtFrontEnd.h"
#include "scenes/opening/Intro.h"
#include "scenes/WindowList.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: voraxiade_at_window FORM [TIMER]\n");
        return 2;
    }
    QApplication::setApplicationName(QStringLiteral("Voraxiade"));
    QApplication::setQuitOnLastWindowClosed(false);
    vx::useLanguage(vx::desktopLanguage());
    vx::QtFrontEnd frontEnd(
        [](vx::QtFrontEnd& fe) { return std::make_unique<vx::Game>(fe, fe, fe, fe.entropy()); });
    auto& game = static_cast<vx::Game&>(frontEnd.runtime());
    frontEnd.start();
    vx::Form* to = game.window(QString::fromLocal8Bit(argv[1]));
    if (!to) {
        std::fprintf(stderr, "voraxiade_at_window: no window %s\n", argv[1]);
        return 2;
    }
    vx::Timer* timer = nullptr;
    if (argc == 3) {
        vx::Control* c = to->find(QString::fromLocal8Bit(argv[2]));
        timer = c && c->kind() == vx::ControlKind::Timer ? static_cast<vx::Timer*>(c) : nullptr;
        if (!timer) {
            std::fprintf(stderr, "voraxiade_at_window: no timer %s in %s\n", argv[2], argv[1]);
            return 2;
        }
    }
    game.dispatch([&] {
        game.window<vx::Intro>().EtiPasser_Click();
        if (timer) timer->start();
        if (vx::Form* active = game.activeForm(); active && active != to) active->hide();
        to->show();
    });
    frontEnd.scheduleChanged();
    return QApplication::exec();
}
