#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
# SPDX-License-Identifier: BSD-3-Clause
"""A screen reader's view of a host application, through AT-SPI (python3-pyatspi).

tst_LevelAtSpi starts it with the host's process id and one command, and reads what it prints:
one JSON document on standard output. An error goes to standard error, with exit status 1.

  atspi_client.py PID bar
      the children of the bar (the object that holds the host's first push button), in the
      order a reader walks them
  atspi_client.py PID open LEVEL ACTION
      does ACTION ("ShowMenu", "Press") on the level named LEVEL, waits until the focus lands
      in a popup menu, and prints the level, the menu, its focused entry and all its entries
  atspi_client.py PID hear LEVEL ACTION MARKER
      does ACTION on the level named LEVEL and prints, in the order a screen reader hears them,
      the focus changes and window activations that follow, up to the moment the host describes
      one of its objects as MARKER, which it does once the menu has settled
  atspi_client.py PID hear-typed MARKER
      as hear, for what the host's user types: prints "listening" on a line of its own once it
      listens (as a screen reader does, which makes the host hand its keys to it first), and
      then what it heard until the host describes one of its objects as MARKER
  atspi_client.py PID choose LEVEL ACTION ENTRY
      opens the menu as open does, does "Press" on its entry named ENTRY and waits until the
      menu no longer shows; prints the entry and the menu as they were then
  atspi_client.py PID listen
      listens to the focus as a screen reader does, which makes the host hand its keys to the
      reader first; prints "listening" on a line of its own once it listens, and the number of
      focus changes it heard, with the names of the objects that got the focus, once its
      standard input closes

Every wait polls with a time limit; nothing sleeps for long.
"""

import json
import select
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

import pyatspi  # noqa: E402

TIMEOUT_S = 10.0
POLL_S = 0.02


class ClientError(Exception):
    pass


