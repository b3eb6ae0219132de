// Benchmarks: start-up, memory, idle CPU, painting and timer accuracy, each
// measured beside a reference built here (a bare Qt window painting the same kind
// of picture, a plain QTimer) in the same run. Never part of the test suite.
// Animating scenes are measured from outside, in child processes (Animation.cpp).
//
//   QT_QPA_PLATFORM=offscreen ./build/bench/voraxiade_bench
//   ./build/bench/voraxiade_bench --child=MODE     (see Child.h)
#include "Child.h"
#include "Reference.h"
#include "testing/Driver.h"
#include "frontend/painter/Painter.h"
#include "frontend/qt/QtFrontEnd.h"
#include "scenes/forest/Form2.h"
#include "scenes/forest/Form3.h"
#include "scenes/forest/Form4.h"
#include "scenes/grandmother/Form5.h"
#include "scenes/grandmother/Form6.h"
#include "scenes/grandmother/Form7.h"
#include "scenes/hare_tortoise/Form9.h"
#include "scenes/opening/Form1.h"
#include "scenes/opening/Intro.h"
#include "scenes/pigs/Form10.h"
#include "scenes/pigs/Form12.h"
#include "toolkit/Form.h"
#include "toolkit/Var.h"
#include "scenes/WindowList.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstring>
#include <fstream>
#include <memory>
#include <random>
#include <sys/resource.h>

using namespace vx;

