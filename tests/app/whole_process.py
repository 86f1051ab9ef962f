#!/usr/bin/env python3
"""Whole-process start-up tests of the real binary under a private X server.

Run by CTest under a private X server (support/private_display.py): whole_process.py <ledgerix> <fake_logger>.
Every case gets its own runtime folder (XDG_RUNTIME_DIR) and settings folder
(XDG_CONFIG_HOME, where kronlog/Lock lives). The boxes shown before any window are answered the way
a user closes them: a WM_DELETE_WINDOW message to the window, sent through
libX11, which the box takes as its OK button.
"""

import contextlib
import ctypes
import ctypes.util
import fcntl
import os
import pwd
import re
import resource
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time
import traceback

LEDGERIX, FAKE_LOGGER = sys.argv[1], sys.argv[2]
MODULE = os.path.basename(LEDGERIX)
TITLE = "Редактор статистики Kronlog"
ERROR_CAPTION = "Ошибка..."
QUESTION = "Вопрос..."
IS_ROOT = os.geteuid() == 0
with open(LEDGERIX, "rb") as binary:
    # AddressSanitizer reserves far more address space than any limit we could set.
    SANITIZED = b"__asan_init" in binary.read()


class Skip(Exception):
    pass


# ---- X11 through ctypes -------------------------------------------------

class XWindowAttributes(ctypes.Structure):
    _fields_ = [
        ("x", ctypes.c_int), ("y", ctypes.c_int),
        ("width", ctypes.c_int), ("height", ctypes.c_int),
        ("border_width", ctypes.c_int), ("depth", ctypes.c_int),
        ("visual", ctypes.c_void_p), ("root", ctypes.c_ulong),
        ("c_class", ctypes.c_int), ("bit_gravity", ctypes.c_int),
        ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int),
        ("backing_planes", ctypes.c_ulong), ("backing_pixel", ctypes.c_ulong),
        ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong),
        ("map_installed", ctypes.c_int), ("map_state", ctypes.c_int),
        ("all_event_masks", ctypes.c_long), ("your_event_mask", ctypes.c_long),
        ("do_not_propagate_mask", ctypes.c_long), ("override_redirect", ctypes.c_int),
        ("screen", ctypes.c_void_p),
    ]


class XClientMessageEvent(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int), ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
        ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
        ("format", ctypes.c_int), ("data", ctypes.c_long * 5),
    ]


class XEvent(ctypes.Union):
    _fields_ = [("xclient", XClientMessageEvent), ("pad", ctypes.c_long * 24)]


