// voraxiade_stress: seeded random sessions of the whole game on the headless
// driver. Each session starts on the introduction or on a random scene and
// plays random clicks on every control of every shown window, keys with
// repeats, drags, answers to every box (hostile texts in the input boxes
// included), jumps of time and the close boxes of the object box and the door.
// After every step it checks what must always hold:
// - while the game runs, exactly one game window is active, and it is shown;
// - the lives only fall once the wolf's house has set them;
// - no timer's handler is entered while it runs;
// - the game ends only by "JEU TERMINÉ", or by a scene's close box the session
//   pressed itself.
// Crashes and memory faults are the sanitizers' to report (the suite runs this
// under ASan and UBSan too).
//
//   voraxiade_stress [--sessions N] [--seed S] [--steps N]
// Exit status 0 when every invariant held in every session, 1 otherwise.
#include "core/Game.h"
#include "core/Scene.h"
#include "testing/Driver.h"
#include "toolkit/Form.h"

#include <QGuiApplication>
#include <cstdio>
#include <map>
#include <random>
#include <set>

using namespace vx;

namespace {

struct Totals {
    long sessions = 0, steps = 0, failures = 0;
    std::set<QString> windowsReached;
};

class Session {
public:
    Session(std::uint64_t seed, int maxSteps, Totals& totals)
        : driver_(seed), rng_(std::uint32_t(seed * 2654435761u)), maxSteps_(maxSteps), totals_(totals),
          seed_(seed) {
        driver_.host().onBox = [this](const BoxRecord& b) { answer(b); };
    }

    void run() {
        Game& game = driver_.game();
        if (rng_() % 3 == 0) {
            driver_.start();
        } else {
            // A random scene, as after its entry: past the introduction, the
            // house hidden and the scene shown; or the front door over the house.
            driver_.startAtHouse();
            std::vector<const WindowRow*> starts;
            for (const WindowRow& row : game.windowList())
                if (row.kind == WindowKind::Scene || row.kind == WindowKind::Door) starts.push_back(&row);
            const WindowRow& start = *starts[rng_() % starts.size()];
            game.dispatch([&] {
                if (start.kind == WindowKind::Scene)
                    if (Form* f = game.activeForm()) f->hide();
                game.window(start.number).show();
            });
        }
        for (int step = 0; step < maxSteps_ && !game.ended(); ++step) {
            guardTimers();
            play(step);
            ++totals_.steps;
            check(step);
        }
        if (!game.ended()) {
            // The end of a session: a scene's close box.
            closedByUs_ = true;
            if (Form* f = game.activeForm()) game.closeRequested(*f);
        }
        check(maxSteps_);
    }

private:
    void fail(int step, const char* what) {
        ++totals_.failures;
        std::fprintf(stderr, "seed %llu, step %d: %s\n", static_cast<unsigned long long>(seed_), step, what);
    }

    // Every box takes a random answer; input boxes take texts a player should
    // never type, too.
    void answer(const BoxRecord& b) {
        static const QStringList texts = {QString(), QStringLiteral("12"), QStringLiteral("-5"),
            QStringLiteral("1e309"), QStringLiteral("99999999999999999999"), QStringLiteral("%s%n%x"),
            QStringLiteral("  7h"), QStringLiteral("é\u0000ü"), QString(5000, QLatin1Char('9')),
            QStringLiteral("Heures"), QStringLiteral("٣٤")};
        if (b.input) {
            driver_.host().answerInput(texts[int(rng_() % std::uint32_t(texts.size()))]);
            return;
        }
        const int answers[] = {MsgResult::Ok, MsgResult::Yes, MsgResult::No};
        driver_.host().answer(answers[rng_() % 3]);
    }

    // Each timer's handler is wrapped once to count how deep it runs. Another
    // timer may tick inside it (a pause lets what is due run once), but never
    // the same one.
    void guardTimers() {
        for (Form* f : driver_.game().forms()) {
            for (Control* c : f->controls()) {
                auto* t = dynamic_cast<Timer*>(c);
                if (!t || wrapped_.count(t)) continue;
                wrapped_.insert(t);
                auto inner = std::move(t->Tick);
                t->Tick = [this, t, inner = std::move(inner)] {
                    int& depth = depth_[t];
                    if (++depth > 1) reentered_ = true;
                    struct Down {
                        int& d;
                        ~Down() { --d; }
                    } down{depth};
                    if (inner) inner();
                };
            }
        }
    }

