#!/usr/bin/env python3
"""Writes the expected output of `curvio-cli events` for the document fixtures, sampling each
curve with a second, independent implementation of the sampling rules (Python floats are IEEE
doubles, each operation rounded, evaluated in the order written).

The thinned outputs (`events --thin T`) drop each event whose value lies within T of the value of
the last event kept, except the curve's first and last events.

Run from this folder: python3 make_event_goldens.py
"""
import math
import struct

DATA = "../core/data"
DOCUMENTS = ["new", "line", "bezier", "nrpn", "bezier_step_0", "bezier_step_0_0001",
             "bezier_step_2_5", "bezier_step_nan"]
# Documents whose events are also written thinned, with the tolerance in the kind's units.
THINNED = [("line", 10), ("bezier", 1000), ("nrpn", 3000)]
PF_LINE, PF_BEZIER = 2, 4


def read_document(path):
    """Event kind, step, point flags and (tick, value) pairs of a .cvd fixture."""
    b = open(path, "rb").read()
    pos = 20
    kind = b[pos]
    pos += 1
    n = b[pos]  # the fixtures' labels are below 255 ANSI characters
    pos += 1 + n + 1  # label, channel
    step = struct.unpack_from("<d", b, pos)[0]
    pos += 8 + 8 + 1 + 1 + 2  # step, zoom, beats, unit, TPQN
    count = struct.unpack_from("<H", b, pos)[0]
    pos += 2 + 8 * count + 2 + 20 * count + 2  # screen points, markers, flag count
    flags = b[pos:pos + count]
    pos += count + 2 + 2  # flags, point count, times count
    times = [struct.unpack_from("<Ii", b, pos + 8 * i) for i in range(count)]
    return kind, opened_step(step), flags, times


def opened_step(step):
    """The step a document is sampled with: 0.001..1.0, the default 0.05 when not a number."""
    return 0.05 if math.isnan(step) else min(max(step, 0.001), 1.0)


def half_up(x):
    inner = math.trunc(10.0 * x + 5.0)
    return int(inner / 10) if inner >= 0 else -((-inner) // 10)


def kind_value(kind, v):
    if kind == 0:
        return max(-8192, min(8191, v - 8192))
    if kind in (1, 2):
        q = v // 128 if v >= 0 else -((-v) // 128)
        return max(0, min(127, q))
    return max(0, min(16383, v))


def sample(kind, step, flags, times):
    out = []
    last_tick, last_value = -1, None

    def offer(tick, v):
        nonlocal last_tick, last_value
        kv = kind_value(kind, v)
        if kv != last_value:
            last_tick, last_value = tick, kv
            out.append((tick, kv))

    def steps():
        t = 0.0
        while t <= 1.0:
            yield t
            t = t + step

    n, i = len(flags), 0
    while i < n:
        if n - i >= 4 and all(flags[i + k] & PF_BEZIER for k in (1, 2, 3)):
            tk = [float(times[i + k][0]) for k in range(4)]
            tk[1] = float((3 * times[i + 1][0]) & 0xFFFFFFFF)
            tk[2] = float((3 * times[i + 2][0]) & 0xFFFFFFFF)
            vs = [times[i + k][1] for k in range(4)]
            for t in steps():
                a = t * t
                b = a * t
                u = 1.0 - t
                c = u * u
                d = c * u
                tick = half_up(tk[2] * u * a + tk[1] * c * t + tk[0] * d + tk[3] * b) & 0xFFFFFFFF
                if tick == last_tick:
                    continue
                v = ((float(3 * vs[2]) * u * a) + (float(3 * vs[1]) * c * t)) + float(vs[0]) * d
                v = float(vs[3]) * b + v
                offer(tick, half_up(v))
            i += 3
        elif n - i >= 2 and flags[i + 1] & PF_LINE:
            (t0, v0), (t1, v1) = times[i], times[i + 1]
            dt = t1 - t0
            for t in steps():
                x = t * float(dt) + float(t0) if dt >= 0 else float(t0) - float(-dt) * t
                tick = math.trunc(x) & 0xFFFFFFFF
                if tick == last_tick:
                    continue
                offer(tick, math.trunc(float(v0) + float(v1 - v0) * t))
            i += 1
        else:
            i += 1
    return out


for name in DOCUMENTS:
    events = sample(*read_document(f"{DATA}/{name}.cvd"))
    with open(f"events_{name}.txt", "w", newline="\n") as f:
        f.writelines(f"{tick} {value}\n" for tick, value in events)


def thin(events, tolerance):
    kept = []
    for index, (tick, value) in enumerate(events):
        last = index == len(events) - 1
        if not kept or last or abs(value - kept[-1][1]) > tolerance:
            kept.append((tick, value))
    return kept


for name, tolerance in THINNED:
    events = thin(sample(*read_document(f"{DATA}/{name}.cvd")), tolerance)
    with open(f"events_{name}_thin{tolerance}.txt", "w", newline="\n") as f:
        f.writelines(f"{tick} {value}\n" for tick, value in events)
