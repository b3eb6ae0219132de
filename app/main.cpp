// Voraxiade: the big bad wolf's adventure.
#include "core/Game.h"
#include "frontend/qt/QtFrontEnd.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

namespace {

// Without a display Qt stops the program with a note about reinstalling it,
// which sends a player down the wrong road. Say what is missing instead.
QtMessageHandler qtHandler = nullptr;

void sansAffichage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg && message.contains(QLatin1String("platform plugin"))) {
        auto shown = [](const char* name) {
            const QByteArray v = qgetenv(name);
            return v.isEmpty() ? QByteArray("unset") : QByteArray("\"") + v + '"';
        };
        std::fprintf(stderr,
            "voraxiade: no graphical display was found (DISPLAY is %s, WAYLAND_DISPLAY is %s, "
            "QT_QPA_PLATFORM is %s). Start the game from a desktop session.\n",
            shown("DISPLAY").constData(), shown("WAYLAND_DISPLAY").constData(),
            shown("QT_QPA_PLATFORM").constData());
        std::fflush(stderr);
        std::_Exit(1);
    }
    if (qtHandler) qtHandler(type, context, message);
}

} // namespace

int main(int argc, char** argv) {
    qtHandler = qInstallMessageHandler(sansAffichage);
    QApplication app(argc, argv);
    qInstallMessageHandler(qtHandler);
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
