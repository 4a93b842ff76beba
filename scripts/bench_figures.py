#!/usr/bin/env python3
"""Reads the results of one benchmark run (the JSON files of the Google Benchmark programs and
the start-up line) from a folder and prints one line per figure: its name, its value, its aim
and whether it holds; then "N passed, N failed". Exits with 1 when a figure fails or is
missing."""
import json
import re
import sys
from pathlib import Path


def load_runs(folder):
    runs = {}
    for path in sorted(Path(folder).glob("*.json")):
        try:
            data = json.loads(path.read_text())
        except (OSError, ValueError):
            continue
        for run in data.get("benchmarks", []):
            if run.get("run_type", "iteration") == "iteration" and not run.get("error_occurred"):
                runs[run["name"]] = run
    return runs


def milliseconds(run):
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[run.get("time_unit", "ns")]
    return run["real_time"] * scale


def startup_counters(folder):
    path = Path(folder) / "startup.txt"
    if not path.exists():
        return {}
    return {k: float(v) for k, v in re.findall(r"(\w+)=([0-9.]+)", path.read_text())}


# Each figure: name, unit, how to read its value, the aim's comparison and bound.
def figures(runs, startup):
    def counter(name, key):
        return lambda: runs[name][key]

    def per_second(name, key, scale):
        return lambda: runs[name][key] / scale

    def time_ms(name):
        return lambda: milliseconds(runs[name])

    def ratio(slow, fast):
        return lambda: milliseconds(runs[slow]) / milliseconds(runs[fast])

    return [
        ("sampling, Bezier segments", "M samples/s",
         per_second("BM_SampleCurve/line:0", "items_per_second", 1e6), ">=", 50),
        ("sampling, straight segments", "M samples/s",
         per_second("BM_SampleCurve/line:1", "items_per_second", 1e6), ">=", 50),
        ("SMF file: libsmf time / ours", "x", ratio("BM_LibsmfToFile", "BM_OursToFile"), ">=", 5),
        ("SMF encoder / byte-append bound", "x",
         ratio("BM_OursEncode", "BM_ByteAppendBound"), "<=", 2),
        ("CAL program 1 MB, read and run", "ms",
         time_ms("BM_EventListProgram1MB_ReadAndRun"), "<", 1000),
        ("canvas, full 9600 x 5400 / memset beside it", "x",
         counter("BM_RenderFullBesideMemset", "ratio"), "<=", 2),
        ("canvas, visible region, points over the canvas", "ms",
         time_ms("BM_RenderVisible/0"), "<=", 1),
        ("canvas, visible region, points in the window", "ms",
         time_ms("BM_RenderVisible/1"), "<=", 1),
        (".ins import, 4.6 MB file", "MB/s",
         counter("BM_ImportInsFileBesideLineSplit", "read_MBps"), ">=", 300),
        (".ins import / line split beside it", "x",
         counter("BM_ImportInsFileBesideLineSplit", "ratio"), "<=", 10),
        ("section file reader, same file", "MB/s",
         counter("BM_ReadSectionFileBesideLineSplit", "read_MBps"), ">=", 300),
        ("section file reader / line split beside it", "x",
         counter("BM_ReadSectionFileBesideLineSplit", "ratio"), "<=", 10),
        ("favorites thumbnails, 1,000 documents at full size", "ms",
         time_ms("BM_ThumbnailsOf1000DocumentsAtFullSize/1"), "<", 1000),
        ("favorites thumbnails, the same on the widest canvas", "ms",
         time_ms("BM_ThumbnailsOf1000DocumentsAtFullSize/9"), "<", 1000),
        ("start-up under Wine / one-window program", "x", lambda: startup["ratio"], "<=", 1.5),
    ]


HOLDS = {">=": lambda v, a: v >= a, "<=": lambda v, a: v <= a, "<": lambda v, a: v < a}


def main():
    folder = sys.argv[1]
    runs = load_runs(folder)
    startup = startup_counters(folder)
    passed = failed = 0
    for name, unit, value, comparison, aim in figures(runs, startup):
        try:
            v = value()
        except KeyError:
            print(f"{name}: no result (aim {comparison} {aim:g} {unit}): fails")
            failed += 1
            continue
        holds = HOLDS[comparison](v, aim)
        print(f"{name}: {v:.3g} {unit} (aim {comparison} {aim:g} {unit}): "
              f"{'holds' if holds else 'fails'}")
        passed += holds
        failed += not holds
    if startup:
        print(f"  start-up medians: curvio {startup.get('curvio_ms', 0):.0f} ms, "
              f"one-window program {startup.get('window_ms', 0):.0f} ms")
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
