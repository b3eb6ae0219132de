// Reading aloud (V): what the game says and when, heard by the headless
// front end's recording speech service on the virtual clock.
#include "GameFixture.h"
#include "GrandmotherPlay.h"

#include "scenes/forest/Form2.h"
#include "scenes/forest/Form3.h"
#include "scenes/opening/Form1.h"
#include "scenes/opening/Intro.h"

#include <iostream>

using namespace vx;

namespace {

const QString kOn = QStringLiteral("Lecture à voix haute activée.");
const QString kOff = QStringLiteral("Lecture à voix haute désactivée.");

std::ostream& operator<<(std::ostream& os, const Utterance& u) {
    return os << u.atMs << " ms: \"" << u.text.toStdString() << '"';
}

class ReadAloud : public GameTest {
protected:
    const std::vector<Utterance>& said() { return d.host().utterances(); }
    // What was said from the n-th utterance on.
    std::vector<Utterance> saidFrom(std::size_t n) {
        return {said().begin() + std::ptrdiff_t(std::min(n, said().size())), said().end()};
    }
    void dump() {
        for (const Utterance& u : said())
            std::cout << u << '\n';
    }
};

} // namespace

TEST_F(ReadAloud, TheIntroductionAndTheHouse) {
    d.start();
    d.key(Key::V);
    d.advance(25000);
    ASSERT_TRUE(game().form1().Visible());
    d.key(Key::Left, 16);
    d.click(game().form1().EtiTortue);
    d.advance(1500);
    d.key(Key::Right, 16);
    d.key(Key::Right, 3);
    d.host().answer(MsgResult::Ok);
    d.click(game().form1().EtiPorte);
    dump();
}
