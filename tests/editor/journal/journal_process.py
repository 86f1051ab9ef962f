#!/usr/bin/env python3
"""Whole-process tests of the journal of unsaved edits: the real binary under a private X
server, ended by kill -9, SIGTERM and the shutdown command, started again with its file.

Run by CTest under a private X server (support/private_display.py): journal_process.py <ledgerix> <fake_logger>.
The X helpers and the per-case folders are those of the start-up tests; every case has its own
state folder (XDG_STATE_HOME), where kronlog/recovery holds the journals.
"""

import ctypes
import os
import shutil
import signal
import struct
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "app"))
import whole_process as wp  # noqa: E402  (reads the same two arguments)
from whole_process import QUESTION, TITLE, Skip, check, wait_until  # noqa: E402

EXAMPLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..",
                       "examples", "month.data")

# Places in the window, from its client area's top left (the menu bar takes the first 18
# pixels): the path line and the Delete button.
PATH_LINE = (264, 34)
DELETE_BUTTON = (488, 312)


# ---- statistics files ---------------------------------------------------

def records_of(data):
    """The row records of a list file, each as its bytes."""
    count = struct.unpack_from("<H", data, 3)[0]
    at, records = 5, []
    for _ in range(count):
        start = at
        texts = struct.unpack_from("<H", data, at)[0]
        at += 2 + 4
        for _ in range(texts + 1):
            at += 2 + struct.unpack_from("<H", data, at)[0]
        records.append(data[start:at])
    return records


def list_file(records):
    return b"LVF" + struct.pack("<H", len(records)) + b"".join(records)


def record(caption, *texts):
    out = struct.pack("<Hi", len(texts), -1)
    for text in (caption, *texts):
        out += struct.pack("<H", len(text)) + text
    return out


def read(path):
    with open(path, "rb") as f:
        return f.read()


def write(path, data):
    with open(path, "wb") as f:
        f.write(data)


# ---- the editor, as a user works it --------------------------------------

class Editor:
    def __init__(self, case, document, **start):
        self.case, self.x = case, case.x
        self.process = case.start(document, **start)

    def window(self):
        return self.case.window_of(self.process, TITLE + "...", exact=True)

    def click(self, place):
        left, top = self.x.origin(self.window())
        self.x.click(left + place[0], top + place[1])

    def focus(self, window):
        """There is no window manager to give a window the keyboard."""
        lib, display = self.x.lib, self.x.display
        lib.XSetInputFocus.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int,
                                       ctypes.c_ulong]
        lib.XSetInputFocus(display, window, 2, 0)  # RevertToParent, CurrentTime
        lib.XSync(display, 0)
        time.sleep(0.2)

    def chord(self, key):
        """Ctrl and `key`, into the window."""
        xtst, lib, display = self.x._xtest(), self.x.lib, self.x.display
        self.click(PATH_LINE)
        self.focus(self.window())
        control = lib.XKeysymToKeycode(display, lib.XStringToKeysym(b"Control_L"))
        code = lib.XKeysymToKeycode(display, lib.XStringToKeysym(key))
        xtst.XTestFakeKeyEvent(display, control, 1, 0)
        xtst.XTestFakeKeyEvent(display, code, 1, 0)
        xtst.XTestFakeKeyEvent(display, code, 0, 0)
        xtst.XTestFakeKeyEvent(display, control, 0, 0)
        lib.XSync(display, 0)

    def boxes(self, title):
        return [w for w, pid, t in self.x.windows() if pid == self.process.pid and t == title]

    def answer(self, title, key):
        """The box of that title, answered with a key (Return: its default, Escape)."""
        box = self.case.window_of(self.process, title, exact=True)
        self.focus(box)
        self.x.key(key)
        check(wait_until(lambda: box not in self.boxes(title), 5), f"\"{title}\" stays")

    def delete_current_row(self):
        self.click(DELETE_BUTTON)
        self.answer(QUESTION, b"Return")

    def save(self, document):
        before = os.stat(document).st_mtime_ns
        self.chord(b"s")
        check(wait_until(lambda: os.stat(document).st_mtime_ns != before, 5), "not saved")

    def shows_modified(self):
        """Closing asks about unsaved changes; Escape cancels, the window stays."""
        self.x.close(self.window())
        self.answer(QUESTION, b"Escape")
        return self.process.poll() is None

    def close_unmodified(self):
        self.x.close(self.window())
        check(self.case.finish(self.process) == 0, "the editor ends with 0")
        check(not self.boxes(QUESTION), "asked at the close")

    def no_box_comes(self, title, seconds=1.0):
        time.sleep(seconds)
        return not self.boxes(title)


def journals(case):
    if not os.path.isdir(case.recovery):
        return []
    return [n for n in os.listdir(case.recovery) if n.endswith(".journal")]


def prepared(case):
    """The example month in the case's folder, its bytes and row records."""
    document = case.path(case.base, "month.data")
    shutil.copyfile(EXAMPLE, document)
    original = read(document)
    return document, original, records_of(original)


# What a deleted row takes in the journal: frame, type, time, row index.
DELETE_STEP = 4 + 1 + 8 + 4 + 4


def journal_size(document, deletes):
    """The bytes of a journal of `document`: signature, base, and that many deleted rows."""
    path, rows = os.path.realpath(document).encode(), read(document)
    base = 4 + 1 + 8 + 4 + len(path) + 5 * 8 + 4 + len(rows) + 4
    return 4 + base + deletes * DELETE_STEP


def edited(case, document, deletes=3):
    """A started editor with the first rows deleted, each in the journal."""
    size = journal_size(document, deletes)
    editor = Editor(case, document)
    for _ in range(deletes):
        editor.delete_current_row()
    check(wait_until(lambda: [os.path.getsize(os.path.join(case.recovery, name))
                              for name in journals(case)] == [size], 5),
          f"not {size} bytes journaled")
    return editor


