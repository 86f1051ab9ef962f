#!/usr/bin/env python3
"""What a screen reader finds in the real program, read over the desktop's accessibility bus.

Run by CTest: accessibility_bus.py <ledgerix> <statistics file>. The script starts itself
again inside a private X server (private_display.py) and a private D-Bus session (dbus-run-session, which
starts the AT-SPI bus on demand), under the system's python3 that has pyatspi, and reads the
editor as Orca reads it. It skips (exit code 77) only when one of those tools is missing.
"""

import ctypes
import ctypes.util
import os
import shutil
import subprocess
import sys
import tempfile
import time
import traceback

SYSTEM_PYTHON = "/usr/bin/python3"
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
SCREEN = "1024x768x24"
TITLE = "Редактор статистики Kronlog..."
# The form in its Tab order after the list, by the names a screen reader says.
TAB_ORDER = ["Файл", "Подключено", "Время в сети", "Отключено", "Оплата", "Трафик (кБ)",
             "Калькулятор", "Добавить", "Изменить", "Удалить", "Подключения"]


def missing_tools():
    missing = [tool for tool in ("Xvfb", "dbus-run-session") if shutil.which(tool) is None]
    if not os.path.exists(BUS_LAUNCHER):
        missing.append(BUS_LAUNCHER)
    if not os.path.exists(SYSTEM_PYTHON):
        missing.append(SYSTEM_PYTHON)
    elif subprocess.run([SYSTEM_PYTHON, "-c", "import pyatspi"], stdout=subprocess.DEVNULL,
                        stderr=subprocess.DEVNULL).returncode != 0:
        missing.append("pyatspi for " + SYSTEM_PYTHON)
    return missing


def outer(ledgerix, data):
    missing = missing_tools()
    if missing:
        print("SKIP: missing " + ", ".join(missing))
        return 77
    display = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                           "support", "private_display.py")
    command = [sys.executable, display, SCREEN, "dbus-run-session", "--",
               SYSTEM_PYTHON, os.path.abspath(__file__), "--inside", ledgerix, data]
    # The accessibility bus puts its socket into the runtime folder: one of this run's own.
    runtime = tempfile.mkdtemp(prefix="ledgerix-bus-")
    try:
        env = dict(os.environ, XDG_RUNTIME_DIR=runtime)
        return subprocess.run(command, env=env, timeout=200).returncode
    finally:
        shutil.rmtree(runtime, ignore_errors=True)


# ---- inside the private X server and D-Bus session ----------------------

def check(condition, what):
    if not condition:
        raise AssertionError(what)


def wait_until(predicate, timeout=20, step=0.1):
    deadline = time.monotonic() + timeout
    while True:
        try:
            value = predicate()
        except Exception:  # the tree changes under the walk while windows come and go
            value = None
        if value or time.monotonic() > deadline:
            return value
        time.sleep(step)


class Reader:
    """The editor's application on the bus, walked as a screen reader walks it."""

    def __init__(self, pyatspi, process):
        self.pyatspi = pyatspi
        self.process = process

    def application(self):
        desktop = self.pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.get_process_id() == self.process.pid:
                return app
        return None

    def window(self, role, name):
        app = self.application()
        if app is None:
            return None
        for i in range(app.childCount):
            window = app.getChildAtIndex(i)
            if window is not None and window.getRole() == role and window.name == name and \
                    self.has(window, self.pyatspi.STATE_SHOWING):
                return window
        return None

    def find(self, root, predicate):
        found = []
        stack = [root]
        while stack:
            node = stack.pop()
            if node is None:
                continue
            if node is not root and predicate(node):
                found.append(node)
            # The cells of a table are the table's to say; the walk stays out of them.
            if node is root or node.getRole() != self.pyatspi.ROLE_TABLE:
                stack.extend(node.getChildAtIndex(i) for i in reversed(range(node.childCount)))
        return found

    def named(self, root, role, name):
        hits = self.find(root, lambda n: n.getRole() == role and n.name == name)
        check(len(hits) == 1, f"{len(hits)} of role {role} named {name!r}")
        return hits[0]

    def has(self, node, state):
        return node.getState().contains(state)

    def text_of(self, node):
        text = node.queryText()
        return text.getText(0, text.characterCount)

    def focused(self, root):
        """What has the focus below `root`: a control, or the current cell of a table that
        does not say it has the focus itself."""
        hits = self.find(root, lambda n: self.has(n, self.pyatspi.STATE_FOCUSED))
        if not hits:
            for table in self.find(root, lambda n: n.getRole() == self.pyatspi.ROLE_TABLE):
                cells = table.queryTable()
                for row in cells.getSelectedRows() or [0]:
                    hits += [cell for cell in (cells.getAccessibleAt(row, column)
                                               for column in range(cells.nColumns))
                             if cell is not None and self.has(cell, self.pyatspi.STATE_FOCUSED)]
        return hits[0] if len(hits) == 1 else None

    def press(self, keysym):
        self.pyatspi.Registry.generateKeyboardEvent(keysym, None, self.pyatspi.KEY_SYM)



