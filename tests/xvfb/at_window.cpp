// The game on its real front end, started at one window as after its entry, for
// the real-desktop scripts that play one scene: past the introduction, the
// house hides and that window shows; everything after is the player's, through
// the window system. A test aid only: the game itself starts at the beginning.
//   voraxiade_at_window FORM      (Form8, Form10, …)
#include "core/Game.h"
#include "core/Language.h"
#include "frontend/qt/QtFrontEnd.h"
#include "scenes/opening/Intro.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: voraxiade_at_window FORM\n");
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
    game.dispatch([&] {
        game.intro().EtiPasser_Click();
        if (vx::Form* active = game.activeForm(); active && active != to) active->hide();
        to->show();
    });
    frontEnd.scheduleChanged();
    return QApplication::exec();
}
