#!/usr/bin/env python3
"""The whole game played on a real desktop from the recorded play-through.

Run by wholegame.sh on its own Xvfb server with a window manager:
    realplay.py GAME BENCH SCRIPT [--full-screen]

It reads the play-through (the keys, clicks, drags, answers and waits the
walkthrough records) and plays it on the real game through real X events: keys
one by one and clicks at the controls' places with xdotool, drags as a press, a
move and a release. It knows where the controls are, what they show and which
boxes opened from the screen report the game writes when VORAXIADE_SCREEN_REPORT
names a file (nothing a player sees). Each box is answered once it has shown a
moment, by Return (Oui, OK), Escape (Non, or OK alone every other time) or the
text typed; the hare's question by the real time of day.

Where the game plays on the real clock or on chance (the hare race, the straw
house's breath bar, the wood house's arrows, the tortoise race) it plays as a
player does, watching what the screen shows: the hare clicked where he is, the
breath given when the bar is high, the arrow the green box asks, the space bar
pressed as the gauge passes the yellow. Those moments are answered through the
X server's test extension (what xdotool uses), without a process started each
time.

What the play should look like comes from the test bench (voraxiade-shot)
replaying the same script headless: the active window before each step, where
the wolf stands there, the boxes met in order. Before each step the script waits
until the real game shows that window (and the control it clicks, shown and
enabled); where the wolf stands short of his place (a key the scene was not yet
ready for, a race won a stride further), it walks him there as a player would.

Every wait is for a condition with a generous limit. Faults met are printed as
"FAULT <kind>: ..." and fail the play at its end (the play goes on past those
it can, to find the next): a box that a single Return does not answer
(lost-return; lost-return-after-typing for an input box, the Return pressed
just after the answer typed), a door click that does nothing (click-lost), the
boxes met not those of the play (boxes). Anything else stops the play at once with
"FAIL: ...".
"""
import ctypes
import os
import re
import subprocess
import sys
import time

LIMIT = 60.0  # seconds: the longest any condition is waited for (a loaded machine)
KEYS = {13: "Return", 27: "Escape", 32: "space", 37: "Left", 38: "Up", 39: "Right", 40: "Down"}


def log(msg):
    print(f"[{time.monotonic() - START:7.2f}] {msg}", flush=True)


START = time.monotonic()


class Fail(Exception):
    pass


faults = []


def fault(kind, msg):
    faults.append(f"FAULT {kind}: {msg}")
    log(f"FAULT {kind}: {msg}")


# --- the X server's test extension, for the moments that do not wait ---------


class XTest:
    def __init__(self):
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.xtst = ctypes.CDLL("libXtst.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XFlush.argtypes = [ctypes.c_void_p]
        self.x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
        self.x11.XStringToKeysym.restype = ctypes.c_ulong
        self.x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.x11.XKeysymToKeycode.restype = ctypes.c_ubyte
        self.xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]
        self.xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.dpy = self.x11.XOpenDisplay(None)
        if not self.dpy:
            raise Fail("cannot open the display for the test extension")

    def move(self, x, y):
        self.xtst.XTestFakeMotionEvent(self.dpy, -1, int(x), int(y), 0)
        self.x11.XFlush(self.dpy)

    def click(self, x, y):
        self.move(x, y)
        self.xtst.XTestFakeButtonEvent(self.dpy, 1, 1, 0)
        self.xtst.XTestFakeButtonEvent(self.dpy, 1, 0, 0)
        self.x11.XFlush(self.dpy)

    def key(self, name):
        code = self.x11.XKeysymToKeycode(self.dpy, self.x11.XStringToKeysym(name.encode()))
        self.xtst.XTestFakeKeyEvent(self.dpy, code, 1, 0)
        self.xtst.XTestFakeKeyEvent(self.dpy, code, 0, 0)
        self.x11.XFlush(self.dpy)


def active_title():
    out = subprocess.run(["xdotool", "getactivewindow", "getwindowname"], capture_output=True, text=True)
    return out.stdout.rstrip("\n") if out.returncode == 0 else None