def end(case, editor, how):
    if how == "E":
        check(case.run("E") == 0, "E ends with 0")
        check(case.finish(editor.process) == 0, "the editor ends with 0 when told to quit")
        check(not wp.locked_by_another(case.lock), "Lock is free")
    else:
        editor.process.send_signal(how)
        editor.process.wait(5)
    check(len(journals(case)) == 1, f"the journal is kept after {how}")


def recovered(case, document, answer=b"Return"):
    """Started again: the recovery question, answered; the editor."""
    editor = Editor(case, document)
    editor.answer(QUESTION, answer)
    editor.window()
    return editor


# ---- the cases ----------------------------------------------------------

def recovers_after(how):
    def run(case):
        document, original, rows = prepared(case)
        end(case, edited(case, document), how)
        check(read(document) == original, "the file was written")
        editor = recovered(case, document)
        check(editor.shows_modified(), "recovered edits are unsaved edits")
        editor.save(document)
        check(read(document) == list_file(rows[3:]), "the rows before the end came back")
        for _ in range(3):
            editor.chord(b"z")
        editor.save(document)
        check(read(document) == original, "undo leads back to the file")
        editor.close_unmodified()
        check(not journals(case), "a journal is left")
    run.__name__ = f"recovers_after_{getattr(how, 'name', how)}"
    return run


def no_removes_the_journal(case):
    document, original, _ = prepared(case)
    end(case, edited(case, document), signal.SIGKILL)
    editor = recovered(case, document, answer=b"Escape")
    check(not journals(case), "No keeps the journal")
    editor.close_unmodified()
    again = Editor(case, document)
    again.window()
    check(again.no_box_comes(QUESTION), "asked again")
    again.close_unmodified()
    check(read(document) == original, "the file changed")


def the_loggers_rows_stay_at_the_end(case):
    document, _, rows = prepared(case)
    end(case, edited(case, document), signal.SIGKILL)
    logged = [record(b"31.03.2004  22:00:00", b"00:10:00", b"31.03.2004  22:10:00", b"1.00",
                     b"100"),
              record(b"31.03.2004  23:00:00", b"00:20:00", b"31.03.2004  23:20:00", b"2.00",
                     b"200")]
    write(document, list_file(rows + logged))
    editor = recovered(case, document)
    editor.save(document)
    check(read(document) == list_file(rows[3:] + logged), "recovered rows, then the two")
    editor.close_unmodified()


def a_replaced_file_recovers_onto_the_base(case):
    document, _, rows = prepared(case)
    end(case, edited(case, document), signal.SIGKILL)
    other = list_file([record(b"01.04.2004  10:00:00", b"01:00:00", b"01.04.2004  11:00:00",
                              b"1.00", b"1")])
    os.remove(document)
    write(document, other)
    editor = recovered(case, document)
    editor.chord(b"s")
    editor.answer(QUESTION, b"Return")  # the file was changed by another program: save?
    check(wait_until(lambda: read(document) != other, 5), "not saved")
    check(read(document) == list_file(rows[3:]), "the edits went onto the base's rows")
    editor.close_unmodified()


def refused_folder(make_folder):
    def run(case):
        document, _, rows = prepared(case)
        make_folder(case)
        editor = Editor(case, document)
        editor.delete_current_row()
        editor.answer(TITLE, b"Return")  # the one box: no journal
        editor.delete_current_row()
        check(editor.no_box_comes(TITLE), "a second box")
        check(not journals(case), "a journal in a refused folder")
        editor.process.send_signal(signal.SIGKILL)
        editor.process.wait(5)
        again = Editor(case, document)
        again.window()
        check(again.no_box_comes(QUESTION), "offered what was never journaled")
        again.close_unmodified()
    run.__name__ = f"refused_folder_{make_folder.__name__}"
    return run


def a_link(case):
    elsewhere = case.path(case.base, "elsewhere")
    os.makedirs(elsewhere, 0o700)
    os.makedirs(os.path.dirname(case.recovery), 0o700)
    os.symlink(elsewhere, case.recovery)
    case.elsewhere = elsewhere


def another_users(case):
    if not wp.IS_ROOT:
        raise Skip("running as another uid needs root")
    os.makedirs(os.path.dirname(case.recovery), 0o700)
    os.chmod(os.path.dirname(case.recovery), 0o777)
    subprocess.run(["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups",
                    "mkdir", "-m", "700", case.recovery], check=True)
    os.chmod(os.path.dirname(case.recovery), 0o700)


def a_full_disk_while_journaling(case):
    document, _, rows = prepared(case)
    # The journal's signature and base and one deleted row, not a second.
    limit = journal_size(document, 1) + DELETE_STEP // 2

    def limited():
        signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
        import resource
        resource.setrlimit(resource.RLIMIT_FSIZE, (limit, limit))

    editor = Editor(case, document, preexec=limited)
    editor.delete_current_row()
    editor.delete_current_row()
    editor.answer(TITLE, b"Return")  # the one box: the journal could not be written
    editor.delete_current_row()
    check(editor.no_box_comes(TITLE), "a second box")
    editor.save(document)
    check(read(document) == list_file(rows[3:]), "the editing went on")
    editor.close_unmodified()


CASES = [
    recovers_after(signal.SIGKILL),
    recovers_after(signal.SIGTERM),
    recovers_after("E"),
    no_removes_the_journal,
    the_loggers_rows_stay_at_the_end,
    a_replaced_file_recovers_onto_the_base,
    refused_folder(a_link),
    refused_folder(another_users),
    a_full_disk_while_journaling,
]


if __name__ == "__main__":
    sys.exit(wp.run_cases(CASES))
