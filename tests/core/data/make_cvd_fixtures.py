#!/usr/bin/env python3
"""Writes the document file fixtures byte by byte from the file layout, independently of the
C++ writer, so that the tests compare our writer against an image built another way.

Run from this folder: python3 make_cvd_fixtures.py
"""
import struct

BAND_TOP = 136  # canvas height 400


def string(text: bytes) -> bytes:
    n = len(text)
    if n < 0xFF:
        return bytes([n]) + text
    if n < 0xFFFE:
        return b"\xff" + struct.pack("<H", n) + text
    return b"\xff\xff\xff" + struct.pack("<I", n) + text


def unicode_string(text: str) -> bytes:
    """The Unicode form with a 1-byte character count."""
    assert len(text) < 0xFF
    return b"\xff\xfe\xff" + bytes([len(text)]) + text.encode("utf-16-le")


def count(n: int) -> bytes:
    return struct.pack("<H", n)


def to_music(x, y, tpqn, zoom):
    tick = int((tpqn * max(x, 0) // 120) / zoom)
    return tick, (BAND_TOP - y + 128) * 128


def document(kind, label, channel, step, zoom, bpm, unit, tpqn, points):
    """points: (x, y, flag, marker kind); the label is given as its stored string bytes."""
    out = b"\xff\xff" + struct.pack("<HH", 1, 14) + b"CCurvioDocData"
    out += bytes([kind]) + label + bytes([channel])
    out += struct.pack("<dd", step, zoom) + bytes([bpm, unit]) + struct.pack("<H", tpqn)
    out += count(len(points)) + b"".join(struct.pack("<ii", x, y) for x, y, _, _ in points)
    out += count(len(points)) + b"".join(
        struct.pack("<iiiiB3x", x - 3, y - 3, x + 3, y + 3, mk) for x, y, _, mk in points)
    out += count(len(points)) + bytes(f for _, _, f, _ in points)
    out += struct.pack("<H", len(points))
    out += count(len(points)) + b"".join(
        struct.pack("<Ii", *to_music(x, y, tpqn, zoom)) for x, y, _, _ in points)
    return out


FIRST = (0, BAND_TOP + 128, 6, 0)
BEZIER_POINTS = [FIRST, (60, 150, 4, 2), (120, 300, 4, 2), (200, 180, 4, 1),
                 (260, 100, 4, 2), (330, 250, 4, 2), (420, 264, 4, 1)]

fixtures = {
    "new.cvd": document(0, string(b""), 0, 0.05, 0.4, 4, 4, 120, [FIRST]),
    "line.cvd": document(2, string(b"Modulation"), 3, 0.1, 0.5, 3, 8, 96,
                         [FIRST, (96, 200, 2, 1), (250, 136, 2, 1), (400, 300, 2, 1)]),
    "bezier.cvd": document(0, string(b""), 15, 0.05, 0.4, 4, 4, 480, BEZIER_POINTS),
    # An NRPN curve that leaves the value band: a Bezier segment, then a line to the band top.
    "nrpn.cvd": document(4, string(b"Cutoff"), 9, 0.25, 0.4, 4, 4, 120,
                         [FIRST, (40, 100, 4, 2), (80, 380, 4, 2), (120, 200, 4, 1),
                          (240, 136, 2, 1)]),
    "label255.cvd": document(3, string(b"R" * 255), 0, 0.05, 0.4, 4, 4, 120, [FIRST]),
    # The Unicode form of a label: 0xFF, 0xFFFE, a 1-byte length, UTF-16 characters.
    "unicode.cvd": document(4, unicode_string("Vibrato \u00e9\u20ac"), 1, 0.05, 0.4, 4, 4, 120,
                            [FIRST]),
}

# The Bezier curve stored with sampling steps that opening brings into range (below, above, not
# a number): every command must treat them as the program does.
for label, step in [("0", 0.0), ("0_0001", 0.0001), ("2_5", 2.5), ("nan", float("nan"))]:
    fixtures[f"bezier_step_{label}.cvd"] = document(0, string(b""), 15, step, 0.4, 4, 4, 480,
                                                    BEZIER_POINTS)

for name, image in fixtures.items():
    with open(name, "wb") as f:
        f.write(image)
