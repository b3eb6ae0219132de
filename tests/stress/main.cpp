// voraxiade_stress: seeded random sessions of the whole game on the headless
// driver. Each session starts on the introduction, on a random scene, or (with
// --playthrough) at a point of the recorded play-through, played as a player
// would with its own commands: the straw house, the brick house, the race
// against the tortoise, or the wolf at home before the front door's code. It
// plays random clicks on every control of every shown window, keys with
// repeats, drags, answers to every box (hostile texts in the input boxes
// included), jumps of time, the object box opened and closed, the door's close
// box, and shown windows brought forward by the window system.
// Sessions started on the play-through also play as a player with a purpose
// would, at a random share of their steps and with a random skill: they walk on,
// click what is in reach, answer boxes as a player does (yes more often than
// no, the hour as the clock shows it), run the tortoise's race by watching the
// gauge and pressing the space bar as its bar crosses the yellow, and set the
// door's wheels to the code painted in the wardrobe. So the closing message and
// the game over (every life lost) are reached by play, and only those are
// counted: no session starts at an ending or has its lives written.
// After every step it checks what must always hold:
// - while the game runs, exactly one game window is active, and it is shown;
// - the lives only fall once the wolf's house has set them, and every lives
//   badge shows the lives count;
// - no timer's handler is entered while it runs;
// - the game ends only by "JEU TERMINÉ" (the closing message or no more
//   lives), or by a scene's close box the session pressed itself.
// It prints how many sessions reached each ending, from which start. With
// --playthrough, the run also fails unless some session reached the closing
// message and some the game over. --purpose 0 plays without any purpose (to
// see that random play alone reaches neither).
// Crashes and memory faults are the sanitizers' to report (the suite runs this
// under ASan and UBSan too).
//
//   voraxiade_stress [--sessions N] [--seed S] [--steps N] [--playthrough FILE] [--purpose 0|1]
// Exit status 0 when every invariant held in every session, 1 otherwise.
#include "core/Game.h"
#include "core/Scene.h"
#include "scenes/opening/Form14.h"
#include "testing/Driver.h"
#include "toolkit/Form.h"

#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <cstdio>
#include <map>
#include <random>
#include <set>

using namespace vx;

namespace {

// What the sessions from one start came to.
struct Start {
    long sessions = 0;
    long closings = 0, gameOvers = 0; // endings reached by play: the closing message, no more lives
};

struct Totals {
    long sessions = 0, steps = 0, failures = 0;
    std::map<QString, Start> starts; // by where the sessions started
    std::set<QString> windowsReached;
    long closings() const {
        long n = 0;
        for (const auto& [name, s] : starts) n += s.closings;
        return n;
    }
    long gameOvers() const {
        long n = 0;
        for (const auto& [name, s] : starts) n += s.gameOvers;
        return n;
    }
};

// The recorded play-through, the screenshot tool's script, played again with
// the commands it uses, up to one of the points sessions start from.
class Playthrough {
public:
    bool load(const QString& path) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
        lines_ = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
        // Where its sections start: before them, the game as a player left it.
        // The front door's point is the wolf at home, the door open, before
        // its first wheel is turned.
        points_.clear();
        for (const char* section : {"# The straw house", "# The brick house", "# The race against the tortoise",
                 "--click-at Form14"}) {
            for (int i = 0; i < lines_.size(); ++i)
                if (lines_[i].startsWith(QLatin1String(section))) {
                    points_.push_back(i);
                    break;
                }
        }
        return points_.size() == 4;
    }
    bool empty() const { return lines_.isEmpty(); }
    int points() const { return int(points_.size()); }
    static const char* pointName(int p) {
        static const char* const names[] = {"the straw house", "the brick house", "the tortoise race",
            "the front door"};
        return names[p];
    }

