#include "Child.h"

#include "Play.h"
#include "Reference.h"
#include "frontend/painter/Painter.h"
#include "frontend/qt/QtFrontEnd.h"
#include "scenes/WindowList.h"
#include "scenes/forest/Form2.h"
#include "scenes/grandmother/Form6.h"
#include "scenes/hare_tortoise/Form13.h"
#include "scenes/hare_tortoise/Form9.h"
#include "scenes/opening/Form1.h"
#include "scenes/opening/Intro.h"
#include "scenes/pigs/Form10.h"
#include "toolkit/Form.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QSocketNotifier>
#include <QSvgRenderer>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <map>
#include <string>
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
    struct Tick {
        std::int64_t at;
        const QString* who;
        int periodMs; // the timer's interval as it ticked
    };
    std::vector<Tick> at;
    void note(const QString* who, int periodMs = 0) { at.push_back({monotonicNs(), who, periodMs}); }
    int wakeups(std::int64_t from, std::int64_t to) const {
        int n = 0;
        std::int64_t last = -1'000'000'000;
        for (const Tick& k : at) {
            if (k.at >= from && k.at <= to && k.at - last >= 1'000'000) ++n;
            last = k.at;
        }
        return n;
    }
    // Which timers ticked between those instants, and how often: on standard
    // error, for whoever looks into a figure.
    void tell(std::int64_t from, std::int64_t to) const {
        std::map<QString, int> ticks;
        for (const Tick& k : at)
            if (k.at >= from && k.at <= to) ++ticks[*k.who];
        for (const auto& [who, n] : ticks)
            std::fprintf(stderr, "  %s ticked %d times\n", qPrintable(who), n);
    }
    // The ticks of the timers whose names begin with `prefix` (a window's)
    // between those instants, against those their periods ask for, and the
    // latest of them beyond its period. A timer runs in stretches: a gap of
    // more than four periods is a timer stopped or asleep (nothing changed),
    // not ticks lost. Within a stretch a gap asks for as many ticks as periods
    // it spans; a gap under half a period is a tick caught up after a late one
    // (asked already) or a timer started afresh (a new tick asked).
    struct Kept {
        int ticks = 0;
        double asked = 0;
        double latestMs = 0; // the longest gap beyond its period
    };
    Kept kept(std::int64_t from, std::int64_t to, const QString& prefix) const {
        Kept k;
        struct Last {
            std::int64_t at;
            bool late;
        };
        std::map<const QString*, Last> last;
        for (const Tick& t : at) {
            if (t.at < from || t.at > to || t.periodMs <= 0 || !t.who->startsWith(prefix)) continue;
            ++k.ticks;
            const auto before = last.find(t.who);
            const double period = t.periodMs * 1e6;
            const double gap = before == last.end() ? 1e18 : double(t.at - before->second.at);
            bool late = false;
            if (gap > 4 * period)
                k.asked += 1; // a stretch begins
            else if (gap < period / 2)
                k.asked += before->second.late ? 0 : 1;
            else {
                k.asked += std::round(gap / period);
                k.latestMs = std::max(k.latestMs, (gap - period) / 1e6);
                late = gap >= 1.5 * period;
            }
            last[t.who] = {t.at, late};
        }
        return k;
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
                t->Tick = [&log, original, who, t] {
                    log.note(who, t->Interval());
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

// What the shown window painted and when, as Qt asked it (the rectangles of
// each paint, in the window's own pixels), and how long each paint took: the
// record the floor replays (see `runFloor`).
class DamageLog : public QObject {
public:
    explicit DamageLog(QWidget* window) : window_(window) { window_->installEventFilter(this); }
    // The paints between those instants, written to `path`: the window's size,
    // whether it covers the screen and its flags, then one line a paint, its
    // time from `from` (ns) and its rectangles.
    bool write(const char* path, std::int64_t from, std::int64_t to) const {
        std::FILE* f = std::fopen(path, "w");
        if (!f) return false;
        std::fprintf(f, "window %d %d %d %u\n", window_->width(), window_->height(),
            window_->isFullScreen() ? 1 : 0, unsigned(window_->windowFlags()));
        std::fprintf(f, "span %lld\n", static_cast<long long>(to - from));
        for (const Paint& p : paints_) {
            if (p.at < from || p.at > to) continue;
            std::fprintf(f, "paint %lld", static_cast<long long>(p.at - from));
            for (const QRect& r : p.area)
                std::fprintf(f, " %d %d %d %d", r.x(), r.y(), r.width(), r.height());
            std::fprintf(f, "\n");
        }
        return std::fclose(f) == 0;
    }
    // The longest paint between those instants, in ms.
    double longestMs(std::int64_t from, std::int64_t to) const {
        double ms = 0;
        for (const Paint& p : paints_)
            if (p.at >= from && p.at <= to) ms = std::max(ms, double(p.took) / 1e6);
        return ms;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched != window_ || e->type() != QEvent::Paint) return false;
        // Painted here, to be timed; the paint is the widget's own, as Qt would run it.
        const std::int64_t start = monotonicNs();
        const QRegion area = static_cast<QPaintEvent*>(e)->region();
        static_cast<QObject*>(window_)->event(e);
        paints_.push_back({start, monotonicNs() - start, area});
        return true;
    }

private:
    struct Paint {
        std::int64_t at;
        std::int64_t took;
        QRegion area;
    };
    QWidget* window_;
    std::vector<Paint> paints_;
};

// Answers the parent's "report T0 T1 [PATH]" with the wake-ups the timers asked
// for between those instants, then `more` (further figures, " key value"
// each), then ends the process; `record`, given PATH, writes there what it
// recorded meanwhile.
void answerReport(QSocketNotifier& input, const TickLog& log,
    std::function<std::string(std::int64_t, std::int64_t)> more = {},
    std::function<void(const char*, std::int64_t, std::int64_t)> record = {}) {
    QObject::connect(&input, &QSocketNotifier::activated, [&input, &log, more, record] {
        char line[4096] = {};
        const ssize_t n = ::read(0, line, sizeof line - 1);
        long long t0 = 0, t1 = 0;
        char path[4096] = {};
        const int got = n > 0 ? std::sscanf(line, "report %lld %lld %4095s", &t0, &t1, path) : 0;
        if (got >= 2) {
            if (got == 3 && record) record(path, t0, t1);
            std::printf("timer_wakeups %d%s\n", log.wakeups(t0, t1), more ? more(t0, t1).c_str() : "");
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

// The floor of a scene: a bare window of the scene's window's size (its flags,
// full screen if it was) repainting the very rectangles the scene painted, at
// the same times from its start, in a loop: per rectangle, in the same bands of
// device rows the game draws in, a copy of an opaque background and an alpha
// sprite over it, straight into the window. Nothing of the game is behind it:
// what it costs, no scene painting those areas can go below.
int runFloor(const QString& path) {
    std::FILE* f = std::fopen(qPrintable(path), "r");
    if (!f) {
        std::fprintf(stderr, "voraxiade_bench: no damage record %s\n", qPrintable(path));
        return 2;
    }
    int width = 0, height = 0, full = 0;
    unsigned flags = 0;
    long long span = 0;
    struct Paint {
        std::int64_t at;
        QRegion area;
    };
    std::vector<Paint> paints;
    char word[16] = {};
    while (std::fscanf(f, "%15s", word) == 1) {
        bool read = true;
        if (std::strcmp(word, "window") == 0)
            read = std::fscanf(f, "%d %d %d %u", &width, &height, &full, &flags) == 4;
        else if (std::strcmp(word, "span") == 0)
            read = std::fscanf(f, "%lld", &span) == 1;
        else if (std::strcmp(word, "paint") == 0) {
            long long at = 0;
            if (std::fscanf(f, "%lld", &at) != 1) break;
            QRegion area;
            int x, y, w, h;
            for (int c; (c = std::fgetc(f)) == ' ';) {
                if (std::fscanf(f, "%d %d %d %d", &x, &y, &w, &h) != 4) break;
                area += QRect(x, y, w, h);
            }
            paints.push_back({at, area});
        }
        if (!read) break;
    }
    std::fclose(f);
    if (width <= 0 || height <= 0 || span <= 0) {
        std::fprintf(stderr, "voraxiade_bench: %s is no damage record\n", qPrintable(path));
        return 2;
    }

    class FloorWindow : public QWidget {
    public:
        bool painted = false;

    protected:
        void paintEvent(QPaintEvent* e) override {
            const qreal dpr = devicePixelRatioF();
            if (background_.isNull()) {
                // Rendered once, at the window's size: a background that covers it
                // (opaque, so that a copy of it is a plain copy) and a sprite with
                // transparent parts, as the game's pictures are.
                const QSize device = (QSizeF(size()) * dpr).toSize();
                background_ = QImage(device, QImage::Format_RGB32);
                background_.setDevicePixelRatio(dpr);
                QPainter bp(&background_);
                QSvgRenderer(QStringLiteral(":/assets/form1/background.svg"))
                    .render(&bp, QRectF(QPointF(), size()));
                sprite_ = QImage(device, QImage::Format_ARGB32_Premultiplied);
                sprite_.setDevicePixelRatio(dpr);
                sprite_.fill(Qt::transparent);
                QPainter sp(&sprite_);
                QSvgRenderer(QStringLiteral(":/assets/form2/tree.svg"))
                    .render(&sp, QRectF(QPointF(), size()));
            }
            QPainter p(this);
            for (const QRect& r : e->region())
                for (const QRect& b : bands(r, dpr)) {
                    const QRectF source(QPointF(b.topLeft()) * dpr, QSizeF(b.size()) * dpr);
                    p.drawImage(QRectF(b), background_, source);
                    p.drawImage(QRectF(b), sprite_, source);
                }
            painted = true;
        }

    private:
        QImage background_, sprite_;
    };
    FloorWindow w;
    w.setWindowFlags(Qt::WindowFlags(flags));
    w.setAttribute(Qt::WA_OpaquePaintEvent);
    w.setWindowTitle(QStringLiteral("Floor"));
    // As the scene's window stood: full screen, covering the screen by itself
    // (a frameless window, which window managers will not put full screen), or
    // a window of its size.
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (full)
        w.showFullScreen();
    else {
        w.setFixedSize(width, height);
        if (screen && screen->geometry().size() == QSize(width, height)) w.setGeometry(screen->geometry());
        w.show();
    }
    spin([&] { return w.painted; });
    runEventLoop(1000);

    // The record replayed from now, again and again: each paint asked for at
    // its time, on a precise timer as the game's are.
    TickLog log;
    const QString name = QStringLiteral("floor.replay");
    const std::int64_t start = monotonicNs();
    std::size_t next = 0;
    std::int64_t lap = 0;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    std::function<void()> armNext = [&] {
        if (paints.empty()) return;
        const std::int64_t due = start + lap + paints[next].at;
        timer.start(int(std::max<std::int64_t>(0, (due - monotonicNs() + 999'999) / 1'000'000)));
    };
    QObject::connect(&timer, &QTimer::timeout, [&] {
        log.note(&name);
        const std::int64_t now = monotonicNs();
        while (!paints.empty() && start + lap + paints[next].at <= now) {
            w.update(paints[next].area);
            if (++next == paints.size()) {
                next = 0;
                lap += span;
            }
        }
        armNext();
    });
    armNext();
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
    const DamageLog damage(fe.widgetFor(shown));
    runEventLoop(1000);
    QSocketNotifier input(0, QSocketNotifier::Read);
    // Beyond the wake-ups: the shown window's ticks kept against those asked,
    // the latest of them beyond its period and its longest paint.
    const QString mine = shown.name() + u'.';
    answerReport(
        input, log,
        [&](std::int64_t t0, std::int64_t t1) {
            const TickLog::Kept k = log.kept(t0, t1, mine);
            char more[160];
            std::snprintf(more, sizeof more, " ticks %d asked %.1f latest_ms %.2f longest_paint_ms %.2f",
                k.ticks, k.asked, k.latestMs, damage.longestMs(t0, t1));
            return std::string(more);
        },
        [&](const char* path, std::int64_t t0, std::int64_t t1) { damage.write(path, t0, t1); });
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
        answerReport(input, log, [&paints](std::int64_t t0, std::int64_t t1) {
            return " paints " + std::to_string(paints.between(t0, t1));
        });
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
    if (what.startsWith(QLatin1String("floor:")))
        return runFloor(what.mid(6)); // as the scene stood, full screen or not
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
