#!/usr/bin/env python3
"""Regenerates the performance table of docs/performance.md, each figure beside
its reference measured in the same run (a bare Qt window painting the same kind
of picture, a plain QTimer) and their ratio.

    tools/perf.py [--build DIR] [--runs N] [--only play|animation] [--idle-seconds S] [--write FILE]

Runs bench/voraxiade_bench (Release build) and the game itself on a private Xvfb
server with a window manager. From outside: the program's start to its first
window painted, beside a bare Qt program painting the same picture (the
bench's `--child=first`), its window's pixels read through libX11 until most of
a band across it is no longer the root's white; and its peak memory once it
reaches the wolf's house; the recorded play-through (tests/playthrough.script)
played through the real front end, every window painted (the bench's
`--child=play`): its peak memory at 1×, at scale 2 and full screen on a
3840 × 2160 screen, beside a bare window's, and the CPU with nothing moving where
it leaves each window (`--child=play:idle=N`), beside a still bare window's (and
whether something moves on screen there: the game's windows' paints). The
animating scenes are measured from outside by the bench itself (BM_Animation,
child processes), at 1× and full screen on a 1920 × 1080 and a 3840 × 2160
screen, each beside its floor (a bare window repainting the rectangles the scene
painted, at the same times, recorded in the same run; three turns taken with
the scene, --turns, each --seconds long) and beside a bare window repainting
its whole picture. With --runs N every figure is
measured N times and shown as its range; --only play measures and prints the
play's rows alone, --only animation the animating scenes' rows alone. Needs Xvfb,
openbox, xdotool, x11-utils and libX11; takes about three quarters of an hour a
run (the play's rows alone about three and a half minutes, the animating scenes'
about half an hour). Prints the table in Markdown on
standard output; with --write docs/performance.md it also puts it in place of
the table there (with --only, in place of that part's rows alone; the row
measured apart, the headless replay's, is kept as it stands).
"""
import argparse
import ctypes
import ctypes.util
import json
import os
import statistics
import shutil
import subprocess
import sys
import tempfile
import time

ARGS = None


def start_x(tmp, screen="1280x1024"):
    """A private X server with a window manager; returns (display, processes)."""
    fd_path = os.path.join(tmp, "display-" + screen)
    with open(fd_path, "w") as fd_file:
        # A white root: a window mapped but not painted yet shows it.
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(fd_file.fileno()), "-screen", "0",
                                 screen + "x24", "-nolisten", "tcp", "-wr"],
                                pass_fds=(fd_file.fileno(),), stderr=subprocess.DEVNULL)
    display = ""
    for _ in range(150):
        display = open(fd_path).read().strip()
        if display:
            break
        time.sleep(0.1)
    if not display:
        sys.exit("Xvfb did not start")
    env = dict(os.environ, DISPLAY=":" + display)
    env.pop("QT_QPA_PLATFORM", None)
    env.pop("WAYLAND_DISPLAY", None)
    # The French game, whatever this desktop speaks: its windows are found by
    # their French titles, and its first picture is measured beside a reference
    # drawing the same French line.
    env["LANGUAGE"] = "fr"
    wm = subprocess.Popen(["openbox"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    for _ in range(150):
        probe = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=env,
                               capture_output=True, text=True)
        if "window id" in probe.stdout:
            break
        time.sleep(0.1)
    return env, [wm, xvfb]


def wait_window(env, name, timeout=15):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{name}$"],
                               env=env, capture_output=True, text=True)
        if found.returncode == 0 and found.stdout.strip():
            return found.stdout.split()[0]
        time.sleep(0.002)
    sys.exit(f"the window {name!r} never showed")


class XWindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int),
                ("height", ctypes.c_int), ("border_width", ctypes.c_int), ("depth", ctypes.c_int),
                ("visual", ctypes.c_void_p), ("root", ctypes.c_ulong), ("c_class", ctypes.c_int),
                ("bit_gravity", ctypes.c_int), ("win_gravity", ctypes.c_int),
                ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
                ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int),
                ("colormap", ctypes.c_ulong), ("map_installed", ctypes.c_int),
                ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


class XImage(ctypes.Structure):  # its first fields only
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int),
                ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int),
                ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]