    // Plays the lines before point p; false, with what went wrong, when one
    // cannot be played (the script and the game no longer agree).
    bool play(Driver& d, int p, QString& error) const {
        for (int i = 0; i < points_[std::size_t(p)] && !d.game().ended(); ++i) {
            const QStringList w = lines_[i].split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (w.isEmpty() || w[0].startsWith(QLatin1Char('#'))) continue;
            if (!command(d, w)) {
                error = QStringLiteral("line %1: %2").arg(i + 1).arg(lines_[i]);
                return false;
            }
        }
        return true;
    }

private:
    static Control* control(Driver& d, const QString& spec) {
        static const QRegularExpression re(QStringLiteral("^([^.]+)\\.([^(]+)(?:\\((\\d+)\\))?$"));
        const QRegularExpressionMatch m = re.match(spec);
        if (!m.hasMatch()) return nullptr;
        Form* f = d.form(m.captured(1));
        return f ? f->find(m.captured(2), m.captured(3).isEmpty() ? -1 : m.captured(3).toInt()) : nullptr;
    }
    static bool command(Driver& d, const QStringList& w) {
        const QString& c = w[0];
        const auto arg = [&](int i) { return i < w.size() ? w[i] : QString(); };
        if (c == QLatin1String("--intro")) {
            d.start();
        } else if (c == QLatin1String("--advance")) {
            d.advance(arg(1).toInt());
        } else if (c == QLatin1String("--time")) {
            d.clock().setTimeOfDay(QTime::fromString(arg(1), QStringLiteral("HH:mm:ss")));
        } else if (c == QLatin1String("--key")) {
            const QStringList k = arg(1).split(QLatin1Char('x'));
            d.key(k[0].toInt(), k.size() > 1 ? k[1].toInt() : 1);
        } else if (c == QLatin1String("--answer")) {
            d.host().answer(arg(1).toInt());
        } else if (c == QLatin1String("--answer-text")) {
            d.host().answerInput(arg(1));
        } else if (c == QLatin1String("--click-at")) {
            Form* f = d.form(arg(1));
            if (!f) return false;
            d.clickAt(*f, arg(2).toInt(), arg(3).toInt());
        } else if (c == QLatin1String("--click") || c == QLatin1String("--move")) {
            Control* ctl = control(d, arg(1));
            if (!ctl) return false;
            if (c == QLatin1String("--click"))
                d.click(*ctl);
            else
                d.moveTo(*ctl);
        } else if (c == QLatin1String("--drag")) {
            Control* from = control(d, arg(1));
            Control* to = control(d, arg(2));
            if (!from || !to) return false;
            d.drag(*from, *to);
        } else {
            return false;
        }
        return true;
    }
    QStringList lines_;
    std::vector<int> points_; // line numbers
};

class Session {
public:
    Session(std::uint64_t seed, int maxSteps, Totals& totals, const Playthrough& playthrough, bool purpose)
        : driver_(seed), rng_(std::uint32_t(seed * 2654435761u)), maxSteps_(maxSteps), totals_(totals),
          seed_(seed), playthrough_(playthrough), purposeAllowed_(purpose) {}

