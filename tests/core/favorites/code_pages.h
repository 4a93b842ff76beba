#pragma once
// The two kinds of system code page the favorites names are tested with: the Western European
// single-byte page, whose accented capitals fold to lower case, and the Japanese double-byte
// page, whose second bytes may be ASCII letters or a backslash.
#include "core/favorites/fav_names.h"

namespace curvio::test {

inline CodePageText WesternCodePage() {
    CodePageText cp = AsciiCodePageText();
    for (int c = 0xC0; c <= 0xDE; ++c) {
        if (c != 0xD7) {
            cp.lower[c] = static_cast<std::uint8_t>(c + 0x20);
        }
    }
    cp.lower[0x8A] = 0x9A;
    cp.lower[0x8C] = 0x9C;
    cp.lower[0x8E] = 0x9E;
    cp.lower[0x9F] = 0xFF;
    return cp;
}

inline CodePageText JapaneseCodePage() {
    CodePageText cp = AsciiCodePageText();
    for (int c = 0x81; c <= 0x9F; ++c) {
        cp.leadByte[c] = true;
    }
    for (int c = 0xE0; c <= 0xFC; ++c) {
        cp.leadByte[c] = true;
    }
    return cp;
}

// A two-byte character whose second byte is a backslash, as in many Japanese names.
inline constexpr char kTrailBackslash[] = "\x95\\";

} // namespace curvio::test
