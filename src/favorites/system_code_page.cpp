/*
 * Fills the lead-byte and lower-case tables from the system's ANSI code page, starting from the
 * ASCII table.
 */
#include "favorites/system_code_page.h"

#include <windows.h>

curvio::CodePageText SystemCodePageText() {
    curvio::CodePageText cp = curvio::AsciiCodePageText();
    CPINFO info{};
    if (GetCPInfo(CP_ACP, &info)) {
        // Pairs of inclusive ranges, ended by a pair of zeros.
        for (int i = 0; i + 1 < MAX_LEADBYTES && info.LeadByte[i] != 0; i += 2) {
            // A pair 0x81, 0x9F marks both ends and every byte between.
            for (int b = info.LeadByte[i]; b <= info.LeadByte[i + 1]; ++b) {
                cp.leadByte[b] = true;
            }
        }
    }
    for (int b = 0x80; b < 0x100; ++b) {
        // A lead byte is only half a character, so it has no lower case of its own.
        if (!cp.leadByte[b]) {
            char c = static_cast<char>(b);
            CharLowerBuffA(&c, 1);
            cp.lower[b] = static_cast<std::uint8_t>(c);
        }
    }
    return cp;
}
