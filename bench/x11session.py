"""A private X11 desktop for measuring the real program, as the x11 tests' fixture
(tests/x11/session) makes one: Xvfb on a display number it picks itself (-displayfd), a D-Bus
session bus of its own, openbox as the window manager and trayer as the tray, all with an empty
home in a temporary folder. Nothing reaches the user's display, bus or files."""
import os
import shutil
import subprocess
import sys
import tempfile
import time

# What the calling desktop set for its own session; none of it may reach the program measured.
FOREIGN = ("WAYLAND_DISPLAY", "XAUTHORITY", "DBUS_SESSION_BUS_ADDRESS", "SESSION_MANAGER",
           "XDG_CURRENT_DESKTOP", "XDG_SESSION_DESKTOP", "DESKTOP_SESSION", "XDG_DATA_HOME",
           "XDG_CACHE_HOME", "XDG_STATE_HOME", "LANGUAGE", "LC_ALL", "QT_QPA_PLATFORMTHEME",
           "QT_STYLE_OVERRIDE", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
           "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_ENABLE_HIGHDPI_SCALING", "QT_FONT_DPI", "GDK_SCALE",
           "GDK_DPI_SCALE", "GTK_MODULES")

# No service folders: nothing is activated behind the measurement's back.
BUS_CONFIG = """<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path={root}/bus</listen>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
"""


def wait_for(what, check, timeout=20.0, interval=0.01):
    deadline = time.monotonic() + timeout
    while True:
        result = check()
        if result:
            return result
        if time.monotonic() > deadline:
            raise TimeoutError(f"no {what} after {timeout} s")
        time.sleep(interval)


class Session:
    """Xvfb (1280x800, 24 bits, XTEST on) with a bus, openbox and trayer."""

    def __init__(self, attempts=3):
        # Now and then a display that Xvfb has just reported turns clients away (another
        # server's stale socket of the same number, on a machine many sessions share): a fresh
        # start then works.
        for attempt in range(1, attempts + 1):
            self.root = tempfile.mkdtemp(prefix="zembril-bench.")
            self.processes = []
            self.bus_pid = None
            try:
                self._start()
                return
            except Exception as error:
                self.close()
                if attempt == attempts:
                    raise
                print(f"x11session: starting again: {error}", file=sys.stderr)
            except BaseException:
                self.close()
                raise

    def _start(self):
        home = os.path.join(self.root, "home")
        runtime = os.path.join(self.root, "runtime")
        os.makedirs(os.path.join(home, ".config", "zembril"))
        os.makedirs(runtime, mode=0o700)
        self.env = {k: v for k, v in os.environ.items() if k not in FOREIGN}
        self.env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                        XDG_RUNTIME_DIR=runtime, QT_QPA_PLATFORM="xcb",
                        XDG_SESSION_TYPE="x11", LANG="C.UTF-8", NO_AT_BRIDGE="1")

        read_end, write_end = os.pipe()
        xvfb = self.start(["Xvfb", "-displayfd", str(write_end), "-nolisten", "tcp",
                           "-screen", "0", "1280x800x24"], log="xvfb", pass_fds=(write_end,))
        os.close(write_end)
        with os.fdopen(read_end) as display:
            number = display.readline().strip()
        if not number:
            raise RuntimeError("Xvfb reported no display number")
        self.env["DISPLAY"] = ":" + number
        self.wait_for_log("display", "xvfb", lambda: xvfb.poll() is None and self.run(
            ["xprop", "-root", "-len", "0", "_NET_SUPPORTED"]) != "")

        config = os.path.join(self.root, "bus.conf")
        with open(config, "w") as file:
            file.write(BUS_CONFIG.format(root=self.root))
        bus = subprocess.run(["dbus-daemon", f"--config-file={config}", "--fork", "--nopidfile",
                              "--print-address=1", "--print-pid=1"],
                             capture_output=True, text=True, check=True).stdout.split()
        self.env["DBUS_SESSION_BUS_ADDRESS"] = bus[0]
        self.bus_pid = int(bus[1])

        self.start(["openbox", "--sm-disable"], log="openbox")
        self.wait_for_log("window manager", "openbox", lambda: "window id #" in self.run(
            ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"]))
        self.start(["trayer", "--edge", "top", "--align", "right", "--widthtype", "request",
                    "--height", "24"], log="trayer")
        self.wait_for_log("tray", "trayer",
                          lambda: self.run(["xdotool", "search", "--class", "trayer"]))

    def wait_for_log(self, what, name, check):
        try:
            wait_for(what, check, interval=0.05)
        except TimeoutError as error:
            logs = ""
            for log_name in sorted({"xvfb", name}):
                with open(os.path.join(self.root, log_name + ".log")) as log:
                    logs += f"\n{log_name}'s log:\n{log.read()}"
            alive = self.processes[0].poll() is None
            raise TimeoutError(f"{error} (Xvfb {'running' if alive else 'ended'});{logs}") from None

    def start(self, command, log=None, **kwargs):
        """Starts `command` in the session; its output goes to ROOT/LOG.log when `log` is
        given, else nowhere."""
        output = open(os.path.join(self.root, log + ".log"), "w") if log else subprocess.DEVNULL
        kwargs.setdefault("stdout", output)
        kwargs.setdefault("stderr", output)
        process = subprocess.Popen(command, env=self.env, start_new_session=True, **kwargs)
        if log:
            output.close()
        self.processes.append(process)
        return process

    def run(self, command, **kwargs):
        """The command's standard output, stripped; empty when it fails."""
        result = subprocess.run(command, env=self.env, capture_output=True, **kwargs)
        if result.returncode != 0:
            return b"" if kwargs.get("text") is False else ""
        return result.stdout if kwargs.get("text") is False else result.stdout.decode().strip()

    def close(self):
        # Last started first: clients leave the display before it goes.
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        if self.bus_pid:
            try:
                os.kill(self.bus_pid, 15)
            except ProcessLookupError:
                pass
        shutil.rmtree(self.root, ignore_errors=True)
