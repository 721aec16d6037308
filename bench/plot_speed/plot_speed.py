#!/usr/bin/env python3
"""Whole-process plotting speed of `vexowin --export` beside gnuplot and matplotlib.

Writes noisy spectra (one data file per entry), a graph file per workload and the
equivalent gnuplot and matplotlib scripts, then runs the three programs on each
workload in turn (alternating, so that a slow moment of the machine hits all of
them alike), takes the median of the wall-clock times and prints the ratios with
their goals. PNG at 150 dpi, the same pixel size and line width for all three.

    python3 bench/plot_speed/plot_speed.py [--vexowin build/bin/vexowin] [--runs 5]
                                           [--only lines10,markers10] [--keep DIR]

Then the picture check (bench_line_ink_check, built beside vexowin) renders the
lines10 and thin10 workloads at 150 and 96 dpi and at the screen's scale and compares
them with the exact union of their line segments: the whole page sampled 8 × 8
per pixel, and each line's dense bands sampled 16 × 16; with --keep its PNGs
(reference, pixel paths, QPainter strokes) stay in DIR. The window's first
paint is measured by bench_app (BM_FirstPaintLargePage) inside the process, and
here as whole processes under Xvfb: the program's window opened on the lines10
graph (bench_window_first_paint, built beside vexowin, ends after its first
paint) beside matplotlib's TkAgg window of the same lines (ends after its first
draw).
"""

import argparse
import math
import os
import random
import shutil
import statistics
import struct
import subprocess
import sys
import tempfile
import time

DPI = 150
LINE_WIDTH = 40  # page units (0.01 mm): 2.36 px at 150 dpi
MARKER_SIZE = 200  # page units: circles of 2 mm across
FRAME = (4000, 1500, 14000, 10000)  # left, top, width, height in page units
COLOURS = [0x0000FF, 0x00A000, 0xFF0000, 0x00A0A0, 0xA000A0, 0xA0A000, 0x404040,
           0x0080FF, 0xFF8000, 0x8000FF]
Y_RANGE = (-20.0, 120.0)

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))


# --- Workloads ---------------------------------------------------------------

class Workload:
    def __init__(self, name, entries, points, markers=False, goal=None, fmt="png", dpi=DPI,
                 width=LINE_WIDTH):
        self.name, self.entries, self.points, self.markers = name, entries, points, markers
        # (peer, largest allowed ratio) or None; the peer "faster" is the faster of the two.
        self.goal = goal
        self.fmt, self.dpi, self.width = fmt, dpi, width


WORKLOADS = [
    Workload("lines10", 10, 32000, goal=("gnuplot", 0.5)),
    Workload("lines50", 50, 32000, goal=("gnuplot", 0.5)),
    Workload("markers10", 10, 32000, markers=True, goal=("matplotlib", 0.5)),
    Workload("small1", 1, 1000, goal=("gnuplot", 0.6)),
    Workload("svg10", 10, 32000, goal=("gnuplot", 0.5), fmt="svg"),
    Workload("pdf10", 10, 32000, goal=("faster", 0.35), fmt="pdf"),
    # The same graph at the resolutions of the screen and small exports, where
    # its lines are under two device pixels (1.98 at 126 dpi, 1.07 at 68 dpi):
    # none slower than lines10.
    Workload("lines10at68dpi", 10, 32000, dpi=68),
    Workload("lines10at96dpi", 10, 32000, dpi=96),
    Workload("lines10at126dpi", 10, 32000, dpi=126),
    # Lines of one device pixel at 150 dpi: the dense bands of the picture check.
    Workload("thin10", 10, 32000, width=17),
] + [Workload(f"growth{e}x{p}", e, p) for e in (1, 10, 50) for p in (1000, 8000, 32000)]

# Workloads that must take no longer than another (same file, other resolution).
NOT_SLOWER_THAN = {"lines10at68dpi": "lines10", "lines10at96dpi": "lines10",
                   "lines10at126dpi": "lines10"}


