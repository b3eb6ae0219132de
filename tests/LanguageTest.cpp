// The game in English: the language follows the desktop's (English when it
// prefers English to French, French otherwise), every text has its finished
// English translation, the translations follow the sources, and the whole game
// plays to its closing message in English with no French left in its boxes,
// windows and controls. The French game itself is every other test's.
#include "core/Language.h"
#include "core/Game.h"
#include "frontend/qt/QtFrontEnd.h"
#include "scenes/hare_tortoise/Form8.h"
#include "scenes/opening/Form1.h"
#include "testing/Driver.h"
#include "scenes/WindowList.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QXmlStreamReader>
#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace vx;

namespace {

const QString kEnglishTs = QStringLiteral(VORAXIADE_SOURCE_DIR "/translations/voraxiade_en.ts");
const QString kPlaythrough = QStringLiteral(VORAXIADE_SOURCE_DIR "/tests/playthrough.script");

// One message of a .ts file.
struct Message {
    QString context, source, translation;
    bool finished = false;
};

// The messages of a .ts file; empty if it cannot be read.
std::vector<Message> readTs(const QString& path) {
    std::vector<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message m;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            m = {context, {}, {}, false};
        } else if (xml.name() == QLatin1String("source")) {
            m.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            m.finished = type.isEmpty();
            m.translation = xml.readElementText();
            messages.push_back(m);
        }
    }
    if (xml.hasError()) ADD_FAILURE() << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

struct Outcome {
    int status = -1;
    QString out, err;
};

// The test bench, run as its own program with the desktop's language settings
// given (unset = empty: the variable is taken away).
Outcome shot(const QStringList& args, const std::map<QString, QString>& desktop = {}) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* v : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        env.remove(QString::fromLatin1(v));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    for (const auto& [name, value] : desktop) {
        if (value.isEmpty())
            env.remove(name);
        else
            env.insert(name, value);
    }
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(VORAXIADE_SHOT), args);
    p.waitForFinished(300000);
    Outcome r;
    r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// The French texts that read otherwise in English: any of them found in what
// the English game shows is a text left untranslated.
class FrenchLeft {
public:
    FrenchLeft() {
        for (const Message& m : readTs(kEnglishTs))
            if (m.translation != m.source)
                patterns_.emplace_back(m.source,
                    QRegularExpression(QStringLiteral("(?<!\\w)") + QRegularExpression::escape(m.source) +
                                       QStringLiteral("(?!\\w)")));
    }
    bool loaded() const { return !patterns_.empty(); }
    // The French text the shown text holds, whole or as a part; empty if none.
    QString in(const QString& shown) const {
        for (const auto& [source, pattern] : patterns_)
            if (shown == source || pattern.match(shown).hasMatch()) return source;
        return {};
    }

private:
    std::vector<std::pair<QString, QRegularExpression>> patterns_;
};

// A locale the C library knows, made if the machine lacks it (as root), so the
// desktop's setting is a real one; what went wrong, or an empty text.
std::string ensureLocale(const char* name, const char* input) {
    if (std::system((std::string("locale -a 2>/dev/null | grep -qix '") + name + "'").c_str()) == 0)
        return {};
    const std::string make =
        std::string("localedef -i ") + input + " -f UTF-8 " + input + ".UTF-8 >/dev/null 2>&1";
    const int made = std::system(make.c_str());
    if (made == 0) return {};
    return std::string("the locale ") + input +
           ".UTF-8 is missing and localedef could not make it (as root: " + make.substr(0, make.find(" >")) +
           ")";
}

} // namespace

