#include "Child.h"

#include "Play.h"
#include "Reference.h"
#include "frontend/qt/QtFrontEnd.h"
#include "scenes/forest/Form2.h"
#include "scenes/grandmother/Form6.h"
#include "scenes/hare_tortoise/Form13.h"
#include "scenes/hare_tortoise/Form9.h"
#include "scenes/opening/Form1.h"
#include "scenes/opening/Intro.h"
#include "scenes/pigs/Form10.h"
#include "toolkit/Form.h"
#include "scenes/WindowList.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <map>
#include <unistd.h>
#include <vector>

namespace vx::bench {

namespace {

std::int64_t monotonicNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return std::int64_t(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

void spin(const std::function<bool()>& done) {
    QElapsedTimer guard;
    guard.start();
    while (!done() && guard.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

void runEventLoop(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// When the timers ticked. Ticks less than a millisecond apart ran in one pass
// of the event loop, so in one wake-up.
struct TickLog {
    std::vector<std::pair<std::int64_t, const QString*>> at; // when, and which timer
    void note(const QString* who) { at.emplace_back(monotonicNs(), who); }
    int wakeups(std::int64_t from, std::int64_t to) const {
        int n = 0;
        std::int64_t last = -1'000'000'000;
        for (const auto& [t, who] : at) {
            if (t >= from && t <= to && t - last >= 1'000'000) ++n;
            last = t;
        }
        return n;
    }
    // Which timers ticked between those instants, and how often: on standard
    // error, for whoever looks into a figure.
    void tell(std::int64_t from, std::int64_t to) const {
        std::map<QString, int> ticks;
        for (const auto& [t, who] : at)
            if (t >= from && t <= to) ++ticks[*who];
        for (const auto& [who, n] : ticks)
            std::fprintf(stderr, "  %s ticked %d times\n", qPrintable(who), n);
    }
};

// Every timer of the windows that exist now notes its ticks, then runs as before.
// The note reads the system's clock, never the game's, so that a tick that
// changes nothing is still taken for idle and its timer still sleeps.
void watchTimers(Game& g, TickLog& log) {
    for (Form* f : g.forms())
        for (Control* c : f->controls())
            if (auto* t = dynamic_cast<Timer*>(c)) {
                auto original = t->Tick;
                auto* who = new QString(f->name() + u'.' + t->name()); // lives as long as the process
                t->Tick = [&log, original, who] {
                    log.note(who);
                    if (original) original();
                };
            }
}

// Sets up a scene of the game; returns the window that must be painted.
using SetUp = std::function<Form&(Game&)>;

Form& intro(Game& g) {
    return g.window<Intro>(); // as the program starts
}

// The forest entrance with the wolf in front of the path: its arrow pulses.
Form& arrow(Game& g) {
    g.dispatch([&] {
        g.window<Intro>().EtiPasser_Click();
        g.window<Form1>().hide();
        g.window<Form2>().show();
        g.window<Form2>().ImgLoup.setLeft(3600);
    });
    return g.window<Form2>();
}

// Bedroom one after its story: the wall clock reads the time every 100 ms and
// changes once a second.
Form& bedroom(Game& g) {
    g.dispatch([&] {
        g.window<Intro>().EtiPasser_Click();
        g.window<Form1>().hide();
        g.Module1.Etape = histoire::HistoireFinie;
        g.Module1.DejaVisite = 1;
        g.window<Form6>().MinAnimation.start();
        g.window<Form6>().show();
    });
    return g.window<Form6>();
}

// The race against the hare, started: six trees move every 75 ms, the hare every 100.
Form& hare(Game& g) {
    g.dispatch([&] {
        g.window<Intro>().EtiPasser_Click();
        g.window<Form1>().hide();
        g.window<Form9>().show();
        g.window<Form9>().EtiIci_Click();
    });
    return g.window<Form9>();
}

// The race against the tortoise, its gauge kept busy as by a player hammering
// the space bar: it grows every 10 ms and shrinks every 25.
Form& tortoise(Game& g) {
    Form13& course = g.window<Form13>();
    auto original = course.MinBarre.Tick;
    course.MinBarre.Tick = [&course, original] {
        original();
        if (!course.MinBarre.Enabled())
            course.Form_KeyDown(Key::Space); // a new run-up
        else if (course.Elan == 0 && course.Zone == 4)
            course.Form_KeyDown(Key::Space); // take it
    };
    g.dispatch([&] {
        g.window<Intro>().EtiPasser_Click();
        g.window<Form1>().hide();
        course.show();
        course.EtiIci_Click();
        course.Form_KeyDown(Key::Space);
    });
    return course;
}

// The straw house's game, started as the wolf knocks at the door, the pigs
// gone in and the tree slid down: its breath bar sweeps every 12 ms, then
// rests a second to four, the countdown ticking beside it.
Form& straw(Game& g) {
    Form10& maison = g.window<Form10>();
    g.dispatch([&] {
        g.window<Intro>().EtiPasser_Click();
        g.window<Form1>().hide();
        maison.show();
        for (Image* cochon : {&maison.ImgCochon1, &maison.ImgCochon2, &maison.ImgCochon3})
            cochon->hide();
        maison.ImgArbre.setTop(2200);
        maison.ImgLoup.setLeft(6700);
        maison.ImgLoup.show();
        maison.Secondes = 40;
        cochons::arriverALaPorte(maison);
        maison.MinAni_Timer(); // the rules
        maison.EtiIci_Click();
    });
    return maison;
}

// When the game's windows were painted: a window that paints while the player
// does nothing shows something that moves.
class PaintLog : public QObject {
public:
    PaintLog() { qApp->installEventFilter(this); }
    int between(std::int64_t from, std::int64_t to) const {
        return int(
            std::count_if(at_.begin(), at_.end(), [&](std::int64_t t) { return t >= from && t <= to; }));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Paint && dynamic_cast<FormWidget*>(watched)) at_.push_back(monotonicNs());
        return false;
    }

private:
    std::vector<std::int64_t> at_;
};

// Answers the parent's "report T0 T1" with the wake-ups the timers asked for
// between those instants (and the game's windows' paints, if counted), then
// ends the process.
void answerReport(QSocketNotifier& input, const TickLog& log, const PaintLog* paints = nullptr) {
    QObject::connect(&input, &QSocketNotifier::activated, [&input, &log, paints] {
        char line[128] = {};
        const ssize_t n = ::read(0, line, sizeof line - 1);
        long long t0 = 0, t1 = 0;
        if (n > 0 && std::sscanf(line, "report %lld %lld", &t0, &t1) == 2) {
            if (paints)
                std::printf("timer_wakeups %d paints %d\n", log.wakeups(t0, t1), paints->between(t0, t1));
            else
                std::printf("timer_wakeups %d\n", log.wakeups(t0, t1));
            std::fflush(stdout);
            log.tell(t0, t1);
        }
        input.setEnabled(false);
        QCoreApplication::exit(0); // also when the parent went away
    });
}

void sayReady() {
    std::printf("ready\n");
    std::fflush(stdout);
}

int runBare(int periodMs, bool fullScreen) {
    BareWindow w;
    if (fullScreen) {
        w.setMinimumSize(0, 0);
        w.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        w.showFullScreen(); // the same picture, drawn at the screen's size
    } else
        w.show();
    spin([&] { return w.painted; });
    TickLog log;
    const QString name = QStringLiteral("bare.timer");
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer); // as precise as the game's timers
    timer.setInterval(periodMs);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        log.note(&name);
        w.update(); // the whole picture again
    });
    if (periodMs > 0) timer.start(); // 0: a still window, the reference of idle

    runEventLoop(1000);
    QSocketNotifier input(0, QSocketNotifier::Read);
    answerReport(input, log);
    sayReady();
    return QApplication::exec();
}

int runGame(const SetUp& setUp, bool fullScreen) {
    GameFrontEnd fe;
    fe.start();
    Game& g = fe.game();
    if (fullScreen) fe.toggleFullScreen();
    Form& shown = setUp(g);
    spin([&] { return shown.Visible() && !shown.dirty(); });
    TickLog log;
    watchTimers(g, log);
    runEventLoop(1000);
    QSocketNotifier input(0, QSocketNotifier::Read);
    answerReport(input, log);
    sayReady();
    return QApplication::exec();
}

double statusMb(const char* field) {
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return 0;
    char line[256];
    double mb = 0;
    const std::size_t n = std::strlen(field);
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, field, n) == 0) mb = std::atof(line + n + 1) / 1024.0;
    std::fclose(f);
    return mb;
}