def spectrum(seed, points):
    """A noisy spectrum: a few Gaussian peaks on a sloping base, with noise."""
    rnd = random.Random(seed)
    peaks = [(rnd.uniform(0.1, 0.9) * points, rnd.uniform(0.005, 0.03) * points,
              rnd.uniform(20, 80)) for _ in range(4)]
    rows = []
    for i in range(points):
        y = 10 + 10 * i / points
        for centre, width, height in peaks:
            z = (i - centre) / width
            if abs(z) < 8:
                y += height * math.exp(-0.5 * z * z)
        y += rnd.gauss(0, 1)
        rows.append(f"{i} {y:.6f}\r\n")
    return "".join(rows)


def data_file(folder, seed, points):
    path = os.path.join(folder, f"s{seed}_{points}.dat")
    if not os.path.exists(path):
        with open(path, "w", newline="") as f:
            f.write(spectrum(seed, points))
    return path


def entry_block(path, colour, markers, width):
    title = os.path.basename(path)
    line_type, plot_type = (0, 2) if markers else (1, 0)
    return [f"[{title}]", path, "0 0 0 0 0 1 0 0 -1 ",
            f"{width} {colour} 300 0 0 0 0",
            f"{line_type} {plot_type} {MARKER_SIZE} {colour}",
            "0 0 1 0 0 0 16777215 5", "0 0", "x", "y", "0 200 3 0 0 10 0 0 0",
            "1 30 204 300 1", "", ""]


def axis_block(index, low, high, step, draw):
    font = ["-24 0 0 0 400 0 0 0 0 0 0 2 18", "Times New Roman"]
    return [f"[AXIS-{index}]", f"{low:g} {high:g} {step:g} 0 0 10000 -1 -1 0 1 0 0 1 5 5 1 1",
            f"1 0 0 1 {draw} {draw} 0 0 0 300 100", *font,
            "1 0 300 40 0 300 1", "1 0 150 40 0 300 1", ""]


def graph_file(folder, work, paths):
    """A version 1.5 graph parameter file with one entry per data file."""
    lines = [" VexoWin ver. 1.5  VXP file", "", "", str(len(paths))]
    for i, path in enumerate(paths):
        lines += entry_block(path, COLOURS[i % len(COLOURS)], work.markers, work.width)
    x_high = work.points
    lines += ["[GRAPH]", " ".join(map(str, FRAME)), "100 1 0 0", "40 0 300 16777215", ""]
    lines += axis_block(0, 0, x_high, x_high / 4, 1) + axis_block(1, *Y_RANGE, 20, 1)
    lines += axis_block(2, 0, x_high, x_high / 4, 0) + axis_block(3, *Y_RANGE, 20, 0)
    lines += ["[TITLE]", "0", "[ARROW]", "0", "[DOT]", "0", "[OTHERS]", " 2",
              "0 0 0 0 0 0 0 0 0", "-24 0 0 0 400 1 0 0 2 3 2 1 18", "Symbol", "",
              "[MASKS]", " 0", "0", "0", ""]
    path = os.path.join(folder, f"{work.name}.vxp")
    with open(path, "wb") as f:
        f.write(("\r\n".join(lines) + "\r\n").encode("cp932"))
    return path


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    return struct.unpack(">II", head[16:24])


def hex_colour(bgr):
    return f"#{bgr & 0xFF:02x}{(bgr >> 8) & 0xFF:02x}{(bgr >> 16) & 0xFF:02x}"


def gnuplot_terminal(work, size):
    if work.fmt == "svg":
        return f"svg size {size[0]},{size[1]}"
    if work.fmt == "pdf":
        return f"pdfcairo size {size[0] / work.dpi:.3f}in,{size[1] / work.dpi:.3f}in"
    return f"pngcairo size {size[0]},{size[1]}"


