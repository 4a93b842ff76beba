#pragma once
// One entry of a resource string table as the native build sees it: the generated headers that
// carry texts of the resource module (see cmake/GenerateStringTableHeader.cmake) are arrays of
// these.

namespace curvio {

struct StringTableEntry {
    unsigned id;
    const char* text;
};

} // namespace curvio
