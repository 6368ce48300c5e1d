#!/usr/bin/python3
"""Walks Folionix's accessible tree through AT-SPI, as a screen reader does, and presses through it.

    atspi_walk.py launcher <caption>    the launcher: its frame, buttons and link; presses the
                                        second manuscript button and the link
    atspi_walk.py editor                the settings editor: a dialog whose every field has a name

Prints what it found; exits 1 with what it looked for and what it saw when something is wrong.
"""
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

# get_action_name is the call that names actions as AT-SPI does on Debian 12; its deprecation
# notice is no finding.
warnings.filterwarnings("ignore", category=DeprecationWarning)

DEADLINE = 60


def fail(message, seen=None):
    print("FAIL: " + message, file=sys.stderr)
    if seen is not None:
        print("saw:\n" + "\n".join(describe(seen)), file=sys.stderr)
    sys.exit(1)


def children(node):
    return [node.get_child_at_index(i) for i in range(node.get_child_count())]


def describe(node, depth=0):
    lines = ["%s%s %r %r" % ("  " * depth, node.get_role_name(), node.get_name(), node.get_description())]
    for child in children(node):
        lines += describe(child, depth + 1)
    return lines


def walk(node):
    yield node
    for child in children(node):
        yield from walk(child)


def wait_for(what, find):
    """Polls the accessibility tree until find() returns something."""
    end = time.monotonic() + DEADLINE
    while True:
        found = find()
        if found is not None:
            return found
        if time.monotonic() > end:
            fail("waited %ds for %s" % (DEADLINE, what), Atspi.get_desktop(0))
        time.sleep(0.1)


def application():
    for app in children(Atspi.get_desktop(0)):
        if app is not None and app.get_name() == "folionix":
            return app
    return None


def top_level(role, name):
    app = application()
    if app is None:
        return None
    for window in children(app):
        if window.get_role_name() == role and window.get_name() == name:
            return window
    return None


def named(window, role, name):
    for node in walk(window):
        if node.get_role_name() == role and node.get_name() == name:
            return node
    fail("no %s named %r" % (role, name), window)


def press(node):
    names = [node.get_action_name(i).lower() for i in range(node.get_n_actions())]
    if "press" not in names:
        fail("%s %r offers %s, no press" % (node.get_role_name(), node.get_name(), names))
    node.do_action(names.index("press"))


def launcher(caption):
    frame = wait_for("a frame named %r" % caption, lambda: top_level("frame", caption))
    print("\n".join(describe(frame)))
    if "Ctrl+Alt+W" not in frame.get_description():
        fail("the frame does not say how the settings open", frame)
    for name in ("One", "Two words", "Three", "Info"):
        named(frame, "push button", name)
    link = named(frame, "link", "Write to me")
    if not link.get_description():
        fail("the link does not say what it does", frame)
    press(named(frame, "push button", "Two words"))
    press(link)


def editor():
    dialog = wait_for("a dialog named 'Custom Settings'", lambda: top_level("dialog", "Custom Settings"))
    print("\n".join(describe(dialog)))
    fields = [n for n in walk(dialog) if n.get_role_name() in ("text", "entry", "password text")]
    names = [f.get_name() for f in fields]
    if len(fields) != 16 or "" in names or len(set(names)) != 16:
        fail("wanted 16 fields, each with a name of its own; got %r" % names, dialog)
    for name in ("Manuscript 1's file name", "Manuscript 6's button caption",
                 'Text to display when user selects the "Info" button'):
        if name not in names:
            fail("no field named %r" % name, dialog)
    for name in ("Assign Settings and Close", "Form Color", "Font"):
        named(dialog, "push button", name)
    # The panel is a grouping of the fields, and each file-name field's mark a status that says
    # what the reader's launcher will make of the name; the address's mark says what the link
    # will do with it.
    roles = [n.get_role_name() for n in walk(dialog)]
    if "frame" in roles or "panel" not in roles:
        fail("wanted the fields in a panel (a grouping) and no frame; roles %r" % sorted(set(roles)), dialog)
    marks = [n.get_name() for n in walk(dialog) if n.get_role_name() == "status bar" and n.get_name()]
    address = "An e-mail address: the link opens a new message to it."
    if sorted(marks) != sorted(["Found beside the program"] * 3 + [address]):
        fail("wanted three marks 'Found beside the program' and %r; got %r" % (address, marks), dialog)
    # The folder button's press returns at once; the chooser opens after it.
    chooser = [n for n in walk(dialog) if n.get_role_name() == "push button" and n.get_name().startswith("Choose a document")]
    if len(chooser) != 6:
        fail("wanted six buttons 'Choose a document'; got %d" % len(chooser), dialog)
    started = time.monotonic()
    press(chooser[0])
    took = time.monotonic() - started
    if took > 5:
        fail("pressing 'Choose a document' took %.1f s to return" % took)
    files = wait_for("the file chooser", lambda: next((w for w in children(application())
                                                      if w.get_role_name() == "dialog"
                                                      and w.get_name() != "Custom Settings"), None))
    press(named(files, "push button", "Cancel"))


if __name__ == "__main__":
    if sys.argv[1:2] == ["launcher"] and len(sys.argv) == 3:
        launcher(sys.argv[2])
    elif sys.argv[1:] == ["editor"]:
        editor()
    else:
        fail("usage: atspi_walk.py launcher <caption> | editor")
    print("ok")
