#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
# SPDX-License-Identifier: BSD-3-Clause
"""Runs a command on an X server (Xvfb) of its own and leaves nothing of it running.

    run-on-xvfb.py [--screen WIDTHxHEIGHTxDEPTH] [--attempts N] COMMAND [ARGUMENT...]

The server picks a display number that no X server holds (-displayfd), so it never collides with
another X server on the machine, nor with one that is still shutting down; a server that fails to
start is started again, and when none starts the server's own log says why. The command gets
DISPLAY and an XAUTHORITY whose cookie the server alone knows. The server does not reset when its
last client leaves (-noreset): a client that connects while it resets may be turned away, and
the tests of a pass connect one after another.

Every process that the command starts, also one that leaves its parent or its session (a bus
and the services it starts, say), stays a descendant of this program, which makes itself their
subreaper. When the command ends, or when this program is told to stop, all of them are stopped,
the server last, and waited for; the program then checks that none is left and fails if one is.
It exits with the command's exit status (128 + N for a command ended by signal N).
"""

import argparse
import ctypes
import os
import select
import signal
import subprocess
import sys
import tempfile
import time
import uuid

PR_SET_CHILD_SUBREAPER = 36
START_SECONDS = 30
STOP_SECONDS = 10
# Set in the environment of everything the pass starts, so that a process that left the tree
# (one that a service manager started for it) is found too.
PASS_VARIABLE = "BREADCRUMB_XVFB_PASS"


def say(message):
    print(f"run-on-xvfb: {message}", file=sys.stderr, flush=True)


def become_subreaper():
    libc = ctypes.CDLL(None, use_errno=True)
    if libc.prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) != 0:
        raise OSError(ctypes.get_errno(), "prctl(PR_SET_CHILD_SUBREAPER) failed")


def write_authority(path):
    """One MIT-MAGIC-COOKIE-1 entry for any address and any display number: the server reads the
    cookie from it, and the clients find it there for whatever number the server picks."""
    def counted(data):
        return len(data).to_bytes(2, "big") + data

    family_wild = (0xFFFF).to_bytes(2, "big")
    entry = (family_wild + counted(b"") + counted(b"") + counted(b"MIT-MAGIC-COOKIE-1")
             + counted(os.urandom(16)))
    with open(os.open(path, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o600), "wb") as file:
        file.write(entry)


def read_display_number(pipe, server):
    """The number that the server writes once it accepts connections; None when it exits or
    says nothing in time."""
    deadline = time.monotonic() + START_SECONDS
    text = b""
    while not text.endswith(b"\n"):
        left = deadline - time.monotonic()
        if left <= 0 or server.poll() is not None:
            return None
        ready, _, _ = select.select([pipe], [], [], min(left, 0.5))
        if ready:
            chunk = os.read(pipe, 64)
            if not chunk:
                return None
            text += chunk
    return int(text)


def remove_stale_files(number, pid):
    """A server that had to be killed leaves its socket behind, and its lock where it has one
    (a server started with -displayfd has none)."""
    lock = f"/tmp/.X{number}-lock"
    try:
        with open(lock) as file:
            if int(file.read().strip() or 0) == pid:
                os.unlink(lock)
    except (OSError, ValueError):
        pass
    try:
        os.unlink(f"/tmp/.X11-unix/X{number}")
    except OSError:
        pass


