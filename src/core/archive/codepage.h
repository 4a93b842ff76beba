#pragma once
// Conversion of archive strings stored in UTF-16 into the ANSI text the program works with.
#include <string>
#include <string_view>

namespace curvio {

// Converts UTF-16 text into an ANSI code page; characters the code page lacks become '?'.
using AnsiFromUtf16 = std::string (*)(std::u16string_view text);

// The Western European Windows code page 1252, the one the program's files are written in.
std::string Utf16ToCp1252(std::u16string_view text);

} // namespace curvio