def give_keyboard_to(pid):
    """Gives the X keyboard focus to the shown top-level window of process `pid`, as a window
    manager does with a window that opens; the private X server has none."""
    x11 = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_void_p] * 3 + \
        [ctypes.POINTER(ctypes.c_uint)]
    x11.XGetWindowProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong,
                                       ctypes.c_long, ctypes.c_long, ctypes.c_int, ctypes.c_ulong,
                                       ctypes.c_void_p, ctypes.c_void_p, ctypes.c_void_p,
                                       ctypes.c_void_p, ctypes.c_void_p]
    x11.XSetInputFocus.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_ulong]
    x11.XFree.argtypes = [ctypes.c_void_p]
    display = x11.XOpenDisplay(None)
    check(display, "no X display")
    net_wm_pid = x11.XInternAtom(display, b"_NET_WM_PID", 0)
    root_return, parent_return = ctypes.c_ulong(), ctypes.c_ulong()
    children = ctypes.POINTER(ctypes.c_ulong)()
    count = ctypes.c_uint()
    x11.XQueryTree(display, x11.XDefaultRootWindow(display), ctypes.byref(root_return),
                   ctypes.byref(parent_return), ctypes.byref(children), ctypes.byref(count))
    found = None
    for i in range(count.value):
        kind, size, items, left = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_ulong(), \
            ctypes.c_ulong()
        value = ctypes.POINTER(ctypes.c_ulong)()
        if x11.XGetWindowProperty(display, children[i], net_wm_pid, 0, 1, 0, 0,
                                  ctypes.byref(kind), ctypes.byref(size), ctypes.byref(items),
                                  ctypes.byref(left), ctypes.byref(value)) == 0 and value:
            if items.value == 1 and value[0] == pid:
                found = children[i]
            x11.XFree(value)
    check(found is not None, f"no window of process {pid}")
    x11.XSetInputFocus(display, found, 1, 0)  # RevertToPointerRoot, CurrentTime
    x11.XCloseDisplay(display)


TAB, ESCAPE = 0xff09, 0xff1b


def the_read_only_fields_read_as_their_texts(reader, main, data):
    at = reader.pyatspi
    for name, expected in (("Файл", data), ("Отключено", "01.03.2004  09:20:25")):
        field = reader.named(main, at.ROLE_TEXT, name)
        check(reader.text_of(field) == expected,
              f"{name!r} reads {reader.text_of(field)!r}, not {expected!r}")
        check(reader.has(field, at.STATE_READ_ONLY), f"{name!r} is not announced read-only")
        check(not reader.has(field, at.STATE_EDITABLE), f"{name!r} is announced editable")
        check(reader.has(field, at.STATE_FOCUSABLE), f"{name!r} cannot take the focus")
    # An editable field reads as its text too, and says that it is editable.
    connect = reader.named(main, at.ROLE_TEXT, "Подключено")
    check(reader.text_of(connect) == "01.03.2004  09:11:54", "the connect field's text")
    check(reader.has(connect, at.STATE_EDITABLE), "the connect field is not editable")
    reader.named(main, at.ROLE_TABLE, "Подключения")


