#pragma once
// Splitting a Windows command line into its arguments, by the rules the C runtime uses.
#include <string>
#include <string_view>
#include <vector>

namespace curvio {

// The arguments after the program name. Blanks and tabs separate arguments except inside
// double quotes; 2n backslashes before a quote give n backslashes and the quote opens or closes;
// 2n+1 backslashes before a quote give n backslashes and a literal quote; "" inside quotes is
// a literal quote. The program name itself ends at the first blank outside quotes.
std::vector<std::string> SplitCommandLineArguments(std::string_view commandLine);

} // namespace curvio
