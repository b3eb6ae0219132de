// Numbers read the same on every desktop. Qt gives the C library the desktop's
// locale, and on a French desktop, the game's own audience, the decimal
// separator is a comma: the minutes typed for the hare, "5.5", must still read
// 5.5. The process is put in fr_FR.UTF-8 for these tests; the locale is made
// if the machine lacks it, and a machine where it cannot be made fails them.
#include "scenes/hare_tortoise/Form8.h"
#include "GameFixture.h"
#include "scenes/opening/Form1.h"
#include "toolkit/Text.h"
#include "scenes/WindowList.h"

#include <QTime>
#include <clocale>
#include <cstdlib>
#include <string>

using namespace vx;

namespace {

constexpr const char* kFrench = "fr_FR.UTF-8";

// Sets the whole process's locale to French, generating it first if need be.
// Returns what went wrong, or an empty text.
std::string enterFrenchLocale() {
    if (std::setlocale(LC_ALL, kFrench)) return {};
    const int made = std::system("localedef -i fr_FR -f UTF-8 fr_FR.UTF-8 >/dev/null 2>&1");
    if (std::setlocale(LC_ALL, kFrench)) return {};
    return std::string("the locale fr_FR.UTF-8 is missing and localedef could not make it (status ") +
           std::to_string(made) + "; as root: localedef -i fr_FR -f UTF-8 fr_FR.UTF-8)";
}

} // namespace

class FrenchDesktop : public GameTest {
protected:
    void SetUp() override {
        previous_ = std::setlocale(LC_ALL, nullptr);
        const std::string problem = enterFrenchLocale();
        ASSERT_TRUE(problem.empty()) << problem;
        // What the C library itself now does with a point: it stops there.
        ASSERT_STREQ(std::localeconv()->decimal_point, ",");
        ASSERT_EQ(std::strtod("5.5", nullptr), 5.0);
    }
    void TearDown() override { std::setlocale(LC_ALL, previous_.c_str()); }

private:
    std::string previous_;
};

// The leading number of a text keeps its decimal point; a comma ends it, as
// any other sign does.
TEST_F(FrenchDesktop, TheLeadingNumberReadsThePoint) {
    struct Case {
        const char* text;
        double expected;
    } cases[] = {{"5.5", 5.5}, {"-3.25", -3.25}, {"+0.5", 0.5}, {"10,5", 10}, {"42.", 42}, {".75", 0.75}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(leadingNumber(QString::fromUtf8(c.text)), c.expected) << c.text;
}

// At 10:10, "10" then "5.5" is less than five minutes off: the hare believes it.
TEST_F(FrenchDesktop, TheHareBelievesDecimalMinutes) {
    d.startAtHouse();
    game().window<Form1>().hide();
    Form8& f = game().window<Form8>();
    f.show();
    d.clock().setTimeOfDay(QTime(10, 10));
    d.host().answerInput(QStringLiteral("10"));
    d.host().answerInput(QStringLiteral("5.5"));
    d.key(Key::Right, 38);
    d.click(f.ImgLapin);
    d.advance(1700);
    ASSERT_EQ(boxCount(), 2);
    EXPECT_EQ(f.EtapeLapin, Form8::Repondu);
    EXPECT_TRUE(f.MinAvance.Enabled());
    EXPECT_NE(f.EtiTexte.Caption(), QStringLiteral("Menteur! Je sais qu'il n'est pas cette heure la!"));
}
