// Rules of the scenes' sources about names: a state is a scoped enum of its
// own (the compiler then refuses its bare numbers), and a control is spelt as its window's table spells it,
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

// A scene's states are its own scoped enums, held in its Var, so that the
// compiler refuses a bare number for a state (the build probes in tests/states
// show it); an unscoped enum beside a Var would let numbers in again.
TEST(Names, StatesAreScopedEnums) {
    static const QRegularExpression unscoped(
        QStringLiteral(R"re((?<!\busing\s)\benum\b(?!\s+(?:class|struct)\b))re"));
    QStringList files = sceneSources();
    files << QStringLiteral(VORAXIADE_SOURCE_DIR "/core/Story.h");
    ASSERT_TRUE(files.size() > 1 && !vx::sources::read(files.last()).isEmpty());
    for (const QString& file : files) {
        const QString code = codeOnly(vx::sources::read(file));
        for (auto m = unscoped.globalMatch(code); m.hasNext();) {
            const auto hit = m.next();
            ADD_FAILURE() << file.toStdString() << ": " << code.mid(hit.capturedStart(), 40).toStdString();
        }
    }
}

// The straw and the wood house share their door walk's numbers, and each names
// its own "the house is down" (the number the game stores differs): the
// helpers they share write the house's own names.
TEST(Names, TheHousesNameTheirOwnFall) {
    using vx::stateNumber;
    using vx::cochons::Porte;
    EXPECT_EQ(stateNumber(vx::Form10::MaisonTombee), 13);
    EXPECT_EQ(stateNumber(vx::Form11::MaisonTombee), 12);
    const auto sameDoor = [](auto paille, auto bois, Porte porte) {
        EXPECT_EQ(stateNumber(paille), stateNumber(porte));
        EXPECT_EQ(stateNumber(bois), stateNumber(porte));
    };
    sameDoor(vx::Form10::Moquerie, vx::Form11::Moquerie, Porte::Moquerie);
    sameDoor(vx::Form10::PorteOuverte, vx::Form11::PorteOuverte, Porte::PorteOuverte);
    sameDoor(vx::Form10::AttentePorte, vx::Form11::AttentePorte, Porte::AttentePorte);
    sameDoor(vx::Form10::MarcheADroite, vx::Form11::MarcheADroite, Porte::MarcheADroite);
    sameDoor(vx::Form10::MarcheAGauche, vx::Form11::MarcheAGauche, Porte::MarcheAGauche);
    sameDoor(vx::Form10::ALaPorte, vx::Form11::ALaPorte, Porte::ALaPorte);
    EXPECT_EQ(stateNumber(vx::histoire::HistoireFinie), 19);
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
