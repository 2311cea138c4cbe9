#!/usr/bin/env python3
"""Walks the AT-SPI tree of a running pennaventa as a screen reader's tools
see it: the main window is a frame named by its title, the tab list is named
after the shown page, and every edit of every page has its name, its unit as
description and, for results, no editable state.

Usage: walk_tree.py PENNAVENTA   (inside Xvfb and a D-Bus session)
"""
import os
import subprocess
import sys
import time

import pyatspi

# (name, description, read-only) per page, in tab order.
PAGES = {
    "Kredit": [
        ("Kreditsumme", "Euro", False), ("Nominalzins", "% p.a.", False),
        ("Effektivzins", "% p.a.", True), ("Tilgung", "% p.a.", False),
        ("Monatsrate", "Euro", False), ("Gesamtlaufzeit Jahre", "", True),
        ("Gesamtlaufzeit Monate", "", True), ("Nach Laufzeit Jahre", "", False),
        ("Nach Laufzeit Monate", "", False), ("Restschuld", "Euro", True),
    ],
    "Sparen": [
        ("Startkapital", "Euro", False), ("Monatsrate", "Euro", False),
        ("Jahreszins", "% p.a.", False), ("Laufzeit Jahre", "", False),
        ("Laufzeit Monate", "", False), ("Endkapital", "Euro", False),
    ],
    "Rente": [
        ("Nominalwert", "Euro", False), ("Kaufkurs", "%", False),
        ("Kaufpreis", "Euro", False), ("Kaufdatum Tag", "", False),
        ("Kaufdatum Monat", "", False), ("Kaufdatum Jahr", "", False),
        ("Fälligkeit Tag", "", False), ("Fälligkeit Monat", "", False),
        ("Fälligkeit Jahr", "", False), ("Nominalzins", "% p.a.", False),
        ("Effektivzins", "% p.a.", True),
    ],
    "Info": [],
}

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL: " + what, flush=True)


def retry(what, find, seconds=30.0):
    """The bus, the registry and the program start at their own pace."""
    end = time.monotonic() + seconds
    while True:
        try:
            found = find()
            if found:
                return found
        except Exception:  # the registry is not up yet, or an object went away
            pass
        if time.monotonic() > end:
            print("FAIL: gave up waiting for " + what, flush=True)
            sys.exit(1)
        time.sleep(0.25)


def walk(node, depth=0):
    yield node
    if depth > 40:
        return
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child, depth + 1)


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def shown_edits(app):
    edits = []
    for node in walk(app):
        states = node.getState()
        if node.getRoleName() == "text" and states.contains(pyatspi.STATE_SHOWING):
            edits.append(node)
    return edits


def main():
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LC_ALL="C.UTF-8")
    # The X server of xvfb-run may still be settling: a start that finds no
    # display is tried again.
    for _ in range(5):
        program = subprocess.Popen([sys.argv[1]], env=env)
        try:
            if program.wait(1.5) == 1:
                time.sleep(1)
                continue
        except subprocess.TimeoutExpired:
            pass
        break
    try:
        app = retry("the program on the accessibility bus", lambda: application(program.pid))
        frame = retry("its frame", lambda: next(
            (n for n in walk(app) if n.getRoleName() == "frame"), None))
        check(frame.name == "Pennaventa 2.0", "frame named %r" % frame.name)
        tabs = retry("the tab list", lambda: next(
            (n for n in walk(app) if n.getRoleName() == "page tab list"), None))
        page_tabs = [tabs.getChildAtIndex(i) for i in range(tabs.childCount)]
        page_tabs = [t for t in page_tabs if t.getRoleName() == "page tab"]  # not the scroll buttons
        captions = [t.name for t in page_tabs]
        check(captions == list(PAGES), "page tabs %r" % captions)

        # Each page shown by its tab's action, the last ones by Ctrl+Tab as
        # the keyboard changes them: the tab list's name follows every time.
        order = ["Sparen", "Rente", "Info", "Kredit"]
        for caption in order:
            tab = page_tabs[captions.index(caption)]
            action = tab.queryAction()
            action.doAction(0)
            retry("the tab list named %s" % caption, lambda: tabs.name == caption, 10)
            if not PAGES[caption]:
                continue
            edits = retry("the edits of %s" % caption,
                          lambda: [e for e in [shown_edits(app)] if len(e) == len(PAGES[caption])][0], 10)
            # Qt marks every line edit "editable"; a result is told by "read only".
            seen = [(e.name, e.description, e.getState().contains(pyatspi.STATE_READ_ONLY)) for e in edits]
            check(sorted(seen) == sorted(PAGES[caption]),
                  "page %s: edits %r, expected %r" % (caption, seen, PAGES[caption]))
            for e in edits:
                check(e.getState().contains(pyatspi.STATE_FOCUSABLE), "%s focusable" % e.name)

        # Ctrl+Tab from the keyboard, through the X server.
        focus = shown_edits(app)[0]
        focus.queryComponent().grabFocus()
        for caption in ["Sparen", "Rente"]:
            pyatspi.Registry.generateKeyboardEvent(37, None, pyatspi.KEY_PRESS)  # Control_L
            pyatspi.Registry.generateKeyboardEvent(23, None, pyatspi.KEY_PRESSRELEASE)  # Tab
            pyatspi.Registry.generateKeyboardEvent(37, None, pyatspi.KEY_RELEASE)
            retry("the tab list named %s after Ctrl+Tab" % caption, lambda: tabs.name == caption, 10)
    finally:
        if program.poll() is None:
            program.terminate()
            program.wait(10)
    if failures:
        print("%d failures" % len(failures))
        return 1
    print("AT-SPI tree as expected")
    return 0


if __name__ == "__main__":
    sys.exit(main())
