#!/usr/bin/python3
"""Screen readers see the real application: under a virtual X server with the accessibility bus
running, the program is started on a store with one habit, its accessibility tree is walked
through AT-SPI (as Orca would), and the cards, step cells and buttons are found by their names. A
step is then pressed through its accessible action and the store must change.

Run inside a session bus of its own:  dbus-run-session -- /usr/bin/python3 atspi_walk.py BINARY
"""
import datetime
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi


def fail(message):
    print("FAIL: " + message, flush=True)
    sys.exit(1)


def start_xvfb():
    read_fd, write_fd = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1400x900x24",
                             "-nolisten", "tcp"], pass_fds=[write_fd],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_fd)
    with os.fdopen(read_fd) as pipe:
        display = pipe.readline().strip()
    if not display:
        fail("Xvfb did not start")
    return xvfb, ":" + display


def seed_store(documents, today):
    habit = {"id": 1, "name": "Read a book", "motivation": "Knowledge", "penalty": None,
             "start": int(today.strftime("%Y%m%d")), "finish": None, "progress": [],
             "maxProgressFraction": 0.0, "period": {"type": 6, "days": 1, "times": 1},
             "stepsCount": 10, "gradientIndex": 3, "reminders": [], "letters": "",
             "archived": False}
    store = {"habits": json.dumps([habit]), "habits_version": 4, "next_id": 2,
             # No greeting over the window.
             "last_shown_whats_new_version_code": 1000000}
    os.makedirs(documents, exist_ok=True)
    with open(os.path.join(documents, "TopWork.json"), "w", encoding="utf-8") as f:
        json.dump(store, f)


def stored_progress(documents):
    with open(os.path.join(documents, "TopWork.json"), encoding="utf-8") as f:
        store = json.load(f)
    return json.loads(store["habits"])[0]["progress"]


def find_app(pid, timeout):
    deadline = time.time() + timeout
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is not None and app.get_process_id() == pid:
                    return app
            except Exception:
                pass
        time.sleep(0.25)
    return None


def walk(node, depth=0, out=None):
    if out is None:
        out = []
    if node is None or depth > 200:
        return out
    try:
        out.append((node.getRoleName(), node.name or "", node))
        for i in range(node.childCount):
            walk(node.getChildAtIndex(i), depth + 1, out)
    except Exception:
        pass
    return out


def wait_for(app, predicate, timeout, what):
    deadline = time.time() + timeout
    nodes = []
    while time.time() < deadline:
        nodes = walk(app)
        found = [n for n in nodes if predicate(n)]
        if found:
            return found[0], nodes
        time.sleep(0.25)
    names = sorted({f"{r}: {n}" for r, n, _ in nodes if n})
    fail(f"no {what} in the tree; named nodes:\n  " + "\n  ".join(names))


def visible(node):
    try:
        return node.getState().contains(pyatspi.STATE_VISIBLE)
    except Exception:
        return False


def press(node):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("press", "Press", "click"):
            return action.doAction(i)
    return action.doAction(0)


def main():
    if len(sys.argv) < 2:
        fail("usage: atspi_walk.py BINARY")
    binary = sys.argv[1]
    for tool in ("Xvfb", "/usr/libexec/at-spi-bus-launcher"):
        if not shutil.which(tool) and not os.path.exists(tool):
            fail(tool + " is missing (scripts/deps.sh installs it)")
    if "DBUS_SESSION_BUS_ADDRESS" not in os.environ:
        fail("no session bus: run under dbus-run-session")

    home = tempfile.mkdtemp(prefix="topwork-a11y-")
    processes = []
    try:
        bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        processes.append(bus)
        xvfb, display = start_xvfb()
        processes.append(xvfb)

        documents = os.path.join(home, "Documents")
        seed_store(documents, datetime.date.today())
        env = dict(os.environ)
        for name in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR"):
            env.pop(name, None)
        env.update({"DISPLAY": display, "QT_QPA_PLATFORM": "xcb", "HOME": home,
                    "XDG_CONFIG_HOME": os.path.join(home, "config"),
                    "XDG_RUNTIME_DIR": os.path.join(home, "runtime"),
                    "XDG_DOCUMENTS_DIR": documents,
                    "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "QT_ACCESSIBILITY": "1",
                    "LANG": "C.UTF-8"})
        os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700, exist_ok=True)
        app_process = subprocess.Popen([binary], env=env, stdout=subprocess.DEVNULL,
                                       stderr=subprocess.PIPE)
        processes.append(app_process)

        app = find_app(app_process.pid, 30)
        if app is None:
            fail("the application never appeared on the accessibility bus")
        print("application:", app.name, flush=True)

        today = datetime.date.today().strftime("%d.%m")
        first_step = f"Step 1, {today}, 0 of 1 done"
        cell, nodes = wait_for(app, lambda n: n[1] == first_step, 30, f'cell "{first_step}"')
        if cell[0] != "push button":
            fail(f"the step cell's role is {cell[0]}")
        # The buttons by their tooltip texts; the sections by their labels.
        for role, name in (("push button", "Edit"), ("push button", "New habit"),
                           ("push button", "Plans"), ("push button", "Statistic"),
                           ("push button", "More")):
            if not any(r == role and n == name for r, n, _ in nodes):
                wait_for(app, lambda n, role=role, name=name: n[0] == role and n[1] == name, 5,
                         f'{role} "{name}"')
        if not any(n in ("Expand", "Collapse") for _, n, _ in nodes):
            fail("no button to expand or collapse the card")
        # No button without a name, nor one named by its icon's ligature ("add", "more_horiz").
        unnamed = [n for r, n, node in nodes if r == "push button" and visible(node)
                   and (not n or re.fullmatch(r"[a-z0-9]+(_[a-z0-9]+)*", n))]
        if unnamed:
            fail(f"buttons without a proper name: {unnamed}")

        press(cell[2])
        done = f"Step 1, {today}, 1 of 1 done"
        wait_for(app, lambda n: n[1] == done, 10, f'cell "{done}" after the press')
        deadline = time.time() + 10
        while time.time() < deadline and stored_progress(documents) != [1]:
            time.sleep(0.2)
        if stored_progress(documents) != [1]:
            fail(f"the press did not reach the store: {stored_progress(documents)}")
        print(f"PASS: {len(nodes)} accessible nodes; the step pressed through AT-SPI was stored",
              flush=True)
    finally:
        for p in reversed(processes):
            if p.poll() is None:
                p.terminate()
                try:
                    p.wait(5)
                except subprocess.TimeoutExpired:
                    p.kill()
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    main()
