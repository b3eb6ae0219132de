// Voraxiade: the big bad wolf's adventure.
#include "core/Game.h"
#include "core/Language.h"
#include "frontend/qt/DesktopSpeech.h"
#include "frontend/qt/QtFrontEnd.h"

#include <QApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QStringList>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// --- the command line --------------------------------------------------------

const char* const kUsage = "Usage: voraxiade [OPTION]\n"
                           "Voraxiade, a point-and-click adventure: you are the big bad wolf.\n"
                           "It speaks French, or English on a desktop that prefers English.\n"
                           "The game needs no option; F11 or Alt+Return plays it full screen.\n"
                           "\n"
                           "  -h, --help     show this help and exit\n"
                           "      --version  show the version and exit\n"
                           "\n"
                           "Qt's own options (-platform, -style, ...) are understood as well.\n";

// The game's own options, read before any window system is asked for: --help
// and --version answer even without a display. Returns the exit status, or -1
// to go on.
int ownOptions(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("voraxiade %s\n", VORAXIADE_VERSION);
            return 0;
        }
    }
    return -1;
}

// What is left once Qt has taken its own options is not the game's: it is
// named, and the game does not start.
int leftOverOptions(const QStringList& args) {
    if (args.size() <= 1) return -1;
    std::fprintf(stderr, "voraxiade: unknown option: %s\nTry 'voraxiade --help' for more information.\n",
        qPrintable(args.at(1)));
    return 2;
}

// --- a window system that does not open --------------------------------------

// Without a window system Qt stops the program with a note about reinstalling
// it, which sends a player down the wrong road. Its platform plugin says first
// what went wrong; that is kept, and said plainly at the end: no display at
// all, a plugin that is not installed, or which plugin failed and why.
QtMessageHandler qtHandler = nullptr;
QStringList platformNotes; // what Qt said while opening its window system, in order

QByteArray shown(const char* name) {
    const QByteArray v = qgetenv(name);
    return v.isEmpty() ? QByteArray("unset") : QByteArray("\"") + v + '"';
}

[[noreturn]] void cannotStart(const QString& fatal) {
    static const QRegularExpression notFound(QStringLiteral("Could not find the Qt platform plugin \"([^\"]*)\""));
    static const QRegularExpression notLoaded(QStringLiteral("Could not load the Qt platform plugin \"([^\"]*)\""));
    static const QRegularExpression available(QStringLiteral("Available platform plugins are: ([^.\\n]*)"));
    const QString notes = platformNotes.join(QLatin1Char('\n'));
    const bool noDisplay = notes.contains(QLatin1String("could not connect to display")) ||
                           notes.contains(QLatin1String("Failed to create wl_display")) ||
                           (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
                               qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"));
    const QRegularExpressionMatch missing = notFound.match(notes);
    if (missing.hasMatch()) {
        // The plugin asked for is not installed, whatever the display.
        const QString installed = available.match(fatal).captured(1).trimmed();
        std::fprintf(stderr,
            "voraxiade: Qt's platform plugin \"%s\" is not installed (QT_QPA_PLATFORM is %s)%s%s. Install it, "
            "or choose an installed one with QT_QPA_PLATFORM.\n",
            qPrintable(missing.captured(1)), shown("QT_QPA_PLATFORM").constData(),
            installed.isEmpty() ? "" : "; installed: ", qPrintable(installed));
    } else if (noDisplay) {
        std::fprintf(stderr,
            "voraxiade: no graphical display was found (DISPLAY is %s, WAYLAND_DISPLAY is %s, "
            "QT_QPA_PLATFORM is %s). Start the game from a desktop session.\n",
            shown("DISPLAY").constData(), shown("WAYLAND_DISPLAY").constData(),
            shown("QT_QPA_PLATFORM").constData());
    } else {
        // Found, but it failed: what it said before giving up is the reason.
        QStringList why;
        for (const QString& n : platformNotes)
            if (!notLoaded.match(n).hasMatch()) why << n;
        if (!fatal.contains(QLatin1String("platform plugin"))) why << fatal;
        QString plugin = notLoaded.match(notes).captured(1);
        if (plugin.isEmpty()) plugin = qEnvironmentVariable("QT_QPA_PLATFORM");
        std::fprintf(stderr, "voraxiade: Qt's platform plugin \"%s\" could not be started%s%s\n",
            qPrintable(plugin.isEmpty() ? QStringLiteral("(the default)") : plugin), why.isEmpty() ? "." : ": ",
            qPrintable(why.join(QStringLiteral("; "))));
    }
    std::fflush(stderr);
    std::_Exit(1);
}

// Installed while Qt opens its window system only: whatever stops it then is
// that, and what it says meanwhile is about it.
void startupMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) cannotStart(message);
    if (type != QtDebugMsg && type != QtInfoMsg && !message.startsWith(QLatin1String("QStandardPaths:")))
        platformNotes << message;
    if (qtHandler) qtHandler(type, context, message);
}

// --- a scale the game cannot show ---------------------------------------------

// Qt takes QT_SCALE_FACTOR as any number it can read (a text that is no number
// it ignores): a negative one crashes its painting, zero, a non-finite or a
// tiny one leaves windows that never show, a huge one asks the X server for a
// picture it refuses. The game shows from a quarter of its size to sixteen
// times it, on a screen that keeps room for its boxes at that scale.
constexpr double kSmallestScale = 0.25;
constexpr double kLargestScale = 16;
constexpr int kLeastRoomWidth = 320; // device-independent pixels: a box of the game and its frame
constexpr int kLeastRoomHeight = 240;

