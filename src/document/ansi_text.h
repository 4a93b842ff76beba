#pragma once
// Text stored in UTF-16 converted into the system's ANSI code page, as the program's other
// texts are; characters the code page lacks become its default character.
#include <string>
#include <string_view>

std::string AnsiFromSystemUtf16(std::u16string_view text);