def wait_for(what, probe, timeout=TIMEOUT_S):
    """Calls probe until it returns something true, pumping AT-SPI events meanwhile."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + timeout
    while True:
        while context.iteration(False):
            pass
        found = probe()
        if found:
            return found
        if time.monotonic() > deadline:
            raise ClientError("gave up after %.0f s waiting for %s" % (timeout, what))
        time.sleep(POLL_S)


def host_application(pid):
    def probe():
        desktop = pyatspi.Registry.getDesktop(0)
        for application in desktop:
            if application is not None and application.get_process_id() == pid:
                return application
        return None

    return wait_for("the host (process %d) on the accessibility bus" % pid, probe)


def objects_below(accessible):
    for child in accessible:
        if child is None:
            continue
        yield child
        yield from objects_below(child)


def state_names(accessible):
    return sorted(pyatspi.stateToString(state) for state in accessible.getState().getStates())


def each_action(accessible, read):
    """What read(actions, index) gives for each action of the accessible; none without any."""
    try:
        actions = accessible.queryAction()
    except NotImplementedError:
        return []
    return [read(actions, index) for index in range(actions.nActions)]


def action_names(accessible):
    return each_action(accessible, lambda actions, index: actions.getName(index))


def key_bindings(accessible):
    """The key binding of each action, as a reader reads it: "mnemonic;sequence;shortcut"."""
    return each_action(accessible, lambda actions, index: actions.getKeyBinding(index))


def describe(accessible):
    return {
        "role": accessible.getRoleName(),
        "name": accessible.name,
        "description": accessible.description,
        "states": state_names(accessible),
        "actions": action_names(accessible),
        "key bindings": key_bindings(accessible),
    }


# Qt reports a button with a menu as a push button, or as a push button menu where its AT-SPI
# knows that role.
PUSH_BUTTON_ROLES = {pyatspi.ROLE_PUSH_BUTTON, getattr(Atspi.Role, "PUSH_BUTTON_MENU", None)}


def is_push_button(accessible):
    return accessible.getRole() in PUSH_BUTTON_ROLES


def push_buttons(application):
    return [node for node in objects_below(application) if is_push_button(node)]


def do_action(accessible, name):
    names = action_names(accessible)
    if name not in names:
        raise ClientError("%r offers no action %r, only %r" % (accessible.name, name, names))
    if not accessible.queryAction().doAction(names.index(name)):
        raise ClientError("the action %r of %r reported failure" % (name, accessible.name))


def shown_level(application, name):
    for button in push_buttons(application):
        if button.name == name and "showing" in state_names(button):
            return button
    raise ClientError("no shown push button named %r" % name)


def focused_name(accessible):
    # An object may be gone by the time the reader is asked for its name.
    try:
        return accessible.name
    except GLib.Error:
        return None


class FocusWatch:
    """Records the objects that receive the focus, as a screen reader hears of them."""

    def __init__(self):
        self.focused = []
        self.names = []
        self._listener = Atspi.EventListener.new(self._on_event)
        self._listener.register("object:state-changed:focused")

    def _on_event(self, event):
        if event.detail1:
            self.focused.append(event.source)
            self.names.append(focused_name(event.source))

    def entry_in_popup_menu(self):
        for entry in reversed(self.focused):
            menu = entry.parent
            if menu is not None and menu.getRole() == pyatspi.ROLE_POPUP_MENU:
                return entry, menu
        return None


class HeardEvents:
    """Records what moves a screen reader's focus: focus changes and window activations (a
    reader takes an activated window for the new focus), until an object's description becomes
    the marker."""

    def __init__(self, marker):
        self.heard = []
        self.marked = False
        self._marker = marker
        self._listener = Atspi.EventListener.new(self._on_event)
        for event_type in ("object:state-changed:focused", "window:activate",
                           "object:property-change:accessible-description"):
            self._listener.register(event_type)

    def _on_event(self, event):
        if self.marked:
            return
        if event.type.startswith("object:property-change"):
            self.marked = self._marker in (event.any_data, event.source.description)
        elif event.type == "window:activate" or event.detail1:
            self.heard.append(dict(describe(event.source), event=event.type))


def open_menu(application, level_name, action):
    watch = FocusWatch()
    level = shown_level(application, level_name)
    do_action(level, action)
    entry, menu = wait_for("the focus in a popup menu", watch.entry_in_popup_menu)
    return level, entry, menu


def menu_report(level, entry, menu):
    return {
        "level": describe(level),
        "menu": describe(menu),
        "focused": describe(entry),
        "entries": [describe(child) for child in menu if child is not None],
    }


def command_bar(application):
    buttons = push_buttons(application)
    if not buttons:
        raise ClientError("the host shows no push button")
    return [describe(child) for child in buttons[0].parent if child is not None]


def command_open(application, level_name, action):
    return menu_report(*open_menu(application, level_name, action))


def command_hear(application, level_name, action, marker):
    events = HeardEvents(marker)
    do_action(shown_level(application, level_name), action)
    wait_for("the host to describe an object as %r" % marker, lambda: events.marked)
    return {"heard": events.heard}


def command_hear_typed(application, marker):
    events = HeardEvents(marker)
    print("listening", flush=True)
    wait_for("the host to describe an object as %r" % marker, lambda: events.marked)
    return {"heard": events.heard}


def command_choose(application, level_name, action, entry_name):
    _, _, menu = open_menu(application, level_name, action)
    entries = [child for child in menu if child is not None and child.name == entry_name]
    if not entries:
        raise ClientError("the menu %r has no entry %r" % (menu.name, entry_name))
    chosen = describe(entries[0])
    do_action(entries[0], "Press")
    wait_for("the menu to close", lambda: "showing" not in state_names(menu))
    return {"chosen": chosen, "menu": describe(menu)}


def command_listen(application):
    watch = FocusWatch()
    print("listening", flush=True)
    context = GLib.MainContext.default()
    while True:
        while context.iteration(False):
            pass
        readable, _, _ = select.select([sys.stdin], [], [], POLL_S)
        if readable and not sys.stdin.buffer.read(1):
            return {"focus changes": len(watch.focused), "focused names": watch.names}


COMMANDS = {"bar": (command_bar, 0), "open": (command_open, 2),
            "hear": (command_hear, 3), "hear-typed": (command_hear_typed, 1),
            "choose": (command_choose, 3), "listen": (command_listen, 0)}


def main(arguments):
    if len(arguments) < 2 or arguments[1] not in COMMANDS:
        raise ClientError("usage: atspi_client.py PID bar | open LEVEL ACTION"
                          " | hear LEVEL ACTION MARKER | hear-typed MARKER"
                          " | choose LEVEL ACTION ENTRY | listen")
    command, count = COMMANDS[arguments[1]]
    if len(arguments) != 2 + count:
        raise ClientError("%s takes %d arguments" % (arguments[1], count))
    application = host_application(int(arguments[0]))
    print(json.dumps(command(application, *arguments[2:]), indent=1))


if __name__ == "__main__":
    try:
        main(sys.argv[1:])
    except (ClientError, GLib.Error) as error:
        print("atspi_client.py: %s" % error, file=sys.stderr)
        sys.exit(1)
