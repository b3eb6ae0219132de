// The screenshot tool, the scenes' test bench, run as its own program: a script
// plays the game, the boxes and the windows' controls are printed, the state is
// set by hand, and a mistake in the commands stops it with status 2.
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Result of one run of the tool; status stays -1 unless the process exits normally, so a crash or
// kill fails any test expecting 0 or 2.
struct Outcome {
    int status = -1;
    QStringList lines; // stdout, line by line
    QString errors;    // stderr
};

// Each test runs the tool as a separate process through run, and keeps the scripts and images it
// writes in its own temporary directory, dir.
class ShotTool : public ::testing::Test {
protected:
    // Waits up to 60 s; on timeout a failure is recorded but whatever output there is gets read
    // anyway. Empty lines are dropped, so blank output never shows up in lines.
    Outcome run(const QStringList& args) {
        QProcess p;
        p.start(QStringLiteral(VORAXIADE_SHOT), args);
        if (!p.waitForFinished(60000)) ADD_FAILURE() << "the tool did not finish";
        Outcome o;
        o.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        o.lines = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        o.errors = QString::fromUtf8(p.readAllStandardError());
        return o;
    }
    // Writes text as UTF-8 under name in dir and returns the full path; a file that cannot be
    // opened fails the test, yet the path is still returned.
    QString file(const QString& name, const QString& text) {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
        return path;
    }
    // The line --dump prints for one control.
    static QString row(const Outcome& o, const QString& name) {
        // The first line whose first tab-separated field equals name exactly wins; with no such
        // line an empty string comes back and the comparison shows it.
        for (const QString& l : o.lines)
            if (l.section(QLatin1Char('\t'), 0, 0) == name) return l;
        return {};
    }
    // Removed with the fixture, which gtest makes afresh for each test.
    QTemporaryDir dir;
};

// Comments after # and blank lines sit in the script itself; --answer 7 comes before the click
// that raises the question, and the 7 printed at the end of that box's line shows the answer was
// kept for it.
TEST_F(ShotTool, AScriptPlaysFromTheHouseToTheForestEntrance) {
    const QString png = dir.filePath(QStringLiteral("entree.png"));
    const QString script = file(QStringLiteral("entree.txt"), QStringLiteral(R"(# the way to the forest
--boxes
--house
--click Form1.EtiPorte   # the village is not eaten yet: the door stays shut
--key 39x53              # out by the right edge
--key 39x45              # before the path
--advance 100
--answer 7
--click Form2.ImgFleche

--print-active
--out %1
)")
                                                                  .arg(png));
    const Outcome o = run({QStringLiteral("--script"), script});
    EXPECT_EQ(o.status, 0) << o.errors.toStdString();
    const QStringList expected = {
        QStringLiteral("AVERTISSEMENT | Vous n'avez pas tout manger les personnages dans votre village.  "
                       "Vous ne pouvez pas entrer chez vous. | 1"),
        QStringLiteral("AVERTISSEMENT | Voulez-vous vraiment aller dans la forêt? | 7"),
        QStringLiteral("L'entrée de la forêt"),
        png + QStringLiteral(": Form2 733x549"),
    };
    // Compared as a whole list, so order counts too: each box as title, text and answer, then the
    // active window's caption, then the file written with its window and size.
    EXPECT_EQ(o.lines, expected);
    // The image on disk has the size the tool printed.
    EXPECT_EQ(QImage(png).size(), QSize(733, 549));
}