namespace {

using bench::BareIntroWindow;
using bench::BareWindow;
using bench::GameFrontEnd;

void spin(const std::function<bool()>& done) {
    QElapsedTimer guard;
    guard.start();
    while (!done() && guard.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Runs the real event loop for that long.
void runEventLoop(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// Share of one core used over 10 s of the real event loop.
double idleCpuPercent() {
    const double before = cpuSeconds();
    runEventLoop(10000);
    return (cpuSeconds() - before) / 10.0 * 100.0;
}

long peakRssKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

// The introduction's first picture, from nothing to painted: the game (its front
// end and the game made, the window shown and painted) beside a bare window
// painting the same picture, black with one line in the same font file. The two
// take turns, 20 of each, so that the machine's load falls on both alike; their
// medians are kept. Each first shows one untimed, so that what the process pays
// once whatever its first window (the platform's set-up, the font database, the
// font file read) falls on neither: that is the start-up's share, measured from
// outside by tools/perf.py.
std::unique_ptr<BareIntroWindow> bareIntro() {
    auto w = std::make_unique<BareIntroWindow>();
    w->show();
    spin([&] { return w->painted; });
    return w;
}

std::unique_ptr<GameFrontEnd> gameIntro() {
    auto fe = std::make_unique<GameFrontEnd>();
    fe->start();
    spin([&] { return !fe->game().window<Intro>().dirty(); });
    return fe;
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + long(v.size() / 2), v.end());
    return v[v.size() / 2];
}

void BM_FirstWindow(benchmark::State& state) {
    for (auto _ : state) {
        bareIntro().reset();
        gameIntro().reset();
        QCoreApplication::processEvents();
        std::vector<double> gameMs, gameCpuMs, bareMs, bareCpuMs;
        auto timed = [](auto make, std::vector<double>& wall, std::vector<double>& cpu) {
            QElapsedTimer clock;
            const double cpu0 = cpuSeconds();
            clock.start();
            auto shown = make();
            wall.push_back(clock.nsecsElapsed() / 1e6);
            cpu.push_back((cpuSeconds() - cpu0) * 1000);
            shown.reset();
            QCoreApplication::processEvents();
        };
        for (int i = 0; i < 20; ++i) {
            timed(gameIntro, gameMs, gameCpuMs);
            timed(bareIntro, bareMs, bareCpuMs);
        }
        state.counters["game_ms"] = median(gameMs);
        state.counters["game_cpu_ms"] = median(gameCpuMs);
        state.counters["bare_ms"] = median(bareMs);
        state.counters["bare_cpu_ms"] = median(bareCpuMs);
        state.counters["ratio"] = median(gameMs) / median(bareMs);
    }
}
BENCHMARK(BM_FirstWindow)->Unit(benchmark::kSecond)->Iterations(1);

// A whole scene painted at 1×, pictures already rasterised.
void BM_PaintScene(benchmark::State& state) {
    Driver d;
    d.startAtHouse();
    QImage target(732, 549, QImage::Format_ARGB32_Premultiplied);
    Form& f = d.game().window<Form1>();
    {
        QPainter warm(&target);
        paintForm(warm, f);
    }
    for (auto _ : state) {
        QPainter p(&target);
        paintForm(p, f);
    }
}
BENCHMARK(BM_PaintScene)->Unit(benchmark::kMicrosecond);

// The wolf's house idle for 10 s on the real event loop: CPU used.
void BM_IdleCpu_Game(benchmark::State& state) {
    for (auto _ : state) {
        GameFrontEnd fe;
        fe.start();
        // Past the introduction, into the wolf's house.
        fe.game().dispatch([&] { fe.game().window<Intro>().EtiPasser_Click(); });
        spin([&] { return !fe.game().window<Form1>().dirty(); });
        state.counters["cpu_percent"] = idleCpuPercent();
    }
}
BENCHMARK(BM_IdleCpu_Game)->Unit(benchmark::kSecond)->Iterations(1);

// The forest, where the hat's upkeep polls as often as useful: still idle.
void BM_IdleCpu_Forest(benchmark::State& state) {
    for (auto _ : state) {
        GameFrontEnd fe;
        fe.start();
        Game& g = fe.game();
        g.dispatch([&] {
            g.window<Intro>().EtiPasser_Click();
            g.window<Form1>().hide();
            g.window<Form4>().show();
        });
        spin([&] { return !g.window<Form4>().dirty(); });
        state.counters["cpu_percent"] = idleCpuPercent();
    }
}
BENCHMARK(BM_IdleCpu_Forest)->Unit(benchmark::kSecond)->Iterations(1);

// Grandmother's house, the wolf away from the path's branch: the arrow's timer
// runs but changes nothing, so it sleeps.
void BM_IdleCpu_GrandmotherHouse(benchmark::State& state) {
    for (auto _ : state) {
        GameFrontEnd fe;
        fe.start();
        Game& g = fe.game();
        g.dispatch([&] {
            g.window<Intro>().EtiPasser_Click();
            g.window<Form1>().hide();
            g.window<Form5>().ImgLoup.setLeft(-1080);
            g.window<Form5>().MinFleche.start();
            g.window<Form5>().show();
        });
        spin([&] { return !g.window<Form5>().dirty(); });
        state.counters["cpu_percent"] = idleCpuPercent();
    }
}
BENCHMARK(BM_IdleCpu_GrandmotherHouse)->Unit(benchmark::kSecond)->Iterations(1);

// Bedroom one once the story is over (or two, with bedroom one's story timer
// going on behind): the wall clock in bedroom one reads the time every 100 ms
// and changes once a second, so that timer never sleeps.
void BM_IdleCpu_Bedroom(benchmark::State& state) {
    for (auto _ : state) {
        GameFrontEnd fe;
        fe.start();
        Game& g = fe.game();
        const int room = int(state.range(0));
        g.dispatch([&] {
            g.window<Intro>().EtiPasser_Click();
            g.window<Form1>().hide();
            g.Module1.Etape = histoire::HistoireFinie;
            g.Module1.DejaVisite = 1;
            g.window<Form6>().MinAnimation.start();
            if (room == 6)
                g.window<Form6>().show();
            else
                g.window<Form7>().show();
        });
        spin([&] { return !(room == 6 ? static_cast<Form&>(g.window<Form6>()) : g.window<Form7>()).dirty(); });
        state.counters["cpu_percent"] = idleCpuPercent();
    }
}
BENCHMARK(BM_IdleCpu_Bedroom)->Arg(6)->Arg(7)->Unit(benchmark::kSecond)->Iterations(1);

// A later window in the state a play leaves it once bedroom one has been
// visited: bedroom one's story timer reads the clock behind it, and the hidden
// forest entrance's and grandmother's house's arrows go on pulsing. CPU and
// wake-ups (voluntary context switches of the process) with nothing moving.
void BM_IdleCpu_AfterBedroom(benchmark::State& state) {
    for (auto _ : state) {
        GameFrontEnd fe;
        fe.start();
        Game& g = fe.game();
        Form* room = g.window(QStringLiteral("Form%1").arg(state.range(0)));
        g.dispatch([&] {
            g.window<Intro>().EtiPasser_Click();
            g.window<Form1>().hide();
            g.window<Form2>().MinFleche.start();
            g.window<Form5>().MinFleche.start();
            g.Module1.Etape = histoire::HistoireFinie;
            g.Module1.DejaVisite = 1;
            g.window<Form6>().MinAnimation.start();
            if (room == &g.window<Form5>()) g.window<Form5>().ImgLoup.setLeft(-1080);
            room->show();
        });
        spin([&] { return !room->dirty(); });
        runEventLoop(1000);
        rusage before{}, after{};
        getrusage(RUSAGE_SELF, &before);
        state.counters["cpu_percent"] = idleCpuPercent();
        getrusage(RUSAGE_SELF, &after);
        state.counters["wakeups_per_s"] = double(after.ru_nvcsw - before.ru_nvcsw) / 10.0;
    }
}
BENCHMARK(BM_IdleCpu_AfterBedroom)->Arg(5)->Arg(7)->Arg(8)->Unit(benchmark::kSecond)->Iterations(1);

// The race against the hare: one frame of game time (75 ms: the trees' step and,
// most of the time, the hare's) with the window painted, six trees and the hare moving.
void BM_RaceFrame(benchmark::State& state) {
    Driver d;
    d.startAtHouse();
    Game& g = d.game();
    Form9& f = g.window<Form9>();
    g.dispatch([&] {
        g.window<Form1>().hide();
        f.show();
    });
    QImage target(732, 549, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter warm(&target);
        paintForm(warm, f);
    }
    for (auto _ : state) {
        if (!f.MinArbre.Enabled()) d.click(f.EtiIci); // set up again after an escape
        d.advance(75);
        QPainter p(&target);
        paintForm(p, f);
    }
}
BENCHMARK(BM_RaceFrame)->Unit(benchmark::kMicrosecond);

// The same race on the real event loop for 10 s: CPU used while it runs.
void BM_RaceCpu_Game(benchmark::State& state) {
    for (auto _ : state) {
        GameFrontEnd fe;
        fe.start();
        Game& g = fe.game();
        g.dispatch([&] {
            g.window<Intro>().EtiPasser_Click();
            g.window<Form1>().hide();
            g.window<Form9>().show();
            g.window<Form9>().EtiIci_Click();
        });
        state.counters["cpu_percent"] = idleCpuPercent();
    }
}
BENCHMARK(BM_RaceCpu_Game)->Unit(benchmark::kSecond)->Iterations(1);

// The forest entered as a player enters it, by the entrance's arrow and its
// box: the arrow goes on pulsing in its hidden window.
void BM_IdleCpu_ForestByArrow(benchmark::State& state) {
    for (auto _ : state) {
        GameFrontEnd fe;
        fe.start();
        Game& g = fe.game();
        g.dispatch([&] {
            g.window<Intro>().EtiPasser_Click();
            g.window<Form1>().hide();
            g.window<Form2>().show();
            g.window<Form2>().ImgLoup.setLeft(3600); // in front of the path
        });
        spin([&] { return !g.window<Form2>().dirty(); });
        // "Oui" to the box as soon as it opens: a click on its default button
        // (a key in its first moments would not answer it).
        QTimer::singleShot(0, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                if (QPushButton* oui = box->defaultButton()) oui->click();
        });
        g.dispatch([&] { g.window<Form2>().ImgFleche_Click(); });
        spin([&] { return g.window<Form4>().Visible() && !g.window<Form4>().dirty(); });
        state.counters["cpu_percent"] = idleCpuPercent();
    }
}
BENCHMARK(BM_IdleCpu_ForestByArrow)->Unit(benchmark::kSecond)->Iterations(1);

void BM_IdleCpu_Bare(benchmark::State& state) {
    for (auto _ : state) {
        BareWindow w;
        w.show();
        spin([&] { return w.painted; });
        state.counters["cpu_percent"] = idleCpuPercent();
    }
}
BENCHMARK(BM_IdleCpu_Bare)->Unit(benchmark::kSecond)->Iterations(1);

// A 10-ms game timer over 10 s on the real clock: ticks delivered and the
// median interval; beside a plain QTimer.
struct TickStats {
    int ticks = 0;
    double medianMs = 0;
};
// Ticks delivered over the 10 s, as a share of the 1000 due.
TickStats stats(std::vector<qint64>& at) {
    TickStats s;
    s.ticks = int(std::count_if(at.begin(), at.end(), [](qint64 t) { return t <= 10'000'000'000; }));
    std::vector<double> gaps;
    for (std::size_t i = 1; i < at.size(); ++i)
        gaps.push_back((at[i] - at[i - 1]) / 1e6);
    if (!gaps.empty()) {
        std::nth_element(gaps.begin(), gaps.begin() + long(gaps.size() / 2), gaps.end());
        s.medianMs = gaps[gaps.size() / 2];
    }
    return s;
}

void report(benchmark::State& state, std::vector<qint64>& at) {
    const TickStats s = stats(at);
    state.counters["ticks_percent"] = s.ticks / 10.0;
    state.counters["median_ms"] = s.medianMs;
}

void BM_Timer10ms_Game(benchmark::State& state) {
    for (auto _ : state) {
        GameFrontEnd fe;
        struct Probe : Form {
            explicit Probe(Game& g) : Form(g, "Probe", QStringLiteral("Probe"), 1500, 1500) {}
            Timer t{*this, "t", 10, false};
        } probe(fe.game());
        Var<int> ticks{fe.game()}; // a tick that does something, as a game's does
        QElapsedTimer clock;
        clock.start();
        std::vector<qint64> at;
        probe.t.Tick = [&] {
            at.push_back(clock.nsecsElapsed());
            ++ticks;
        };
        probe.t.start();
        fe.scheduleChanged();
        runEventLoop(10000);
        report(state, at);
    }
}
BENCHMARK(BM_Timer10ms_Game)->Unit(benchmark::kSecond)->Iterations(1);

void BM_Timer10ms_PlainQTimer(benchmark::State& state) {
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        std::vector<qint64> at;
        QTimer t;
        t.setInterval(10);
        QObject::connect(&t, &QTimer::timeout, [&] { at.push_back(clock.nsecsElapsed()); });
        t.start();
        runEventLoop(10000);
        report(state, at);
    }
}
BENCHMARK(BM_Timer10ms_PlainQTimer)->Unit(benchmark::kSecond)->Iterations(1);

// The introduction's wolf timer (100 ms) on the real clock: worst lateness of a
// tick against its place in the timeline, over its first 5 s.
void BM_IntroTimeline(benchmark::State& state) {
    for (auto _ : state) {
        GameFrontEnd fe;
        fe.start();
        Intro& intro = fe.game().window<Intro>();
        QElapsedTimer clock;
        clock.start();
        std::vector<qint64> at;
        auto original = intro.MinLoup.Tick;
        intro.MinLoup.Tick = [&] {
            at.push_back(clock.nsecsElapsed());
            original();
        };
        runEventLoop(5050);
        double worst = 0;
        for (std::size_t i = 0; i < at.size(); ++i)
            worst = std::max(worst, std::abs(at[i] / 1e6 - 100.0 * double(i + 1)));
        state.counters["ticks"] = double(at.size());
        state.counters["worst_drift_ms"] = worst;
        fe.game().dispatch([&] { intro.EtiPasser_Click(); });
    }
}
BENCHMARK(BM_IntroTimeline)->Unit(benchmark::kSecond)->Iterations(1);

// Peak memory over a play-through of what is built, every window painted as
// the player sees it (so every picture he meets is rasterised).
void BM_PeakMemory_PlayThrough(benchmark::State& state) {
    for (auto _ : state) {
        Driver d;
        d.host().onBox = [&](const BoxRecord&) { d.host().answer(MsgResult::Yes); };
        auto look = [&] {
            if (Form* f = d.game().activeForm()) renderForm(*f);
        };
        d.start();
        for (int t = 0; t < 25; ++t) {
            d.advance(1000);
            look();
        }
        d.key(Key::Right, 53);
        look();
        d.key(Key::Right, 80);
        d.click(d.game().window<Form2>().EtiPencarte);
        look();
        Form3& board = d.game().window<Form3>();
        for (int k = 0; k < 9; ++k) {
            d.moveTo(board.ImgTuile(k));
            d.drag(board.ImgTuile(k), board.ImgBonne(k));
        }
        d.click(board.EtiBouton);
        look();
        d.click(board.CmdQuitter);
        d.key(Key::Left, 30);
        d.advance(200);
        d.click(d.game().window<Form2>().ImgFleche);
        look();
        for (int k :
            {Key::Left, Key::Right, Key::Up, Key::Up, Key::Left, Key::Down, Key::Left, Key::Up, Key::Up}) {
            d.key(k, 120);
            look();
        }
        state.counters["peak_rss_mb"] = peakRssKb() / 1024.0;
    }
}
BENCHMARK(BM_PeakMemory_PlayThrough)->Unit(benchmark::kMillisecond)->Iterations(1);

// The straw house's breath bar on the real clock: over 10 s of play, the
// sweeps' ticks delivered (22 a sweep are due, 12 ms apart) and the median
// interval between two ticks of one sweep.
void BM_StrawBreathSweep_Game(benchmark::State& state) {
    for (auto _ : state) {
        GameFrontEnd fe;
        fe.start();
        fe.game().dispatch([&] { fe.game().window<Intro>().EtiPasser_Click(); });
        Form10& paille = fe.game().window<Form10>();
        QElapsedTimer clock;
        clock.start();
        std::vector<std::vector<qint64>> sweeps;
        auto original = paille.MinAni.Tick;
        paille.MinAni.Tick = [&] {
            const int before = paille.EtiBleu.Width();
            original();
            const int after = paille.EtiBleu.Width();
            if (before == 15 && after == 215) sweeps.emplace_back();
            if (after == before + 200 && !sweeps.empty()) sweeps.back().push_back(clock.nsecsElapsed());
        };
        fe.game().dispatch([&] {
            paille.show();
            paille.Secondes = 40;  // as the arrival sets it
            paille.EtiIci_Click(); // the game started at once, as after the rules
        });
        runEventLoop(10000);
        fe.game().dispatch([&] {
            paille.MinAni.stop();
            paille.MinDécompte.stop();
        });
        int due = 0, kept = 0;
        std::vector<double> gaps;
        for (std::size_t k = 0; k + 1 < sweeps.size(); ++k) { // the last sweep may be cut short
            due += 22;
            kept += int(sweeps[k].size());
            for (std::size_t i = 1; i < sweeps[k].size(); ++i)
                gaps.push_back((sweeps[k][i] - sweeps[k][i - 1]) / 1e6);
        }
        state.counters["sweeps"] = double(sweeps.size());
        state.counters["ticks_kept_percent"] = due ? 100.0 * kept / due : 0;
        if (!gaps.empty()) {
            std::nth_element(gaps.begin(), gaps.begin() + long(gaps.size() / 2), gaps.end());
            state.counters["median_ms"] = gaps[gaps.size() / 2];
        }
    }
}
BENCHMARK(BM_StrawBreathSweep_Game)->Unit(benchmark::kSecond)->Iterations(1);

// The brick house's explosion on the real front end: 400 dots, each drawn and
// shown before a 0.01-s pause; what it costs beyond those 4 s of pauses.
void BM_Explosion_Game(benchmark::State& state) {
    for (auto _ : state) {
        GameFrontEnd fe;
        fe.start();
        fe.game().dispatch([&] { fe.game().window<Intro>().EtiPasser_Click(); });
        Form12& briques = fe.game().window<Form12>();
        fe.game().dispatch([&] { briques.show(); });
        runEventLoop(300); // the window comes up and paints once
        QElapsedTimer clock;
        clock.start();
        fe.game().dispatch([&] { briques.Boom(); });
        const double ms = clock.nsecsElapsed() / 1e6;
        state.counters["total_ms"] = ms;
        state.counters["beyond_pauses_ms"] = ms - 4000.0;
    }
}
BENCHMARK(BM_Explosion_Game)->Unit(benchmark::kSecond)->Iterations(1);

// Its reference: a bare window the size of the brick house's painting 400 sparks
// of the same kind over the same area, each shown (the window asked to repaint
// where it fell, and the event loop turned) before a 0.01-s pause on a precise
// timer. The sparks are drawn onto a picture the window keeps and copies.
class BareSparks : public QWidget {
public:
    BareSparks() : canvas_(732, 549, QImage::Format_RGB32) {
        setFixedSize(canvas_.size());
        setAttribute(Qt::WA_OpaquePaintEvent);
        setWindowTitle(QStringLiteral("Bare sparks"));
        canvas_.fill(QColor(0x70, 0xa0, 0x60));
    }
    void spark(QPointF at, qreal width, QColor c) {
        const qreal g = width * 0.2 + 1;
        const QRectF glow(at - QPointF(width / 2 + g, width / 2 + g), QSizeF(width + 2 * g, width + 2 * g));
        {
            QPainter p(&canvas_);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            QColor none = c;
            none.setAlphaF(0);
            QRadialGradient grad(at, glow.width() / 2);
            grad.setColorAt(0, c);
            grad.setColorAt(width / glow.width(), c);
            grad.setColorAt(1, none);
            p.setBrush(grad);
            p.drawEllipse(glow);
        }
        update(glow.toAlignedRect().adjusted(-1, -1, 1, 1));
    }

protected:
    void paintEvent(QPaintEvent* e) override {
        QPainter p(this);
        for (const QRect& r : e->region())
            p.drawImage(r, canvas_, r);
    }

private:
    QImage canvas_;
};

void BM_Explosion_Bare(benchmark::State& state) {
    for (auto _ : state) {
        BareSparks w;
        w.show();
        runEventLoop(300);
        std::mt19937 random(1);
        std::uniform_real_distribution<double> u(0, 1);
        const QColor colours[] = {QColor(0xc0, 0, 0), QColor(0xff, 0x40, 0x40), QColor(0xff, 0xff, 0x40)};
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < 400; ++i) {
            w.spark(QPointF(206 + u(random) * 300, 20 + u(random) * 333), 15 + std::floor(u(random) * 20),
                colours[int(u(random) * 3)]);
            QCoreApplication::processEvents(); // shown
            runEventLoop(10);
        }
        const double ms = clock.nsecsElapsed() / 1e6;
        state.counters["total_ms"] = ms;
        state.counters["beyond_pauses_ms"] = ms - 4000.0;
    }
}
BENCHMARK(BM_Explosion_Bare)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--child=", 8) == 0)
            return vx::bench::runChild(QString::fromLocal8Bit(argv[i] + 8));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
