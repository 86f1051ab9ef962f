#!/usr/bin/env python3
"""Runs a command under an X server of its own: private_display.py WxHxD command [args...]

The server picks a free display itself (-displayfd) and says which, so runs started at the
same moment never pick the same one, as xvfb-run -a can. Exits with the command's exit code,
or 77 (skipped) when there is no Xvfb.
"""

import os
import shutil
import signal
import subprocess
import sys


def main():
    if len(sys.argv) < 3:
        print("usage: private_display.py WxHxD command [args...]", file=sys.stderr)
        return 2
    if shutil.which("Xvfb") is None:
        print("SKIP: no Xvfb")
        return 77
    screen, command = sys.argv[1], sys.argv[2:]
    reading, writing = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(writing), "-screen", "0", screen, "-nolisten", "tcp",
         "-noreset"],
        pass_fds=(writing,), stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    os.close(writing)
    with os.fdopen(reading) as said:
        number = said.readline().strip()
    if not number.isdigit():
        server.kill()
        print("the X server did not start: " + server.communicate()[1].decode(errors="replace"),
              file=sys.stderr)
        return 1
    env = dict(os.environ, DISPLAY=":" + number)
    env.pop("XAUTHORITY", None)
    env.pop("WAYLAND_DISPLAY", None)
    try:
        return subprocess.run(command, env=env).returncode
    finally:
        server.send_signal(signal.SIGTERM)
        try:
            server.wait(timeout=10)
        except subprocess.TimeoutExpired:
            server.kill()


if __name__ == "__main__":
    sys.exit(main())
