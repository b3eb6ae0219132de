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

// The layers' walls are not read here as text: the Layers.* tests check them on
// what the compiler read, from every object's dependency file (tests/layers/).