class Screen:
    """Looks at the X server's windows from outside, through libX11 (no tool is
    started while a program starts up, so the watching costs it little)."""

    def __init__(self, env):
        x = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        ul, vp = ctypes.c_ulong, ctypes.c_void_p
        x.XOpenDisplay.restype = vp
        x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x.XDefaultRootWindow.restype = ul
        x.XDefaultRootWindow.argtypes = [vp]
        x.XInternAtom.restype = ul
        x.XInternAtom.argtypes = [vp, ctypes.c_char_p, ctypes.c_int]
        x.XQueryTree.argtypes = [vp, ul, ctypes.POINTER(ul), ctypes.POINTER(ul),
                                 ctypes.POINTER(ctypes.POINTER(ul)), ctypes.POINTER(ctypes.c_uint)]
        x.XGetWindowProperty.argtypes = [vp, ul, ul, ctypes.c_long, ctypes.c_long, ctypes.c_int, ul,
                                         ctypes.POINTER(ul), ctypes.POINTER(ctypes.c_int),
                                         ctypes.POINTER(ul), ctypes.POINTER(ul),
                                         ctypes.POINTER(ctypes.c_void_p)]
        x.XGetWindowAttributes.argtypes = [vp, ul, ctypes.POINTER(XWindowAttributes)]
        x.XGetImage.restype = ctypes.POINTER(XImage)
        x.XGetImage.argtypes = [vp, ul, ctypes.c_int, ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                                ul, ctypes.c_int]
        x.XDestroyImage.argtypes = [ctypes.POINTER(XImage)]
        x.XFree.argtypes = [vp]
        # A window may go between two requests: its errors are not fatal here.
        self._on_error = ctypes.CFUNCTYPE(ctypes.c_int, vp, vp)(lambda d, e: 0)
        x.XSetErrorHandler(self._on_error)
        self.x = x
        self.d = x.XOpenDisplay(env["DISPLAY"].encode())
        if not self.d:
            sys.exit("cannot open the X display")
        self.root = x.XDefaultRootWindow(self.d)
        self.pid_atom = x.XInternAtom(self.d, b"_NET_WM_PID", 0)

    def _children(self, w):
        root, parent = ctypes.c_ulong(), ctypes.c_ulong()
        kids, n = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
        if not self.x.XQueryTree(self.d, w, ctypes.byref(root), ctypes.byref(parent),
                                 ctypes.byref(kids), ctypes.byref(n)):
            return []
        out = [kids[i] for i in range(n.value)]
        if kids:
            self.x.XFree(kids)
        return out

    def _pid(self, w):
        kind, fmt = ctypes.c_ulong(), ctypes.c_int()
        n, after, data = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_void_p()
        if self.x.XGetWindowProperty(self.d, w, self.pid_atom, 0, 1, 0, 6, ctypes.byref(kind),
                                     ctypes.byref(fmt), ctypes.byref(n), ctypes.byref(after),
                                     ctypes.byref(data)) != 0 or not data.value:
            return None
        pid = ctypes.cast(data, ctypes.POINTER(ctypes.c_ulong))[0] if n.value else None
        self.x.XFree(data)
        return pid

    def shown_window(self, pid):
        """The viewable window of that process, with its size, or None."""
        todo = [self.root]
        while todo:
            w = todo.pop()
            if w != self.root and self._pid(w) == pid:
                a = XWindowAttributes()
                if self.x.XGetWindowAttributes(self.d, w, ctypes.byref(a)) and a.map_state == 2 \
                        and a.width > 50 and a.height > 50:
                    return w, a.width, a.height
            todo.extend(self._children(w))
        return None

    def painted(self, window, width, height):
        """Whether most of an 8-pixel band across the window's middle is no longer
        the root's white, that is, whether the program has painted it."""
        img = self.x.XGetImage(self.d, window, 0, height // 2 - 4, width, 8, 0xFFFFFFFF, 2)
        if not img:
            return False
        i = img.contents
        raw = ctypes.string_at(i.data, i.bytes_per_line * i.height)
        whites = raw.count(b"\xff\xff\xff")
        self.x.XDestroyImage(img)
        return whites < width * 8 / 2


def first_paint_ms(screen, command, env, timeout=20):
    """From starting the program to its first window painted, seen from outside."""
    t0 = time.monotonic()
    proc = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        end = t0 + timeout
        shown = None
        while time.monotonic() < end:
            shown = shown or screen.shown_window(proc.pid)
            if shown and screen.painted(*shown):
                return (time.monotonic() - t0) * 1000
            time.sleep(0.001)
        sys.exit(f"{command[0]} never painted a window")
    finally:
        proc.terminate()
        proc.wait()


def peak_rss_mb(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024
    return 0.0


def game_figures(game, env):
    """Start to first window mapped (ms), and peak memory at the wolf's house (MB)."""
    t0 = time.monotonic()
    proc = subprocess.Popen([game], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        intro = wait_window(env, "Introduction")
        mapped_ms = (time.monotonic() - t0) * 1000
        # "Passer l'intro..." at (22, 299) px, 194 x 21, in the introduction.
        geo = subprocess.run(["xdotool", "getwindowgeometry", "--shell", intro], env=env,
                             capture_output=True, text=True).stdout
        at = dict(line.split("=") for line in geo.split())
        x, y = int(at["X"]) + 119, int(at["Y"]) + 309
        subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], env=env, check=True)
        wait_window(env, "Maison du Krogmar")
        time.sleep(1)  # the house painted and its first ticks run
        return mapped_ms, peak_rss_mb(proc.pid)
    finally:
        proc.terminate()
        proc.wait()


def play(bench_bin, env, scale=1, full=False):
    """The recorded play-through through the real front end (the bench's
    --child=play): resident memory as it leaves each window, in order, and the
    peak (MB)."""
    env = dict(env, QT_SCALE_FACTOR=str(scale))
    run = subprocess.run([bench_bin, "--child=play:full" if full else "--child=play"], env=env,
                         capture_output=True, text=True, timeout=600)
    if run.returncode != 0 or "reached the closing message" not in run.stdout:
        sys.exit("the play-through did not reach the closing message:\n" + run.stdout[-2000:])
    got = {"exits": []}
    for line in run.stdout.splitlines():
        words = line.split()
        if len(words) == 5 and words[0] == "exit" and words[3] == "rss_mb":
            got["exits"].append((words[2], float(words[4])))
        elif len(words) == 2 and words[0] == "peak_mb":
            got["peak"] = float(words[1])
    return got


def play_exits(bench_bin, env):
    """Where the play leaves its windows, in order: their names."""
    out = subprocess.run([bench_bin, "--child=play:exits"], env=env, capture_output=True, text=True,
                         timeout=60, check=True).stdout
    return [line.split()[2] for line in out.splitlines() if line.startswith("exit ")]


def proc_sample(pid):
    """CPU time (ns) and voluntary context switches of all the process's threads."""
    cpu, woken = 0, 0
    tasks = f"/proc/{pid}/task"
    for task in os.listdir(tasks):
        try:
            with open(f"{tasks}/{task}/schedstat") as f:
                cpu += int(f.read().split()[0])
            with open(f"{tasks}/{task}/status") as f:
                for line in f:
                    if line.startswith("voluntary_ctxt_switches:"):
                        woken += int(line.split()[1])
        except (FileNotFoundError, ProcessLookupError):
            pass  # a thread that ended meanwhile
    return cpu, woken


def idle(bench_bin, env, mode, seconds):
    """A child of the bench (a protocol of Child.h: "ready", then "report T0 T1")
    over that many seconds once ready: CPU in % of a core, wake-ups a second,
    the wake-ups its timers asked for a second, and what it said before it was
    ready (where the play is)."""
    proc = subprocess.Popen([bench_bin, "--child=" + mode], env=env, stdin=subprocess.PIPE,
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    try:
        said = []
        while True:
            line = proc.stdout.readline()
            if not line:
                sys.exit(f"the bench's {mode} never got ready")
            if line.strip() == "ready":
                break
            said.append(line.strip())
        cpu0, woken0 = proc_sample(proc.pid)
        t0 = time.monotonic_ns()
        time.sleep(seconds)
        cpu1, woken1 = proc_sample(proc.pid)
        t1 = time.monotonic_ns()
        proc.stdin.write(f"report {t0} {t1}\n")
        proc.stdin.flush()
        answer = proc.stdout.readline().split()  # "timer_wakeups N [paints M]"
        counts = dict(zip(answer[::2], answer[1::2]))
        span_s = (t1 - t0) / 1e9
        per_s = {k: int(v) / span_s for k, v in counts.items() if v.isdigit()}
        timer = per_s.get("timer_wakeups", float("nan"))
        return ((cpu1 - cpu0) / 1e9 / span_s * 100, (woken1 - woken0) / span_s, timer, " ".join(said),
                per_s.get("paints", float("nan")))
    finally:
        try:
            proc.wait(timeout=5)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()


def bare_peak_mb(bench_bin, env):
    """A bare Qt window repainting its picture: its peak memory once painted."""
    proc = subprocess.Popen([bench_bin, "--child=bare:100"], env=env, stdin=subprocess.PIPE,
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    try:
        proc.stdout.readline()  # "ready"
        return peak_rss_mb(proc.pid)
    finally:
        proc.kill()
        proc.wait()


def bench(bench_bin, env, only=None):
    """The bench's figures; those measured full screen are left to `only` (a
    run of their own on the large screen)."""
    pick = "--benchmark_filter=" + (only or "-" + FULL_SCREEN)
    out = subprocess.run([bench_bin, "--benchmark_format=json", pick], env=env, check=True,
                         capture_output=True, text=True).stdout
    return {b["name"].split("/iterations")[0]: b for b in json.loads(out)["benchmarks"]}


def span(values, fmt="{:.0f}"):
    lo, hi = min(values), max(values)
    return fmt.format(lo) if fmt.format(lo) == fmt.format(hi) else fmt.format(lo) + "–" + fmt.format(hi)


def ratio(game, ref):
    g, r = sum(game) / len(game), sum(ref) / len(ref)
    if r == 0:
        return "—"
    return f"× {g / r:.0f}" if g / r >= 10 else f"× {g / r:.2f}"


# Animating scenes measured from outside (BM_Animation/…): the scene, what it
# shows, the period of the bare window repainting its whole picture beside it,
# and the goal: its CPU at most that many times its floor's.
SCENES = [
    ("intro", "the introduction (its timers: the wolf and the growing line every 100 ms, the next line "
              "every 4 s)", 100, 1.5),
    ("arrow", "the forest entrance's pulsing arrow, the wolf in front of the path (its timer: 100 ms)", 100, 1.25),
    ("bedroom", "bedroom one's wall clock (read every 100 ms, changing once a second)", 100, 1.25),
    ("hare", "the race against the hare (trees every 75 ms, the hare every 100 ms)", 75, 1.25),
    ("tortoise", "the tortoise race's gauge kept busy (10 ms while it grows, 25 ms while it shrinks)", 10, 1.25),
    ("straw", "the straw house's breath bar (every 12 ms while it sweeps, then a rest of one to four "
              "seconds; the countdown every second)", 12, 1.25),
]
# The scenes whose timers tick at every period, none asleep: their ticks kept
# against those asked are a figure (a timer that sleeps asks for none).
STEADY = ("hare", "tortoise")
# Each scene is measured full screen too, on a 1920 × 1080 and on a 3840 × 2160
# screen, in a run of the bench of their own on each.
FULL_SCREEN = "BM_Animation/.*_full"
SCREENS = (("hd", "1920x1080", "1920 × 1080"), ("uhd", "3840x2160", "3840 × 2160"))
START_UPS = 5  # starts of each program a run, alternated; the run's figure is their median


# The windows of the game by their names, as the rows tell them.
WINDOWS = {
    "Intro": "the introduction", "Form1": "the wolf's house", "Form2": "the forest entrance",
    "Form3": "the sign puzzle", "Form4": "the forest", "Form5": "grandmother's house",
    "Form6": "bedroom one", "Form7": "bedroom two", "Form8": "the meadow",
    "Form9": "the race against the hare", "Form10": "the straw house", "Form11": "the wood house",
    "Form12": "the brick house", "Form13": "the race against the tortoise", "Form14": "the front door",
}


def play_figures(bench_bin, env, big_env, idle_seconds, keep, exits_said):
    """The play-through's figures of one run: its peak memory at 1×, at scale 2
    and full screen on the large screen, its growth from the wolf's house to
    grandmother's house, and the CPU with nothing moving where it leaves each
    window, beside a still bare window's."""
    for key, scale, full in (("play1", 1, False), ("play2", 2, False), ("playfull", 1, True)):
        t = play(bench_bin, big_env, scale, full)
        keep(key, t["peak"])
        left = dict(reversed(t["exits"]))  # each window's first exit
        keep(key + "_growth", (left["Form5"] / left["Form1"] - 1) * 100)
    cpu, woken, _, _, _ = idle(bench_bin, env, "bare:0", idle_seconds)
    keep("still", cpu)
    keep("still_wakeups", woken)
    for n, name in enumerate(play_exits(bench_bin, env), 1):
        cpu, woken, timers, said, paints = idle(bench_bin, env, f"play:idle={n}", idle_seconds)
        keep(f"leave{n}", cpu)
        keep(f"leave{n}_wakeups", woken)
        keep(f"leave{n}_timers", timers)
        keep(f"leave{n}_paints", paints)
        # "leaving Form9 at 89830 ms, Form10,Boite shown": the scenes shown as it is measured
        shown = said.split(", ")[-1].removesuffix(" shown").split(",") if ", " in said else []
        exits_said[n] = (name, [w for w in shown if w in WINDOWS])


def play_rows(f, exits_said):
    pct = "{:.3f}"
    rows = [
        ("peak resident memory over the whole recorded play-through (tests/playthrough.script) played "
         "through the real front end, every window painted after each step, at 1× / at scale 2 / full "
         "screen, on a 3840 × 2160 screen (the bench's --child=play); goals ≤ 50 / 120 / 250 MB",
         f"{span(f['play1'])} MB / {span(f['play2'])} MB / {span(f['playfull'])} MB",
         f"a bare Qt window repainting its picture: {span(f['bare_rss'])} MB",
         " / ".join(ratio(f[k], f["bare_rss"]) for k in ("play1", "play2", "playfull"))),
        ("memory from leaving the wolf's house to leaving grandmother's house, on the same play: at 1× / "
         "scale 2 / full screen; goal ≤ +15 %",
         " / ".join(f"{'+' if min(f[k + '_growth']) >= 0 else ''}{span(f[k + '_growth'])} %"
                    for k in ("play1", "play2", "playfull")),
         "—", "—"),
    ]
    for n, (name, shown) in sorted(exits_said.items()):
        others = [WINDOWS[w] for w in shown if w != name and w != "Boite"]
        where = WINDOWS.get(name, name) + (f" ({', '.join(others)} shown by then)" if others else "")
        rows.append((
            f"CPU with nothing done by the player, as the play leaves {where}, exit {n}; "
            "goal ≤ 0.100 %",
            f"{span(f[f'leave{n}'], pct)} % of one core; {span(f[f'leave{n}_wakeups'])} wake-ups a second, "
            f"where its timers ask for {span(f[f'leave{n}_timers'])}; "
            f"{span(f[f'leave{n}_paints'])} paints a second"
            + (" (something moves on screen)" if min(f[f"leave{n}_paints"]) >= 1 else ""),
            f"a still bare window: {span(f['still'], pct)} %; {span(f['still_wakeups'])} wake-ups a second",
            ratio(f[f"leave{n}"], f["still"])))
    return rows


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", default="build")
    parser.add_argument("--runs", type=int, default=1)
    parser.add_argument("--only", choices=["play", "animation"],
                        help="measure and print the play's rows alone, or the animating scenes' rows alone")
    parser.add_argument("--idle-seconds", type=float, default=5,
                        help="how long each window the play leaves is measured still (default 5)")
    parser.add_argument("--seconds", type=int, default=10,
                        help="how long each animating scene and its references are measured a turn (default 10)")
    parser.add_argument("--turns", type=int, default=3,
                        help="how many times each animating scene takes turns with its floor (default 3)")
    parser.add_argument("--write", metavar="FILE",
                        help="also put the table in FILE in place of the one there (docs/performance.md)")
    global ARGS
    args = ARGS = parser.parse_args()
    for tool in ("Xvfb", "openbox", "xdotool", "xprop"):
        if not shutil.which(tool):
            sys.exit(f"missing {tool}: apt-get install xvfb openbox xdotool x11-utils")
    bench_bin = os.path.join(args.build, "bench", "voraxiade_bench")
    game = os.path.join(args.build, "voraxiade")
    for needed in (bench_bin, game):
        if not os.access(needed, os.X_OK):
            sys.exit(f"no {needed}: build the game first (cmake --build {args.build})")

    f = {}
    exits_said = {}

    def keep(key, value):
        f.setdefault(key, []).append(value)

    os.environ["VORAXIADE_BENCH_SECONDS"] = str(args.seconds)
    os.environ["VORAXIADE_BENCH_TURNS"] = str(args.turns)
    with tempfile.TemporaryDirectory() as tmp:
        env, servers = start_x(tmp)
        big_env, big_servers = start_x(tmp, "3840x2160")
        servers += big_servers
        hd_env, hd_servers = start_x(tmp, "1920x1080")
        servers += hd_servers
        screen_envs = {"hd": hd_env, "uhd": big_env}
        try:
            screen = Screen(env)
            for run in range(args.runs):
                print(f"run {run + 1} of {args.runs}…", file=sys.stderr)
                if args.only == "animation":
                    b = bench(bench_bin, env, "BM_Animation/(" + "|".join(s for s, _, _, _ in SCENES) + ")/")
                    keep_animations(b, screen_envs, bench_bin, keep)
                    continue
                keep("bare_rss", bare_peak_mb(bench_bin, env))
                play_figures(bench_bin, env, big_env, args.idle_seconds, keep, exits_said)
                if args.only == "play":
                    continue
                starts, bare_starts = [], []
                for _ in range(START_UPS):
                    starts.append(first_paint_ms(screen, [game], env))
                    bare_starts.append(first_paint_ms(screen, [bench_bin, "--child=first"], env))
                keep("start", statistics.median(starts))
                keep("bare_start", statistics.median(bare_starts))
                keep("rss_house", game_figures(game, env)[1])
                b = bench(bench_bin, env)
                keep("first_wall", b["BM_FirstWindow"]["game_ms"])
                keep("first_cpu", b["BM_FirstWindow"]["game_cpu_ms"])
                keep("bare_wall", b["BM_FirstWindow"]["bare_ms"])
                keep("bare_cpu", b["BM_FirstWindow"]["bare_cpu_ms"])
                keep("rss_play", b["BM_PeakMemory_PlayThrough"]["peak_rss_mb"])
                keep("idle_house", b["BM_IdleCpu_Game"]["cpu_percent"])
                keep("idle_forest", b["BM_IdleCpu_Forest"]["cpu_percent"])
                keep("idle_bare", b["BM_IdleCpu_Bare"]["cpu_percent"])
                keep("idle_grandmother", b["BM_IdleCpu_GrandmotherHouse"]["cpu_percent"])
                keep("idle_bedroom1", b["BM_IdleCpu_Bedroom/6"]["cpu_percent"])
                keep("idle_bedroom2", b["BM_IdleCpu_Bedroom/7"]["cpu_percent"])
                for room in (5, 7, 8):
                    a = b[f"BM_IdleCpu_AfterBedroom/{room}"]
                    keep(f"after{room}", a["cpu_percent"])
                    keep(f"after{room}_wakeups", a["wakeups_per_s"])
                keep("arrow", b["BM_IdleCpu_ForestByArrow"]["cpu_percent"])
                keep("paint", b["BM_PaintScene"]["cpu_time"] / 1000)  # µs → ms
                keep("tick_pct", b["BM_Timer10ms_Game"]["ticks_percent"])
                keep("tick_med", b["BM_Timer10ms_Game"]["median_ms"])
                keep("qt_pct", b["BM_Timer10ms_PlainQTimer"]["ticks_percent"])
                keep("qt_med", b["BM_Timer10ms_PlainQTimer"]["median_ms"])
                keep("drift", b["BM_IntroTimeline"]["worst_drift_ms"])
                keep("race_frame", b["BM_RaceFrame"]["cpu_time"] / 1000)
                keep("race_cpu", b["BM_RaceCpu_Game"]["cpu_percent"])
                keep("gauge_pct", b["BM_RaceGauge"]["ticks_kept_percent"])
                keep("gauge_10", b["BM_RaceGauge"]["median_10ms"])
                keep("gauge_25", b["BM_RaceGauge"]["median_25ms"])
                keep("straw_pct", b["BM_StrawBreathSweep_Game"]["ticks_kept_percent"])
                keep("straw_med", b["BM_StrawBreathSweep_Game"]["median_ms"])
                keep("boom", b["BM_Explosion_Game"]["beyond_pauses_ms"])
                keep("boom_bare", b["BM_Explosion_Bare"]["beyond_pauses_ms"])
                keep_animations(b, screen_envs, bench_bin, keep)
        finally:
            for p in servers:
                p.terminate()
                p.wait()

    if args.only == "play":
        print_table(play_rows(f, exits_said))
        return
    if args.only == "animation":
        print_table(animation_rows(f))
        return
    pct = "{:.3f}"
    rows = [
        ("the introduction's first picture painted, in process, from nothing (front end and game made, "
         "window shown and painted), the process already past its first window; median of 20, taking "
         "turns with the reference",
         f"{span(f['first_wall'], '{:.1f}')} ms wall, {span(f['first_cpu'], '{:.1f}')} ms CPU",
         "a bare Qt window painting the same picture (794 × 332, black, \"Passer l'intro...\" in the same "
         f"font file): {span(f['bare_wall'], '{:.1f}')} ms wall, {span(f['bare_cpu'], '{:.1f}')} ms CPU",
         ratio(f["first_wall"], f["bare_wall"])),
        ("from starting the program to its first window painted, seen from outside (Xvfb: the window's "
         f"pixels read every millisecond; median of {START_UPS} starts)",
         f"{span(f['start'])} ms",
         f"a bare Qt program painting the same picture: {span(f['bare_start'])} ms",
         ratio(f["start"], f["bare_start"])),
        ("peak resident memory, the game run to the wolf's house", f"{span(f['rss_house'])} MB", "—", "—"),
    ]
    rows += play_rows(f, exits_said)
    rows += [
        ("peak resident memory, headless play-through of the built scenes, every window painted",
         f"{span(f['rss_play'])} MB", "—", "—"),
        ("CPU with nothing moving, 10 s, in the wolf's house / in the forest",
         f"{span(f['idle_house'], pct)} % / {span(f['idle_forest'], pct)} % of one core",
         f"bare window: {span(f['idle_bare'], pct)} %",
         ratio(f["idle_house"], f["idle_bare"]) + " / " + ratio(f["idle_forest"], f["idle_bare"])),
        ("CPU in the forest entered by its arrow, 10 s (the entrance's arrow goes on pulsing in its "
         "hidden window)", f"{span(f['arrow'], pct)} % of one core",
         f"bare window: {span(f['idle_bare'], pct)} %", ratio(f["arrow"], f["idle_bare"])),
    ]
    rows += animation_rows(f)
    rows += [
        ("a full scene painted at 1× (the wolf's house)", f"{span(f['paint'], '{:.2f}')} ms CPU", "—", "—"),
        ("a 10-ms game timer over 10 s",
         f"{span(f['tick_pct'], '{:.1f}')} % of its ticks, median {span(f['tick_med'], '{:.2f}')} ms",
         f"plain QTimer: {span(f['qt_pct'], '{:.1f}')} %, {span(f['qt_med'], '{:.2f}')} ms",
         ratio(f["tick_pct"], f["qt_pct"])),
        ("the introduction's 100-ms timer over 5 s: worst distance of a tick from its place in the timeline",
         f"{span(f['drift'])} ms", "—", "—"),
        ("CPU with nothing moving, 10 s, at grandmother's house / in bedroom one / in bedroom two (bedroom "
         "one's wall clock reads the time every 100 ms and changes once a second, and its story's timer runs "
         "from the first visit to the end, hidden or not)",
         f"{span(f['idle_grandmother'], pct)} % / {span(f['idle_bedroom1'], pct)} % / "
         f"{span(f['idle_bedroom2'], pct)} % of one core",
         f"bare window: {span(f['idle_bare'], pct)} %",
         " / ".join(ratio(f[k], f["idle_bare"]) for k in ("idle_grandmother", "idle_bedroom1", "idle_bedroom2"))),
        ("CPU with nothing moving, 10 s, once bedroom one has been visited (its story's timer reading the "
         "clock behind, the entrance's and grandmother's house's arrows pulsing hidden): at grandmother's "
         "house / in bedroom two / where the hare asks the time; wake-ups a second",
         " / ".join(f"{span(f[f'after{r}'], pct)} %" for r in (5, 7, 8)) + " of one core; " +
         " / ".join(span(f[f"after{r}_wakeups"]) for r in (5, 7, 8)) + " wake-ups a second",
         f"bare window: {span(f['idle_bare'], pct)} %",
         " / ".join(ratio(f[f"after{r}"], f["idle_bare"]) for r in (5, 7, 8))),
        ("the race against the hare: one 75-ms frame of game time with six trees and the hare moving, "
         "painted / the race on the real event loop for 10 s, in process",
         f"{span(f['race_frame'], '{:.1f}')} ms CPU / {span(f['race_cpu'], '{:.1f}')} % of one core", "—", "—"),
        ("the race against the tortoise's gauge over 10 s on the real clock: 10-ms and 25-ms ticks",
         f"{span(f['gauge_pct'], '{:.2f}')} % of ticks, medians {span(f['gauge_10'], '{:.2f}')} ms and "
         f"{span(f['gauge_25'], '{:.2f}')} ms",
         f"plain QTimer: {span(f['qt_pct'], '{:.1f}')} %, {span(f['qt_med'], '{:.2f}')} ms",
         ratio(f["gauge_pct"], f["qt_pct"])),
        ("the straw house's 12-ms breath bar over 10 s of play: ticks of its sweeps delivered, median "
         "interval within a sweep",
         f"{span(f['straw_pct'], '{:.1f}')} % of 22 a sweep, median {span(f['straw_med'], '{:.2f}')} ms",
         "—", "—"),
        ("the brick house's explosion, 400 dots each shown before a 0.01-s pause: time beyond the 4 s of "
         "pauses", f"{span(f['boom'])} ms",
         f"a bare window painting 400 such sparks, each shown before a 0.01-s pause: {span(f['boom_bare'])} ms",
         ratio(f["boom"], f["boom_bare"])),
    ]
    print_table(rows)


ANIMATION_COUNTERS = ("cpu_percent", "floor_cpu_percent", "floor_ratio", "bare_cpu_percent", "wakeups_per_s",
                      "floor_wakeups_per_s", "bare_wakeups_per_s", "timer_wakeups_per_s",
                      "bare_timer_wakeups_per_s", "pool_wakeups_per_s", "x_reader_wakeups_per_s",
                      "worst_ticks_kept_percent", "worst_latest_tick_ms", "worst_longest_paint_ms")


def keep_animations(b, screen_envs, bench_bin, keep):
    """The animating scenes' figures: the bench's BM_Animation results at 1× in
    `b`, then full screen, measured here on each of the large screens."""
    for key, _, _ in SCREENS:
        full = bench(bench_bin, screen_envs[key], FULL_SCREEN)
        b.update({f"{name}@{key}": v for name, v in full.items()})
    for scene, _, _, _ in SCENES:
        names = [(f"BM_Animation/{scene}", scene)]
        names += [(f"BM_Animation/{scene}_full@{k}", f"{scene}@{k}") for k, _, _ in SCREENS]
        for name, key in names:
            if b[name].get("error_occurred"):
                sys.exit(f"{name}: {b[name].get('error_message')}")
            for counter in ANIMATION_COUNTERS:
                keep(f"{key}.{counter}", b[name][counter])


def animation_rows(f):
    """At 1×, then full screen on each large screen: each scene beside its floor
    (a bare window repainting the rectangles it painted, at the same times) and
    beside a bare window repainting its whole picture."""
    measured = [(what, period, goal, scene, "") for scene, what, period, goal in SCENES]
    measured += [(what, period, goal, f"{scene}@{key}", f" full screen on {label}")
                 for key, _, label in SCREENS for scene, what, period, goal in SCENES]
    rows = []
    for what, period, goal, key, where in measured:
        g = lambda c: f[f"{key}.{c}"]
        rows.append((
            f"an animating scene seen from outside, {seconds_said()}: {what}{where}; goal ≤ × {goal:.2f} "
            "its floor",
            f"{span(g('cpu_percent'), '{:.2f}')} % of one core; {span(g('wakeups_per_s'))} wake-ups a second "
            f"(Qt's pool of threads {span(g('pool_wakeups_per_s'))}, its X reader "
            f"{span(g('x_reader_wakeups_per_s'))}), where its timers ask for {span(g('timer_wakeups_per_s'))}; "
            + (f"{span(g('worst_ticks_kept_percent'), '{:.1f}')} % of its window's ticks kept (the worst turn), "
               f"the latest {span(g('worst_latest_tick_ms'), '{:.1f}')} ms beyond its period; "
               if key.split("@")[0] in STEADY else "")
            + f"the longest paint {span(g('worst_longest_paint_ms'), '{:.1f}')} ms",
            f"its floor, a bare window repainting the same rectangles at the same times (a background copy "
            f"and an alpha sprite each): {span(g('floor_cpu_percent'), '{:.2f}')} %, "
            f"{span(g('floor_wakeups_per_s'))} wake-ups a second; a bare window repainting its whole "
            f"picture{' full screen' if where else ''} every {period} ms: "
            f"{span(g('bare_cpu_percent'), '{:.2f}')} %; {span(g('bare_wakeups_per_s'))} wake-ups a second, "
            f"where its timer asks for {span(g('bare_timer_wakeups_per_s'))}",
            f"CPU {ratio_span(g('floor_ratio'))} its floor, {ratio(g('cpu_percent'), g('bare_cpu_percent'))} "
            f"the whole picture; wake-ups {ratio(g('wakeups_per_s'), g('bare_wakeups_per_s'))}"))
    return rows


def ratio_span(ratios):
    """Ratios measured already (each run's median of its turns), as a range."""
    return "× " + span(ratios, "{:.2f}")


def seconds_said():
    seconds = ARGS.seconds if ARGS else 10
    return f"{seconds} s a turn, median of {ARGS.turns if ARGS else 3} turns taken with its floor"


TABLE_HEADER = ["| what | game | reference | game ÷ reference |", "|---|---|---|---|"]
# The rows this tool does not measure, kept as they stand when it writes the table.
MEASURED_APART = ("the whole game replayed headless from",)
# The rows each --only measures, by how their first cell begins.
ROWS_OF = {
    "play": ("peak resident memory over the whole recorded play-through", "memory from leaving the wolf's house",
             "CPU with nothing done by the player"),
    "animation": ("an animating scene seen from outside",),
}


def table_lines(rows):
    return TABLE_HEADER + ["| " + " | ".join(r) + " |" for r in rows]


def write_table(path, rows, only):
    """Puts `rows` in the table of `path` (the first one with this table's
    header): with --only, in place of the rows of that part; otherwise in place
    of every row but those measured apart."""
    with open(path, encoding="utf-8") as doc:
        lines = doc.read().split("\n")
    if TABLE_HEADER[0] not in lines:
        sys.exit(f"{path}: no table headed {TABLE_HEADER[0]}")
    start = lines.index(TABLE_HEADER[0])
    end = start + 2
    while end < len(lines) and lines[end].startswith("|"):
        end += 1
    old = lines[start + 2:end]
    cell = lambda line: line[2:]
    if only:
        replaced = lambda line: cell(line).startswith(ROWS_OF[only])
    else:
        replaced = lambda line: not cell(line).startswith(MEASURED_APART)
    at = next((k for k, line in enumerate(old) if replaced(line)), len(old))
    kept = [line for line in old if not replaced(line)]
    at -= sum(1 for line in old[:at] if replaced(line))
    new = kept[:at] + table_lines(rows)[2:] + kept[at:]
    lines[start + 2:end] = new
    with open(path, "w", encoding="utf-8") as doc:
        doc.write("\n".join(lines))
    print(f"{path}: table written ({len(rows)} rows measured, {len(kept)} kept)", file=sys.stderr)


def print_table(rows):
    print("\n".join(table_lines(rows)))
    if ARGS.write:
        write_table(ARGS.write, rows, ARGS.only)


if __name__ == "__main__":
    main()