class X:
    IS_VIEWABLE = 2
    CLIENT_MESSAGE = 33

    def __init__(self):
        name = ctypes.util.find_library("X11") or "libX11.so.6"
        try:
            self.lib = lib = ctypes.CDLL(name)
        except OSError as error:
            raise Skip(f"libX11 not available: {error}")
        lib.XOpenDisplay.restype = ctypes.c_void_p
        lib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        lib.XDefaultRootWindow.restype = ctypes.c_ulong
        lib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        lib.XInternAtom.restype = ctypes.c_ulong
        lib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        lib.XQueryTree.argtypes = [
            ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
            ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
            ctypes.POINTER(ctypes.c_uint)]
        lib.XGetWindowProperty.argtypes = [
            ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long, ctypes.c_long,
            ctypes.c_int, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
            ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong),
            ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p)]
        lib.XGetWindowAttributes.argtypes = [
            ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(XWindowAttributes)]
        lib.XSendEvent.argtypes = [
            ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
            ctypes.POINTER(XEvent)]
        lib.XFree.argtypes = [ctypes.c_void_p]
        lib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        # Windows come and go while we look: a BadWindow must not end us.
        handler_type = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
        self._ignore = handler_type(lambda display, event: 0)
        lib.XSetErrorHandler.argtypes = [handler_type]
        lib.XSetErrorHandler(self._ignore)

        self.display = lib.XOpenDisplay(None)
        if not self.display:
            raise Skip("no X display")
        self.root = lib.XDefaultRootWindow(self.display)
        atom = lambda n: lib.XInternAtom(self.display, n, 0)
        self.net_wm_name, self.utf8 = atom(b"_NET_WM_NAME"), atom(b"UTF8_STRING")
        self.net_wm_pid, self.cardinal = atom(b"_NET_WM_PID"), atom(b"CARDINAL")
        self.protocols, self.delete = atom(b"WM_PROTOCOLS"), atom(b"WM_DELETE_WINDOW")
        self.net_wm_icon = atom(b"_NET_WM_ICON")

    def _property(self, window, prop, kind):
        actual, fmt = ctypes.c_ulong(), ctypes.c_int()
        count, after, data = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_void_p()
        if self.lib.XGetWindowProperty(self.display, window, prop, 0, 1024, 0, kind,
                                       ctypes.byref(actual), ctypes.byref(fmt),
                                       ctypes.byref(count), ctypes.byref(after),
                                       ctypes.byref(data)) != 0 or not data.value:
            return None
        try:
            if fmt.value == 8:
                return ctypes.string_at(data.value, count.value)
            if fmt.value == 32 and count.value > 0:
                return ctypes.cast(data.value, ctypes.POINTER(ctypes.c_ulong))[0]
            return None
        finally:
            self.lib.XFree(data)

    def windows(self):
        """(window, pid, title) of every viewable top-level window."""
        self.lib.XSync(self.display, 0)
        root, parent = ctypes.c_ulong(), ctypes.c_ulong()
        children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
        if not self.lib.XQueryTree(self.display, self.root, ctypes.byref(root),
                                   ctypes.byref(parent), ctypes.byref(children),
                                   ctypes.byref(count)):
            return []
        found = []
        try:
            for i in range(count.value):
                window = children[i]
                attributes = XWindowAttributes()
                if not self.lib.XGetWindowAttributes(self.display, window,
                                                     ctypes.byref(attributes)):
                    continue
                if attributes.map_state != self.IS_VIEWABLE:
                    continue
                title = self._property(window, self.net_wm_name, self.utf8)
                pid = self._property(window, self.net_wm_pid, self.cardinal)
                found.append((window, pid, (title or b"").decode("utf-8", "replace")))
        finally:
            if children:
                self.lib.XFree(children)
        return found

    def has_icon(self, window):
        return self._property(window, self.net_wm_icon, self.cardinal) is not None

    def _xtest(self):
        if not hasattr(self, "xtst"):
            name = ctypes.util.find_library("Xtst") or "libXtst.so.6"
            try:
                self.xtst = ctypes.CDLL(name)
            except OSError as error:
                raise Skip(f"libXtst not available: {error}")
            self.xtst.XTestFakeMotionEvent.argtypes = [
                ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]
            self.xtst.XTestFakeButtonEvent.argtypes = [
                ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
            self.xtst.XTestFakeKeyEvent.argtypes = [
                ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
            self.lib.XStringToKeysym.restype = ctypes.c_ulong
            self.lib.XStringToKeysym.argtypes = [ctypes.c_char_p]
            self.lib.XKeysymToKeycode.restype = ctypes.c_ubyte
            self.lib.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        return self.xtst

    def origin(self, window):
        attributes = XWindowAttributes()
        check(self.lib.XGetWindowAttributes(self.display, window, ctypes.byref(attributes)),
              "the window is gone")
        return attributes.x, attributes.y

    def click(self, x, y):
        xtst = self._xtest()
        xtst.XTestFakeMotionEvent(self.display, -1, x, y, 0)
        xtst.XTestFakeButtonEvent(self.display, 1, 1, 0)
        xtst.XTestFakeButtonEvent(self.display, 1, 0, 0)
        self.lib.XSync(self.display, 0)

    def type_into(self, window, text):
        """Points at the window, then types the ASCII text and Return."""
        xtst = self._xtest()
        attributes = XWindowAttributes()
        check(self.lib.XGetWindowAttributes(self.display, window, ctypes.byref(attributes)),
              "the window is gone")
        xtst.XTestFakeMotionEvent(self.display, -1, attributes.x + attributes.width // 2,
                                  attributes.y + attributes.height // 2, 0)
        for letter in text:
            self.key(letter.encode())
        self.key(b"Return")

    def key(self, keysym):
        xtst = self._xtest()
        code = self.lib.XKeysymToKeycode(self.display, self.lib.XStringToKeysym(keysym))
        xtst.XTestFakeKeyEvent(self.display, code, 1, 0)
        xtst.XTestFakeKeyEvent(self.display, code, 0, 0)
        self.lib.XSync(self.display, 0)

    def close(self, window):
        event = XEvent()
        event.xclient.type = self.CLIENT_MESSAGE
        event.xclient.window = window
        event.xclient.message_type = self.protocols
        event.xclient.format = 32
        event.xclient.data[0] = self.delete
        event.xclient.data[1] = 0  # CurrentTime
        self.lib.XSendEvent(self.display, window, 0, 0, ctypes.byref(event))
        self.lib.XSync(self.display, 0)


# ---- helpers ------------------------------------------------------------

def check(condition, what):
    if not condition:
        raise AssertionError(what)


def wait_until(predicate, timeout, step=0.05):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = predicate()
        if value:
            return value
        time.sleep(step)
    return predicate()


def locked_by_another(path):
    """True when someone holds a flock on the file that refuses a reader."""
    fd = os.open(path, os.O_RDONLY | os.O_CLOEXEC)
    try:
        fcntl.flock(fd, fcntl.LOCK_SH | fcntl.LOCK_NB)
        return False
    except BlockingIOError:
        return True
    finally:
        os.close(fd)


class Case:
    """A runtime folder and a settings folder of their own, and the processes started."""

    def __init__(self, x, name, owner=None):
        self.x, self.name = x, name
        self.base = tempfile.mkdtemp(prefix=f"ledgerix-{name}-")
        os.chmod(self.base, 0o755)
        self.xdg = os.path.join(self.base, "xdg")
        self.config = os.path.join(self.base, "config")
        self.state = os.path.join(self.base, "state")
        os.mkdir(self.xdg, 0o700)
        os.mkdir(self.config, 0o755)
        if owner is not None:
            os.chown(self.xdg, owner.pw_uid, owner.pw_gid)
        self.runtime = os.path.join(self.xdg, "kronlog")
        self.settings = os.path.join(self.config, "kronlog")
        self.lock = os.path.join(self.settings, "Lock")
        self.recovery = os.path.join(self.state, "kronlog", "recovery")
        # The window speaks Russian unless the user reads English.
        self.env = dict(os.environ, XDG_RUNTIME_DIR=self.xdg, XDG_CONFIG_HOME=self.config,
                        XDG_STATE_HOME=self.state, LANG="C.UTF-8")
        for name in ("QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL", "LC_MESSAGES"):
            self.env.pop(name, None)
        self.processes = []

    def path(self, *parts):
        return os.path.join(*parts)

    def write_lock(self, content):
        os.makedirs(self.settings, 0o700, exist_ok=True)
        with open(self.lock, "wb") as f:
            f.write(content)

    def as_nobody(self):
        """The environment for a start as nobody, who cannot read root's X authority file."""
        authority = os.environ.get("XAUTHORITY")
        env = dict(self.env)
        if authority:
            copy = self.path(self.base, "Xauthority")
            shutil.copyfile(authority, copy)
            os.chown(copy, 65534, 65534)
            env["XAUTHORITY"] = copy
        return env

    def start(self, *args, user=None, env=None, memory_limit=None, preexec=None):
        command = [LEDGERIX, *args]
        if user is not None:
            command = ["setpriv", f"--reuid={user}", "--regid=nogroup", "--clear-groups",
                       *command]
        stderr = tempfile.TemporaryFile(dir=self.base)
        limit = preexec
        if memory_limit is not None:
            limit = lambda: resource.setrlimit(resource.RLIMIT_AS, (memory_limit, memory_limit))
        process = subprocess.Popen(command, env=env or self.env, stdin=subprocess.DEVNULL,
                                   stdout=subprocess.DEVNULL, stderr=stderr, preexec_fn=limit)
        process.stderr_file = stderr
        self.processes.append(process)
        return process

    def run(self, *args, timeout=15, env=None):
        process = self.start(*args, env=env)
        return self.finish(process, timeout)

    def finish(self, process, timeout=15):
        try:
            return process.wait(timeout)
        except subprocess.TimeoutExpired:
            raise AssertionError(f"pid {process.pid} did not end within {timeout} s")

    @staticmethod
    def stderr_of(process):
        process.stderr_file.seek(0)
        return process.stderr_file.read().decode("utf-8", "replace")

    def window_of(self, process, title_prefix, timeout=15, exact=False):
        def find():
            check(process.poll() is None,
                  f"pid {process.pid} ended ({process.returncode}) before showing "
                  f"\"{title_prefix}\": {self.stderr_of(process)}")
            for window, pid, title in self.x.windows():
                if pid == process.pid and (title == title_prefix if exact
                                           else title.startswith(title_prefix)):
                    return window
            return None
        window = wait_until(find, timeout)
        check(window, f"no window \"{title_prefix}\" of pid {process.pid}")
        return window

    def start_editor(self):
        editor = self.start()
        self.window_of(editor, TITLE)
        check(locked_by_another(self.lock), "the editor holds Lock")
        return editor

    def end_editor(self, editor):
        check(self.run("E") == 0, "E ends with 0")
        check(self.finish(editor, 15) == 0, "the editor ends with 0 when told to quit")

    def cleanup(self):
        for process in self.processes:
            if process.poll() is None:
                process.kill()
                process.wait(5)
        shutil.rmtree(self.base, ignore_errors=True)


def headless(env, **changes):
    """The environment with the changes made and no display to reach."""
    env = dict(env, **changes)
    env.pop("DISPLAY", None)
    env.pop("WAYLAND_DISPLAY", None)
    return env


@contextlib.contextmanager
def logger_running(case):
    """The stand-in logger holds its marker until the block ends."""
    logger = subprocess.Popen([FAKE_LOGGER], env=case.env, stdin=subprocess.PIPE,
                              stdout=subprocess.PIPE)
    try:
        check(logger.stdout.readline().decode().strip() ==
              case.path(case.runtime, "Kronlog.lock"), "the helper holds the logger's marker")
        yield
    finally:
        logger.stdin.close()
        logger.wait(5)


def answer_error_box(case, process):
    case.x.close(case.window_of(process, ERROR_CAPTION))
    return case.finish(process)


# ---- the cases ----------------------------------------------------------

def shutdown_command_without_editor(case):
    for argument in ("E", "e"):
        check(case.run(argument) == 0, f"{argument}: exit 0")
    check(case.run("E", env=headless(case.env)) == 0, "E needs no display")
    check(os.listdir(case.xdg) == [], f"E created {os.listdir(case.xdg)} in the runtime folder")
    check(os.listdir(case.config) == [], "E touched the settings folder")


def shutdown_command_ends_the_editor(case):
    editor = case.start_editor()
    window = case.window_of(editor, TITLE)
    check(wait_until(lambda: case.x.has_icon(window), 5), "the window has no icon")
    lock = case.lock
    check(os.path.getsize(lock) == 0, "an empty Lock was created")
    check(os.stat(lock).st_mode & 0o777 == 0o600, "Lock is its owner's alone")
    check(os.stat(case.settings).st_mode & 0o777 == 0o700, "the settings folder is private")
    settings_file = case.path(case.settings, "Ledgerix.conf")
    check(os.stat(settings_file).st_mode & 0o777 == 0o600, "the settings file is private")
    check(not os.path.exists(case.path(case.runtime, "Kronlog.lock")),
          "the probe made the logger's marker")
    # The logger starting meanwhile does not stop the command.
    with logger_running(case):
        case.end_editor(editor)
    check(not locked_by_another(lock), "Lock is free once the editor has ended")
    check(not os.path.exists(case.path(case.runtime, "TDBStatEditForm")),
          "the shutdown socket is gone")


def shutdown_command_finds_nothing_at_the_prompt(case):
    case.write_lock(b"secret\r\n")
    editor = case.start()
    prompt = case.window_of(editor, "Ввод пароля...")
    check(case.run("E") == 0, "E ends with 0")
    time.sleep(0.5)
    check(editor.poll() is None and any(w == prompt for w, _, _ in case.x.windows()),
          "the prompt stays")
    case.x.close(prompt)  # the close box cancels
    check(case.finish(editor) == 0, "a cancelled prompt ends with 0")
    check(not any(p == editor.pid for _, p, _ in case.x.windows()), "no main window")
    with open(case.lock, "rb") as f:
        check(f.read() == b"secret\r\n", "the Lock is kept")


def logger_running_refuses(case):
    with logger_running(case):
        check(answer_error_box(case, case.start()) == 0, "refused with 0")
    check(not os.path.exists(case.path(case.runtime, "Ledgerix.lock")), "no marker taken")
    check(not os.path.exists(case.lock), "no Lock created")


def second_start_refused(case):
    first = case.start_editor()
    lock = case.lock
    check(answer_error_box(case, case.start()) == 0, "the second start ends with 0")
    check(first.poll() is None, "the first editor still runs")
    check(locked_by_another(lock), "the first editor still holds Lock")
    case.end_editor(first)


def lock_cannot_be_created(case):
    if not IS_ROOT:
        raise Skip("running as another uid needs root")
    # The settings folder is root's: nobody can make kronlog/ in it.
    case.env = case.as_nobody()
    process = case.start(user="nobody")
    lock = case.lock
    case.x.close(case.window_of(process, "Application Error"))
    check(case.finish(process) == 1, "exit code 1")
    text = case.stderr_of(process)
    prefix = f"Exception EFCreateError in module {MODULE} at "
    check(text.startswith(prefix), f"stderr: {text!r}")
    # The system's text comes through Qt, in Russian once Qt's translation is loaded.
    tails = [f".\r\nCannot create file \"{lock}\". {reason}.\r\n"
             for reason in ("Permission denied", "Доступ запрещён")]
    tail = next((t for t in tails if text.endswith(t)), None)
    check(tail, f"stderr: {text!r}")
    check(not os.path.exists(lock), "no Lock")
    offset = text[len(prefix):-len(tail)]
    addr2line = shutil.which("addr2line")
    if addr2line:
        where = subprocess.run([addr2line, "-f", "-C", "-i", "-e", LEDGERIX, "0x" + offset],
                               capture_output=True, text=True, timeout=30).stdout
        check("StartUp::holdLockFile" in where, f"offset {offset} resolves to {where!r}")


def twenty_at_once(case):
    starts = [case.start() for _ in range(20)]
    deadline = time.monotonic() + 60
    while time.monotonic() < deadline:
        for window, pid, title in case.x.windows():
            if title.startswith(ERROR_CAPTION):
                case.x.close(window)
        if sum(p.poll() is not None for p in starts) >= 19:
            break
        time.sleep(0.1)
    ended = [p for p in starts if p.poll() is not None]
    running = [p for p in starts if p.poll() is None]
    check(len(running) == 1, f"{len(running)} editors run")
    check(all(p.returncode == 0 for p in ended), "every refused start ends with 0")
    case.window_of(running[0], TITLE)
    case.end_editor(running[0])


def killed_editor_leaves_nothing_stale(case):
    editor = case.start_editor()
    editor.send_signal(signal.SIGKILL)
    editor.wait(5)
    check(os.path.exists(case.path(case.runtime, "TDBStatEditForm")),
          "the killed editor left its socket behind")
    next_editor = case.start_editor()
    case.end_editor(next_editor)


def shutdown_during_a_question_loses_the_changes(case):
    """Served inside a modal box's loop: the box ends as cancelled and the editor
    ends without writing the changed document."""
    source = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                          "examples", "month.data")
    document = case.path(case.base, "month.data")
    shutil.copyfile(source, document)
    with open(document, "rb") as f:
        original = f.read()
    editor = case.start(document)
    window = case.window_of(editor, TITLE)
    left, top = case.x.origin(window)

    # Delete the current row: the Delete button sits at the right end of the
    # bottom row of the fixed-size window, and asks first; Yes is the default.
    case.x.click(left + 488, top + 312)
    question = case.window_of(editor, QUESTION, timeout=5)
    case.x.key(b"Return")
    check(wait_until(lambda: all(w != question for w, _, _ in case.x.windows()), 5),
          "the delete question was not answered")

    # Closing a changed document asks whether to save it; leave that open.
    case.x.close(window)
    check(case.window_of(editor, QUESTION, timeout=5) != question, "a new question")
    check(case.run("E") == 0, "E ends with 0")
    check(case.finish(editor, 15) == 0, "the editor ends with 0")
    with open(document, "rb") as f:
        check(f.read() == original, "the changed document was written")


def foreign_client_refused(case):
    if not IS_ROOT:
        raise Skip("running as another uid needs root")
    editor = case.start_editor()
    socket_path = case.path(case.runtime, "TDBStatEditForm")
    # Opened up so that nobody can reach the socket at all; the uid check must refuse it.
    os.chmod(case.xdg, 0o711)
    os.chmod(case.runtime, 0o711)
    os.chmod(socket_path, 0o777)
    client = (
        "import socket, sys\n"
        "s = socket.socket(socket.AF_UNIX)\n"
        "s.settimeout(5)\n"
        f"s.connect({socket_path!r})\n"
        "try:\n"
        "    s.sendall(b'1500 0 0\\n')\n"
        "    reply = s.recv(64)\n"
        "except OSError:\n"
        "    reply = b''\n"
        "sys.exit(0 if reply == b'' else 3)\n")
    result = subprocess.run(["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups",
                             sys.executable, "-c", client],
                            capture_output=True, text=True, timeout=30)
    check(result.returncode == 0, f"the foreign client got an answer or failed: "
          f"{result.returncode} {result.stderr}")
    time.sleep(1)
    check(editor.poll() is None, "the editor still runs")
    os.chmod(case.runtime, 0o700)
    os.chmod(case.xdg, 0o700)
    case.end_editor(editor)


def a_huge_lock_is_read_only_as_far_as_needed(case):
    """A sparse Lock far larger than the memory the editor may use: the right
    password still opens it."""
    case.write_lock(b"secret\r\n")
    with open(case.lock, "r+b") as f:
        f.truncate(16 << 30)
    if SANITIZED:
        # The same bound, told to the sanitizer's allocator instead.
        env = dict(case.env)
        env["ASAN_OPTIONS"] = ":".join(filter(None, [
            env.get("ASAN_OPTIONS"), "max_allocation_size_mb=2048", "allocator_may_return_null=1"]))
        editor = case.start(env=env)
    else:
        editor = case.start(memory_limit=2 << 30)
    case.x.type_into(case.window_of(editor, "Ввод пароля..."), "secret")
    case.window_of(editor, TITLE)
    case.end_editor(editor)


def planted_files_neither_stall_nor_mislead(case):
    """Pipes in the markers' places and a dangling link in Lock's place."""
    os.mkdir(case.runtime, 0o700)
    for name in ("Kronlog.lock", "Ledgerix.lock"):
        os.mkfifo(case.path(case.runtime, name), 0o600)
    target = case.path(case.base, "planted")
    os.makedirs(case.settings, 0o700)
    os.symlink(target, case.lock)
    process = case.start()
    case.x.close(case.window_of(process, "Application Error"))
    check(case.finish(process) == 1, "exit code 1")
    check("EFCreateError" in case.stderr_of(process), case.stderr_of(process))
    check(not os.path.lexists(target), "Lock was made where the link points")

    # With a real Lock the editor runs, unmarked, so no shutdown command reaches it.
    os.remove(case.lock)
    editor = case.start()
    window = case.window_of(editor, TITLE)
    check(case.run("E") == 0 and editor.poll() is None, "an unmarked editor has no channel")
    case.x.close(window)
    check(case.finish(editor) == 0, "closed with 0")



def a_lock_that_is_a_link_is_refused(case):
    target = case.path(case.base, "authorized_keys")
    with open(target, "wb") as f:
        f.write(b"ssh-ed25519 AAAA\n")
    os.makedirs(case.settings, 0o700)
    os.symlink(target, case.lock)
    process = case.start()
    case.x.close(case.window_of(process, "Application Error"))
    check(case.finish(process) == 1, "exit code 1")
    text = case.stderr_of(process)
    check(f"EFOpenError" in text and f"Cannot open file \"{case.lock}\"" in text, text)
    check(not locked_by_another(target), "the link's target is held")


def runtime_folder_refused(case):
    """A runtime folder that is not ours, not a folder, or too deep for a socket ends the
    start: the box, a line naming the folder and its owner, 1."""
    me = pwd.getpwuid(os.geteuid()).pw_name
    linked = case.path(case.base, "linked")
    os.mkdir(case.path(case.base, "mine"), 0o700)
    os.symlink(case.path(case.base, "mine"), case.path(linked))
    deep = case.base
    while len(deep) < 120:
        deep = os.path.join(deep, "a-rather-long-folder-name")
        os.mkdir(deep, 0o700)
    planted = case.path(case.base, "planted")
    os.mkdir(planted, 0o700)
    with open(case.path(planted, "kronlog"), "wb"):
        pass
    variants = [
        # (what, XDG_RUNTIME_DIR, folder named, owner named, what it says)
        ("a link", None, case.runtime, me, "символическая ссылка"),
        ("too long", deep, os.path.join(deep, "kronlog"), me, "слишком длинный"),
        ("a file", planted, os.path.join(planted, "kronlog"), me, "не папка"),
    ]
    if IS_ROOT:
        theirs = case.path(case.base, "theirs")
        os.mkdir(theirs, 0o700)
        os.mkdir(os.path.join(theirs, "kronlog"), 0o700)
        os.chown(os.path.join(theirs, "kronlog"), 65534, 65534)
        variants.append(("made by another user", theirs, os.path.join(theirs, "kronlog"),
                         "nobody", "другому пользователю"))
    os.symlink(case.path(case.base, "mine"), case.runtime)
    for what, xdg, folder, owner, says in variants:
        env = dict(case.env)
        if xdg:
            env["XDG_RUNTIME_DIR"] = xdg
        process = case.start(env=env)
        case.x.close(case.window_of(process, "Application Error"))
        code = case.finish(process)
        text = case.stderr_of(process)
        check(code == 1, f"{what}: exit {code}, not 1")
        check("EFolderError" in text and f"\"{folder}" in text and owner in text and says in text,
              f"{what}: stderr {text!r}")
        check(not os.listdir(case.path(case.base, "mine")), f"{what}: used through the link")
        check(not os.path.exists(case.lock), f"{what}: Lock was made")
        check(case.run("E", env=env) == 0, f"{what}: E ends with 0")


def another_users_runtime_dir_counts_as_unset(case):
    """What `su` without `-` passes on: XDG_RUNTIME_DIR of the user before. Never used,
    and standard error says why."""
    if not IS_ROOT:
        raise Skip("running as another uid needs root")
    env = case.as_nobody()
    command = ["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", LEDGERIX, "E"]
    shown = subprocess.run(command, env=env, capture_output=True, timeout=15)
    text = shown.stderr.decode("utf-8", "replace")
    check(shown.returncode == 0, f"E as nobody: exit {shown.returncode}: {text!r}")
    check(f"XDG_RUNTIME_DIR \"{case.xdg}\" не используется" in text and "root" in text,
          f"stderr {text!r}")
    english = subprocess.run(command, env=dict(env, LANG="en_US.UTF-8"), capture_output=True,
                             timeout=15).stderr.decode("utf-8", "replace")
    check(f"XDG_RUNTIME_DIR “{case.xdg}” is ignored: it belongs to root" in english,
          f"stderr in English {english!r}")
    check(os.listdir(case.xdg) == [], "something was made in the other user's folder")


def settings_folder_refused(case):
    """A settings folder that is a link or another user's: the box names it and why, 1,
    and nothing is made where it points."""
    me = pwd.getpwuid(os.geteuid()).pw_name
    target = case.path(case.base, "elsewhere")
    os.mkdir(target, 0o700)
    os.symlink(target, case.settings)
    variants = [("a link", case.config, case.settings, me, "символическая ссылка")]
    if IS_ROOT:
        theirs = case.path(case.base, "theirs")
        os.makedirs(os.path.join(theirs, "kronlog"), 0o700)
        os.chown(os.path.join(theirs, "kronlog"), 65534, 65534)
        variants.append(("another user's", theirs, os.path.join(theirs, "kronlog"), "nobody",
                         "другому пользователю"))
    for what, config, folder, owner, says in variants:
        process = case.start(env=dict(case.env, XDG_CONFIG_HOME=config))
        case.x.close(case.window_of(process, "Application Error"))
        code = case.finish(process)
        text = case.stderr_of(process)
        check(code == 1, f"{what}: exit {code}, not 1")
        check("EFolderError" in text and f"\"{folder}\"" in text and owner in text
              and says in text, f"{what}: stderr {text!r}")
        check(not os.listdir(folder), f"{what}: something was made in it")


def shutdown_during_the_start_up_box(case):
    """E reaches an editor whose window is still showing the box of a foreign file."""
    foreign = case.path(case.base, "text.data")
    with open(foreign, "wb") as f:
        f.write(b"just some text\n")
    editor = case.start(foreign)
    case.window_of(editor, TITLE, exact=True)  # the box; the main window's title goes on
    check(not any(p == editor.pid and t != TITLE for _, p, t in case.x.windows()),
          "the main window is up already")
    check(case.run("E") == 0, "E ends with 0")
    check(case.finish(editor, 15) == 0, "the editor ends with 0")


def options_without_a_display(case):
    env = headless(case.env)
    def run(*args, **language):
        return subprocess.run([LEDGERIX, *args], env=dict(env, **language), capture_output=True,
                              timeout=15)
    shown = run("--help")
    check(shown.returncode == 0, f"--help: exit {shown.returncode}: {shown.stderr!r}")
    check(b"--version" in shown.stdout and b"Kronlog" in shown.stdout, f"{shown.stdout!r}")
    shown = run("--version")
    check(shown.returncode == 0 and shown.stdout == b"ledgerix 1.0.1.32\n",
          f"--version: {shown.returncode} {shown.stdout!r}")
    shown = run("--frobnicate")
    check(shown.returncode == 2, f"an unknown option: exit {shown.returncode}, not 2")
    check(b"frobnicate" in shown.stderr and shown.stdout == b"", f"{shown.stderr!r}")
    shown = run("-platform", "offscreen", "E")
    check(shown.returncode == 0, f"E after Qt's options: exit {shown.returncode}")
    check(os.listdir(case.xdg) == [] and os.listdir(case.config) == [], "an option made folders")

    # The help and the errors in one language each, Qt's words in them too; Qt's own options
    # are told without a display.
    cyrillic = re.compile("[\u0400-\u04ff]")
    for language, has, lacks in (("C.UTF-8", ("Использование:", "Параметры:"), ("Usage", "Options")),
                                 ("ru_RU.UTF-8", ("Использование:",), ("Usage", "Displays")),
                                 ("en_US.UTF-8", ("Usage:", "Kronlog statistics editor."), ())):
        for args in (("--help",), ("--help-all",), ("--frobnicate",)):
            shown = run(*args, LANG=language)
            text = (shown.stdout + shown.stderr).decode("utf-8")
            where = f"{' '.join(args)} under {language}: {text!r}"
            check(shown.returncode == (2 if args == ("--frobnicate",) else 0), where)
            if args != ("--frobnicate",):
                check(all(word in text for word in has), where)
            check(not any(word in text for word in lacks), where)
            if language.startswith("en"):
                check(not cyrillic.search(text), where)
        shown = run("--help-all", LANG=language)
        check(b"--platform" in shown.stdout and b"--style" in shown.stdout,
              f"--help-all under {language}: {shown.stdout!r}")
        check(b"--platform" not in run("--help", LANG=language).stdout, "--help lists Qt's")


def the_window_speaks_english_to_an_english_reader(case):
    case.env = dict(case.env, LANG="en_US.UTF-8")
    with logger_running(case):
        process = case.start()
        case.x.close(case.window_of(process, "Error...", exact=True))
        check(case.finish(process) == 0, "refused with 0")
    case.write_lock(b"secret\n")
    editor = case.start()
    case.x.close(case.window_of(editor, "Password entry...", exact=True))
    check(case.finish(editor) == 0, "a cancelled prompt ends with 0")
    case.write_lock(b"")
    editor = case.start()
    case.window_of(editor, "Kronlog statistics editor...", exact=True)
    case.end_editor(editor)


def no_display_fails_in_order(case):
    code = case.run(env=headless(case.env, QT_QPA_PLATFORM="xcb"))
    check(code == 1, f"no display: exit {code}, not 1")
    check("display" in case.stderr_of(case.processes[-1]), "no display: the reason on stderr")


CASES = [
    shutdown_command_without_editor,
    shutdown_command_ends_the_editor,
    shutdown_command_finds_nothing_at_the_prompt,
    logger_running_refuses,
    second_start_refused,
    lock_cannot_be_created,
    twenty_at_once,
    killed_editor_leaves_nothing_stale,
    shutdown_during_a_question_loses_the_changes,
    foreign_client_refused,
    a_huge_lock_is_read_only_as_far_as_needed,
    planted_files_neither_stall_nor_mislead,
    a_lock_that_is_a_link_is_refused,
    runtime_folder_refused,
    another_users_runtime_dir_counts_as_unset,
    settings_folder_refused,
    shutdown_during_the_start_up_box,
    options_without_a_display,
    the_window_speaks_english_to_an_english_reader,
    no_display_fails_in_order,
]


def run_cases(cases, owner_of=lambda case_function: None):
    """Each case in a Case of its own: 0 when all passed, 1 when any failed, 77 (skipped)
    without an X display."""
    try:
        x = X()
    except Skip as reason:
        print(f"SKIP: {reason}")
        return 77
    failed = 0
    for case_function in cases:
        case = Case(x, case_function.__name__, owner_of(case_function))
        started = time.monotonic()
        try:
            case_function(case)
            print(f"PASS {case_function.__name__} ({time.monotonic() - started:.1f} s)")
        except Skip as reason:
            print(f"SKIP {case_function.__name__}: {reason}")
        except Exception:
            failed += 1
            print(f"FAIL {case_function.__name__}")
            traceback.print_exc()
            for process in case.processes:
                text = Case.stderr_of(process)
                if text:
                    print(f"  stderr of {process.pid}: {text}")
        finally:
            case.cleanup()
    return 1 if failed else 0


def main():
    nobody = pwd.getpwnam("nobody") if IS_ROOT else None
    return run_cases(CASES,
                     lambda case_function: nobody if case_function is lock_cannot_be_created
                     else None)


if __name__ == "__main__":
    sys.exit(main())
