#!/usr/bin/env python3
"""What a screen reader hears of the running program, read from its AT-SPI tree.

accessibility_tree.py PROGRAM: starts PROGRAM in an empty folder (so that the note about the
missing configuration file comes up) and checks the roles and names of that message box, the
main window, the expression prompt and the ranges dialog, which it opens through the menus as a
screen reader user would. Run it in a display with a session bus of its own:
    tests/app/accessibility_tree.sh build/app/vortelin
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi

failures = []


def check(condition, what):
    print(("ok:   " if condition else "FAIL: ") + what)
    if not condition:
        failures.append(what)


def wait_for(find, what, seconds=20):
    deadline = time.time() + seconds
    while time.time() < deadline:
        try:
            found = find()
        except Exception:  # the tree changes under us while windows come and go
            found = None
        if found:
            return found
        time.sleep(0.2)
    raise SystemExit("FAIL: " + what + " did not appear")


def children(node):
    try:
        return [node.getChildAtIndex(i) for i in range(node.childCount)]
    except Exception:
        return []


def walk(node, depth=0):
    yield node, depth
    if depth < 12:
        for child in children(node):
            if child is not None:
                yield from walk(child, depth + 1)


def find(node, role=None, name=None):
    for n, _ in walk(node):
        if (role is None or n.getRole() == role) and (name is None or n.name == name):
            return n
    return None


def program_app(pid):
    for app in children(pyatspi.Registry.getDesktop(0)):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def top_level(app, name):
    for window in children(app):
        if window is not None and window.name == name:
            return window
    return None


def press(node):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("press", "Press", "click", "toggle"):
            action.doAction(i)
            return
    action.doAction(0)


def role_name(node):
    return node.getRoleName()


def main():
    program = os.path.realpath(sys.argv[1])
    work = tempfile.mkdtemp()
    # Configuration folders of its own: no settings file anywhere, so the note comes up.
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               XDG_CONFIG_HOME=os.path.join(work, "user-config"),
               XDG_CONFIG_DIRS=os.path.join(work, "system-config"))
    process = subprocess.Popen([program], cwd=work, env=env)
    try:
        app = wait_for(lambda: program_app(process.pid), "the program in the AT-SPI tree")

        # The note of the first start: an alert with its text.
        note = wait_for(lambda: next((w for w in children(app)
                                      if w is not None and w.getRole() == pyatspi.ROLE_ALERT),
                                     None), "the configuration note")
        texts = [n.name + " " + n.description for n, _ in walk(note)]
        check(any("vortelin.cfg" in t for t in texts),
              "the alert says what is missing (" + repr(note.name) + ")")
        press(wait_for(lambda: find(note, pyatspi.ROLE_PUSH_BUTTON, "OK"), "the note's OK button"))

        main_window = wait_for(lambda: top_level(app, "VORTELIN"), "the main window")
        check(main_window.getRole() == pyatspi.ROLE_FRAME,
              "the main window is a frame (" + role_name(main_window) + ")")
        check(find(main_window, pyatspi.ROLE_MENU_BAR) is not None, "the main window has a menu bar")

        # The expression prompt: a dialog whose field is named by the prompt.
        press(wait_for(lambda: find(main_window, pyatspi.ROLE_MENU_ITEM, "Enter Expression(s)"),
                       "the menu item Enter Expression(s)"))
        prompt = wait_for(lambda: next((w for w in children(app) if w is not None and
                                        w.getRole() == pyatspi.ROLE_DIALOG and w.name), None),
                          "the prompt")
        check(prompt.getRole() == pyatspi.ROLE_DIALOG, "the prompt is a dialog")
        # A dialog's window can show in the tree before its controls do.
        field = wait_for(lambda: find(prompt, pyatspi.ROLE_TEXT), "the prompt's field")
        check(field is not None and field.name == prompt.name,
              "the prompt's field is named by the prompt (" + repr(field and field.name) + " in " +
              repr(prompt.name) + ")")
        press(wait_for(lambda: find(prompt, pyatspi.ROLE_PUSH_BUTTON, "Cancel"),
                       "the prompt's Cancel button"))
        wait_for(lambda: top_level(app, prompt.name) is None or None, "the prompt closing", 10)

        # The ranges dialog: radio buttons in their group, fields named by their labels.
        press(wait_for(lambda: find(main_window, pyatspi.ROLE_MENU_ITEM, "Data ranges/scaling"),
                       "the menu item Data ranges/scaling"))
        ranges = wait_for(lambda: top_level(app, "Data Variable Ranges/Scaling"), "the ranges dialog")
        check(ranges.getRole() == pyatspi.ROLE_DIALOG,
              "the ranges dialog is a dialog (" + role_name(ranges) + ")")
        wait_for(lambda: len([n for n, _ in walk(ranges) if n.getRole() == pyatspi.ROLE_TEXT]) >= 6
                 or None, "the ranges dialog's six fields")
        for name in ("Manual-Scaling", "Auto-Scaling"):
            radio = find(ranges, name=name)
            check(radio is not None and radio.getRole() == pyatspi.ROLE_RADIO_BUTTON,
                  name + " is a radio button (" + (role_name(radio) if radio else "missing") + ")")
            group = radio.parent if radio else None
            check(group is not None and "Type of Scaling" in group.name,
                  name + " is in the group Type of Scaling (" + repr(group and group.name) + ")")
        checked = [r.name for r in (find(ranges, name=n) for n in ("Manual-Scaling", "Auto-Scaling"))
                   if r and r.getState().contains(pyatspi.STATE_CHECKED)]
        check(len(checked) == 1, "one of the radio buttons is checked " + repr(checked))
        fields = [n for n, _ in walk(ranges) if n.getRole() == pyatspi.ROLE_TEXT]
        check([f.name for f in fields] == ["X-Minimum:", "X-Maximum:", "Y-Minimum:", "Y-Maximum:",
                                           "Z-Minimum:", "Z-Maximum:"],
              "the six fields are named by their labels " + repr([f.name for f in fields]))
        press(wait_for(lambda: find(ranges, pyatspi.ROLE_PUSH_BUTTON, "Cancel"),
                       "the ranges dialog's Cancel button"))
    finally:
        process.terminate()
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
        shutil.rmtree(work, ignore_errors=True)
    if failures:
        print(str(len(failures)) + " failed")
        return 1
    print("the program's accessibility tree is as a screen reader needs it")
    return 0


if __name__ == "__main__":
    sys.exit(main())
