#!/usr/bin/env python3
"""Regenerates the README's performance table, each figure beside its reference
measured in the same run (a bare 732 x 549 Qt window painting one cached SVG, a
plain QTimer) and their ratio.

    tools/perf.py [--build DIR] [--runs N]

Runs bench/voraxiade_bench (Release build) and the game itself on a private Xvfb
server with a window manager: the program's start to its first window mapped
(xdotool), and its peak memory once it reaches the wolf's house. With --runs N
every figure is measured N times and shown as its range. Needs Xvfb, openbox,
xdotool and x11-utils; takes about a minute and a half a run. Prints the table in
Markdown on standard output.
"""
import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time


def start_x(tmp):
    """A private X server with a window manager; returns (display, processes)."""
    fd_path = os.path.join(tmp, "display")
    with open(fd_path, "w") as fd_file:
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(fd_file.fileno()), "-screen", "0",
                                 "1280x1024x24", "-nolisten", "tcp"],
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


def bench(bench_bin, env):
    out = subprocess.run([bench_bin, "--benchmark_format=json"], env=env, check=True,
                         capture_output=True, text=True).stdout
    return {b["name"].split("/")[0]: b for b in json.loads(out)["benchmarks"]}


def span(values, fmt="{:.0f}"):
    lo, hi = min(values), max(values)
    return fmt.format(lo) if fmt.format(lo) == fmt.format(hi) else fmt.format(lo) + "–" + fmt.format(hi)


def ratio(game, ref):
    g, r = sum(game) / len(game), sum(ref) / len(ref)
    if r == 0:
        return "—"
    return f"× {g / r:.0f}" if g / r >= 10 else f"× {g / r:.2f}"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", default="build")
    parser.add_argument("--runs", type=int, default=1)
    args = parser.parse_args()
    for tool in ("Xvfb", "openbox", "xdotool", "xprop"):
        if not shutil.which(tool):
            sys.exit(f"missing {tool}: apt-get install xvfb openbox xdotool x11-utils")
    bench_bin = os.path.join(args.build, "bench", "voraxiade_bench")
    game = os.path.join(args.build, "voraxiade")
    for needed in (bench_bin, game):
        if not os.access(needed, os.X_OK):
            sys.exit(f"no {needed}: build the game first (cmake --build {args.build})")

    f = {k: [] for k in ("mapped", "rss_house", "first_wall", "first_cpu", "bare_wall", "rss_play",
                         "idle_house", "idle_forest", "idle_bare", "arrow", "paint", "tick_pct",
                         "tick_med", "qt_pct", "qt_med", "drift")}
    with tempfile.TemporaryDirectory() as tmp:
        env, servers = start_x(tmp)
        try:
            for run in range(args.runs):
                print(f"run {run + 1} of {args.runs}…", file=sys.stderr)
                mapped, rss = game_figures(game, env)
                f["mapped"].append(mapped)
                f["rss_house"].append(rss)
                b = bench(bench_bin, env)
                f["first_wall"].append(b["BM_FirstWindow_Game"]["real_time"])
                f["first_cpu"].append(b["BM_FirstWindow_Game"]["cpu_time"])
                f["bare_wall"].append(b["BM_FirstWindow_Bare"]["real_time"])
                f["rss_play"].append(b["BM_PeakMemory_PlayThrough"]["peak_rss_mb"])
                f["idle_house"].append(b["BM_IdleCpu_Game"]["cpu_percent"])
                f["idle_forest"].append(b["BM_IdleCpu_Forest"]["cpu_percent"])
                f["idle_bare"].append(b["BM_IdleCpu_Bare"]["cpu_percent"])
                f["arrow"].append(b["BM_IdleCpu_ForestByArrow"]["cpu_percent"])
                f["paint"].append(b["BM_PaintScene"]["cpu_time"] / 1000)  # µs → ms
                f["tick_pct"].append(b["BM_Timer10ms_Game"]["ticks_percent"])
                f["tick_med"].append(b["BM_Timer10ms_Game"]["median_ms"])
                f["qt_pct"].append(b["BM_Timer10ms_PlainQTimer"]["ticks_percent"])
                f["qt_med"].append(b["BM_Timer10ms_PlainQTimer"]["median_ms"])
                f["drift"].append(b["BM_IntroTimeline"]["worst_drift_ms"])
        finally:
            for p in servers:
                p.terminate()
                p.wait()

    pct = "{:.3f}"
    rows = [
        ("first window painted (in process, 10 runs)",
         f"{span(f['first_wall'])} ms wall, {span(f['first_cpu'])} ms CPU",
         f"bare 732 × 549 window painting one cached SVG: {span(f['bare_wall'])} ms",
         ratio(f["first_wall"], f["bare_wall"])),
        ("from starting the program to its first window mapped (Xvfb, `xdotool`)",
         f"{span(f['mapped'])} ms", "—", "—"),
        ("peak resident memory, the game run to the wolf's house", f"{span(f['rss_house'])} MB", "—", "—"),
        ("peak resident memory, headless play-through of the built scenes, every window painted",
         f"{span(f['rss_play'])} MB", "—", "—"),
        ("CPU with nothing moving, 10 s, in the wolf's house / in the forest",
         f"{span(f['idle_house'], pct)} % / {span(f['idle_forest'], pct)} % of one core",
         f"bare window: {span(f['idle_bare'], pct)} %",
         ratio(f["idle_house"], f["idle_bare"]) + " / " + ratio(f["idle_forest"], f["idle_bare"])),
        ("CPU in the forest entered by its arrow, 10 s (the entrance's arrow goes on pulsing in its "
         "hidden window)", f"{span(f['arrow'], pct)} % of one core",
         f"bare window: {span(f['idle_bare'], pct)} %", ratio(f["arrow"], f["idle_bare"])),
        ("a full scene painted at 1× (the wolf's house)", f"{span(f['paint'], '{:.2f}')} ms CPU", "—", "—"),
        ("a 10-ms game timer over 10 s",
         f"{span(f['tick_pct'], '{:.1f}')} % of its ticks, median {span(f['tick_med'], '{:.2f}')} ms",
         f"plain QTimer: {span(f['qt_pct'], '{:.1f}')} %, {span(f['qt_med'], '{:.2f}')} ms",
         ratio(f["tick_med"], f["qt_med"])),
        ("the introduction's 100-ms timer over 5 s: worst distance of a tick from its place in the timeline",
         f"{span(f['drift'])} ms", "—", "—"),
    ]
    print("| what | game | reference | game ÷ reference |")
    print("|---|---|---|---|")
    for r in rows:
        print("| " + " | ".join(r) + " |")


if __name__ == "__main__":
    main()