    std::vector<Form*> shown() {
        std::vector<Form*> list;
        for (Form* w : driver_.game().forms())
            if (w->Visible()) list.push_back(w);
        return list;
    }

    void play(int) {
        Game& game = driver_.game();
        const std::vector<Form*> windows = shown();
        if (windows.empty()) return;
        Form& f = *windows[rng_() % windows.size()];
        totals_.windowsReached.insert(f.name());
        const auto& controls = f.controls();
        Control* c = controls.empty() ? nullptr : controls[rng_() % controls.size()];
        const int x = int(rng_() % std::uint32_t(f.clientWidth() + 600)) - 300;
        const int y = int(rng_() % std::uint32_t(f.clientHeight() + 600)) - 300;
        static const int keys[] = {Key::Left, Key::Right, Key::Up, Key::Down, Key::Space, 13, 27, 65};
        switch (rng_() % 10) {
        case 0:
        case 1:
            driver_.key(keys[rng_() % 8], 1 + int(rng_() % 40));
            break;
        case 2:
        case 3:
            if (c) driver_.click(*c); // every control, whatever covers it
            break;
        case 4:
            driver_.clickAt(f, x, y);
            break;
        case 5:
            driver_.moveAt(f, x, y);
            break;
        case 6:
            if (c) {
                Control* to = controls[rng_() % controls.size()];
                driver_.drag(*c, *to);
            }
            break;
        case 7:
            driver_.advance(int(rng_() % 30000));
            break;
        case 8:
            driver_.pressAt(f, x, y, rng_() % 2 ? MouseButton::Right : MouseButton::Middle);
            break;
        default:
            // The box and the door may be closed at any time.
            if (Form* a = game.activeForm();
                a && (a->name() == QLatin1String("Boite") || a->name() == QLatin1String("Form14")))
                game.closeRequested(*a);
            else
                driver_.advance(int(rng_() % 500));
            break;
        }
    }

    void check(int step) {
        Game& game = driver_.game();
        if (reentered_) {
            fail(step, "a timer's handler was entered while it ran");
            reentered_ = false;
        }
        if (game.ended()) {
            const auto& boxes = driver_.host().boxes();
            const bool gameOver = !boxes.empty() && boxes.back().title == QStringLiteral("JEU TERMINÉ");
            if (!gameOver && !closedByUs_)
                fail(step, "the game ended without its closing box or a close box");
            if (!driver_.host().ended()) fail(step, "the game ended but the program did not");
            return;
        }
        Form* active = game.activeForm();
        if (!active || !active->Visible()) fail(step, "no shown window is active");
        if (game.exists(1)) {
            const int vie = game.Module1.Vie;
            if (vie > lastVie_) fail(step, "the lives went up");
            lastVie_ = vie;
        }
    }

    Driver driver_;
    std::mt19937 rng_;
    int maxSteps_;
    Totals& totals_;
    std::uint64_t seed_;
    std::set<const Timer*> wrapped_;
    std::map<const Timer*, int> depth_;
    bool reentered_ = false;
    bool closedByUs_ = false;
    int lastVie_ = 10;
};

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    long sessions = 100, steps = 400;
    std::uint64_t seed = 1;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i + 1 < args.size(); i += 2) {
        bool ok = false;
        const qulonglong v = args[i + 1].toULongLong(&ok);
        if (!ok) {
            std::fprintf(stderr, "voraxiade_stress: bad value: %s\n", qPrintable(args[i + 1]));
            return 2;
        }
        if (args[i] == QLatin1String("--sessions"))
            sessions = long(v);
        else if (args[i] == QLatin1String("--seed"))
            seed = v;
        else if (args[i] == QLatin1String("--steps"))
            steps = long(v);
        else {
            std::fprintf(stderr, "voraxiade_stress: unknown option: %s\n", qPrintable(args[i]));
            return 2;
        }
    }
    Totals totals;
    for (long s = 0; s < sessions; ++s) {
        Session(seed + std::uint64_t(s), int(steps), totals).run();
        ++totals.sessions;
    }
    QStringList reached(totals.windowsReached.begin(), totals.windowsReached.end());
    std::printf("sessions %ld, steps %ld, windows reached %d (%s), invariant failures %ld\n", totals.sessions,
        totals.steps, int(reached.size()), qPrintable(reached.join(QLatin1Char(' '))), totals.failures);
    return totals.failures == 0 ? 0 : 1;
}