TEST_F(ShotTool, DumpShowsEachControlWithItsGeometryAndText) {
    const Outcome o = run({QStringLiteral("--show"), QStringLiteral("Form14"), QStringLiteral("--dump"),
        QStringLiteral("Form14"), QStringLiteral("--print-active")});
    EXPECT_EQ(o.status, 0) << o.errors.toStdString();
    ASSERT_FALSE(o.lines.isEmpty());
    // A scroll bar shows its value, a label its caption, a shape nothing more.
    EXPECT_EQ(o.lines.first(), QStringLiteral("Dfv3\t1\t1\t2820\t2955\t285\t2910\t0"));
    EXPECT_EQ(row(o, QStringLiteral("Eti1")), QStringLiteral("Eti1\t1\t1\t480\t2100\t600\t570\t0"));
    EXPECT_EQ(row(o, QStringLiteral("Shape1")), QStringLiteral("Shape1\t1\t1\t2970\t1245\t390\t360"));
    EXPECT_EQ(o.lines.last(), QStringLiteral("Porte d'entrée"));
}

// --set left to 100 shows in the fourth field and visible 0 in the second; the label's empty
// caption leaves a trailing tab; the flag Vie=3 shows at the end of Form5's EtiVie.
TEST_F(ShotTool, SetAndFlagTakeEffect) {
    const Outcome o =
        run({QStringLiteral("--house"), QStringLiteral("--set"), QStringLiteral("Form14.EtiPoignée.left"),
            QStringLiteral("100"), QStringLiteral("--set"), QStringLiteral("Form14.EtiPoignée.visible"),
            QStringLiteral("0"), QStringLiteral("--flag"), QStringLiteral("Vie=3"), QStringLiteral("--dump"),
            QStringLiteral("Form14"), QStringLiteral("--dump"), QStringLiteral("Form5")});
    EXPECT_EQ(o.status, 0) << o.errors.toStdString();
    EXPECT_EQ(
        row(o, QStringLiteral("EtiPoignée")), QStringLiteral("EtiPoignée\t0\t1\t100\t1200\t390\t420\t"));
    EXPECT_TRUE(row(o, QStringLiteral("EtiVie")).endsWith(QLatin1String("\t3")))
        << row(o, QStringLiteral("EtiVie")).toStdString();
}

// With no lives left, showing Form2 brings the game-over box; nothing is active afterwards,
// "ended" is printed, and --out writes no file.
TEST_F(ShotTool, TheLastLifeGoneEndsTheGameQuietly) {
    const Outcome o = run({QStringLiteral("--house"), QStringLiteral("--boxes"), QStringLiteral("--flag"),
        QStringLiteral("Vie=0"), QStringLiteral("--show"), QStringLiteral("Form2"),
        QStringLiteral("--print-active"), QStringLiteral("--out"), dir.filePath(QStringLiteral("none.png"))});
    EXPECT_EQ(o.status, 0) << o.errors.toStdString();
    const QStringList expected = {
        QStringLiteral(
            "JEU TERMINÉ | Vous n'avez malheureusment plus de vie...  Vous devez recommencer le jeu. | 1"),
        QStringLiteral("(none)"),
        QStringLiteral("ended"),
    };
    EXPECT_EQ(o.lines, expected);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("none.png"))));
}

TEST_F(ShotTool, AMistakeInTheCommandsStopsWithStatusTwo) {
    const QString lonelyKey = file(QStringLiteral("lonely.txt"), QStringLiteral("--house\n--key\n39\n"));
    // The arguments of one run and the error line it must print.
    const struct {
        QStringList args;
        QString message;
    } cases[] = {
        {{QStringLiteral("--bogus")}, "voraxiade-shot: unknown command: --bogus"},
        {{QStringLiteral("--house"), QStringLiteral("--click"), QStringLiteral("Form1.Nulle")},
            "voraxiade-shot: no such control: Form1.Nulle"},
        {{QStringLiteral("--set"), QStringLiteral("Form1.ImgLoup.left"), QStringLiteral("loin")},
            "voraxiade-shot: bad value: loin"},
        {{QStringLiteral("--set"), QStringLiteral("Form1.ImgLoup.colour"), QStringLiteral("1")},
            "voraxiade-shot: no such property: Form1.ImgLoup.colour"},
        {{QStringLiteral("--flag"), QStringLiteral("Fromage=1")}, "voraxiade-shot: no such flag: Fromage"},
        // The story has no step past its end, 19.
        {{QStringLiteral("--flag"), QStringLiteral("Etape=20")}, "voraxiade-shot: bad value: Etape=20"},
        {{QStringLiteral("--time"), QStringLiteral("25:00:00")}, "voraxiade-shot: bad time: 25:00:00"},
        {{QStringLiteral("--stop-at-dot"), QStringLiteral("0")}, "voraxiade-shot: bad value: 0"},
        // In a script an option takes its arguments from its own line only.
        {{QStringLiteral("--script"), lonelyKey},
            "voraxiade-shot: missing argument: CODE[xN] (" + lonelyKey + ":2)"},
    };
    for (const auto& c : cases) {
        const Outcome o = run(c.args);
        EXPECT_EQ(o.status, 2) << c.message.toStdString();
        // The trailing newline makes the message match a whole line end, not a prefix of a longer
        // one.
        EXPECT_TRUE(o.errors.contains(c.message + QLatin1Char('\n'))) << o.errors.toStdString();
        // A mistake anywhere leaves stdout empty, even when earlier commands were good.
        EXPECT_TRUE(o.lines.isEmpty()) << c.message.toStdString();
    }
}

} // namespace