// Every scene of the game in the order of a play, each shown through the real
// front end (the one before it hidden), painted as a player sees it and left
// to run a moment; boxes are answered at once. Prints each window's resident
// memory once shown ("Form6 rss_mb 41.2") and the peak ("peak_mb 44.0").
int runTour(bool fullScreen) {
    GameFrontEnd fe;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] {
        if (QWidget* box = QApplication::activeModalWidget()) box->close();
    });
    answer.start(20);
    fe.start();
    Game& g = fe.game();
    if (fullScreen) fe.toggleFullScreen();
    spin([&] { return g.window<Intro>().Visible() && !g.window<Intro>().dirty(); });
    runEventLoop(300);
    Form* shown = &g.window<Intro>();
    for (int n = 1; n <= 13; ++n) {
        Form* next = g.window(QStringLiteral("Form%1").arg(n));
        if (!next || g.ended()) break;
        g.dispatch([&] {
            shown->hide();
            next->show();
        });
        spin([&] { return !next->Visible() || !next->dirty(); });
        runEventLoop(400);
        std::printf("%s rss_mb %.1f\n", qPrintable(next->name()), statusMb("VmRSS:"));
        shown = next;
    }
    std::printf("peak_mb %.1f\n", statusMb("VmHWM:"));
    std::fflush(stdout);
    return 0;
}

