#!/usr/bin/env python3
"""Writes the documents that importing presets/presets.ini and presets/bad_presets.ini must give,
byte by byte from the document layout and from musical positions worked out by hand from the
preset keys, independently of the C++ conversion and writer.

Run from this folder: python3 make_preset_goldens.py
"""
import struct

BAND_TOP = 320  # curvio-cli's default canvas: 768 rows


def c_div(a: int, b: int) -> int:
    """Integer division truncating toward zero, as C does."""
    q = abs(a) // abs(b)
    return q if (a >= 0) == (b > 0) else -q


def document(kind, label, channel, step, zoom, bpm, tpqn, times):
    """times: (tick, value) of each point; two points make a line, four a Bezier segment."""
    flags, kinds = ([6, 2], [0, 1]) if len(times) == 2 else ([6, 4, 4, 4], [0, 2, 2, 1])
    screen = [(int(tick * zoom * 120.0 / tpqn), BAND_TOP - c_div(value, 128) + 128)
              for tick, value in times]
    n = struct.pack("<H", len(times))
    out = b"\xff\xff" + struct.pack("<HH", 1, 14) + b"CCurvioDocData"
    out += bytes([kind, len(label)]) + label + bytes([channel])
    out += struct.pack("<dd", step, zoom) + bytes([bpm, 4]) + struct.pack("<H", tpqn)
    out += n + b"".join(struct.pack("<ii", x, y) for x, y in screen)
    out += n + b"".join(struct.pack("<iiiiB3x", x - 3, y - 3, x + 3, y + 3, k)
                        for (x, y), k in zip(screen, kinds))
    out += n + bytes(flags) + n
    out += n + b"".join(struct.pack("<Ii", t, v) for t, v in times)
    return out


goldens = {
    # 480 ticks a quarter, 3 beats; zoom 0.5: x = px x 480 / 120 / 0.5, value = (64 - py) x 128
    # + 8128.
    "Slow Swell.cvd": document(2, b"Expression", 3, 0.02, 0.5, 3, 480,
                               [(0, 64), (960, 3520), (1920, 13760), (3840, 16320)]),
    # zoom 0.4: 10 px is 40 ticks at zoom 1, 100 at 0.4.
    "Ramp.cvd": document(0, b"", 0, 0.05, 4 * 0.1, 3, 480, [(100, 8128), (2500, 15040)]),
    # Already in ticks and shifted values.
    "Short Keys.cvd": document(1, b"Aftertouch", 9, 0.1, 1.0, 3, 480, [(0, 0), (1920, 16384)]),
    # No options section: 6 beats, 120 ticks; all keys but the end point's missing.
    "Good.cvd": document(0, b"", 0, 0.05, 4 * 0.1, 6, 120, [(0, 0), (480, 8128)]),
}

for name, image in goldens.items():
    with open("presets/" + name, "wb") as f:
        f.write(image)