// The play can stop inside the explosion, after its Nth spark: the brick house
// is still the active window, with that many sparks over it; played on without
// the stop, the blast ends at the forest entrance.
TEST_F(ShotTool, StopsInsideTheExplosionAfterTheNthDot) {
    // The whole game's script, up to the click that lights the dynamite.
    QFile whole(QStringLiteral(VORAXIADE_SOURCE_DIR "/tests/playthrough.script"));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString all = QString::fromUtf8(whole.readAll());
    // Everything before the first dynamite click becomes fuse.txt; a position of 0 would mean an
    // empty script, so it must be past the start.
    const qsizetype light = all.indexOf(QLatin1String("--click Form12.ImgDynamite"));
    ASSERT_GT(light, 0);
    const QString toTheFuse = file(QStringLiteral("fuse.txt"), all.left(light));
    // Pixels of the blast's three colours, where the sparks are as they were drawn.
    const auto sparks = [](const QString& png) {
        const QImage img(png);
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QRgb c = img.pixel(x, y) & 0xFFFFFF;
                n += c == 0x800000 || c == 0xFF0000 || c == 0xFFFF00;
            }
        return n;
    };
    // Starts at -1 so the first count only has to be non-negative; the second must be strictly
    // larger.
    int before = -1;
    for (const int dot : {5, 150}) {
        const QString png = dir.filePath(QStringLiteral("boom%1.png").arg(dot));
        // --print-active and --out come before the click, yet the expected lines show the brick
        // house and its image, so both are reported at the stop, inside the blast.
        const Outcome o =
            run({QStringLiteral("--script"), toTheFuse, QStringLiteral("--stop-at-dot"), QString::number(dot),
                QStringLiteral("--print-active"), QStringLiteral("--out"), png, QStringLiteral("--click"),
                QStringLiteral("Form12.ImgDynamite"), QStringLiteral("--advance"), QStringLiteral("6000")});
        EXPECT_EQ(o.status, 0) << o.errors.toStdString();
        EXPECT_EQ(o.lines,
            (QStringList{QStringLiteral("Maison en briques"), png + QStringLiteral(": Form12 733x549")}));
        const int n = sparks(png);
        EXPECT_GT(n, before) << dot; // more sparks, further into the shower
        before = n;
    }
    // Without the stop, 6000 ms after the click the forest entrance is active; no --out, so only
    // the caption is printed.
    const Outcome on = run(
        {QStringLiteral("--script"), toTheFuse, QStringLiteral("--print-active"), QStringLiteral("--click"),
            QStringLiteral("Form12.ImgDynamite"), QStringLiteral("--advance"), QStringLiteral("6000")});
    EXPECT_EQ(on.status, 0) << on.errors.toStdString();
    EXPECT_EQ(on.lines, QStringList{QStringLiteral("L'entrée de la forêt")});
}
