#!/usr/bin/python3
"""The monkey: drives the real program with random but plausible user input from a seed.

Run by scripts/monkey.sh inside a virtual display. It starts the program, then sends menu
commands through their mnemonics, keys, clicks and drags in the client area, text and numbers
typed into whatever dialog is up and answers to message boxes. Every second or so it checks
that the program still answers (a _NET_WM_PING round trip, answered by the program's event
loop) within 10 seconds. At the end it closes the program as a user would and checks the exit:
no sanitizer report, exit code 0, and as many live drawing objects and windows as at the start.
A failure prints the seed and the last 100 events; the same seed sends the same input.

With VORTELIN_MONKEY_STAY=1 the program is never ended by the monkey's input (no Exit Program,
no close request to the main window), so that one run lasts the whole time and its resident
memory can be followed; the memory is sampled every minute and summed up at the end.
"""

import argparse
import collections
import os
import random
import re
import subprocess
import sys
import time

from Xlib import X, XK, display, error, protocol
from Xlib.ext import xtest

PING_LIMIT = 10.0  # seconds the program may take to answer
# The menu bar's mnemonics: F-2D, G-3D, X/Y Line, Polar, Log, Bar, piE, Area, Text, Options,
# Help; in the editor E opens its only menu, the way back to the graphs.
MENU_LETTERS = "FGXPLBEATOH"
KEYS = ["Left", "Right", "Up", "Down", "Escape", "Return", "F1", "Prior", "Next", "Tab",
        "space", "Home", "End"]
ANSWERS = ["Return", "Escape", "space", "y", "n", "Tab"]
# Texts a user might type: numbers of every sort, names of data files good and bad, and the
# things the program must refuse (a named pipe, a device, a folder, a huge file).
TEXTS = ["0", "1", "-1", "2.5", "-7.25", "1e308", "-1e308", "1e-320", "99999999", "32767",
         "-32768", "65536", "3", "10", "x*x", "sin(x)", "x/0", "log(-1)", "x^y", "sqrt(x*y)",
         "XYLINE.DAT", "BAR2.DAT", "BAR3.DAT", "PIE.DAT", "POLAR.DAT", "LOG.DAT", "AREA.DAT",
         "PIPE.DAT", "HUGE.DAT", "/dev/zero", "/dev/null", "/", ".", "..", "*.DAT", "NOPE.DAT",
         "OUT.PCX", "OUT.DAT", "", " ", "abc", "Growth^", "%s%d%n", "\\\\", "a" * 90]


class Failure(Exception):
    pass