def xdotool(*args):
    subprocess.run(["xdotool", *map(str, args)], check=False, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


# --- the screen report --------------------------------------------------------


class Ctl:
    __slots__ = ("enabled", "x", "y", "w", "h", "left", "top", "width", "height", "colour", "text")

    def __init__(self, f):
        self.enabled = f[0] == "1"
        self.x, self.y, self.w, self.h, self.left, self.top, self.width, self.height = map(int, f[1:9])
        self.colour = f[9]
        self.text = "\t".join(f[10:])

    def centre(self):
        return self.x + self.w // 2, self.y + self.h // 2


class Report:
    def __init__(self, text):
        self.clock = 0
        self.inputs = 0
        self.active = "-"
        self.focus = "-"
        self.boxes = 0
        self.box_open = False
        self.box_since = 0
        self.opened = []
        self.windows = {}  # form → (title, x, y, scale)
        self.rects = {}  # form → the window's (x, y, width, height) on the screen
        self.controls = {}  # form → {name: Ctl}
        form = None
        for line in text.split("\n"):
            f = line.split("\t")
            tag = f[0]
            if tag == "clock":
                self.clock = int(f[1])
            elif tag == "inputs":
                self.inputs = int(f[1])
            elif tag == "active":
                self.active = f[1]
            elif tag == "focus":
                self.focus = f[1]
            elif tag == "box":
                self.boxes, self.box_open, self.box_since = int(f[1]), f[2] == "1", int(f[3])
            elif tag == "opened":
                self.opened.append((f[2], "\t".join(f[3:])))
            elif tag == "window":
                form = f[1]
                self.windows[form] = (f[2], float(f[3]), float(f[4]), float(f[5]))
                self.rects[form] = tuple(int(v) for v in f[6:10])
                self.controls[form] = {}
            elif tag == "control" and form:
                self.controls[form][f[1]] = Ctl(f[2:])

    def control(self, form, name):
        return self.controls.get(form, {}).get(name)


class Game:
    def __init__(self, argv, report_path, env):
        self.path = report_path
        self.proc = subprocess.Popen(argv, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        self.last = None

    def read(self):
        try:
            with open(self.path, encoding="utf-8") as f:
                text = f.read()
        except FileNotFoundError:
            return self.last
        if text:
            self.last = Report(text)
        return self.last

    def ended(self):
        return self.proc.poll() is not None

    def until(self, what, cond, limit=LIMIT, poll=0.01):
        """Waits until cond(report) is true; fails with `what` after `limit` s."""
        deadline = time.monotonic() + limit
        while True:
            r = self.read()
            if r is not None:
                v = cond(r)
                if v:
                    return v
            if self.ended():
                raise Fail(f"the game ended (status {self.proc.returncode}) while waiting for {what}")
            if time.monotonic() > deadline:
                raise Fail(f"{what} (waited {limit:.0f} s)")
            time.sleep(poll)


# --- the play-through and what the test bench makes of it ---------------------


def parse_script(path):
    steps = []
    with open(path, encoding="utf-8") as f:
        for n, raw in enumerate(f, 1):
            line = raw.rstrip("\n")
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            cmd, _, rest = line.strip().partition(" ")
            steps.append((n, line.strip(), cmd, rest))
    return steps


def bench(bench_path, lines, *extra, before=()):
    """Runs the test bench on those script lines and what follows; its output lines."""
    args = [bench_path, *before]
    for _n, line, cmd, rest in lines:
        if cmd == "--answer-text":
            args += [cmd, rest]
        else:
            args += line.split()
    args += list(extra)
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    out = subprocess.run(args, env=env, capture_output=True, text=True, check=False)
    return out.stdout.splitlines()


# The windows the wolf walks in, and the others.
WOLF_FORMS = ["Intro"] + [f"Form{i}" for i in (1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13)]
FORMS = WOLF_FORMS + ["Form3", "Form14", "Boite"]


def expectations(bench_path, steps, actions):
    """For each action's index: (the expected active form, the wolf's (left, top) there or None).
    One run of the test bench for each, up to that action: every walking window's
    controls, then the active window's title."""
    titles = {}
    rows = {}
    for form in FORMS:
        out = bench(bench_path, [], "--show", form, "--print-active")
        if out:
            titles[out[-1]] = form
        rows[form] = len(bench(bench_path, [], "--dump", form))
    dumps = [a for form in WOLF_FORMS for a in ("--dump", form)]

    def one(i):
        out = bench(bench_path, steps[:i], *dumps, "--print-active")
        form = titles.get(out[-1] if out else "")
        wolf = None
        at = 0
        for f in WOLF_FORMS:
            if f == form:
                for row in out[at:at + rows[f]]:
                    c = row.split("\t")
                    if c[0] == "ImgLoup" and c[1] == "1":
                        wolf = (int(c[3]), int(c[4]))
            at += rows[f]
        return i, (form, wolf)

    from concurrent.futures import ThreadPoolExecutor
    with ThreadPoolExecutor(max_workers=3) as pool:
        return dict(pool.map(one, actions))


def expected_boxes(bench_path, steps):
    boxes = []
    for row in bench(bench_path, steps, before=["--boxes"]):
        if " | " in row:
            title, text, _answer = row.split(" | ", 2)
            boxes.append((title, text))
    return boxes


# --- the player ---------------------------------------------------------------


class Player:
    def __init__(self, game, xt):
        self.game = game
        self.xt = xt
        self.answers = []  # answers armed for the next boxes, in order
        self.answered = 0  # boxes answered so far
        self.ok_boxes = 0
        self.hour_question = 0  # the hare's question: how many of its two boxes are left
        self.extra_boxes = []
        self.expected = []  # the boxes of the test bench's play, in order

    # The boxes.
    def box_pending(self, r):
        return r.boxes > self.answered and r.box_open

    def answer_box(self, steps_left=None):
        g = self.game
        r = g.read()
        title, text = r.opened[self.answered]
        if not self.answers:
            raise Fail(f'a box opened that the play does not answer: "{title}": "{text}"')
        answer = self.answers.pop(0)
        # It shows, and has the keyboard; then the player reads it a moment.
        g.until(f'the box "{title}" showing with the keyboard', lambda r: active_title() == title)
        g.until(f'the box "{title}" read', lambda r: time.monotonic() * 1e6 - r.box_since > 700_000)
        kind, value = answer
        if kind == "text":
            if self.hour_question:
                if self.hour_question == 2:
                    # The hare checks both answers against the clock after the
                    # second box: a player who sees the hour about to turn waits
                    # for the new one rather than answer across it.
                    while time.localtime().tm_min == 59 and time.localtime().tm_sec >= 30:
                        time.sleep(0.5)
                now = time.localtime()
                # The hour as the clock shows it, two digits (00 at midnight):
                # the French hare takes nothing else.
                value = f"{now.tm_hour:02d}" if self.hour_question == 2 else str(now.tm_min)
                self.hour_question -= 1
            xdotool("key", "ctrl+a")
            xdotool("type", "--delay", "40", value)
            how = f'"{value}" typed, then Return'
            keys = ["Return"]
        elif kind == "cancel":
            how, keys = "Escape", ["Escape"]
        elif value == 7:
            how, keys = "Escape (Non)", ["Escape"]
        elif value == 1:
            self.ok_boxes += 1
            keys = ["Escape"] if self.ok_boxes % 2 == 0 else ["Return"]
            how = keys[0]
        else:
            how, keys = "Return", ["Return"]
        count = r.boxes
        age = (time.monotonic() * 1e6 - r.box_since) / 1e6
        xdotool("key", keys[0])
        log(f'box "{title}": {text[:60]}… answered by {how}')
        closed = lambda r: not (r.boxes == count and r.box_open)
        try:
            g.until("the box closing", closed, limit=8)
        except Fail:
            fault(("lost-return-after-typing" if kind == "text" else "lost-return") if keys[0] == "Return" else "lost-key",
                  f'the box "{title}" ("{text[:50]}") ignored the first {keys[0]} pressed after it had shown '
                  f'{age:.1f} s (the box stayed open 8 s more); pressing it again')
            xdotool("key", keys[0])
            g.until(f'the box "{title}" closing at the second {keys[0]}', closed, limit=LIMIT)
        self.answered += 1

    def settle_boxes(self):
        r = self.game.read()
        while r and self.box_pending(r):
            self.answer_box()
            r = self.game.read()

    def until(self, what, cond, limit=LIMIT):
        """Waits for cond, answering the boxes the play armed answers for meanwhile."""
        def check(r):
            if self.box_pending(r):
                if not self.answers:
                    title, text = r.opened[self.answered]
                    raise Fail(f'a box opened that the play does not answer: "{title}": "{text}"')
                return "box"
            if r.box_open:
                return None
            return cond(r)
        deadline = time.monotonic() + limit
        while True:
            v = self.game.until(what, check, limit=max(1.0, deadline - time.monotonic()))
            if v == "box":
                self.answer_box()
                continue
            return v


def main():
    game_path, bench_path, script_path = sys.argv[1:4]
    full_screen = "--full-screen" in sys.argv[4:]
    report_path = os.path.join(os.environ.get("TMPDIR", "/tmp"), f"realplay-report-{os.getpid()}")
    steps = parse_script(script_path)

    actions = [i for i, s in enumerate(steps) if s[2] in ("--key", "--click", "--click-at", "--move", "--drag")]
    t0 = time.monotonic()
    expected = expectations(bench_path, steps, actions)
    boxes_expected = expected_boxes(bench_path, steps)
    log(f"the test bench's play: {len(actions)} actions, {len(boxes_expected)} boxes "
        f"({time.monotonic() - t0:.1f} s to read)")

    env = dict(os.environ, VORAXIADE_SCREEN_REPORT=report_path)
    xt = XTest()
    game = Game([game_path], report_path, env)
    player = Player(game, xt)
    player.expected = boxes_expected
    try:
        play(game, player, xt, steps, expected, full_screen)
        # The closing message answered: the game ends by itself, with status 0.
        deadline = time.monotonic() + LIMIT
        while not game.ended() and time.monotonic() < deadline:
            time.sleep(0.05)
        if not game.ended():
            raise Fail("the game did not end after the closing message")
        if game.proc.returncode != 0:
            raise Fail(f"the game ended with status {game.proc.returncode}")
        met = game.last.opened if game.last else []
        unexpected = [b for b in met if b not in boxes_expected]
        if [b for b in met if b in boxes_expected] != boxes_expected:
            fault("boxes", f"the boxes met {met} are not those of the play {boxes_expected}")
        for b in unexpected:
            log(f"note: a box beyond the recorded play: {b}")
        log(f"the game ended with status 0 after {len(met)} boxes, the last \"{met[-1][0]}\"")
    except Fail as e:
        log(f"FAIL: {e}")
        if os.environ.get("REALPLAY_KEEP_REPORT"):
            subprocess.run(["cp", report_path, os.environ["REALPLAY_KEEP_REPORT"]])
        for f in faults:
            print(f)
        if not game.ended():
            game.proc.kill()
        return 1
    finally:
        try:
            os.remove(report_path)
        except OSError:
            pass
    for f in faults:
        print(f)
    if faults:
        log(f"FAIL: {len(faults)} fault(s) met on the way")
        return 1
    log("ok: the whole game played to the closing message")
    return 0


def play(game, player, xt, steps, expected, full_screen):
    i = 0
    pending_ms = 0
    last_action_end = time.monotonic()
    game.until("the introduction showing", lambda r: "Intro" in r.windows)
    if full_screen:
        xdotool("key", "F11")
        game.until("the introduction full screen", lambda r: r.windows["Intro"][3] > 1.01 if "Intro" in r.windows else True)
        log("full screen (F11)")
    last_click = None
    while i < len(steps):
        n, line, cmd, rest = steps[i]
        r = game.read()
        if cmd in ("--intro", "--house"):
            i += 1
            continue
        if cmd == "--advance":
            pending_ms += int(rest)
            i += 1
            continue
        if cmd == "--time":
            player.hour_question = 2
            i += 1
            continue
        if cmd == "--answer":
            player.answers.append(("number", int(rest)))
            i += 1
            continue
        if cmd == "--answer-text":
            player.answers.append(("text", rest))
            i += 1
            continue
        if cmd == "--cancel":
            player.answers.append(("cancel", ""))
            i += 1
            continue

        # An action: the game time the play let pass before it, then the window
        # and the control it needs.
        form, wolf = expected[i]
        target = rest.split()[0] if cmd in ("--click", "--move", "--drag", "--click-at") else None
        tform, tname = (target.split(".", 1) + [None])[:2] if target else (form, None)
        if cmd == "--click-at":
            tform, tname = target, None
        wait_until = last_action_end + pending_ms / 1000.0
        pending_ms = 0
        player.until(f"the play's wait before line {n}", lambda r: time.monotonic() >= wait_until)
        # A key goes to the active window, which must be the play's; a click
        # goes to the window it falls on, which it brings forward.
        want = tform or form
        if cmd == "--key":
            ready = lambda r: r.active == want and r.focus == want
            what = f"the window {want} active, with the keyboard"
        else:
            ready = lambda r: want in r.windows
            what = f"the window {want} shown"
        try:
            player.until(f"{what} before line {n} ({line})", ready)
        except Fail:
            if last_click:
                diagnose_click(game, last_click)
            raise
        if tname:
            try:
                player.until(f"{target} shown and enabled before line {n} ({line})",
                             lambda r: (c := r.control(tform, tname)) is not None and c.enabled)
            except Fail:
                if last_click:
                    diagnose_click(game, last_click)
                raise
        if cmd != "--key":
            settled(game, tform, n)
        walk_to(game, player, form, wolf, n)

        # The trials played on the real clock or on chance.
        if cmd == "--click" and target == "Form9.ImgLapin":
            i = skip(steps, i, lambda s: s[1] == "--click Form9.ImgLapin" or s[2] == "--advance")
            hare_race(game, player, xt)
        elif cmd == "--click" and target == "Form10.CmdSouffler":
            i = skip(steps, i, lambda s: s[1] == "--click Form10.CmdSouffler" or s[2] == "--advance")
            straw_house(game, player, xt)
        elif cmd == "--key" and form == "Form11" and wood_arrows_on(game.read()):
            i = skip(steps, i, lambda s: s[2] == "--key" or s[2] == "--advance")
            wood_house(game, player, xt)
        elif cmd == "--key" and form == "Form13" and rest.startswith("32"):
            i = skip(steps, i, lambda s: s[1].startswith("--key 32") or s[2] == "--advance")
            tortoise_race(game, player, xt)
        else:
            last_click = act(game, player, cmd, rest, n)
            if cmd == "--key":
                leave(game, player, expected, i, form, rest, n)
            i += 1
        last_action_end = time.monotonic()
    # The boxes the play still answers (the closing message) as they open.
    deadline = time.monotonic() + LIMIT
    while player.answers:
        r = game.read()
        if player.box_pending(r):
            player.answer_box()
            continue
        if game.ended():
            raise Fail(f"the game ended before its last box; {len(player.answers)} answer(s) of the play left")
        if time.monotonic() > deadline:
            raise Fail("the play's last boxes never opened")
        time.sleep(0.02)


def leave(game, player, expected, i, form, rest, n):
    """Keys that take the wolf out of his window in the play: if he is still in
    it (some steps came before the scene let him walk), the player goes on
    walking the same way until the next window comes."""
    later = [j for j in expected if j > i]
    if not later or expected[min(later)][0] in (form, None, "Boite"):
        return
    nxt = expected[min(later)][0]
    key = KEYS[int(rest.partition("x")[0])]
    extra = 0
    try:  # the last step's window coming, first
        game.until("the next window", lambda r: r.active != form or r.box_open, limit=3)
        return
    except Fail:
        pass
    deadline = time.monotonic() + LIMIT
    while time.monotonic() < deadline:
        r = game.read()
        if r.active != form or r.box_open or r.boxes > player.answered:
            if extra:
                log(f"note: line {n}: {extra} more {key} to leave {form} for {nxt}")
            return
        if r.focus != form:
            time.sleep(0.02)
            continue
        before = r.inputs
        xdotool("key", key)
        extra += 1
        game.until(f"the game taking the key {key} (line {n})", lambda r: r.inputs > before or r.active != form)
        if extra > 300:
            break
    raise Fail(f"line {n}: the wolf never left {form} for {nxt} ({extra} more {key})")


def skip(steps, i, same):
    while i < len(steps) and same(steps[i]):
        i += 1
    return i


def point_of(game, spec):
    form, name = spec.split(".", 1)
    c = game.read().control(form, name)
    if c is None:
        raise Fail(f"{spec} is not shown")
    return c.centre()


def x_corner(title):
    """The top left of the shown window of that title on the screen, as the X server has it."""
    out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^" + re.escape(title) + "$"],
                         capture_output=True, text=True)
    ids = out.stdout.split()
    if not ids:
        return None
    info = subprocess.run(["xwininfo", "-id", ids[0]], capture_output=True, text=True).stdout
    x = re.search(r"Absolute upper-left X:\s+(-?\d+)", info)
    y = re.search(r"Absolute upper-left Y:\s+(-?\d+)", info)
    return (int(x.group(1)), int(y.group(1))) if x and y else None


def settled(game, form, n):
    """The window stands where the game believes it does: the window manager has
    placed it (a click read from the report before would land beside its target)."""
    game.until(f"the window {form} placed on the screen where the game has it (line {n})",
               lambda r: form in r.rects and x_corner(r.windows[form][0]) == r.rects[form][:2], poll=0.05)


def uncover(game, form, x, y, n):
    """The object box stays over the scenes once opened (using an object does not
    close it): where it covers what the player is to click, he closes it by its
    close box (Alt+F4 under the window manager)."""
    r = game.read()
    if form == "Boite" or "Boite" not in r.rects:
        return
    bx, by, bw, bh = r.rects["Boite"]
    if not (bx - 8 <= x < bx + bw + 8 and by - 30 <= y < by + bh + 8):
        return
    log(f"note: before line {n} the object box covers {x},{y} in {form}: closed by its close box")
    out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^" + re.escape(r.windows["Boite"][0]) + "$"],
                         capture_output=True, text=True)
    ids = out.stdout.split()
    if not ids:
        raise Fail("the object box shows in the report but not on the screen")
    xdotool("windowactivate", "--sync", ids[0])
    xdotool("key", "alt+F4")
    game.until("the object box closing", lambda r: "Boite" not in r.windows)


