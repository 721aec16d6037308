#!/usr/bin/python3
"""The embedding service as a client written from the README sees it.

One connection to a private session bus of its own (the user's bus is never
touched) runs the whole life of an embedded object: the program started with
-Embedding, create, host names, dimensions, an object, every format fetched
and decoded, a file opened and saved, native data set (good and bad), show
and hide, colours, the document closed and released, the server released,
and the program gone. Exit status 0 when every check holds, 77 when
python3-dbus is missing, 1 otherwise.

    client_life.py VEXOWIN EXAMPLES_DIR
"""

import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ElementTree

try:
    import dbus
    import dbus.mainloop.glib
    from gi.repository import GLib
except ImportError as missing:
    print(f"skipped: {missing} (Debian: python3-dbus, python3-gi)")
    sys.exit(77)

SERVICE = "org.vexowin.VexoWin"
SERVER_PATH = "/org/vexowin/VexoWin"
DOCUMENT_PATH = "/org/vexowin/VexoWin/Document"
OK, WAIT_FOR_RELEASE, RELEASED, FAILED = 0, 1, 18, 19
CALL_TIMEOUT = 10  # seconds: a call kept waiting by a box would run out

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print(f"FAILED: {what}", flush=True)


def pump(seconds=0.0, until=None):
    """Lets signals arrive: for `seconds`, or until `until()` holds (at most 5 s)."""
    context = GLib.MainContext.default()
    end = time.monotonic() + (5.0 if until else seconds)
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        if until and until():
            return True
        time.sleep(0.02)
    return bool(until and until())