def gnuplot_script(folder, work, paths, size):
    width_px = work.width / 2540 * work.dpi
    marker_px = MARKER_SIZE / 2540 * work.dpi
    out = os.path.join(folder, f"{work.name}_gnuplot.{work.fmt}")
    # pngcairo draws linewidth 1 one pixel wide and a filled circle of point size 1
    # 7 px across; our circle's outline adds half the line width on each side.
    style = (f"with points pt 7 ps {(marker_px + width_px) / 7:.3f}" if work.markers
             else f"with lines lw {width_px:.3f}")
    plots = ", ".join(f"'{p}' using 1:2 {style} lc rgb '{hex_colour(COLOURS[i % 10])}' notitle"
                      for i, p in enumerate(paths))
    text = (f"set terminal {gnuplot_terminal(work, size)}\nset output '{out}'\n"
            f"set xrange [0:{work.points}]\nset yrange [{Y_RANGE[0]}:{Y_RANGE[1]}]\n"
            f"plot {plots}\n")
    script = os.path.join(folder, f"{work.name}.gp")
    with open(script, "w") as f:
        f.write(text)
    return ["gnuplot", script]


def matplotlib_script(folder, work, paths, size):
    out = os.path.join(folder, f"{work.name}_matplotlib.{work.fmt}")
    width_pt = work.width / 2540 * 72
    marker_pt = MARKER_SIZE / 2540 * 72
    colours = [hex_colour(COLOURS[i % 10]) for i in range(len(paths))]
    style = (f"'o', markersize={marker_pt:.3f}, markeredgewidth={width_pt:.3f}" if work.markers
             else f"'-', linewidth={width_pt:.3f}")
    text = f"""import matplotlib
matplotlib.use("Agg")
import matplotlib.pyplot as plt
import numpy as np
fig = plt.figure(figsize=({size[0] / work.dpi}, {size[1] / work.dpi}), dpi={work.dpi})
ax = fig.add_subplot(111)
for path, colour in zip({paths!r}, {colours!r}):
    data = np.loadtxt(path)
    ax.plot(data[:, 0], data[:, 1], {style}, color=colour)
ax.set_xlim(0, {work.points})
ax.set_ylim({Y_RANGE[0]}, {Y_RANGE[1]})
fig.savefig({out!r}, dpi={work.dpi})
"""
    script = os.path.join(folder, f"{work.name}_mpl.py")
    with open(script, "w") as f:
        f.write(text)
    return [matplotlib_python(), script]


# --- Running -----------------------------------------------------------------

def timed(command):
    start = time.perf_counter()
    result = subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                            env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
    elapsed = time.perf_counter() - start
    if result.returncode != 0:
        sys.exit(f"failed ({result.returncode}): {' '.join(command)}\n"
                 f"{result.stderr.decode(errors='replace')}")
    return elapsed


def matplotlib_python():
    """An interpreter that has matplotlib: this one, or Debian's."""
    for python in (sys.executable, "/usr/bin/python3"):
        if shutil.which(python) and subprocess.run(
                [python, "-c", "import matplotlib"], stderr=subprocess.DEVNULL).returncode == 0:
            return python
    return None


def ensure_peers():
    missing = []
    if shutil.which("gnuplot") is None:
        missing.append("gnuplot-nox")
    if matplotlib_python() is None:
        missing.append("python3-matplotlib")
    python = matplotlib_python() or "/usr/bin/python3"
    if subprocess.run([python, "-c", "import tkinter"], stderr=subprocess.DEVNULL).returncode:
        missing.append("python3-tk")
    if shutil.which("Xvfb") is None:
        missing.append("xvfb")
    if not missing:
        return
    print(f"installing {' '.join(missing)} from Debian", file=sys.stderr)
    sudo = [] if os.geteuid() == 0 else ["sudo"]
    subprocess.run(sudo + ["apt-get", "install", "-y", "-qq", *missing], check=True,
                   env=dict(os.environ, DEBIAN_FRONTEND="noninteractive"))


