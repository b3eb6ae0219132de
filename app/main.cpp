// Voraxiade: the big bad wolf's adventure.
#include "frontend/QtFrontEnd.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Voraxiade"));
    // The game ends itself (the closing box, or game over); a scene's close box
    // ends it too. Hiding one window while showing the next must never quit.
    QApplication::setQuitOnLastWindowClosed(false);
    vx::QtFrontEnd frontEnd;
    frontEnd.start();
    return QApplication::exec();
}
