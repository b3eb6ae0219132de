// Rules of the scenes' sources about names: a state is written with its names,
// never its bare numbers, and a control is spelt as its window's table spells it,
// accents included, while every name the code invents has none.
#include "SourceTree.h"
#include "core/Story.h"
#include "scenes/pigs/Form10.h"
#include "scenes/pigs/Form11.h"

#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

QStringList sceneSources() {
    return vx::sources::files({QStringLiteral("scenes")}, {QStringLiteral("*.cpp"), QStringLiteral("*.h")});
}

// The code alone: comments, strings and characters blanked out.
QString codeOnly(const QString& text) {
    static const QRegularExpression noise(
        QStringLiteral(R"re(//[^\n]*|/\*.*?\*/|"(?:[^"\\\n]|\\.)*"|'(?:[^'\\\n]|\\.)*')re"),
        QRegularExpression::DotMatchesEverythingOption);
    QString code = text;
    code.replace(noise, QStringLiteral(" "));
    return code;
}

} // namespace

// Every state variable of the scenes, and the shared story step, is assigned and
// compared by name: a bare number there is a step nobody named.
TEST(Names, StatesAreWrittenByName) {
    static const QRegularExpression bare(QStringLiteral(
        R"re(\b(?:Phase|Etape|etape|EtapeTortue|EtapeLapin|EtapeTexte|EtapeLoup|EtatDecompte|etat|Poursuite|Question2?|Chemin|Direction|Cible|Fini)\s*(?:==|!=|>=|<=|=|>|<)\s*-?\d)re"));
    const QStringList files = sceneSources();
    ASSERT_FALSE(files.isEmpty());
    for (const QString& file : files) {
        const QString code = codeOnly(vx::sources::read(file));
        for (auto m = bare.globalMatch(code); m.hasNext();)
            ADD_FAILURE() << file.toStdString() << ": " << m.next().captured(0).toStdString();
    }
}

// The straw and the wood house share their door walk's numbers, and each names
// its own "the house is down": the helpers they share read the house's own.
TEST(Names, TheHousesNameTheirOwnFall) {
    EXPECT_EQ(vx::Form10::MaisonTombee, 13);
    EXPECT_EQ(vx::Form11::MaisonTombee, 12);
    EXPECT_EQ(vx::Form10::ALaPorte, vx::cochons::ALaPorte);
    EXPECT_EQ(vx::Form11::ALaPorte, vx::cochons::ALaPorte);
    EXPECT_EQ(vx::histoire::HistoireFinie, 19);
}

// A control's member is spelt as its table name, accents included; every other
// name with an accent is one of the table's: a control's handler or one of the
// window's own procedures that the table names so.
TEST(Names, OnlyTheTablesNamesCarryAccents) {
    static const QRegularExpression declared(QStringLiteral(R"re((\w+)\{\s*\*this,\s*"([^"]+)")re"),
        QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression accented(
        QStringLiteral(R"re(\b\w*[^\x00-\x7F]\w*)re"), QRegularExpression::UseUnicodePropertiesOption);
    static const QSet<QString> procedures = {QStringLiteral("Vérifier"), QStringLiteral("Vérifier2")};
    const QStringList files = sceneSources();
    QSet<QString> controls;
    for (const QString& file : files) {
        for (auto m = declared.globalMatch(vx::sources::read(file)); m.hasNext();) {
            const auto d = m.next();
            EXPECT_EQ(d.captured(1).toStdString(), d.captured(2).toStdString()) << file.toStdString();
            controls << d.captured(2);
        }
    }
    ASSERT_TRUE(controls.contains(QStringLiteral("EtiDécompte")));
    for (const QString& file : files) {
        const QString code = codeOnly(vx::sources::read(file));
        for (auto m = accented.globalMatch(code); m.hasNext();) {
            const QString name = m.next().captured(0);
            const QString control = name.section(QLatin1Char('_'), 0, 0);
            EXPECT_TRUE(controls.contains(control) || procedures.contains(name))
                << file.toStdString() << ": " << name.toStdString();
        }
    }
}