// The factor asked for, when Qt would use it and the game cannot; empty otherwise.
QByteArray unusableScale() {
    const QByteArray text = qgetenv("QT_SCALE_FACTOR");
    bool number = false;
    const double factor = text.toDouble(&number);
    if (text.isEmpty() || !number) return {};
    if (std::isfinite(factor) && factor >= kSmallestScale && factor <= kLargestScale) return {};
    return text;
}

int refuseScale(const QString& sentence) {
    std::fprintf(stderr, "voraxiade: %s\n", qPrintable(sentence));
    return 2;
}

// --- the X server's connection ---------------------------------------------------

// Qt ends the program when its connection to the X server breaks, asking
// whether the server died. It says which way it broke: only a broken socket
// (error 1) is a lost server; the others are the server refusing the game.
void runningMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // Qt words it two ways as it finds the connection broken: "(error N)"
    // while it reads the server's events, ": REASON (code N)" as it sends.
    static const QRegularExpression broke(
        QStringLiteral("^The X11 connection broke(?: \\(error (\\d+)\\)|: .* \\(code (\\d+)\\))"));
    if (const QRegularExpressionMatch m = broke.match(message); m.hasMatch()) {
        const int error = (m.captured(1).isEmpty() ? m.captured(2) : m.captured(1)).toInt();
        if (error == 1)
            std::fprintf(stderr, "voraxiade: the connection to the X server (DISPLAY is %s) was lost.\n",
                shown("DISPLAY").constData());
        else
            std::fprintf(stderr,
                "voraxiade: the X server (DISPLAY is %s) closed the connection after a request it could not "
                "take (xcb error %d).\n",
                shown("DISPLAY").constData(), error);
        // Qt would end the program next with the windows half gone; nothing of
        // the game is kept, so it ends here, as when it cannot start.
        std::fflush(stderr);
        std::_Exit(1);
    }
    if (qtHandler) qtHandler(type, context, message);
}

} // namespace

int main(int argc, char** argv) {
    if (const int status = ownOptions(argc, argv); status >= 0) return status;
    // A scale the game cannot show is refused, in the player's language, once
    // Qt has started without it.
    const QByteArray badScale = unusableScale();
    if (!badScale.isEmpty()) qunsetenv("QT_SCALE_FACTOR");
    qtHandler = qInstallMessageHandler(startupMessages);
    QApplication app(argc, argv);
    qInstallMessageHandler(runningMessages);
    if (const int status = leftOverOptions(QApplication::arguments()); status >= 0) return status;
    QApplication::setApplicationName(QStringLiteral("Voraxiade"));
    QApplication::setApplicationVersion(QStringLiteral(VORAXIADE_VERSION));
    // The desktop entry's name: Wayland desktops find the game's icon by it.
    QGuiApplication::setDesktopFileName(QStringLiteral(VORAXIADE_APP_ID));
    // The game ends itself (the closing box, or game over); a scene's close box
    // ends it too. Hiding one window while showing the next must never quit.
    QApplication::setQuitOnLastWindowClosed(false);
    // The desktop's language, when the game speaks it; French otherwise. Every
    // text is made with its window, so this comes before the first one.
    vx::useLanguage(vx::desktopLanguage());
    if (!badScale.isEmpty())
        return refuseScale(QCoreApplication::translate("main",
            "QT_SCALE_FACTOR vaut « %1 », une échelle que le jeu ne peut pas afficher : donnez-lui un nombre "
            "de %2 à %3, ou retirez-le.")
                               .arg(QString::fromLocal8Bit(badScale), QLocale(vx::currentLanguage()).toString(kSmallestScale),
                                   QLocale(vx::currentLanguage()).toString(kLargestScale)));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // The scale the screen ends up with (QT_SCREEN_SCALE_FACTORS too).
        const double scale = screen->devicePixelRatio();
        if (!std::isfinite(scale) || scale < kSmallestScale)
            return refuseScale(QCoreApplication::translate("main",
                "À l'échelle %1, les fenêtres du jeu seraient trop petites pour être vues : choisissez une échelle "
                "d'au moins %2 (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS).")
                                   .arg(QLocale(vx::currentLanguage()).toString(scale))
                                   .arg(QLocale(vx::currentLanguage()).toString(kSmallestScale)));
        const QSize room = screen->availableGeometry().size();
        if (room.width() < kLeastRoomWidth || room.height() < kLeastRoomHeight)
            return refuseScale(QCoreApplication::translate("main",
                "À l'échelle %1, l'écran n'a de place que pour %2 × %3 points, moins que les %4 × %5 qu'il faut "
                "aux fenêtres du jeu : choisissez une échelle plus petite (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS).")
                                   .arg(QLocale(vx::currentLanguage()).toString(screen->devicePixelRatio()))
                                   .arg(room.width())
                                   .arg(room.height())
                                   .arg(kLeastRoomWidth)
                                   .arg(kLeastRoomHeight));
    }
    vx::QtFrontEnd frontEnd(
        [](vx::QtFrontEnd& fe) { return std::make_unique<vx::Game>(fe, fe, fe, fe.entropy()); });
    // Read aloud in the game's language, once the player presses V.
    auto speech = std::make_unique<vx::DesktopSpeech>(QLocale(vx::currentLanguage()));
    vx::DesktopSpeech& voice = *speech;
    frontEnd.setSpeech(std::move(speech));
    frontEnd.start();
    // The sound stream is opened on the beep's worker once the first window
    // is up, so that even the first beep is heard at once; the speech service
    // is reached on its own worker then, for the first V's sake.
    frontEnd.prepareSound();
    voice.prepare();
    return QApplication::exec();
}
