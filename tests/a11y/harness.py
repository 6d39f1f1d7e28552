"""The app as a screen reader meets it: a virtual display, a private session
bus with the accessibility bus, the stand-in server and the real app, its
tree read and driven through AT-SPI.

Everything a session starts stays in the module's process group (run.py
makes it) and is ended by pid when the session closes, also when a test
fails; what outlives its parent is swept from the group at the close."""

import json
import os
import re
import shutil
import signal
import subprocess
import tempfile
import time

SETTINGS = {
    "HOST_NAME": "http://127.0.0.1",
    "clientId": "314159265",
    "clientSecret": "a11ytestsecret000000",
    "servicePhoneNumber": "620000000009",
    "customerServicePhone": "0210000000",
    "customerServiceEmail": "help@vantora.example",
}
DEMO_CUSTOMER = "081200000001"
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


class HarnessError(Exception):
    pass


def wait_for(what, condition, seconds=45.0, step=0.05):
    """Polls until condition() is truthy and returns its value; these are real
    processes, so there is no clock to step."""
    deadline = time.monotonic() + seconds
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise HarnessError("timed out waiting for " + what)
        time.sleep(step)


def _processes():
    """(pid, parent, process group) of every live process."""
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open("/proc/%s/stat" % entry) as f:
                stat = f.read()
        except OSError:
            continue
        # Fields after the command name, which may itself hold blanks.
        fields = stat[stat.rfind(")") + 2:].split()
        if fields[0] != "Z":
            found.append((int(entry), int(fields[1]), int(fields[2])))
    return found


def descendants(pid):
    """Pids of every live process pid started, and they started, and so on."""
    children = {}
    for child, parent, _ in _processes():
        children.setdefault(parent, []).append(child)
    found, todo = [], list(children.get(pid, []))
    while todo:
        child = todo.pop()
        found.append(child)
        todo.extend(children.get(child, []))
    return found


def group_members(pgid, token=None):
    """Pids of the live processes of the group, other than this one; with a
    token, only those that carry it in their environment (a reused group
    number reaches nothing of another's)."""
    found = []
    for pid, _, group in _processes():
        if group != pgid or pid == os.getpid():
            continue
        if token is not None:
            try:
                with open("/proc/%d/environ" % pid, "rb") as f:
                    if (GROUP_MARK + "=" + token).encode() not in f.read().split(b"\0"):
                        continue
            except OSError:
                continue
        found.append(pid)
    return found


def _parent(pid):
    try:
        with open("/proc/%d/stat" % pid) as f:
            stat = f.read()
    except OSError:
        return None
    return int(stat[stat.rfind(")") + 2:].split()[1])


GROUP_MARK = "VANTORA_A11Y_RUN"


