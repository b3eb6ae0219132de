// An animating scene measured from outside, beside a bare window repainting its
// whole picture at the same rate, in the same run: each runs as a child process
// of its own (see Child.h), and once it says it is ready this process reads, over
// 10 s, from /proc:
// - its CPU: the time its threads spent on a core (/proc/PID/task/*/schedstat,
//   in ns; utime + stime from .../stat where the kernel keeps no schedstat);
// - its wake-ups: the times its threads went to sleep and so had to be woken
//   (voluntary_ctxt_switches over /proc/PID/task/*/status); the times they were
//   preempted (nonvoluntary_ctxt_switches) are counted apart, as they depend on
//   the machine's load rather than on the program;
// - and, from the child itself, the wake-ups its timers asked for: the passes in
//   which at least one of its timers ticked.
// The game child runs first, then the bare one, never both at once.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <optional>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

std::int64_t monotonicNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return std::int64_t(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

struct Sample {
    std::int64_t cpuNs = 0;
    long voluntary = 0;
    long involuntary = 0;
    // The voluntary switches of Qt's pool of threads (the threads it names
    // "Thread (pooled)", to which it hands large fills and copies) and of its
    // X reader thread ("QXcbEventQueue"): where the wake-ups beyond the main
    // thread's come from.
    long pool = 0;
    long xReader = 0;
};

std::int64_t taskCpuNs(const std::string& task) {
    std::ifstream sched(task + "/schedstat");
    std::int64_t onCpu = 0;
    if (sched >> onCpu) return onCpu;
    // Fields 14 and 15 of stat, after the command's name in parentheses.
    std::ifstream statFile(task + "/stat");
    std::string stat((std::istreambuf_iterator<char>(statFile)), {});
    std::istringstream rest(stat.substr(stat.rfind(')') + 2));
    std::string field;
    long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && rest >> field; ++i) {
        if (i == 14) utime = std::stol(field);
        if (i == 15) stime = std::stol(field);
    }
    return (utime + stime) * (1'000'000'000 / sysconf(_SC_CLK_TCK));
}

Sample sample(pid_t pid) {
    Sample s;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* dir = opendir(tasks.c_str());
    if (!dir) return s;
    while (dirent* e = readdir(dir)) {
        if (e->d_name[0] == '.') continue;
        const std::string task = tasks + "/" + e->d_name;
        s.cpuNs += taskCpuNs(task);
        std::ifstream comm(task + "/comm");
        std::string name;
        std::getline(comm, name);
        std::ifstream status(task + "/status");
        std::string line;
        while (std::getline(status, line)) {
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0) {
                const long n = std::stol(line.substr(24));
                s.voluntary += n;
                if (name.rfind("Thread (pooled)", 0) == 0) s.pool += n;
                if (name.rfind("QXcbEventQueue", 0) == 0) s.xReader += n;
            }
            if (line.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
                s.involuntary += std::stol(line.substr(27));
        }
    }
    closedir(dir);
    return s;
}

class Child {
public:
    explicit Child(const std::string& mode) {
        const std::string arg = "--child=" + mode;
        int toChild[2], fromChild[2];
        if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(toChild[0], 0);
            dup2(fromChild[1], 1);
            execl("/proc/self/exe", "voraxiade_bench", arg.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        close(toChild[0]);
        close(fromChild[1]);
        in_ = toChild[1];
        out_ = fromChild[0];
    }
    ~Child() {
        if (in_ >= 0) close(in_);
        if (out_ >= 0) close(out_);
        if (pid_ > 0) {
            // It ends by itself once it has answered; otherwise it is stopped.
            for (int i = 0; i < 300; ++i) {
                if (waitpid(pid_, nullptr, WNOHANG) == pid_) return;
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    pid_t pid() const { return pid_; }

    // One line of its output, or nothing after that long.
    std::optional<std::string> readLine(int timeoutMs) {
        std::string line;
        const std::int64_t end = monotonicNs() + std::int64_t(timeoutMs) * 1'000'000;
        while (true) {
            const auto left = int((end - monotonicNs()) / 1'000'000);
            pollfd p{out_, POLLIN, 0};
            if (left <= 0 || poll(&p, 1, left) <= 0) return std::nullopt;
            char c = 0;
            const ssize_t n = read(out_, &c, 1);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return std::nullopt;
            if (c == '\n') return line;
            line += c;
        }
    }
    void writeLine(const std::string& line) {
        const std::string s = line + "\n";
        if (write(in_, s.data(), s.size()) < 0) perror("voraxiade_bench");
    }

private:
    pid_t pid_ = -1;
    int in_ = -1;
    int out_ = -1;
};

struct Figures {
    double cpuPercent = 0;
    double wakeupsPerS = 0;
    double preemptionsPerS = 0;
    double timerWakeupsPerS = 0;
    double poolWakeupsPerS = 0;
    double xReaderWakeupsPerS = 0;
    // What the child said beyond its timers' wake-ups (a scene of the game:
    // "ticks", "asked", "latest_ms", "longest_paint_ms").
    std::map<std::string, double> said;
};

// How long each child is measured once ready, in seconds: 10, or
// VORAXIADE_BENCH_SECONDS (a shorter look, for a quick comparison).
int measuredSeconds() {
    const char* s = std::getenv("VORAXIADE_BENCH_SECONDS");
    const int n = s ? std::atoi(s) : 0;
    return n > 0 ? n : 10;
}

// The child in that mode, over the measured span once ready; nothing if it never
// got ready. With `record`, a scene writes there the paints it made meanwhile.
std::optional<Figures> measure(const std::string& mode, const std::string& record = {}) {
    Child child(mode);
    const auto ready = child.readLine(60000);
    if (child.pid() <= 0 || ready != "ready") return std::nullopt;
    const Sample a = sample(child.pid());
    const std::int64_t t0 = monotonicNs();
    std::this_thread::sleep_for(std::chrono::seconds(measuredSeconds()));
    const Sample b = sample(child.pid());
    const std::int64_t t1 = monotonicNs();
    child.writeLine(
        "report " + std::to_string(t0) + " " + std::to_string(t1) + (record.empty() ? "" : " " + record));
    const auto answer = child.readLine(10000);
    // "timer_wakeups N" and further "key value" pairs.
    std::istringstream words(answer.value_or(""));
    std::string key;
    double value = 0;
    std::map<std::string, double> said;
    while (words >> key >> value)
        said[key] = value;
    if (!said.count("timer_wakeups")) return std::nullopt;
    const double seconds = double(t1 - t0) / 1e9;
    Figures f;
    f.cpuPercent = double(b.cpuNs - a.cpuNs) / 1e9 / seconds * 100.0;
    f.wakeupsPerS = double(b.voluntary - a.voluntary) / seconds;
    f.preemptionsPerS = double(b.involuntary - a.involuntary) / seconds;
    f.timerWakeupsPerS = said["timer_wakeups"] / seconds;
    f.poolWakeupsPerS = double(b.pool - a.pool) / seconds;
    f.xReaderWakeupsPerS = double(b.xReader - a.xReader) / seconds;
    f.said = said;
    return f;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// How many times a scene and its floor take turns (VORAXIADE_BENCH_TURNS, 3 by default).
int turns() {
    const char* s = std::getenv("VORAXIADE_BENCH_TURNS");
    const int n = s ? std::atoi(s) : 0;
    return n > 0 ? n : 3;
}

// A record of a scene's paints, in a file of its own removed afterwards.
struct RecordFile {
    RecordFile() {
        char name[] = "/tmp/voraxiade-damage-XXXXXX";
        const int fd = mkstemp(name);
        if (fd >= 0) {
            close(fd);
            path = name;
        }
    }
    ~RecordFile() {
        if (!path.empty()) unlink(path.c_str());
    }
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;
    std::string path;
};

// The scene in that mode beside its floor (a bare window of its size repainting
// the rectangles it painted, at the same times, each a background copy and an
// alpha sprite; see Child.cpp) and beside a bare window repainting its whole
// 732 × 549 picture every `periodMs` ms: the scene's own fastest timer's period.
// The scene and its floor take turns (each floor replays the run of the scene
// just before it); each figure is the median of those turns, its ratio to the
// floor the median of each turn's ratio. The whole-picture reference runs once,
// after them.
void BM_Animation(benchmark::State& state, const char* mode, int periodMs, bool fullScreen = false) {
    const std::string screen = fullScreen ? ":full" : "";
    for (auto _ : state) {
        std::map<std::string, std::vector<double>> got;
        bool failed = false;
        for (int turn = 0; turn < turns() && !failed; ++turn) {
            RecordFile record;
            const auto game = measure(mode + screen, record.path);
            const auto floor = game ? measure("floor:" + record.path + screen) : std::nullopt;
            if (!game || !floor) {
                failed = true;
                break;
            }
            got["cpu_percent"].push_back(game->cpuPercent);
            got["floor_cpu_percent"].push_back(floor->cpuPercent);
            got["floor_ratio"].push_back(floor->cpuPercent > 0 ? game->cpuPercent / floor->cpuPercent : 0);
            got["wakeups_per_s"].push_back(game->wakeupsPerS);
            got["floor_wakeups_per_s"].push_back(floor->wakeupsPerS);
            got["timer_wakeups_per_s"].push_back(game->timerWakeupsPerS);
            got["pool_wakeups_per_s"].push_back(game->poolWakeupsPerS);
            got["x_reader_wakeups_per_s"].push_back(game->xReaderWakeupsPerS);
            got["preemptions_per_s"].push_back(game->preemptionsPerS);
            const double asked = game->said.count("asked") ? game->said.at("asked") : 0;
            got["ticks_kept_percent"].push_back(asked > 0 ? 100.0 * game->said.at("ticks") / asked : 100.0);
            got["latest_tick_ms"].push_back(game->said.count("latest_ms") ? game->said.at("latest_ms") : 0);
            got["longest_paint_ms"].push_back(
                game->said.count("longest_paint_ms") ? game->said.at("longest_paint_ms") : 0);
        }
        const auto bare = failed ? std::nullopt : measure("bare:" + std::to_string(periodMs) + screen);
        if (failed || !bare) {
            state.SkipWithError("a child never got ready or never answered");
            break;
        }
        for (const auto& [name, values] : got)
            state.counters[name] = median(values);
        // The worst of the turns, where a goal bounds every run.
        for (const char* worst : {"latest_tick_ms", "longest_paint_ms"})
            state.counters[std::string("worst_") + worst] =
                *std::max_element(got[worst].begin(), got[worst].end());
        state.counters["worst_ticks_kept_percent"] =
            *std::min_element(got["ticks_kept_percent"].begin(), got["ticks_kept_percent"].end());
        state.counters["bare_cpu_percent"] = bare->cpuPercent;
        state.counters["cpu_ratio"] =
            bare->cpuPercent > 0 ? median(got["cpu_percent"]) / bare->cpuPercent : 0;
        state.counters["bare_wakeups_per_s"] = bare->wakeupsPerS;
        state.counters["bare_timer_wakeups_per_s"] = bare->timerWakeupsPerS;
        state.counters["bare_preemptions_per_s"] = bare->preemptionsPerS;
    }
}
BENCHMARK_CAPTURE(BM_Animation, intro, "intro", 100)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_Animation, arrow, "arrow", 100)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_Animation, bedroom, "bedroom", 100)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_Animation, hare, "hare", 75)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_Animation, tortoise, "tortoise", 10)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_Animation, straw, "straw", 12)->Unit(benchmark::kSecond)->Iterations(1);
// Full screen, on whatever screen the bench runs (tools/perf.py: 1920 × 1080
// and 3840 × 2160).
BENCHMARK_CAPTURE(BM_Animation, intro_full, "intro", 100, true)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_Animation, arrow_full, "arrow", 100, true)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_Animation, bedroom_full, "bedroom", 100, true)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_Animation, hare_full, "hare", 75, true)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_Animation, tortoise_full, "tortoise", 10, true)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_Animation, straw_full, "straw", 12, true)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
