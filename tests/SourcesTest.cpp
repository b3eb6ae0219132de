// Rules of the game's sources that no compiler checks: every picture the code
// names exists, and a window's variables say when they change.
#include "SourceTree.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {
using vx::sources::files;
using vx::sources::read;
} // namespace

// Every picture path written in the game's code names a picture of the
// resources; a path with a frame number (%1) names at least one.
TEST(Sources, EveryPictureTheCodeNamesExists) {
    static const QRegularExpression path(QStringLiteral("\":(/assets/[^\"]+\\.svg)\""));
    int named = 0;
    for (const QString& file :
        files({"core", "objectbox", "scenes", "toolkit", "frontend"}, {"*.cpp", "*.h"})) {
        const QString text = read(file);
        for (auto m = path.globalMatch(text); m.hasNext();) {
            const QString p = QLatin1Char(':') + m.next().captured(1);
            ++named;
            if (!p.contains(QLatin1String("%1"))) {
                EXPECT_TRUE(QFile::exists(p)) << file.toStdString() << ": " << p.toStdString();
                continue;
            }
            bool any = false;
            for (int k = 0; k < 10; ++k)
                any = any || QFile::exists(p.arg(k));
            EXPECT_TRUE(any) << file.toStdString() << ": " << p.toStdString();
        }
    }
    EXPECT_GT(named, 20);
}

// A window's variables are Var<T>, so that a timer tick which only moves one is
// never taken for idle and put to sleep: no scene keeps a plain number, flag or
// array of them as a member.
TEST(Sources, SceneVariablesAreVars) {
    static const QRegularExpression plain(
        QStringLiteral("^\\s+(?:std::)?(?:u?int(?:8|16|32|64)_t|int|bool|short|long|double|float|char|std::"
                       "array<[^>]*>)\\s+\\w+\\s*(?:=[^=]|\\{|;)"),
        QRegularExpression::MultilineOption);
    const QStringList headers = files({"scenes", "objectbox"}, {"*.h"});
    ASSERT_FALSE(headers.isEmpty());
    for (const QString& file : headers) {
        const QString text = read(file);
        for (auto m = plain.globalMatch(text); m.hasNext();)
            ADD_FAILURE() << file.toStdString() << ": " << m.next().captured(0).trimmed().toStdString();
    }
}

// --- the layers' walls ---------------------------------------------------------

namespace {

// The roots a folder's quoted includes may name: those of its own library and
// of the libraries it links. A folder not listed (the tests, the bench) may
// name any root, but never climb out of its folder.
const QList<QPair<QString, QStringList>>& layerRoots() {
    static const QStringList core = {"toolkit", "core", "objectbox"};
    static const QList<QPair<QString, QStringList>> roots = {
        {"toolkit", {"toolkit"}},
        {"core", core},
        {"objectbox", core},
        {"scenes", core + QStringList{"scenes"}},
        {"frontend/painter", {"toolkit", "frontend/painter"}},
        {"frontend/qt", {"toolkit", "frontend/painter", "frontend/qt"}},
        {"frontend/headless", {"toolkit", "frontend/headless"}},
        {"testing", core + QStringList{"scenes", "frontend/headless", "testing"}},
        {"app", core + QStringList{"scenes", "frontend/painter", "frontend/qt"}},
        {"tools/shot", core + QStringList{"scenes", "frontend/headless", "frontend/painter", "testing"}},
    };
    return roots;
}

// The faults of one file's quoted includes, given its path from the top of
// the tree: a "../" include, or a root its library does not link.
QStringList includeFaults(const QString& path, const QString& text) {
    static const QRegularExpression quoted(
        QStringLiteral("^\\s*#\\s*include\\s*\"([^\"]+)\""), QRegularExpression::MultilineOption);
    static const QStringList allRoots = {"toolkit", "core", "objectbox", "scenes", "frontend/painter",
        "frontend/qt", "frontend/headless", "testing"};
    const QStringList* allowed = nullptr;
    for (const auto& [folder, roots] : layerRoots())
        if (path.startsWith(folder + QLatin1Char('/'))) allowed = &roots;
    QStringList faults;
    for (auto m = quoted.globalMatch(text); m.hasNext();) {
        const QString include = m.next().captured(1);
        if (include.startsWith(QLatin1String("../")) || include.contains(QLatin1String("/../"))) {
            faults << path + QStringLiteral(": climbs out of its folder: ") + include;
            continue;
        }
        if (!allowed) continue;
        for (const QString& root : allRoots)
            if (include.startsWith(root + QLatin1Char('/')) && !allowed->contains(root))
                faults << path + QStringLiteral(": reaches for a layer it does not link: ") + include;
    }
    return faults;
}

} // namespace

// Every quoted include of the tree keeps to its layer, whatever its spelling:
// the include roots stop the root-style spelling at build time, and this the
// relative one, which the compiler would resolve from the file's own folder.
TEST(Layers, EveryIncludeKeepsToItsLayer) {
    const QString top = QStringLiteral(VORAXIADE_SOURCE_DIR "/");
    const QStringList all = files(
        {"toolkit", "core", "objectbox", "scenes", "frontend", "testing", "app", "tools", "tests", "bench"},
        {"*.cpp", "*.h"});
    ASSERT_GT(all.size(), 50);
    for (const QString& file : all) {
        const QString path = file.mid(top.size());
        if (path.startsWith(QLatin1String("tests/layers/"))) continue; // the probes below
        for (const QString& fault : includeFaults(path, read(file)))
            ADD_FAILURE() << fault.toStdString();
    }
}

// The check itself: each spelling of a reach against the grain is caught, and
// the includes each layer is allowed pass.
TEST(Layers, EverySpellingOfAReachAgainstTheGrainIsCaught) {
    const struct {
        const char* path;
        const char* include;
        bool fault;
    } cases[] = {
        {"toolkit/Probe.cpp", "../core/Game.h", true},
        {"toolkit/Probe.cpp", "core/Game.h", true},
        {"frontend/painter/Probe.cpp", "../../core/Game.h", true},
        {"frontend/painter/Probe.cpp", "../../scenes/opening/Form1.h", true},
        {"frontend/qt/Probe.cpp", "../../core/Game.h", true},
        {"frontend/qt/Probe.cpp", "core/Game.h", true},
        {"core/Probe.cpp", "scenes/opening/Form1.h", true},
        {"core/Probe.cpp", "../scenes/opening/Form1.h", true},
        {"objectbox/Probe.cpp", "../scenes/pigs/Form10.h", true},
        {"frontend/headless/Probe.cpp", "scenes/opening/Intro.h", true},
        {"frontend/headless/Probe.cpp", "core/Game.h", true},
        {"scenes/pigs/Probe.cpp", "./../../core/Game.h", true},
        {"tests/Probe.cpp", "../core/Game.h", true},
        {"scenes/pigs/Probe.cpp", "core/Game.h", false},
        {"scenes/pigs/Probe.cpp", "Cochons.h", false},
        {"objectbox/Probe.cpp", "core/Scene.h", false},
        {"frontend/qt/Probe.cpp", "frontend/painter/Painter.h", false},
        {"testing/Probe.cpp", "scenes/opening/Intro.h", false},
        {"tests/Probe.cpp", "scenes/opening/Intro.h", false},
    };
    for (const auto& c : cases) {
        const QString text = QStringLiteral("#include \"%1\"\n").arg(QLatin1String(c.include));
        EXPECT_EQ(!includeFaults(QLatin1String(c.path), text).isEmpty(), c.fault)
            << c.path << " " << c.include;
    }
}