class Pass:
    def __init__(self, screen, attempts):
        self.screen = screen
        self.attempts = attempts
        self.folder = tempfile.TemporaryDirectory(prefix="run-on-xvfb-")
        self.authority = os.path.join(self.folder.name, "Xauthority")
        write_authority(self.authority)
        self.environment = dict(os.environ)
        self.environment[PASS_VARIABLE] = uuid.uuid4().hex
        self.server = None
        self.number = None
        self.command = None
        self.command_status = None

    def start_server(self):
        logs = []
        for attempt in range(1, self.attempts + 1):
            log_path = os.path.join(self.folder.name, f"xvfb-{attempt}.log")
            read_end, write_end = os.pipe()
            with open(log_path, "wb") as log:
                self.server = subprocess.Popen(
                    ["Xvfb", "-displayfd", str(write_end), "-auth", self.authority,
                     "-nolisten", "tcp", "-noreset", "-screen", "0", self.screen],
                    stdin=subprocess.DEVNULL, stdout=log, stderr=log, pass_fds=(write_end,),
                    env=self.environment)
            os.close(write_end)
            try:
                self.number = read_display_number(read_end, self.server)
            finally:
                os.close(read_end)
            if self.number is not None:
                return True
            self.stop_server()
            with open(log_path, errors="replace") as log:
                logs.append((attempt, log.read().strip()))
            say(f"Xvfb did not start (attempt {attempt} of {self.attempts})")
            if attempt < self.attempts:
                time.sleep(attempt)
        for attempt, text in logs:
            say(f"Xvfb's own words, attempt {attempt}:")
            for line in text.splitlines() or ["(nothing)"]:
                print(f"    {line}", file=sys.stderr)
        return False

    def stop_server(self):
        if self.server.poll() is None:
            self.server.terminate()
            try:
                self.server.wait(STOP_SECONDS)
            except subprocess.TimeoutExpired:
                self.server.kill()
                self.server.wait()
        if self.number is not None and self.server.returncode == -signal.SIGKILL:
            remove_stale_files(self.number, self.server.pid)

    def run_command(self, arguments):
        environment = dict(self.environment)
        environment["DISPLAY"] = f":{self.number}"
        environment["XAUTHORITY"] = self.authority
        say(f"Xvfb on :{self.number} for {' '.join(arguments)}")
        self.command = subprocess.Popen(arguments, env=environment, start_new_session=True)
        for number in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
            signal.signal(number, self.forward_signal)
        # Orphans of the pass come to this process; reap them as they end, until the command does.
        while self.command_status is None:
            try:
                pid, status = os.waitpid(-1, 0)
            except ChildProcessError:
                break
            if pid == self.command.pid:
                self.command_status = status
                self.command.returncode = os.waitstatus_to_exitcode(status)
            elif pid == self.server.pid:
                self.server.returncode = os.waitstatus_to_exitcode(status)
                say(f"Xvfb on :{self.number} ended while the command ran")

    def forward_signal(self, number, _frame):
        try:
            os.killpg(self.command.pid, number)
        except ProcessLookupError:
            pass

    def exit_status(self):
        code = self.command.returncode
        if code is None:
            return 1
        return 128 - code if code < 0 else code

    def processes(self):
        """The processes of the pass other than the server: the descendants of this process,
        and any other that carries the pass's mark."""
        table = process_table()
        mine = set()
        below = [os.getpid()]
        while below:
            parent = below.pop()
            for pid, (ppid, _, _) in table.items():
                if ppid == parent and pid not in mine:
                    mine.add(pid)
                    below.append(pid)
        mark = f"{PASS_VARIABLE}={self.environment[PASS_VARIABLE]}".encode()
        for pid in table:
            if pid not in mine and pid != os.getpid() and mark in environment_of(pid):
                mine.add(pid)
        mine.discard(self.server.pid)
        return {pid: table[pid] for pid in mine}

    def stop_everything(self):
        """Stops what the pass left running, the server last, and says whether all of it went."""
        left = self.processes()
        running = {pid: entry for pid, entry in left.items() if entry[1] != "Z"}
        if running:
            say("stopping what the pass left running: "
                + ", ".join(f"{pid} ({entry[2]})" for pid, entry in sorted(running.items())))
        for signal_number in (signal.SIGTERM, signal.SIGKILL):
            for pid in running:
                try:
                    os.kill(pid, signal_number)
                except ProcessLookupError:
                    pass
            if not self.wait_for_none(STOP_SECONDS):
                running = {pid: e for pid, e in self.processes().items() if e[1] != "Z"}
            else:
                running = {}
                break
        self.stop_server()
        self.reap()
        left = self.processes()
        if left:
            say("still there after the pass: "
                + ", ".join(f"{pid} ({entry[2]}, state {entry[1]})"
                            for pid, entry in sorted(left.items())))
            return False
        return True

    def wait_for_none(self, seconds):
        deadline = time.monotonic() + seconds
        while True:
            self.reap()
            if not self.processes():
                return True
            if time.monotonic() >= deadline:
                return False
            time.sleep(0.1)

    def reap(self):
        while True:
            try:
                pid, status = os.waitpid(-1, os.WNOHANG)
            except ChildProcessError:
                return
            if pid == 0:
                return
            if pid == self.server.pid:
                self.server.returncode = os.waitstatus_to_exitcode(status)


def process_table():
    """pid: (parent pid, state, name) of every process."""
    table = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as file:
                stat = file.read()
        except OSError:
            continue
        name = stat[stat.index("(") + 1:stat.rindex(")")]
        fields = stat[stat.rindex(")") + 2:].split()
        table[int(entry)] = (int(fields[1]), fields[0], name)
    return table


def environment_of(pid):
    try:
        with open(f"/proc/{pid}/environ", "rb") as file:
            return file.read()
    except OSError:
        return b""


def main():
    parser = argparse.ArgumentParser(description="Runs a command on an Xvfb of its own.")
    parser.add_argument("--screen", default="1920x1080x24",
                        help="the size and depth of screen 0 (default: %(default)s)")
    parser.add_argument("--attempts", type=int, default=3,
                        help="how often to start a server that fails to start")
    parser.add_argument("command", nargs=argparse.REMAINDER)
    options = parser.parse_args()
    if not options.command:
        parser.error("no command given")

    become_subreaper()
    run = Pass(options.screen, options.attempts)
    with run.folder:
        if not run.start_server():
            say("no X server; the command did not run")
            return 1
        try:
            run.run_command(options.command)
        finally:
            clean = run.stop_everything()
    if not clean:
        return 1
    return run.exit_status()


if __name__ == "__main__":
    sys.exit(main())