def prepare(folder, work, vexowin):
    paths = [data_file(folder, seed, work.points) for seed in range(work.entries)]
    graph = graph_file(folder, work, paths)
    out = os.path.join(folder, f"{work.name}_vexowin.{work.fmt}")
    commands = {"vexowin": [vexowin, "--export", out, "--dpi", str(work.dpi), graph]}
    # The pixel size the peers draw at, from a PNG of the same page.
    sized = os.path.join(folder, f"{work.name}_size.png")
    timed([vexowin, "--export", sized, "--dpi", str(work.dpi), graph])
    size = png_size(sized)
    commands["gnuplot"] = gnuplot_script(folder, work, paths, size)
    commands["matplotlib"] = matplotlib_script(folder, work, paths, size)
    return commands, size


def measure(commands, runs):
    times = {name: [] for name in commands}
    for _ in range(runs):
        for name, command in commands.items():
            times[name].append(timed(command))
    return {name: statistics.median(t) for name, t in times.items()}


def report(results):
    print(f"{'workload':<16} {'size':>10} {'vexowin':>9} {'gnuplot':>9} {'mpl':>9}"
          f" {'÷gnuplot':>9} {'÷mpl':>7}  goal")
    verdicts = []
    for work, size, t in results:
        g = t["vexowin"] / t["gnuplot"]
        m = t["vexowin"] / t["matplotlib"]
        goal = ""
        if work.goal:
            peer, limit = work.goal
            ratio = {"gnuplot": g, "matplotlib": m, "faster": max(g, m)}[peer]
            ok = ratio <= limit
            verdicts.append(ok)
            goal = f"÷{peer} ≤ {limit}: {'met' if ok else 'MISSED'}"
        print(f"{work.name:<16} {size[0]:>4}×{size[1]:<5} {t['vexowin']:>8.3f}s"
              f" {t['gnuplot']:>8.3f}s {t['matplotlib']:>8.3f}s {g:>8.2f}× {m:>6.2f}×  {goal}")
    times = {work.name: t["vexowin"] for work, _, t in results}
    for name, other in NOT_SLOWER_THAN.items():
        if name in times and other in times:
            ok = times[name] <= times[other] * 1.05  # within the noise of a run
            verdicts.append(ok)
            print(f"{name} takes {times[name]:.3f}s, {other} {times[other]:.3f}s:"
                  f" {'met' if ok else 'MISSED'}")
    growth = {}
    for work, _, t in results:
        if work.name.startswith("growth"):
            growth[(work.entries, work.points)] = t
    for entries in sorted({e for e, _ in growth}):
        low, high = growth.get((entries, 1000)), growth.get((entries, 32000))
        if not low or not high:
            continue
        ours = high["vexowin"] / low["vexowin"]
        theirs = high["gnuplot"] / low["gnuplot"]
        ok = ours <= theirs
        verdicts.append(ok)
        print(f"growth 1000→32000 points, {entries:>2} entries: vexowin {ours:.2f}×,"
              f" gnuplot {theirs:.2f}×: {'met' if ok else 'MISSED'}")
    return all(verdicts)


