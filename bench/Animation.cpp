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

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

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
        std::ifstream status(task + "/status");
        std::string line;
        while (std::getline(status, line)) {
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0) s.voluntary += std::stol(line.substr(24));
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
};

// The child in that mode, over 10 s once ready; nothing if it never got ready.
std::optional<Figures> measure(const std::string& mode) {
    Child child(mode);
    const auto ready = child.readLine(60000);
    if (child.pid() <= 0 || ready != "ready") return std::nullopt;
    const Sample a = sample(child.pid());
    const std::int64_t t0 = monotonicNs();
    std::this_thread::sleep_for(std::chrono::seconds(10));
    const Sample b = sample(child.pid());
    const std::int64_t t1 = monotonicNs();
    child.writeLine("report " + std::to_string(t0) + " " + std::to_string(t1));
    const auto answer = child.readLine(10000);
    int timerWakeups = -1;
    if (!answer || std::sscanf(answer->c_str(), "timer_wakeups %d", &timerWakeups) != 1) return std::nullopt;
    const double seconds = double(t1 - t0) / 1e9;
    Figures f;
    f.cpuPercent = double(b.cpuNs - a.cpuNs) / 1e9 / seconds * 100.0;
    f.wakeupsPerS = double(b.voluntary - a.voluntary) / seconds;
    f.preemptionsPerS = double(b.involuntary - a.involuntary) / seconds;
    f.timerWakeupsPerS = timerWakeups / seconds;
    return f;
}

// The scene in that mode beside a bare window repainting its whole 732 × 549
// picture every `periodMs` ms: the scene's own fastest timer's period.
void BM_Animation(benchmark::State& state, const char* mode, int periodMs, bool fullScreen = false) {
    const std::string screen = fullScreen ? ":full" : "";
    for (auto _ : state) {
        const auto game = measure(mode + screen);
        const auto bare = measure("bare:" + std::to_string(periodMs) + screen);
        if (!game || !bare) {
            state.SkipWithError("a child never got ready or never answered");
            break;
        }
        state.counters["cpu_percent"] = game->cpuPercent;
        state.counters["bare_cpu_percent"] = bare->cpuPercent;
        state.counters["cpu_ratio"] = bare->cpuPercent > 0 ? game->cpuPercent / bare->cpuPercent : 0;
        state.counters["wakeups_per_s"] = game->wakeupsPerS;
        state.counters["bare_wakeups_per_s"] = bare->wakeupsPerS;
        state.counters["timer_wakeups_per_s"] = game->timerWakeupsPerS;
        state.counters["bare_timer_wakeups_per_s"] = bare->timerWakeupsPerS;
        state.counters["preemptions_per_s"] = game->preemptionsPerS;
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