// The recorded play-through, played through the real front end as described in
// Child.h (the `play` modes).
int runPlay(const QStringList& options) {
    const QString script = QStringLiteral(VX_PLAYTHROUGH_SCRIPT);
    int idleAt = 0;
    bool full = false, listOnly = false;
    for (const QString& o : options) {
        if (o == QLatin1String("full"))
            full = true;
        else if (o == QLatin1String("exits"))
            listOnly = true;
        else if (o.startsWith(QLatin1String("idle=")))
            idleAt = o.mid(5).toInt();
        else {
            std::fprintf(stderr, "voraxiade_bench: no play option %s\n", qPrintable(o));
            return 2;
        }
    }
    if (listOnly || idleAt > 0) {
        // Where the play leaves its windows, found off screen at once.
        Playthrough dry(script, false);
        const bool closing = dry.playToTheEnd();
        if (listOnly) {
            int n = 0;
            for (const auto& e : dry.exits())
                std::printf("exit %d %s step %d at_ms %lld\n", ++n, qPrintable(e.window), e.step,
                    static_cast<long long>(e.atUs / 1000));
            std::fflush(stdout);
            return closing ? 0 : 1;
        }
        if (idleAt > int(dry.exits().size())) return 2;
        const Playthrough::Exit exit = dry.exits()[std::size_t(idleAt - 1)];
        Playthrough play(script, true);
        if (full) play.frontEnd()->toggleFullScreen();
        play.playUpTo(exit);
        spin([&] {
            play.paint();
            for (const Form* f : play.game().forms())
                if (f->Visible() && f->dirty()) return false;
            return true;
        });
        // The program from here: its timers on the real clock, nothing done by the player.
        TickLog log;
        watchTimers(play.game(), log);
        const PaintLog paints;
        play.runOnRealClock(1000);
        QSocketNotifier input(0, QSocketNotifier::Read);
        answerReport(input, log, &paints);
        QStringList shown;
        for (const Form* f : play.game().forms())
            if (f->Visible()) shown << f->name();
        std::printf("leaving %s at %lld ms, %s shown\n", qPrintable(exit.window),
            static_cast<long long>(play.game().clock().nowUs() / 1000), qPrintable(shown.join(u',')));
        sayReady();
        play.runOnRealClock(-1);
        return 0;
    }
    Playthrough play(script, true);
    if (full) play.frontEnd()->toggleFullScreen();
    int n = 0;
    const bool closing = play.playToTheEnd([&](const Playthrough::Exit& e) {
        std::printf("exit %d %s rss_mb %.1f\n", ++n, qPrintable(e.window), statusMb("VmRSS:"));
    });
    std::printf("peak_mb %.1f\n", statusMb("VmHWM:"));
    std::printf(closing ? "reached the closing message\n"
                        : "did not reach the closing message (%d box(es) unscripted)\n",
        play.unscriptedBoxes());
    std::fflush(stdout);
    return closing ? 0 : 1;
}

} // namespace

int runChild(const QString& mode) {
    if (mode == QLatin1String("play") || mode.startsWith(QLatin1String("play:")))
        return runPlay(mode.split(QLatin1Char(':')).mid(1));
    if (mode == QLatin1String("tour") || mode == QLatin1String("tour:full"))
        return runTour(mode.endsWith(QLatin1String(":full")));
    // "…:full": the same, full screen.
    const bool full = mode.endsWith(QLatin1String(":full"));
    const QString what = full ? mode.chopped(5) : mode;
    if (what.startsWith(QLatin1String("bare:"))) {
        bool ok = false;
        const int ms = what.mid(5).toInt(&ok);
        return ok && ms >= 0 ? runBare(ms, full) : 2;
    }
    if (mode == QLatin1String("first")) {
        BareIntroWindow w;
        w.show();
        return QApplication::exec();
    }
    const std::pair<const char*, SetUp> scenes[] = {{"intro", intro}, {"arrow", arrow}, {"bedroom", bedroom},
        {"hare", hare}, {"tortoise", tortoise}, {"straw", straw}};
    for (const auto& [name, setUp] : scenes)
        if (what == QLatin1String(name)) return runGame(setUp, full);
    std::fprintf(stderr, "voraxiade_bench: no child mode %s\n", qPrintable(mode));
    return 2;
}

} // namespace vx::bench