// The first of the desktop's languages that the game speaks decides, however
// it is spelt; with none of them, French, the C locale included.
TEST(Language, TheDesktopsFirstLanguageTheGameSpeaksDecides) {
    const QStringList both{QStringLiteral("fr"), QStringLiteral("en")};
    struct Case {
        QStringList desktop;
        const char* expected;
    } cases[] = {
        {{QStringLiteral("en-US"), QStringLiteral("en-Latn-US"), QStringLiteral("en")}, "en"},
        {{QStringLiteral("en_US")}, "en"},
        {{QStringLiteral("en-GB"), QStringLiteral("en-Latn-GB")}, "en"},
        {{QStringLiteral("en_GB.UTF-8")}, "en"},
        {{QStringLiteral("fr-FR"), QStringLiteral("fr-Latn-FR"), QStringLiteral("fr")}, "fr"},
        {{QStringLiteral("fr-CA")}, "fr"},
        {{QStringLiteral("fr_CA")}, "fr"},
        {{QStringLiteral("de-DE"), QStringLiteral("de"), QStringLiteral("en")}, "en"},
        {{QStringLiteral("de-DE"), QStringLiteral("fr-FR"), QStringLiteral("en-US")}, "fr"},
        {{QStringLiteral("en-US"), QStringLiteral("fr-FR")}, "en"},
        {{QStringLiteral("de-DE")}, "fr"},
        {{QStringLiteral("de-DE"), QStringLiteral("de-Latn-DE"), QStringLiteral("de")}, "fr"},
        {{QStringLiteral("C")}, "fr"},
        {{QStringLiteral("POSIX")}, "fr"},
        {{}, "fr"},
        {{QString()}, "fr"},
        {{QStringLiteral("EN-us")}, "en"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(chooseLanguage(c.desktop, both), QLatin1String(c.expected))
            << c.desktop.join(u',').toStdString();
    // The game as built speaks both.
    EXPECT_EQ(availableLanguages(), both);
    EXPECT_EQ(chooseLanguage({QStringLiteral("de-DE"), QStringLiteral("en-US")}), QStringLiteral("en"));
    // A language the game does not speak changes nothing.
    EXPECT_FALSE(useLanguage(QStringLiteral("de")));
    EXPECT_EQ(currentLanguage(), QStringLiteral("fr"));
}

// Every text of the game has its English translation, finished, in the .ts,
// and the translation the game embeds gives it.
TEST(Language, EveryTextHasAFinishedEnglishTranslation) {
    const std::vector<Message> messages = readTs(kEnglishTs);
    ASSERT_GT(messages.size(), 100u);
    QTranslator embedded;
    ASSERT_TRUE(embedded.load(QStringLiteral(":/translations/voraxiade_en.qm")));
    for (const Message& m : messages) {
        const std::string where = (m.context + QLatin1String(": ") + m.source).toStdString();
        EXPECT_TRUE(m.finished) << "unfinished: " << where;
        EXPECT_FALSE(m.translation.trimmed().isEmpty()) << "no translation: " << where;
        EXPECT_EQ(
            embedded.translate(m.context.toUtf8().constData(), m.source.toUtf8().constData()), m.translation)
            << where;
    }
}

// The .ts holds exactly the texts of the sources: lupdate, run as
// update_translations runs it, finds no text the file lacks and the file has
// none the sources lost.
TEST(Language, TheTranslationsFollowTheSources) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fresh = dir.filePath(QStringLiteral("fresh.ts"));
    QStringList args = QStringLiteral(VORAXIADE_LUPDATE_OPTIONS).split(u' ', Qt::SkipEmptyParts);
    args << QStringLiteral("-target-language") << QStringLiteral("en");
    args << QStringLiteral(VORAXIADE_TRANSLATED_FOLDERS).split(u' ', Qt::SkipEmptyParts);
    args << QStringLiteral("-ts") << fresh;
    QProcess lupdate;
    lupdate.setWorkingDirectory(QStringLiteral(VORAXIADE_SOURCE_DIR));
    lupdate.start(QStringLiteral(VORAXIADE_LUPDATE), args);
    ASSERT_TRUE(lupdate.waitForFinished(120000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
    using Key = std::pair<QString, QString>;
    std::set<Key> inSources, inFile;
    for (const Message& m : readTs(fresh))
        inSources.insert({m.context, m.source});
    for (const Message& m : readTs(kEnglishTs))
        inFile.insert({m.context, m.source});
    ASSERT_FALSE(inSources.empty());
    for (const Key& k : inSources)
        EXPECT_TRUE(inFile.count(k))
            << "not in the .ts (cmake --build build --target update_translations, then "
               "translate it): "
            << k.first.toStdString() << ": " << k.second.toStdString();
    for (const Key& k : inFile)
        EXPECT_TRUE(inSources.count(k))
            << "in the .ts but no longer in the sources (cmake --build build --target "
               "update_translations): "
            << k.first.toStdString() << ": " << k.second.toStdString();
}

// The recorded play-through, replayed in English, ends on the closing message
// (told by the game's state), and no box on the way, title or text or the
// text typed, is French; nor is any window's title or any control's caption.
TEST(EnglishGame, ThePlayThroughEndsOnTheClosingMessageWithNoFrenchLeft) {
    const FrenchLeft french;
    ASSERT_TRUE(french.loaded());
    const Outcome en = shot({QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("--boxes"),
        QStringLiteral("--expect-ending"), QStringLiteral("closing"), QStringLiteral("--script"),
        kPlaythrough});
    ASSERT_EQ(en.status, 0) << en.err.toStdString();
    const Outcome fr = shot({QStringLiteral("--lang"), QStringLiteral("fr"), QStringLiteral("--boxes"),
        QStringLiteral("--expect-ending"), QStringLiteral("closing"), QStringLiteral("--script"),
        kPlaythrough});
    ASSERT_EQ(fr.status, 0) << fr.err.toStdString();
    const QStringList boxes = en.out.split(u'\n', Qt::SkipEmptyParts);
    // The same boxes, answered the same, in the other language.
    ASSERT_EQ(boxes.size(), fr.out.split(u'\n', Qt::SkipEmptyParts).size()) << en.out.toStdString();
    EXPECT_EQ(boxes.back(), QStringLiteral("ended"));
    EXPECT_TRUE(
        boxes.contains(QStringLiteral("THE END | You ate everyone and went back home. You fell asleep, "
                                      "and all is quiet outside. I wonder why... | 1")));
    for (const QString& box : boxes)
        for (const QString& part : box.split(QStringLiteral(" | ")))
            EXPECT_EQ(french.in(part), QString()) << "French left in the box: " << box.toStdString();

    // Every window of the game made and looked at: its title, its controls' captions.
    QStringList args{QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("--intro")};
    const QStringList windows{QStringLiteral("Intro"), QStringLiteral("Form1"), QStringLiteral("Form2"),
        QStringLiteral("Form3"), QStringLiteral("Form4"), QStringLiteral("Form5"), QStringLiteral("Form6"),
        QStringLiteral("Form7"), QStringLiteral("Form8"), QStringLiteral("Form9"), QStringLiteral("Form10"),
        QStringLiteral("Form11"), QStringLiteral("Form12"), QStringLiteral("Form13"),
        QStringLiteral("Form14"), QStringLiteral("Boite")};
    for (const QString& w : windows) {
        args << QStringLiteral("--show") << w << QStringLiteral("--dump") << w;
        const Outcome title = shot({QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("--show"),
            w, QStringLiteral("--print-active")});
        ASSERT_EQ(title.status, 0) << title.err.toStdString();
        EXPECT_EQ(french.in(title.out.trimmed()), QString())
            << w.toStdString() << ": " << title.out.toStdString();
    }
    const Outcome dumps = shot(args);
    ASSERT_EQ(dumps.status, 0) << dumps.err.toStdString();
    int captions = 0;
    for (const QString& line : dumps.out.split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(u'\t');
        for (qsizetype i = 7; i < fields.size(); ++i) {
            ++captions;
            EXPECT_EQ(french.in(fields[i]), QString()) << "French left in a caption: " << line.toStdString();
        }
    }
    EXPECT_GT(captions, 50);
}

// The language of a real desktop: the game's first texts follow LANG, and
// LANGUAGE when it says more; French without a language it speaks.
TEST(EnglishGame, TheDesktopsSettingChoosesTheGamesFirstTexts) {
    for (const auto& [locale, input] : {std::pair{"en_US.utf8", "en_US"}, std::pair{"fr_FR.utf8", "fr_FR"}}) {
        const std::string problem = ensureLocale(locale, input);
        ASSERT_TRUE(problem.empty()) << problem;
    }
    struct Case {
        std::map<QString, QString> desktop;
        const char* skip;  // the introduction's first words
        const char* house; // the first scene's title
    } cases[] = {
        {{{QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8")}}, "Skip the intro...", "Krogmar's House"},
        {{{QStringLiteral("LANG"), QStringLiteral("fr_FR.UTF-8")}}, "Passer l'intro...", "Maison du Krogmar"},
        {{{QStringLiteral("LC_ALL"), QStringLiteral("en_US.UTF-8")}}, "Skip the intro...", "Krogmar's House"},
        {{{QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8")},
             {QStringLiteral("LC_ALL"), QStringLiteral("fr_FR.UTF-8")}},
            "Passer l'intro...", "Maison du Krogmar"},
        {{{QStringLiteral("LANG"), QStringLiteral("fr_FR.UTF-8")},
             {QStringLiteral("LANGUAGE"), QStringLiteral("en")}},
            "Skip the intro...", "Krogmar's House"},
        {{{QStringLiteral("LANG"), QStringLiteral("C.UTF-8")}}, "Passer l'intro...", "Maison du Krogmar"},
        {{{QStringLiteral("LANG"), QString()}}, "Passer l'intro...", "Maison du Krogmar"},
    };
    for (const Case& c : cases) {
        QString said;
        for (const auto& [name, value] : c.desktop)
            said += name + QLatin1Char('=') + value + QLatin1Char(' ');
        const Outcome r = shot({QStringLiteral("--intro"), QStringLiteral("--dump"), QStringLiteral("Intro"),
                                   QStringLiteral("--click"), QStringLiteral("Intro.EtiPasser"),
                                   QStringLiteral("--print-active")},
            c.desktop);
        ASSERT_EQ(r.status, 0) << said.toStdString() << r.err.toStdString();
        EXPECT_TRUE(r.out.contains(QString::fromUtf8(c.skip))) << said.toStdString() << r.out.toStdString();
        EXPECT_TRUE(r.out.trimmed().endsWith(QString::fromUtf8(c.house)))
            << said.toStdString() << r.out.toStdString();
    }
}

// --lang says which language; a language the game does not speak, or one
// asked for once the play has begun, is an error of the command line.
TEST(EnglishGame, TheTestBenchTakesTheLanguageBeforeThePlay) {
    const Outcome fr = shot({QStringLiteral("--lang"), QStringLiteral("fr"), QStringLiteral("--house"),
                                QStringLiteral("--print-active")},
        {{QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8")}});
    EXPECT_EQ(fr.status, 0);
    EXPECT_EQ(fr.out.trimmed(), QStringLiteral("Maison du Krogmar"));
    struct Case {
        QStringList args;
        const char* error;
    } cases[] = {
        {{QStringLiteral("--lang"), QStringLiteral("de")}, "voraxiade-shot: bad value: de"},
        {{QStringLiteral("--lang"), QStringLiteral("EN")}, "voraxiade-shot: bad value: EN"},
        {{QStringLiteral("--lang")}, "voraxiade-shot: missing argument: fr|en"},
        {{QStringLiteral("--house"), QStringLiteral("--lang"), QStringLiteral("en")},
            "voraxiade-shot: --lang comes before the play starts: en"},
    };
    for (const Case& c : cases) {
        const Outcome r = shot(c.args);
        EXPECT_EQ(r.status, 2) << c.args.join(u' ').toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.error))) << r.err.toStdString();
    }
}

// The boxes' own buttons speak the game's language: "Yes" and "No", "OK",
// and "OK" and "Cancel" in an input box; Return still answers yes.
TEST(EnglishGame, TheBoxesButtonsAreInEnglish) {
    ASSERT_TRUE(useLanguage(QStringLiteral("en")));
    struct French {
        ~French() { useLanguage(QStringLiteral("fr")); }
    } backToFrench;
    // The clock held still and moved by hand past a box's first moments, so that
    // a key answers it without waiting on the real clock.
    struct HeldClock : QtFrontEnd {
        using QtFrontEnd::QtFrontEnd;
        std::int64_t nowUs() override { return heldUs; }
        std::int64_t heldUs = 0;
    } fe([](QtFrontEnd& f) { return std::make_unique<Game>(f, f, f, 1); });
    Game& game = static_cast<Game&>(fe.runtime());
    const auto buttonsOfNextBox = [&fe](QStringList& seen, int key) {
        QTimer::singleShot(0, [&fe, &seen, key] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            for (QPushButton* b : box->findChildren<QPushButton*>())
                if (b->isVisible()) seen << b->text();
            fe.heldUs += QtFrontEnd::kBoxSettleUs;
            QWidget* to = box->focusWidget() ? box->focusWidget() : box;
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QApplication::sendEvent(to, &press);
            QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
            QApplication::sendEvent(to, &release);
        });
    };
    QStringList yesNo, ok, input;
    int answer = 0;
    buttonsOfNextBox(yesNo, Qt::Key_Return);
    game.dispatch([&] { answer = game.msgBox(QStringLiteral("?"), MsgStyle::YesNo, QStringLiteral("T")); });
    yesNo.sort();
    EXPECT_EQ(yesNo, (QStringList{QStringLiteral("No"), QStringLiteral("Yes")}));
    EXPECT_EQ(answer, MsgResult::Yes);
    buttonsOfNextBox(ok, Qt::Key_Return);
    game.dispatch([&] { game.msgBox(QStringLiteral("!"), MsgStyle::OkOnly, QStringLiteral("T")); });
    EXPECT_EQ(ok, QStringList{QStringLiteral("OK")});
    buttonsOfNextBox(input, Qt::Key_Escape);
    game.dispatch([&] { game.inputBox(QStringLiteral("?"), QStringLiteral("T"), QStringLiteral("12")); });
    input.sort();
    EXPECT_EQ(input, (QStringList{QStringLiteral("Cancel"), QStringLiteral("OK")}));
}

// The test bench tells how the game ended by the game's state, not by its
// box's words: the end for want of lives is that end in both languages, and
// never the closing message.
TEST(EnglishGame, TheEndingIsToldInEveryLanguage) {
    for (const char* language : {"fr", "en"}) {
        for (const auto& [ending, status] : {std::pair{"game-over", 0}, std::pair{"closing", 1}}) {
            const Outcome r = shot({QStringLiteral("--lang"), QString::fromLatin1(language),
                QStringLiteral("--house"), QStringLiteral("--vie"), QStringLiteral("0"),
                QStringLiteral("--answer"), QStringLiteral("1"), QStringLiteral("--expect-ending"),
                QString::fromLatin1(ending), QStringLiteral("--show"), QStringLiteral("Form2")});
            EXPECT_EQ(r.status, status) << language << " " << ending << ": " << r.err.toStdString();
            EXPECT_TRUE(r.out.trimmed().endsWith(QStringLiteral("ended"))) << r.out.toStdString();
        }
    }
}

// The hare asks the hour. The English game takes it as an English speaker
// writes it, on either clock, with am or pm however spelt, twelve done right at
// midnight and noon; the French game still wants the clock's own two digits.
TEST(EnglishGame, TheHareTakesTheHourAsItIsWrittenInEachLanguage) {
    struct Case {
        const char* language;
        QTime clock;
        const char* hours;
        bool right;
    };
    const Case cases[] = {
        {"en", QTime(21, 45), "9", true}, {"en", QTime(21, 45), "09", true}, {"en", QTime(21, 45), "9pm", true},
        {"en", QTime(21, 45), "9 p.m.", true}, {"en", QTime(21, 45), "9 PM", true},
        {"en", QTime(21, 45), "9P.M.", true}, {"en", QTime(21, 45), "21", true}, {"en", QTime(21, 45), " 9 ", true},
        {"en", QTime(21, 45), "9am", false}, {"en", QTime(21, 45), "21pm", false},
        {"en", QTime(21, 45), "8pm", false}, {"en", QTime(21, 45), "10", false},
        {"en", QTime(21, 45), "9:45", false}, {"en", QTime(21, 45), "9 pmx", false},
        {"en", QTime(21, 45), "\u0669", false}, // an Arabic-Indic nine
        {"en", QTime(21, 45), "Hours", false}, {"en", QTime(21, 45), "", false},
        {"en", QTime(9, 5), "9", true}, {"en", QTime(9, 5), "9am", true}, {"en", QTime(9, 5), "9 a.m.", true},
        {"en", QTime(9, 5), "09", true}, {"en", QTime(9, 5), "21", false}, {"en", QTime(9, 5), "9pm", false},
        {"en", QTime(0, 10), "12", true}, {"en", QTime(0, 10), "12am", true}, {"en", QTime(0, 10), "12 a.m.", true},
        {"en", QTime(0, 10), "0", true}, {"en", QTime(0, 10), "00", true}, {"en", QTime(0, 10), "12pm", false},
        {"en", QTime(0, 10), "24", false}, {"en", QTime(0, 10), "0am", false},
        {"en", QTime(12, 10), "12", true}, {"en", QTime(12, 10), "12pm", true}, {"en", QTime(12, 10), "12am", false},
        {"en", QTime(12, 10), "0", false}, {"en", QTime(12, 10), "00", false},
        {"fr", QTime(21, 45), "21", true}, {"fr", QTime(21, 45), "9", false}, {"fr", QTime(21, 45), "09", false},
        {"fr", QTime(21, 45), "9pm", false}, {"fr", QTime(21, 45), " 21", false},
        {"fr", QTime(0, 10), "00", true}, {"fr", QTime(0, 10), "12", false}, {"fr", QTime(0, 10), "12am", false},
    };
    struct French {
        ~French() { useLanguage(QStringLiteral("fr")); }
    } backToFrench;
    for (const Case& c : cases) {
        const QString typed = QString::fromUtf8(c.hours);
        SCOPED_TRACE(QStringLiteral("%1 at %2: \"%3\"")
                         .arg(QLatin1String(c.language), c.clock.toString(QStringLiteral("HH:mm")), typed)
                         .toStdString());
        ASSERT_TRUE(useLanguage(QLatin1String(c.language)));
        Driver d;
        d.startAtHouse();
        Form8& meadow = d.game().window<Form8>();
        d.game().dispatch([&] {
            d.game().window<Form1>().hide();
            meadow.show();
        });
        d.clock().setTimeOfDay(c.clock);
        const std::size_t before = d.host().boxes().size();
        d.host().answerInput(typed);
        d.host().answerInput(QString::number(c.clock.minute()));
        d.key(Key::Right, 38); // up to the hare
        d.click(meadow.ImgLapin);
        d.advance(1700); // the bubble, then the two boxes
        ASSERT_EQ(d.host().boxes().size(), before + 2);
        // The English prompt says how an hour may be written.
        EXPECT_EQ(d.host().boxes()[before].text.contains(QLatin1String("3pm")), c.language == std::string("en"));
        // Thanked, the hare runs off; called a liar, he stays.
        EXPECT_EQ(meadow.MinAvance.Enabled(), c.right);
    }
}