def start_bus(folder):
    # The bus's socket in the test's folder, which goes with it.
    daemon = subprocess.Popen(
        ["dbus-daemon", "--session", "--nofork", "--print-address=1",
         f"--address=unix:dir={folder}"],
        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    return daemon, daemon.stdout.readline().strip()


def start_program(vexowin, home, address, *arguments):
    environment = dict(os.environ,
                       DBUS_SESSION_BUS_ADDRESS=address,
                       XDG_DATA_HOME=os.path.join(home, "data"),
                       XDG_DATA_DIRS=os.path.join(home, "system"),
                       XDG_CONFIG_HOME=os.path.join(home, "config"),
                       QT_QPA_PLATFORM="offscreen",
                       LANG="ja_JP.UTF-8")  # messages in the program's own language
    for name in ("LC_ALL", "LC_MESSAGES"):
        environment.pop(name, None)
    return subprocess.Popen([vexowin, "-Embedding", *arguments], cwd=home, env=environment,
                            stderr=subprocess.PIPE)


def wait_on_bus(bus, name, program):
    for _ in range(400):
        if bus.name_has_owner(name):
            return True
        if program.poll() is not None:
            return False
        time.sleep(0.05)
    return False


def walk_formats(obj):
    formats, current = [], ""
    while True:
        current = str(obj.EnumFormats(current))
        if not current or len(formats) > 20:
            return formats
        formats.append(current)


def data_of(obj, fmt):
    status, data = obj.GetData(fmt, byte_arrays=True, timeout=CALL_TIMEOUT)
    return int(status), bytes(data)


def check_pictures(obj):
    status, svg = data_of(obj, "image/svg+xml")
    check(status == OK, "image/svg+xml answers 0")
    root = ElementTree.fromstring(svg)
    check(root.tag.endswith("svg"), "image/svg+xml is an SVG document")
    check(data_of(obj, "CF_METAFILEPICT")[1] == svg, "CF_METAFILEPICT is the same SVG")
    status, png = data_of(obj, "image/png")
    check(status == OK and png.startswith(b"\x89PNG\r\n\x1a\n") and png[12:16] == b"IHDR",
          "image/png is a PNG")
    width, height = struct.unpack(">II", png[16:24])
    check(width > 100 and height > 100, f"the PNG has a picture's size ({width} x {height})")
    status, pdf = data_of(obj, "application/pdf")
    check(status == OK and pdf.startswith(b"%PDF-") and pdf.rstrip().endswith(b"%%EOF"),
          "application/pdf is a whole PDF")


def life(bus, home, program):
    name = f"{SERVICE}.p{program.pid}"
    check(wait_on_bus(bus, name, program), "the program is on the bus under its own name")
    server = dbus.Interface(bus.get_object(name, SERVER_PATH), f"{SERVICE}.Server")
    check(server.Create("Document1") == OK, "Create")
    document_object = bus.get_object(name, DOCUMENT_PATH)
    document = dbus.Interface(document_object, f"{SERVICE}.Document")

    signals = {}
    for signal in ("Changed", "Saved", "Closed"):
        bus.add_signal_receiver(
            lambda *args, s=signal: signals.__setitem__(s, signals.get(s, 0) + 1),
            signal_name=signal, dbus_interface=f"{SERVICE}.Document", path=DOCUMENT_PATH)

    check(document.SetHostNames("Writer", "Report.odt") == OK, "SetHostNames")
    check(document.SetDocDimensions(0, 5080, 2540, 0) == OK, "SetDocDimensions, y upwards")
    check(document.SetDocDimensions(0, 0, 2540, 5080) == OK, "SetDocDimensions, y downwards")
    check(document.SetColorScheme(dbus.Array([0x0000FF] * 64, signature="u")) == OK,
          "SetColorScheme")
    status, path = document.GetObject("VexoObject")
    check(status == OK, "GetObject")
    obj = dbus.Interface(bus.get_object(name, path), f"{SERVICE}.Object")
    check(bool(obj.QueryProtocol("StdFileEditing")), "QueryProtocol StdFileEditing")
    check(walk_formats(obj) == ["Native", "OwnerLink", "CF_METAFILEPICT", "ObjectLink",
                                "image/svg+xml", "image/png", "application/pdf"],
          "EnumFormats walks the four, then the MIME names")
    check(data_of(obj, "Bitmap")[0] == 12, "an unknown format answers 12")

    # A file opened into the document: the link names it, Save writes it.
    two = os.path.join(home, "two.vxa")
    check(server.Open(os.path.join(home, "missing.vxp")) == FAILED, "Open of a missing file: 19")
    check(server.Open(home) == FAILED, "Open of a directory: 19")
    check(server.Open(two) == OK, "Open of a combined file")
    status, link = data_of(obj, "ObjectLink")
    check(link == b"VexoWin\0" + two.encode() + b"\0VexoObject\0\0", "the link names the file")
    status, native = data_of(obj, "Native")
    check(native.startswith(b" VexoWin ver. 1.1  VXA file\r\n 2\r\n"), "Native holds both graphs")
    before = os.stat(two).st_mtime_ns
    time.sleep(0.02)
    check(document.Save(timeout=CALL_TIMEOUT) == OK, "Save of an opened file")
    check(os.stat(two).st_mtime_ns > before, "Save wrote the opened file")
    check_pictures(obj)

    # Native data set: bad data answers at once and changes nothing. (Drawing
    # the pictures scaled the axes to the data: the native data after it.)
    native = data_of(obj, "Native")[1]
    for bad in (b"garbage\r\n", b"", native[:40]):
        status = obj.SetData("Native", dbus.ByteArray(bad), timeout=CALL_TIMEOUT)
        check(status == FAILED, f"SetData of {bad[:12]!r}… answers 19 (got {status})")
    check(data_of(obj, "Native")[1] == native, "bad data left the graphs as they were")
    signals.clear()
    check(obj.SetData("Native", dbus.ByteArray(native), timeout=CALL_TIMEOUT) == OK,
          "SetData over two graphs replaces them without asking")
    check(pump(until=lambda: signals.get("Changed")), "Changed after SetData")
    # Filled by SetData the document has no file of its own: saved nowhere,
    # not even into the file opened before.
    before = os.stat(two).st_mtime_ns
    check(document.Save(timeout=CALL_TIMEOUT) == OK, "Save of set data")
    check(pump(until=lambda: signals.get("Saved")), "Saved after Save")
    check(os.stat(two).st_mtime_ns == before, "Save of set data left the opened file alone")
    for leftover in ("VexoObj.VXP", "vexow00.vxp", "Untitled.vxp", "Untitled.vxa"):
        check(not os.path.exists(os.path.join(home, leftover)), f"no {leftover} written")

    check(obj.DoVerb(0, True, False) == OK, "DoVerb shows")
    check(obj.SetData("Native", dbus.ByteArray(b"junk"), timeout=CALL_TIMEOUT) == FAILED,
          "shown, bad data still answers 19")
    check(obj.DoVerb(0, False, False) == OK, "DoVerb hides")
    check(document.Execute("[Print]") == OK, "Execute")

    # The end: every released thing answers 18, and the program goes.
    check(obj.Release() == OK, "object Release")
    check(obj.Release() == RELEASED, "a second object Release answers 18")
    check(data_of(obj, "Native")[0] == RELEASED, "GetData on a released object answers 18")
    check(document.Close() == WAIT_FOR_RELEASE, "Close while the client is there: 1")
    check(pump(until=lambda: signals.get("Closed")), "Closed after Close")
    check(document.Save() == RELEASED, "Save on a closed document answers 18")
    check(document.Release() == OK, "document Release")
    check(document.Release() == RELEASED, "a second document Release answers 18")
    # The server releases itself half a second after the document's Release;
    # sent later, its Release answers 18, or finds the program gone.
    try:
        status = int(server.Release())
    except dbus.exceptions.DBusException:
        status = None
    check(status in (OK, RELEASED, None), f"server Release ({status})")
    try:
        program.wait(5)
    except subprocess.TimeoutExpired:
        check(False, "the program ends after the last step")
        return
    check(program.returncode == 0, f"the program ends with status 0 ({program.returncode})")


def main():
    vexowin, examples = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    home = tempfile.mkdtemp(prefix="vexo-client-life-")
    daemon, address = start_bus(home)
    program = None
    try:
        os.makedirs(os.path.join(home, "system"))
        for name in ("cubic.vxp", "cubic.dat", "decay.vxp", "decay.dat", "two.vxa"):
            shutil.copy(os.path.join(examples, name), home)
        bus = dbus.bus.BusConnection(address)
        program = start_program(vexowin, home, address)
        life(bus, home, program)
        errors = program.stderr.read().decode(errors="replace") if program.poll() is not None else ""
        check("不正なファイルです" in errors, "the bad data's message went to standard error")
    finally:
        if program and program.poll() is None:
            program.kill()
            program.wait()
        daemon.kill()
        daemon.wait()
        shutil.rmtree(home, ignore_errors=True)
    print("ok" if not failures else f"{len(failures)} checks failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