class Session:
    """One display, one bus pair and one stand-in; apps come and go in it."""

    def __init__(self, app, server, size="540x960"):
        self.app_path = app
        self.server_path = server
        self.size = size
        self.dir = tempfile.mkdtemp(prefix="vantora-a11y-")
        self.procs = {}
        self.env = dict(os.environ)
        self.app = None
        self.port = None

    # -- processes -------------------------------------------------------

    def _start(self, name, argv, **kwargs):
        log = open(os.path.join(self.dir, name + ".log"), "wb")
        kwargs.setdefault("stdout", log)
        kwargs.setdefault("stderr", log)
        proc = subprocess.Popen(argv, env=kwargs.pop("env", self.env), **kwargs)
        self.procs[name] = proc
        return proc

    def _stop(self, name):
        proc = self.procs.pop(name, None)
        if proc is None:
            return
        # What it spawned first, the youngest first (the registry before the
        # accessibility bus), so that each is reaped by its parent; then itself.
        for _ in range(8):
            others = descendants(proc.pid)
            if not others:
                break
            parents = {_parent(p) for p in others}
            leaves = [p for p in others if p not in parents]
            self._end(leaves)
            self._wait_gone(lambda: set(leaves) & set(descendants(proc.pid)), 3)
        left = descendants(proc.pid)
        self._end(left, signal.SIGKILL)
        self._end([proc.pid])
        try:
            proc.wait(5)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()

    @staticmethod
    def _end(pids, sig=signal.SIGTERM):
        for pid in pids:
            try:
                os.kill(pid, sig)
            except ProcessLookupError:
                pass

    @staticmethod
    def _wait_gone(left, seconds):
        deadline = time.monotonic() + seconds
        while left() and time.monotonic() < deadline:
            time.sleep(0.05)

    def log(self, name):
        try:
            with open(os.path.join(self.dir, name + ".log"), "rb") as f:
                return f.read().decode("utf-8", "replace")
        except OSError:
            return ""

    def start(self):
        try:
            self._start_display()
            self._start_buses()
            self._start_server()
        except BaseException:
            self.close()
            raise
        return self

    def _start_display(self):
        read_end, write_end = os.pipe()
        try:
            self._start("xvfb", ["Xvfb", "-displayfd", str(write_end), "-nolisten", "tcp",
                                 "-screen", "0", "1600x1600x24", "-noreset"],
                        pass_fds=(write_end,))
        finally:
            os.close(write_end)
        with os.fdopen(read_end) as f:
            number = f.readline().strip()
        if not number.isdigit():
            raise HarnessError("Xvfb gave no display number:\n" + self.log("xvfb"))
        self.env["DISPLAY"] = ":" + number

    def _start_buses(self):
        bus = self._start("dbus", ["dbus-daemon", "--session", "--nofork", "--print-address"],
                          stdout=subprocess.PIPE)
        address = bus.stdout.readline().decode().strip()
        bus.stdout.close()
        if not address:
            raise HarnessError("the session bus gave no address:\n" + self.log("dbus"))
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        for key in ("AT_SPI_BUS_ADDRESS", "WAYLAND_DISPLAY", "QT_ACCESSIBILITY"):
            self.env.pop(key, None)
        self._start("atspi", [BUS_LAUNCHER, "--launch-immediately"])

        def a11y_address():
            out = subprocess.run(["dbus-send", "--session", "--print-reply=literal",
                                  "--dest=org.a11y.Bus", "/org/a11y/bus",
                                  "org.a11y.Bus.GetAddress"],
                                 env=self.env, capture_output=True, text=True)
            return out.stdout.strip() if out.returncode == 0 else None

        wait_for("the accessibility bus", a11y_address)
        # pyatspi finds its buses through the environment of this process.
        os.environ["DISPLAY"] = self.env["DISPLAY"]
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = address
        os.environ.pop("AT_SPI_BUS_ADDRESS", None)

    def _start_server(self):
        settings = dict(SETTINGS)
        settings_path = os.path.join(self.dir, "server-settings.json")
        with open(settings_path, "w") as f:
            json.dump(settings, f)
        self._start("server", [self.server_path, "--listen", "127.0.0.1:0",
                               "--db", os.path.join(self.dir, "db.sqlite"),
                               "--settings", settings_path, "--dev", "--sms-code", "123456"])

        def port():
            match = re.search(r"(\d+)\s*$", self.log("server").split("\n", 1)[0])
            if self.procs["server"].poll() is not None:
                raise HarnessError("the server ended:\n" + self.log("server"))
            return match and "\n" in self.log("server") and int(match.group(1))

        self.port = wait_for("the server's port", port)
        settings["HOST_NAME"] = "http://127.0.0.1:%d" % self.port
        self.app_settings = os.path.join(self.dir, "app-settings.json")
        with open(self.app_settings, "w") as f:
            json.dump(settings, f)

    def stop_server(self):
        self._stop("server")

    def start_app(self, signed_in=True, size=None):
        """Starts the app and returns its accessible application."""
        self.stop_app()
        storage = os.path.join(self.dir, "storage")
        shutil.rmtree(storage, ignore_errors=True)
        os.makedirs(storage)
        if signed_in:
            with open(os.path.join(storage, "mobile20"), "w") as f:
                f.write(DEMO_CUSTOMER)
        env = dict(self.env)
        env.update(QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   QT_QUICK_BACKEND="software")
        if env.get("ASAN_OPTIONS"):
            # libxkbcommon-x11 copies X replies with strndup from buffers that
            # hold no terminator, which strict string checks report.
            env["ASAN_OPTIONS"] += ":strict_string_checks=0"
        proc = self._start("app", [self.app_path, "--settings", self.app_settings,
                                   "--storage", storage, "--size", size or self.size],
                           env=env)
        import pyatspi  # only now: it reads the buses from the environment

        def application():
            if proc.poll() is not None:
                raise HarnessError("the app ended:\n" + self.log("app"))
            desktop = pyatspi.Registry.getDesktop(0)
            for i in range(desktop.childCount):
                child = desktop.getChildAtIndex(i)
                try:
                    if child and child.get_process_id() == proc.pid:
                        return child
                except Exception:
                    continue
            return None

        self.app = wait_for("the app on the accessibility bus", application, 60)
        import xfocus
        wait_for("the app's window to take the keyboard",
                 lambda: xfocus.focus_window(self.env["DISPLAY"], "Vantora"), 30)
        return self.app

    def stop_app(self):
        self.app = None
        self._stop("app")

    def close(self):
        for name in ("app", "server", "atspi", "dbus", "xvfb"):
            self._stop(name)
        # What outlived its parent came to run.py or to init; it is still
        # in the group.
        left = end_group(os.getpgid(0), os.environ.get(GROUP_MARK))
        shutil.rmtree(self.dir, ignore_errors=True)
        if left:
            raise HarnessError("processes left behind: %s" % left)


def end_group(pgid, token):
    """Ends every process of the group that carries the token, but this one;
    returns what there was to end."""
    if not token:
        return []
    left = group_members(pgid, token)
    Session._end(left)
    Session._wait_gone(lambda: group_members(pgid, token), 5)
    Session._end(group_members(pgid, token), signal.SIGKILL)
    Session._wait_gone(lambda: group_members(pgid, token), 5)
    return left


APP = None
SERVER = None


class SessionTest:
    """Mixin for unittest.TestCase: one session for the class, closed (every
    process ended) however the tests went."""

    size = "540x960"

    @classmethod
    def setUpClass(cls):
        cls.session = Session(APP, SERVER, cls.size).start()

    @classmethod
    def tearDownClass(cls):
        cls.session.close()

    def tearDown(self):
        self.session.stop_app()
