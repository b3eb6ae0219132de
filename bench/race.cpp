// The tortoise race's gauge on the real clock: the bar must grow every 10 ms
// during the run-up and shrink every 25 ms during the stride for the race to
// play as designed. Over 10 s of the Qt event loop the gauge is kept busy (a
// new run-up whenever it empties, the run-up taken once it is long), and each
// tick's gap to the next is filed under the period the timer then had.
//
//   QT_QPA_PLATFORM=offscreen ./build/bench/voraxiade_bench --benchmark_filter=Race
#include "frontend/qt/QtFrontEnd.h"
#include "scenes/hare_tortoise/Form13.h"
#include "scenes/opening/Form1.h"
#include "scenes/opening/Intro.h"
#include "scenes/WindowList.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

using namespace vx;

namespace {

struct RaceFrontEnd : QtFrontEnd {
    RaceFrontEnd()
        : QtFrontEnd([](QtFrontEnd& fe) { return std::make_unique<Game>(fe, fe, fe, fe.entropy()); }) {}
    Game& game() { return static_cast<Game&>(runtime()); }
};

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + long(v.size() / 2), v.end());
    return v[v.size() / 2];
}

void BM_RaceGauge(benchmark::State& state) {
    for (auto _ : state) {
        RaceFrontEnd fe;
        fe.start();
        Game& g = fe.game();
        Form13& course = g.window<Form13>();
        QElapsedTimer clock;
        std::vector<std::pair<qint64, int>> ticks; // when, and the period that followed
        auto original = course.MinBarre.Tick;
        course.MinBarre.Tick = [&] {
            const qint64 at = clock.nsecsElapsed();
            original();
            // Keep the gauge busy as a player hammering the space bar would.
            if (!course.MinBarre.Enabled())
                course.Form_KeyDown(Key::Space); // a new run-up
            else if (course.Elan == 0 && course.Zone == 4)
                course.Form_KeyDown(Key::Space); // take it
            ticks.emplace_back(at, course.MinBarre.Interval());
        };
        g.dispatch([&] {
            g.window<Intro>().EtiPasser_Click();
            g.window<Form1>().hide();
            course.show();
            course.EtiIci_Click();
            clock.start();
            course.Form_KeyDown(Key::Space);
        });
        QEventLoop loop;
        QTimer::singleShot(10000, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();

        std::vector<double> gaps10, gaps25;
        double due = 0, spent = 0;
        for (std::size_t i = 0; i + 1 < ticks.size(); ++i) {
            const double gap = (ticks[i + 1].first - ticks[i].first) / 1e6;
            (ticks[i].second == 25 ? gaps25 : gaps10).push_back(gap);
            due += ticks[i].second;
            spent += gap;
        }
        state.counters["ticks_10ms"] = double(gaps10.size());
        state.counters["median_10ms"] = median(gaps10);
        state.counters["ticks_25ms"] = double(gaps25.size());
        state.counters["median_25ms"] = median(gaps25);
        // The share of the ticks due over the run that were delivered.
        state.counters["ticks_kept_percent"] = spent > 0 ? 100.0 * due / spent : 0;
    }
}
BENCHMARK(BM_RaceGauge)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