class Monkey:
    def __init__(self, program, work, seconds, seed):
        self.program = program
        self.work = work
        self.seconds = seconds
        self.seed = seed
        self.rng = random.Random(seed)
        self.events = collections.deque(maxlen=100)
        self.t0 = time.monotonic()
        self.d = display.Display()
        self.root = self.d.screen().root
        # The program answers a ping by sending it to the root window for StructureNotify.
        self.root.change_attributes(event_mask=X.StructureNotifyMask)
        self.d.sync()
        self.atom = {n: self.d.intern_atom(n) for n in
                     ("_NET_WM_PID", "_NET_WM_PING", "WM_PROTOCOLS", "WM_DELETE_WINDOW")}
        self.proc = None
        self.log_path = os.path.join(work, "program.log")
        self.ping_serial = 1
        self.starts = 0
        self.rss = []
        self.stay = os.environ.get("VORTELIN_MONKEY_STAY") == "1"
        self.main_id = None  # the main window, once known
        trace = os.environ.get("VORTELIN_MONKEY_TRACE")  # a file for every event, when set
        self.trace = open(trace, "w", buffering=1) if trace else None

    def note(self, text):
        line = "%8.2f %s" % (time.monotonic() - self.t0, text)
        self.events.append(line)
        if self.trace:
            self.trace.write(line + "\n")

    # ---- the program -------------------------------------------------------------------
    def log_text(self):
        with open(self.log_path, "rb") as f:
            return f.read().decode("latin-1")

    def start(self):
        self.starts += 1
        self.note("start the program (#%d)" % self.starts)
        self.log = open(self.log_path, "wb")
        self.proc = subprocess.Popen([self.program, "--smoke-test"], cwd=self.work,
                                     stdout=self.log, stderr=subprocess.STDOUT)
        deadline = time.monotonic() + 120
        while "first frame" not in self.log_text():
            if self.proc.poll() is not None:
                raise Failure("the program ended while starting")
            if time.monotonic() > deadline:
                raise Failure("no first frame after 120 s")
            time.sleep(0.2)
        self.main_id = None
        main = self.main_window(self.windows())
        if main:
            self.main_id = main[0].id
        self.rss.append(("#%d start" % self.starts, time.monotonic() - self.t0, self.resident()))

    def resident(self):
        """The program's resident memory in kB: all of it, and the private (anonymous) part.

        The rest is mostly pages of the program and its libraries, read in as code is first
        used; only the anonymous part can grow from a leak."""
        kb = {"VmRSS:": -1, "RssAnon:": -1}
        try:
            with open("/proc/%d/status" % self.proc.pid) as f:
                for line in f:
                    fields = line.split()
                    if fields and fields[0] in kb:
                        kb[fields[0]] = int(fields[1])
        except OSError:
            pass
        return kb["VmRSS:"], kb["RssAnon:"]

    def check_exit(self, closed_by_us):
        rc = self.proc.wait()
        self.log.close()
        text = self.log_text()
        if re.search(r"ERROR: (Address|Leak)Sanitizer|runtime error:", text):
            raise Failure("sanitizer report (exit %d)" % rc)
        if rc != 0:
            raise Failure("the program ended with exit code %d" % rc)
        start = re.search(r"live objects at start: (.*)", text)
        end = re.search(r"live objects at exit: (.*)", text)
        if not start or not end:
            raise Failure("live object counts missing from the program's output")
        if start.group(1) != end.group(1):
            raise Failure("live objects at start (%s) differ at exit (%s)" %
                          (start.group(1), end.group(1)))
        self.note("program ended (%s): %s" %
                  ("closed" if closed_by_us else "by its own command", end.group(1)))
        self.proc = None

    # ---- windows -----------------------------------------------------------------------
    def windows(self):
        """The program's mapped top-level windows, bottom to top: (window, override, geometry)."""
        found = []
        try:
            for w in self.root.query_tree().children:
                try:
                    pid = w.get_full_property(self.atom["_NET_WM_PID"], X.AnyPropertyType)
                    if not pid or pid.value[0] != self.proc.pid:
                        continue
                    attrs = w.get_attributes()
                    if attrs.map_state != X.IsViewable:
                        continue
                    g = w.get_geometry()
                    found.append((w, attrs.override_redirect, g))
                except error.XError:
                    continue
        except error.XError:
            pass
        return found

    def main_window(self, wins):
        # The main window is the one seen at the start, else the largest of them (the help
        # window may be larger than the main window).
        for w in wins:
            if w[0].id == self.main_id:
                return w
        return max(wins, key=lambda t: t[2].width * t[2].height) if wins else None

    def focus(self, w):
        try:
            w.set_input_focus(X.RevertToParent, X.CurrentTime)
            self.d.sync()
        except error.XError:
            pass

    def close_request(self, w):
        ev = protocol.event.ClientMessage(
            window=w, client_type=self.atom["WM_PROTOCOLS"],
            data=(32, [self.atom["WM_DELETE_WINDOW"], X.CurrentTime, 0, 0, 0]))
        w.send_event(ev, event_mask=0)
        self.d.flush()

    def ping(self):
        wins = self.windows()
        main = self.main_window(wins)
        if not main:
            return
        self.ping_serial += 1
        serial = self.ping_serial
        w = main[0]
        ev = protocol.event.ClientMessage(
            window=w, client_type=self.atom["WM_PROTOCOLS"],
            data=(32, [self.atom["_NET_WM_PING"], serial, w.id, 0, 0]))
        w.send_event(ev, event_mask=0)
        self.d.flush()
        deadline = time.monotonic() + PING_LIMIT
        while time.monotonic() < deadline:
            while self.d.pending_events():
                e = self.d.next_event()
                if (e.type == X.ClientMessage and e.client_type == self.atom["WM_PROTOCOLS"]
                        and e.data[1][0] == self.atom["_NET_WM_PING"] and e.data[1][1] == serial):
                    return
            if self.proc.poll() is not None:
                return  # ended; the caller looks at why
            time.sleep(0.01)
        raise Failure("the program did not answer for %.0f s" % PING_LIMIT)

    # ---- input -------------------------------------------------------------------------
    def keycode(self, keysym):
        code = self.d.keysym_to_keycode(keysym)
        shifted = code and self.d.keycode_to_keysym(code, 0) != keysym
        return code, shifted

    def key(self, name, modifier=None):
        keysym = XK.string_to_keysym(name)
        self.note("key %s%s" % (modifier + "+" if modifier else "", name))
        self.press(keysym, modifier)

    def press(self, keysym, modifier=None):
        code, shifted = self.keycode(keysym)
        if not code:
            return
        mods = []
        if modifier:
            mods.append(self.d.keysym_to_keycode(XK.string_to_keysym(modifier)))
        if shifted:
            mods.append(self.d.keysym_to_keycode(XK.XK_Shift_L))
        for m in mods:
            xtest.fake_input(self.d, X.KeyPress, m)
        xtest.fake_input(self.d, X.KeyPress, code)
        xtest.fake_input(self.d, X.KeyRelease, code)
        for m in reversed(mods):
            xtest.fake_input(self.d, X.KeyRelease, m)
        self.d.sync()

    def type_text(self, text):
        self.note("type %r" % text)
        for c in text:
            self.press(ord(c) if 32 <= ord(c) < 127 else XK.XK_space)
            time.sleep(0.005)

    def move(self, x, y):
        xtest.fake_input(self.d, X.MotionNotify, x=x, y=y)
        self.d.sync()

    def click(self, x, y, button=1):
        self.note("click %d at %d,%d" % (button, x, y))
        self.move(x, y)
        xtest.fake_input(self.d, X.ButtonPress, button)
        xtest.fake_input(self.d, X.ButtonRelease, button)
        self.d.sync()

    def drag(self, x0, y0, x1, y1):
        self.note("drag from %d,%d to %d,%d" % (x0, y0, x1, y1))
        self.move(x0, y0)
        xtest.fake_input(self.d, X.ButtonPress, 1)
        self.d.sync()
        for i in range(1, 9):
            self.move(x0 + (x1 - x0) * i // 8, y0 + (y1 - y0) * i // 8)
            time.sleep(0.01)
        xtest.fake_input(self.d, X.ButtonRelease, 1)
        self.d.sync()

    def point_in(self, g, top=0):
        return (g.x + self.rng.randint(4, max(4, g.width - 5)),
                g.y + self.rng.randint(min(top, g.height - 5), max(top, g.height - 5)))

    def step(self):
        wins = self.windows()
        if not wins:
            time.sleep(0.05)
            return
        main = self.main_window(wins)
        top = wins[-1]
        r = self.rng.random()
        if top[1]:  # a menu popup: it has the keyboard
            if r < 0.5:
                keys = ["Down", "Up", "Right", "Left", "Return", "Escape"]
                if self.stay:  # Return could choose a highlighted Exit Program
                    keys.remove("Return")
                self.key(self.rng.choice(keys))
            else:
                letters = "abcdefghijklmnopqrstuvwxyz0123456789"
                if self.stay:  # "e" leads to Exit Program in the Options menu
                    letters = letters.replace("e", "")
                self.key(self.rng.choice(letters))
        elif top is not main:  # a dialog, a message box or the help window
            self.focus(top[0])
            if r < 0.35:
                self.type_text(self.rng.choice(TEXTS) if self.rng.random() < 0.7 else
                               "%g" % self.rng.uniform(-1e6, 1e6))
            elif r < 0.75:
                self.key(self.rng.choice(ANSWERS + KEYS))
            elif r < 0.92:
                self.click(*self.point_in(top[2]))
            elif not (self.stay and top[0].id == self.main_id):
                self.note("close request to the top window")
                self.close_request(top[0])
        else:
            self.focus(main[0])
            g = main[2]
            if self.stay and r < 0.05:
                self.editor_in_or_out()
            elif r < 0.35:
                self.key(self.rng.choice(MENU_LETTERS).lower(), "Alt_L")
            elif r < 0.6:
                self.key(self.rng.choice(KEYS))
            elif r < 0.8:
                self.click(*self.point_in(g, 40), button=self.rng.choice([1, 1, 1, 3]))
            elif r < 0.95:
                self.drag(*self.point_in(g, 40), *self.point_in(g, 40))
            else:
                self.type_text(self.rng.choice(TEXTS))
        time.sleep(self.rng.uniform(0.01, 0.08))

    def popup_key(self, name):
        """Sends `name` once the menu popup opened by the last key is up."""
        for _ in range(20):
            time.sleep(0.05)
            wins = self.windows()
            if wins and wins[-1][1]:
                self.key(name)
                return

    def editor_in_or_out(self):
        """In stay mode the editor is entered and left by these steps only, not by the letter
        of the Options menu that may reach Exit Program."""
        try:
            caption = self.d.create_resource_object("window", self.main_id).get_wm_name() or ""
        except error.XError:
            caption = ""
        if "EDIT" in str(caption).upper():
            self.key("e", "Alt_L")  # its only menu: Exit Editor
            self.popup_key("x")
        elif self.rng.random() < 0.2:
            # The Options menu opens with its first item, the Editor, highlighted.
            self.key("o", "Alt_L")
            self.popup_key("Return")

    def close(self):
        """Closes the program as a user would: Escape or close whatever is open, then the window."""
        self.rss.append(("#%d end" % self.starts, time.monotonic() - self.t0, self.resident()))
        deadline = time.monotonic() + 60
        tries = 0
        while self.proc.poll() is None and time.monotonic() < deadline:
            wins = self.windows()
            main = self.main_window(wins)
            if not wins:
                time.sleep(0.1)
                continue
            top = wins[-1]
            tries += 1
            if top is main:
                self.note("close request to the main window")
                self.focus(main[0])
                self.close_request(main[0])
            elif top[1] or tries % 3:
                if not top[1]:
                    self.focus(top[0])
                self.key(self.rng.choice(["Escape", "Return", "n"]))
            else:
                self.note("close request to the top window")
                self.close_request(top[0])
            time.sleep(0.3)
        if self.proc.poll() is None:
            raise Failure("the program did not close within 60 s of being asked")
        self.check_exit(True)

    def run(self):
        end = self.t0 + self.seconds
        steps = 0
        self.start()
        last_ping = last_sample = time.monotonic()
        while time.monotonic() < end:
            if self.proc.poll() is not None:
                self.check_exit(False)
                self.start()
            self.step()
            steps += 1
            if time.monotonic() - last_ping > 1.0:
                self.ping()
                last_ping = time.monotonic()
            if time.monotonic() - last_sample > 60:
                self.rss.append(("#%d running" % self.starts, time.monotonic() - self.t0,
                                 self.resident()))
                last_sample = time.monotonic()
        self.close()
        return steps


def main():
    p = argparse.ArgumentParser()
    p.add_argument("program")
    p.add_argument("work")
    p.add_argument("seconds", type=float)
    p.add_argument("seed", type=int)
    a = p.parse_args()
    m = Monkey(a.program, a.work, a.seconds, a.seed)
    try:
        steps = m.run()
    except Failure as f:
        print("monkey: FAILED with seed %d: %s" % (a.seed, f))
        print("monkey: the last %d events:" % len(m.events))
        for e in m.events:
            print("  " + e)
        try:
            print("monkey: the program's output (end):")
            print("\n".join(m.log_text().splitlines()[-40:]))
        except OSError:
            pass
        if m.proc and m.proc.poll() is None:
            m.proc.kill()
        return 1
    print("monkey: seed %d, %.0f s, %d events, %d program starts, all well" %
          (a.seed, a.seconds, steps, m.starts))
    # The resident memory of each run of the program: at its start, a minute later (its caches
    # filled), and at its end; every minute in the trace.
    for when, at, (kb, anon) in m.rss:
        if m.trace:
            m.trace.write("resident memory %s at %.0f s: %d kB (%d kB anonymous)\n" %
                          (when, at, kb, anon))
    runs = collections.OrderedDict()
    for when, at, (kb, anon) in m.rss:
        runs.setdefault(when.split()[0], []).append((when, at, kb))
    for run, samples in runs.items():
        first, last = samples[0], samples[-1]
        warm = samples[1] if len(samples) > 2 else first
        print("monkey: run %s of %.0f s: resident %d kB at start, %d kB after %.0f s, %d kB at "
              "the end" % (run, last[1] - first[1], first[2], warm[2], warm[1] - first[1],
                           last[2]))
    if m.stay:
        for k, what in ((0, "resident"), (1, "anonymous")):
            kbs = [mem[k] for _, _, mem in m.rss]
            warm = kbs[min(1, len(kbs) - 1)]
            print("monkey: %s memory every minute (kB): %s" % (what, " ".join(map(str, kbs))))
            print("monkey: %s %d kB at start, %d kB after one minute, %d kB at the end (%+d kB "
                  "since the start, %+d kB since the first minute), highest %d kB" %
                  (what, kbs[0], warm, kbs[-1], kbs[-1] - kbs[0], kbs[-1] - warm, max(kbs)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