    void run() {
        Game& game = driver_.game();
        if (!playthrough_.empty() && rng_() % 2 == 0) {
            // As the player left the game at a point of the play-through, its
            // boxes answered as recorded.
            // The tortoise's race twice as often as the others: both endings
            // can be played from there, the game over only from there.
            static constexpr int kPoints[] = {0, 1, 2, 2, 3};
            const int point = kPoints[rng_() % std::size(kPoints)];
            start_ = QLatin1String(Playthrough::pointName(point));
            QString error;
            if (!playthrough_.play(driver_, point, error) || game.ended()) {
                fail(0, qPrintable(QStringLiteral("the play-through to %1 could not be played: %2")
                                       .arg(start_, error.isEmpty() ? QStringLiteral("the game ended") : error)));
                return;
            }
            lastVie_ = game.Module1.Vie;
            check(0);
            // A player with a purpose, more or less often, more or less deft.
            if (purposeAllowed_) {
                purpose_ = 0.3 + 0.6 * unit();
                skill_ = unit();
            }
        } else if (rng_() % 3 == 0) {
            start_ = QStringLiteral("the introduction");
            driver_.start();
        } else {
            start_ = QStringLiteral("a random scene");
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
        // From here on every box takes a random answer.
        driver_.host().onBox = [this](const BoxRecord& b) { answer(b); };
        ++totals_.starts[start_].sessions;
        for (int step = 0; step < maxSteps_ && !game.ended(); ++step) {
            guardTimers();
            if (unit() < purpose_)
                playWithPurpose();
            else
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
        if (purpose_ > 0 && unit() < purpose_) {
            // As a player answers: the hour as the clock shows it, yes and OK
            // more often than no.
            if (b.input) {
                const QTime now = driver_.clock().timeOfDay();
                driver_.host().answerInput(QString::number(now.hour()));
            } else {
                driver_.host().answer(rng_() % 4 ? (rng_() % 2 ? MsgResult::Ok : MsgResult::Yes) : MsgResult::No);
            }
            return;
        }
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
            // The box and the door may be closed at any time, and any shown
            // window brought forward (a title-bar click, Alt+Tab).
            if (windows.size() > 1 && rng_() % 2 == 0)
                game.windowActivatedBySystem(*windows[rng_() % windows.size()]);
            else if (Control* objets = f.find(QStringLiteral("EtiObjets")); objets && rng_() % 2 == 0)
                driver_.click(*objets); // the object box, over the scene
            else if (Form* a = game.activeForm();
                a && (a->name() == QLatin1String("Boite") || a->name() == QLatin1String("Form14")))
                game.closeRequested(*a);
            else
                driver_.advance(int(rng_() % 500));
            break;
        }
    }

    double unit() { return std::uniform_real_distribution<double>(0.0, 1.0)(rng_); }

    static bool reachable(const Control* c) {
        return c && c->shownInWindow() && c->enabledInWindow() &&
               (c->Click || c->MouseDown || dynamic_cast<const VScrollBar*>(c));
    }

    // One step of a player with a purpose, in the active window: what he does
    // depends only on what the window shows.
    void playWithPurpose() {
        Game& game = driver_.game();
        Form* f = game.activeForm();
        if (!f) return;
        totals_.windowsReached.insert(f->name());
        if (f->name() == QLatin1String("Form13") && unit() < 0.9 && raceStep(*f)) return;
        if (f->name() == QLatin1String("Boite") && rng_() % 2) {
            game.closeRequested(*f); // its close box: back to the scene
            return;
        }
        if (f->name() == QLatin1String("Form14")) {
            doorStep(*f);
            return;
        }
        // Elsewhere: walk on (the way home is to the right, and left from the
        // brick house), or click something the hand shows in reach.
        const double r = unit();
        if (r < 0.25) {
            driver_.key(Key::Right, 1 + int(rng_() % 30));
        } else if (r < 0.35) {
            driver_.key(Key::Left, 1 + int(rng_() % 40));
        } else if (r < 0.45) {
            driver_.advance(int(rng_() % 3000));
        } else {
            std::vector<Control*> inReach;
            for (Control* c : f->controls())
                if (reachable(c)) inReach.push_back(c);
            if (!inReach.empty()) driver_.click(*inReach[rng_() % inReach.size()]);
        }
    }

    // The race against the tortoise, as a player plays it: the rules' "click
    // here", then the space bar as the gauge's bar crosses the yellow, growing
    // (the run-up taken) and shrinking (the stride released). The deft press
    // as it gets there, the others a little late; the clumsiest hardly try.
    // False when the race is over (the wolf walks on).
    bool raceStep(Form& f) {
        Control* ici = f.find(QStringLiteral("EtiIci"));
        if (ici && ici->shownInWindow()) {
            // Every race lost teaches him a little.
            if (racesStarted_ > 0) skill_ = std::min(1.0, skill_ + 0.03);
            ++racesStarted_;
            runPhase_ = 0;
            driver_.click(*ici);
            return true;
        }
        Control* bar = f.find(QStringLiteral("EtiBande"));
        const auto* tortoise = dynamic_cast<const Timer*>(f.find(QStringLiteral("MinTortue")));
        if (!bar || !bar->shownInWindow() || !tortoise || !tortoise->Enabled()) return false;
        if (skill_ < 0.5) {
            // Not yet able to follow the bar: a press now and then.
            driver_.key(Key::Space);
            driver_.advance(2000 + int(rng_() % 8000));
            return true;
        }
        if (runPhase_ == 0) {
            driver_.key(Key::Space);
            runPhase_ = 1;
            return true;
        }
        Control* yellow = f.find(runPhase_ == 1 ? QStringLiteral("EtiJaune") : QStringLiteral("EtiJaune2"));
        const auto inYellow = [&] {
            const int end = bar->Left() + bar->Width();
            return bar->Width() > 0 && end >= yellow->Left() && end < yellow->Left() + yellow->Width();
        };
        int width = bar->Width();
        for (int t = 0; t < 1500 && !inYellow(); t += 10) {
            driver_.advance(10);
            if (width > 0 && bar->Width() == 0) { // the bar ran out: start again
                runPhase_ = 0;
                return true;
            }
            width = bar->Width();
        }
        driver_.advance(int(rng_() % std::uint32_t(1 + 250 * (1 - skill_) * (1 - skill_)))); // late by his clumsiness
        driver_.key(Key::Space);
        runPhase_ = runPhase_ == 1 ? 2 : 0;
        return true;
    }

    // The front door: the wheels turned one step at a time to the code the
    // player read in the wardrobe (or, now and then, any wheel either way),
    // then the handle.
    void doorStep(Form& f) {
        const int code[3] = {CodePorte::premier, CodePorte::deuxieme, CodePorte::troisieme};
        VScrollBar* wheels[3] = {};
        for (int i = 0; i < 3; ++i)
            wheels[i] = dynamic_cast<VScrollBar*>(f.find(QStringLiteral("Dfv%1").arg(i + 1)));
        for (VScrollBar* w : wheels)
            if (!w) return;
        int wheel = int(rng_() % 3);
        bool up = rng_() % 2;
        if (unit() < 0.5 + skill_ / 2) {
            wheel = -1;
            for (int i = 0; i < 3 && wheel < 0; ++i)
                if (wheels[i]->Value() != code[i]) wheel = i;
            if (wheel < 0) {
                if (Control* handle = f.find(QStringLiteral("EtiPoignée"))) driver_.click(*handle);
                return;
            }
            up = wheels[wheel]->Value() > code[wheel];
        }
        const VScrollBar& w = *wheels[wheel];
        const int arrow = w.arrowSize() / 2;
        driver_.clickAt(f, w.absLeft() + w.Width() / 2, up ? w.absTop() + arrow : w.absTop() + w.Height() - arrow);
    }

    void check(int step) {
        Game& game = driver_.game();
        if (reentered_) {
            fail(step, "a timer's handler was entered while it ran");
            reentered_ = false;
        }
        if (game.ended()) {
            if (endingCounted_) return;
            endingCounted_ = true;
            const auto& boxes = driver_.host().boxes();
            const bool gameOver = !boxes.empty() && boxes.back().title == QStringLiteral("JEU TERMINÉ");
            if (gameOver && boxes.back().text == kMessageDeFin) ++totals_.starts[start_].closings;
            if (gameOver && boxes.back().text == kPlusDeVie) ++totals_.starts[start_].gameOvers;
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
            // Every badge made so far shows the count, whichever window lost the life.
            for (int n : game.sceneNumbers())
                if (game.exists(n) && game.scene(n).livesLabel().Caption() != QString::number(vie))
                    fail(step, qPrintable(QStringLiteral("the lives badge of %1 shows %2, not %3")
                                              .arg(game.scene(n).name(), game.scene(n).livesLabel().Caption())
                                              .arg(vie)));
        }
    }

    Driver driver_;
    std::mt19937 rng_;
    int maxSteps_;
    Totals& totals_;
    std::uint64_t seed_;
    std::set<const Timer*> wrapped_;
    std::map<const Timer*, int> depth_;
    const Playthrough& playthrough_;
    bool purposeAllowed_;
    QString start_;       // where the session started
    double purpose_ = 0;  // the share of steps played with a purpose
    double skill_ = 0;    // how deftly: 0 the clumsiest, 1 the deftest
    int racesStarted_ = 0;
    int runPhase_ = 0;    // the tortoise race as the player counts his presses: 0 rest, 1 run-up, 2 stride
    bool reentered_ = false;
    bool closedByUs_ = false;
    bool endingCounted_ = false;
    int lastVie_ = 10;
};

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    long sessions = 100, steps = 400;
    bool purpose = true;
    std::uint64_t seed = 1;
    Playthrough playthrough;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--playthrough")) {
            if (!playthrough.load(args[i + 1])) {
                std::fprintf(stderr, "voraxiade_stress: not a play-through script: %s\n", qPrintable(args[i + 1]));
                return 2;
            }
            continue;
        }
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
        else if (args[i] == QLatin1String("--purpose"))
            purpose = v != 0;
        else {
            std::fprintf(stderr, "voraxiade_stress: unknown option: %s\n", qPrintable(args[i]));
            return 2;
        }
    }
    Totals totals;
    for (long s = 0; s < sessions; ++s) {
        Session(seed + std::uint64_t(s), int(steps), totals, playthrough, purpose).run();
        ++totals.sessions;
    }
    QStringList reached(totals.windowsReached.begin(), totals.windowsReached.end());
    std::printf("sessions %ld, steps %ld, windows reached %d (%s); invariant failures %ld\n", totals.sessions,
        totals.steps, int(reached.size()), qPrintable(reached.join(QLatin1Char(' '))), totals.failures);
    std::printf("endings reached by play: closing message %ld, no more lives %ld\n", totals.closings(),
        totals.gameOvers());
    for (const auto& [name, start] : totals.starts)
        std::printf("  from %s: %ld sessions, closing message %ld, no more lives %ld\n", qPrintable(name),
            start.sessions, start.closings, start.gameOvers);
    int status = totals.failures == 0 ? 0 : 1;
    if (!playthrough.empty() && totals.closings() == 0) {
        std::fprintf(stderr, "no session reached the closing message by play\n");
        status = 1;
    }
    if (!playthrough.empty() && totals.gameOvers() == 0) {
        std::fprintf(stderr, "no session reached the game over by play\n");
        status = 1;
    }
    return status;
}