def tab_walks_the_form_from_the_list(reader, main, data):
    at = reader.pyatspi
    table = reader.named(main, at.ROLE_TABLE, "Подключения")

    def focus_name():
        """What has the focus; the list, or the cell of its current row, is the list."""
        focus = reader.focused(main)
        if focus is None:
            return None
        return table.name if focus == table or focus.parent == table else focus.name

    give_keyboard_to(reader.process.pid)
    check(wait_until(lambda: focus_name() == table.name, 10), "the list does not have the focus")
    visited = [table.name]
    for _ in TAB_ORDER:
        reader.press(TAB)
        visited.append(wait_until(lambda: (lambda name: name if name != visited[-1] else None)(
            focus_name()), 10))
    check(visited[1:] == TAB_ORDER, f"Tab visited {visited[1:]}")


def the_statistics_window_is_a_named_window_that_esc_closes(reader, main, data):
    at = reader.pyatspi
    item = reader.named(main, at.ROLE_MENU_ITEM, "Статистика...")
    item.queryAction().doAction(0)
    title = "Статистика — " + os.path.basename(data)
    window = wait_until(lambda: reader.window(at.ROLE_DIALOG, title), 15)
    check(window is not None, f"no dialog named {title!r}")
    focusable = reader.find(window, lambda n: reader.has(n, at.STATE_FOCUSABLE) and
                            reader.has(n, at.STATE_SHOWING))
    check(len(focusable) >= 5, f"{len(focusable)} controls take the focus")
    for control in focusable:
        labelled = [r for r in control.getRelationSet()
                    if r.getRelationType() == at.RELATION_LABELLED_BY]
        check(control.name or labelled, f"a {control.getRoleName()} without a name or label")
    for name in ("По дням месяца", "По месяцам файла"):
        reader.named(window, at.ROLE_TABLE, name)
    check(wait_until(lambda: reader.focused(window) is not None, 10),
          "nothing in the window has the focus")
    reader.press(ESCAPE)
    check(wait_until(lambda: reader.window(at.ROLE_DIALOG, title) is None, 10),
          "Esc left the window open")


CASES = [
    the_read_only_fields_read_as_their_texts,
    tab_walks_the_form_from_the_list,
    the_statistics_window_is_a_named_window_that_esc_closes,
]


def inside(ledgerix, source):
    import pyatspi

    base = tempfile.mkdtemp(prefix="ledgerix-accessibility-")
    runtime = os.path.join(base, "runtime")
    os.mkdir(runtime, 0o700)
    data = os.path.join(base, "month.data")
    shutil.copyfile(source, data)
    env = dict(os.environ, XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=os.path.join(base, "config"),
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    env.pop("QT_QPA_PLATFORM", None)
    process = subprocess.Popen([ledgerix, data], env=env, stdin=subprocess.DEVNULL,
                               stdout=subprocess.DEVNULL)
    failed = 0
    try:
        reader = Reader(pyatspi, process)
        main = wait_until(lambda: reader.window(pyatspi.ROLE_FRAME, TITLE), 30)
        check(main is not None, "the editor's window did not appear on the accessibility bus")
        for case in CASES:
            started = time.monotonic()
            try:
                case(reader, main, data)
                print(f"PASS {case.__name__} ({time.monotonic() - started:.1f} s)")
            except Exception:
                failed += 1
                print(f"FAIL {case.__name__}")
                traceback.print_exc()
    finally:
        process.terminate()
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()
        shutil.rmtree(base, ignore_errors=True)
    return 1 if failed else 0


def main():
    if len(sys.argv) == 4 and sys.argv[1] == "--inside":
        return inside(sys.argv[2], sys.argv[3])
    if len(sys.argv) != 3:
        print("usage: accessibility_bus.py LEDGERIX STATISTICS_FILE", file=sys.stderr)
        return 2
    return outer(os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]))


if __name__ == "__main__":
    sys.exit(main())