def act(game, player, cmd, rest, n):
    """One action of the script, through xdotool; returns what a click aimed at."""
    r = game.read()
    if cmd == "--key":
        code, _, times = rest.partition("x")
        name = KEYS[int(code)]
        for _ in range(int(times or 1)):
            before = game.read().inputs
            xdotool("key", name)
            # The game took it before the next one goes (keys one by one).
            player.until(f"the game taking the key {name} (line {n})", lambda r: r.inputs > before or r.box_open)
        return None
    if cmd == "--move":
        x, y = point_of(game, rest)
        xdotool("mousemove", x, y)
        return None
    if cmd == "--click":
        x, y = point_of(game, rest)
        uncover(game, rest.split(".")[0], x, y, n)
        r = game.read()
        before = r.inputs
        xdotool("mousemove", x, y, "click", 1)
        player.until(f"the game taking the click on {rest} (line {n})", lambda r: r.inputs > before or r.box_open)
        if rest.split(".", 1)[1].startswith("EtiPorte"):
            door(game, player, rest, x, y, n, r)
        return (rest, x, y, n, r)
    if cmd == "--click-at":
        form, tx, ty = rest.split()
        _title, wx, wy, scale = r.windows[form]
        x, y = wx + int(tx) / 15 * scale, wy + int(ty) / 15 * scale
        uncover(game, form, x, y, n)
        r = game.read()
        before = r.inputs
        xdotool("mousemove", int(x), int(y), "click", 1)
        player.until(f"the game taking the click at {rest} (line {n})", lambda r: r.inputs > before or r.box_open)
        return None
    if cmd == "--drag":
        src, dst = rest.split()
        x0, y0 = point_of(game, src)
        x1, y1 = point_of(game, dst)
        uncover(game, src.split(".")[0], x0, y0, n)
        r = game.read()
        before = r.inputs
        xdotool("mousemove", x0, y0, "mousedown", 1)
        player.until(f"the game taking the press on {src} (line {n})", lambda r: r.inputs > before)
        xdotool("mousemove", (x0 + x1) // 2, (y0 + y1) // 2)
        xdotool("mousemove", x1, y1)
        xdotool("mouseup", 1)
        sname = src.split(".", 1)[1]
        sform = src.split(".", 1)[0]
        player.until(f"{src} dropped on {dst} (line {n})",
                     lambda r: (c := r.control(sform, sname)) is None or c.colour == "empty")
        return None
    raise Fail(f"line {n}: an action this play does not know: {cmd}")


def door(game, player, spec, x, y, n, r):
    """A door clicked opens or is gone through: it no longer takes clicks, a box
    opened, or another window came. If not, the click was lost; under the wolf's
    picture, the door is clicked again where he does not cover it."""
    form, name = spec.split(".", 1)
    boxes = r.boxes

    def went(r):
        c = r.control(form, name)
        return c is None or not c.enabled or r.boxes > boxes or r.active != form
    try:
        game.until(f"the door {spec} acting", went, limit=10)
        return
    except Fail:
        pass
    now = game.read()
    wolf = now.control(form, "ImgLoup")
    under = wolf is not None and wolf.x <= x < wolf.x + wolf.w and wolf.y <= y < wolf.y + wolf.h
    fault("click-lost", f"the click on {spec} (line {n}) at {x},{y} did nothing" +
          (" (it fell on the wolf's picture over the door)" if under else ""))
    d = now.control(form, name)
    if not under or d is None:
        raise Fail(f"the door {spec} does not open")
    # The door's part the wolf leaves free: left or right of him, above him.
    spots = []
    if wolf.x > d.x:
        spots.append(((d.x + wolf.x) // 2, d.y + d.h // 2))
    if wolf.x + wolf.w < d.x + d.w:
        spots.append(((wolf.x + wolf.w + d.x + d.w) // 2, d.y + d.h // 2))
    if wolf.y > d.y:
        spots.append((d.x + d.w // 2, (d.y + wolf.y) // 2))
    if not spots:
        raise Fail(f"the wolf covers the whole door {spec}")
    px, py = spots[0]
    log(f"note: clicking the door {spec} at {px},{py}, where the wolf does not cover it")
    xdotool("mousemove", px, py, "click", 1)
    game.until(f"the door {spec} acting when clicked beside the wolf", went, limit=LIMIT)


def diagnose_click(game, click):
    """The last click led nowhere: under what did it fall?"""
    spec, x, y, n, r = click
    form, name = spec.split(".", 1)
    over = [k for k, c in r.controls.get(form, {}).items()
            if k != name and c.x <= x < c.x + c.w and c.y <= y < c.y + c.h]
    log(f"note: the last click before this, on {spec} (line {n}) at {x},{y}, "
        f"led nowhere the play expected; there the control lies under {over}")


def walk_to(game, player, form, wolf, n):
    """The wolf walked to where the play has him, if he stands short of it."""
    if wolf is None:
        return
    r = game.read()
    c = r.control(form, "ImgLoup")
    if c is None or (c.left, c.top) == wolf or r.active != form or r.focus != form:
        return
    # Only a wolf standing still is walked: one still coming in walks by himself.
    at = (c.left, c.top)
    still_since = time.monotonic()
    deadline = still_since + LIMIT
    while time.monotonic() - still_since < 0.4:
        if time.monotonic() > deadline:
            raise Fail(f"before line {n} the wolf never stood still in {form}")
        time.sleep(0.02)
        k = game.read().control(form, "ImgLoup")
        if k is None:
            return
        if (k.left, k.top) != at:
            at, still_since = (k.left, k.top), time.monotonic()
    r = game.read()
    c = r.control(form, "ImgLoup")
    if c is None or (c.left, c.top) == wolf:
        return
    dx, dy = wolf[0] - c.left, wolf[1] - c.top
    if abs(dx) > 2000 or abs(dy) > 2000:
        raise Fail(f"before line {n} the wolf stands at {c.left},{c.top} in {form}, the play has him at {wolf}")
    log(f"note: before line {n} the wolf stands at {c.left},{c.top}, the play at {wolf[0]},{wolf[1]}: walking there")
    # As a player: an arrow, and again while he does not move yet.
    deadline = time.monotonic() + LIMIT
    last_key = None
    while time.monotonic() < deadline:
        r = game.read()
        c = r.control(form, "ImgLoup")
        if c is None or r.active != form or r.box_open:
            return
        dx, dy = wolf[0] - c.left, wolf[1] - c.top
        if dx == 0 and dy == 0:
            return
        key = ("Right" if dx > 0 else "Left") if dx else ("Down" if dy > 0 else "Up")
        if key == {"Right": "Left", "Left": "Right", "Down": "Up", "Up": "Down"}.get(last_key):
            return  # one step past it: as close as his steps go
        last_key = key
        before = (c.left, c.top)
        xdotool("key", key)
        try:
            game.until("the wolf stepping", lambda r: (k := r.control(form, "ImgLoup")) is None or
                       (k.left, k.top) != before or r.box_open, limit=1)
        except Fail:
            pass
    raise Fail(f"before line {n} the wolf would not walk from {c.left},{c.top} to {wolf} in {form}")


# --- the trials ---------------------------------------------------------------


def trial_box(game, player, form, n_restarts):
    """A box opened during a trial: the play's own (the trial is over), or one the
    play never met, a life lost on the way (the police, the hare gone, the
    tortoise first): the player answers it and starts the trial again by its
    "click HERE", as often as the game lets him. True when the trial goes on."""
    r = game.read()
    box = r.opened[player.answered]
    if box in player.expected:
        return False
    if n_restarts >= 3:
        raise Fail(f"{form}'s trial lost {n_restarts} times: {box}")
    log(f'note: the trial of {form} lost: "{box[0]}": {box[1][:60]}…; once more')
    player.extra_boxes.append(box)
    player.answers.insert(0, ("number", 1))
    player.answer_box()
    game.until(f"{form}'s start shown again", lambda r: (c := r.control(form, "EtiIci")) is not None and c.enabled)
    c = game.read().control(form, "EtiIci")
    x, y = c.centre()
    before = game.read().inputs
    xdotool("mousemove", x, y, "click", 1)
    game.until(f"{form}'s start clicked", lambda r: r.control(form, "EtiIci") is None)
    return True



def hare_race(game, player, xt):
    """The hare clicked where he shows, until the wolf's energy is drained."""
    log("the hare race: clicking the hare where he is")
    restarts = 0
    rx, ry, rw, rh = game.read().rects["Form9"]
    uncover(game, "Form9", rx + rw // 2, ry + rh // 2, "the hare race")
    clicks = 0
    deadline = time.monotonic() + LIMIT
    while time.monotonic() < deadline:
        r = game.read()
        if r.boxes > player.answered:
            if trial_box(game, player, "Form9", restarts):
                restarts += 1
                continue
            break
        if "Form9" not in r.windows:
            break
        mauve = r.control("Form9", "EtiMauve")
        hare = r.control("Form9", "ImgLapin")
        if mauve is None or mauve.width < 50 or hare is None:
            break
        before = r.inputs
        if clicks % 200 == 0:
            t = r.control("Form9", "EtiDécompte")
            log(f"  hare at {hare.x},{hare.y} {hare.w}x{hare.h}, energy {mauve.width}, "
                f"countdown {t.text if t else '-'}, start {'shown' if r.control('Form9', 'EtiIci') else 'gone'}")
        xt.click(*hare.centre())
        clicks += 1
        game.until("the game taking a click on the hare", lambda r: r.inputs > before)
    log(f"the hare race: {clicks} clicks")


def straw_house(game, player, xt):
    """A breath each time the bar is high, until the house falls."""
    log("the straw house: a breath whenever the bar is high")
    r = game.read()
    button = r.control("Form10", "CmdSouffler")
    uncover(game, "Form10", *button.centre(), "the straw house")
    xt.move(*button.centre())
    breaths = 0
    restarts = 0
    swept = False
    deadline = time.monotonic() + 90
    while time.monotonic() < deadline:
        r = game.read()
        if r.boxes > player.answered:
            if trial_box(game, player, "Form10", restarts):
                restarts += 1
                continue
            break  # the house fell: the play's box
        bar = r.control("Form10", "EtiBleu")
        button = r.control("Form10", "CmdSouffler")
        if button is None or bar is None:
            time.sleep(0.002)
            continue
        if not button.enabled:
            swept = False
        elif not swept and bar.width >= 3000:
            xt.click(*button.centre())
            breaths += 1
            swept = True
        time.sleep(0.002)
    log(f"the straw house: {breaths} breaths")


def wood_arrows_on(r):
    return r.control("Form11", "EtiGauche") is not None and r.control("Form11", "EtiIci") is None


def wood_house(game, player, xt):
    """The arrow whose box is green, until the house is down."""
    log("the wood house: the arrows the green box asks")
    presses = 0
    restarts = 0
    deadline = time.monotonic() + 120
    while time.monotonic() < deadline:
        r = game.read()
        if r.boxes > player.answered:
            if trial_box(game, player, "Form11", restarts):
                restarts += 1
                continue
            break
        boxes = {k: r.control("Form11", n) for k, n in (("Left", "EtiGauche"), ("Down", "EtiBas"), ("Right", "EtiDroite"))}
        if any(b is None for b in boxes.values()):
            break
        green = [k for k, b in boxes.items() if b.colour == "c000"]
        if len(green) != 1:
            time.sleep(0.005)
            continue
        before = r.inputs
        xdotool("key", green[0])
        presses += 1
        game.until("the game taking the arrow", lambda r: r.inputs > before or r.box_open)
    log(f"the wood house: {presses} arrows")


def tortoise_race(game, player, xt):
    """The space bar: a run-up into the yellow, a stride out of the yellow."""
    log("the tortoise race: the space bar as the gauge passes the yellow")
    strides = 0
    restarts = 0
    deadline = time.monotonic() + 180
    phase, pressed_at, top = "rest", 0.0, 0
    last_log = 0.0
    while time.monotonic() < deadline:
        r = game.read()
        if r.boxes > player.answered:
            if trial_box(game, player, "Form13", restarts):
                restarts += 1
                phase = "rest"
                continue
            break
        bande = r.control("Form13", "EtiBande")
        if bande is None:
            break
        w = bande.width
        now = time.monotonic()
        if now - last_log > 2:
            wolf = r.control("Form13", "ImgLoup")
            log(f"  gauge {w} ({phase}), wolf at {wolf.left if wolf else '-'}, inputs {r.inputs}")
            last_log = now
        if phase == "rest":
            if w < 16:  # the gauge at rest
                xt.key("space")  # the run-up starts
                phase, pressed_at, top = "up", now, 0
        elif phase == "up":
            top = max(top, w)
            if w >= 3100:
                xt.key("space")  # in the yellow: the stride is taken
                phase, pressed_at = "down", now
            elif w < top or (w < 16 and now - pressed_at > 1.0):
                phase = "rest"  # off the scale, or the press not seen: again
        elif phase == "down":
            if 15 < w < 800:
                xt.key("space")  # back in the yellow: the stride
                strides += 1
                phase, pressed_at = "wait", now
            elif w < 16 and now - pressed_at > 0.1:
                phase = "rest"
        elif phase == "wait":
            if w < 16 or now - pressed_at > 1.0:
                phase = "rest"
        time.sleep(0.002)
    log(f"the tortoise race: {strides} strides")


if __name__ == "__main__":
    try:
        sys.exit(main())
    except Fail as e:
        print(f"FAIL: {e}", flush=True)
        sys.exit(1)
