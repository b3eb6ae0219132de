// Voraxiade: the big bad wolf's adventure.
#include "core/Game.h"
#include "frontend/qt/QtFrontEnd.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Voraxiade"));
    // The desktop entry's name: Wayland desktops find the game's icon by it.
    QGuiApplication::setDesktopFileName(QStringLiteral(VORAXIADE_APP_ID));
    // The game ends itself (the closing box, or game over); a scene's close box
    // ends it too. Hiding one window while showing the next must never quit.
    QApplication::setQuitOnLastWindowClosed(false);
    vx::QtFrontEnd frontEnd(
        [](vx::QtFrontEnd& fe) { return std::make_unique<vx::Game>(fe, fe, fe, fe.entropy()); });
    frontEnd.start();
    return QApplication::exec();
}