def picture_check(folder, vexowin):
    check = os.path.join(os.path.dirname(vexowin), "bench_line_ink_check")
    if not os.path.exists(check):
        print(f"no picture check: {check} is not built")
        return True
    ok = True
    for name in ("lines10", "thin10"):
        work = next(w for w in WORKLOADS if w.name == name)
        paths = [data_file(folder, seed, work.points) for seed in range(work.entries)]
        graph = graph_file(folder, work, paths)
        # The export's resolution, a small export's and the screen's scale at
        # 100 % (96 px per 36 mm).
        for dpi in (DPI, 96, 68):
            print(f"{name}: ", end="")
            result = subprocess.run([check, graph, folder, str(dpi)], stdout=subprocess.PIPE,
                                    stderr=subprocess.DEVNULL,
                                    env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
            print(result.stdout.decode(), end="")
            ok = ok and result.returncode == 0
    return ok


# --- The window's first paint under Xvfb ---------------------------------------

WINDOW = (800, 600)  # pixels: the program's window at its first start


def tkagg_script(folder, work, paths):
    """matplotlib's TkAgg window of the same lines, ended after its first draw."""
    width_pt = work.width / 2540 * 72
    colours = [hex_colour(COLOURS[i % 10]) for i in range(len(paths))]
    text = f"""import matplotlib
matplotlib.use("TkAgg")
import matplotlib.pyplot as plt
import numpy as np
fig = plt.figure(figsize=({WINDOW[0] / 96}, {WINDOW[1] / 96}), dpi=96)
ax = fig.add_subplot(111)
for path, colour in zip({paths!r}, {colours!r}):
    data = np.loadtxt(path)
    ax.plot(data[:, 0], data[:, 1], '-', linewidth={width_pt:.3f}, color=colour)
ax.set_xlim(0, {work.points})
ax.set_ylim({Y_RANGE[0]}, {Y_RANGE[1]})
window = fig.canvas.manager.window
fig.canvas.mpl_connect("draw_event", lambda event: window.after_idle(window.quit))
plt.show()
"""
    script = os.path.join(folder, f"{work.name}_tkagg.py")
    with open(script, "w") as f:
        f.write(text)
    return [matplotlib_python(), script]


def window_first_paint(folder, vexowin, runs):
    program = os.path.join(os.path.dirname(vexowin), "bench_window_first_paint")
    if not os.path.exists(program) or shutil.which("Xvfb") is None:
        print(f"no window first paint: {program} or Xvfb is missing")
        return
    work = next(w for w in WORKLOADS if w.name == "lines10")
    paths = [data_file(folder, seed, work.points) for seed in range(work.entries)]
    commands = {"vexowin": [program, graph_file(folder, work, paths)],
                "matplotlib": tkagg_script(folder, work, paths)}
    home = os.path.join(folder, "home")  # the window's settings and recovery copies
    os.makedirs(home, exist_ok=True)
    # A display of our own: Xvfb picks a free number and writes it to the pipe.
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                               "1600x1000x24", "-nolisten", "tcp"], pass_fds=(write_end,),
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    try:
        with os.fdopen(read_end) as numbers:
            display = ":" + numbers.readline().strip()
        if display == ":":
            print("window first paint: Xvfb did not start")
            return
        env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", HOME=home,
                   XDG_CONFIG_HOME=os.path.join(home, ".config"), MPLBACKEND="TkAgg")
        times = {name: [] for name in commands}
        for _ in range(runs):
            for name, command in commands.items():
                start = time.perf_counter()
                result = subprocess.run(command, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.PIPE, env=env)
                times[name].append(time.perf_counter() - start)
                if result.returncode != 0:
                    print(f"window first paint: {name} failed ({result.returncode}):"
                          f" {result.stderr.decode(errors='replace')}")
                    return
        ours, theirs = (statistics.median(times[n]) for n in ("vexowin", "matplotlib"))
        print(f"window first paint of lines10 under Xvfb (whole processes): vexowin {ours:.3f}s,"
              f" matplotlib TkAgg {theirs:.3f}s, {ours / theirs:.2f}×")
    finally:
        server.terminate()
        server.wait()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--vexowin", default=os.path.join(REPO, "build", "bin", "vexowin"))
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--only", help="comma-separated workload names")
    parser.add_argument("--keep", help="folder for the files (kept afterwards)")
    args = parser.parse_args()
    ensure_peers()
    chosen = [w for w in WORKLOADS if not args.only or w.name in args.only.split(",")]
    folder = args.keep or tempfile.mkdtemp(prefix="vexo_plot_speed_")
    os.makedirs(folder, exist_ok=True)
    try:
        results = []
        for work in chosen:
            commands, size = prepare(folder, work, os.path.abspath(args.vexowin))
            results.append((work, size, measure(commands, args.runs)))
        ok = report(results)
        ok = picture_check(folder, os.path.abspath(args.vexowin)) and ok
        window_first_paint(folder, os.path.abspath(args.vexowin), args.runs)
    finally:
        if not args.keep:
            shutil.rmtree(folder)
    print("every goal met" if ok else "some goals missed")


if __name__ == "__main__":
    main()
