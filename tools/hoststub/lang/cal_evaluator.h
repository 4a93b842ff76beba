#pragma once
// Runs a CAL program against a host. Integers are 32-bit: arithmetic is done modulo 2^32 and is
// unsigned when either side is a dword, signed otherwise; a value stored into a variable wraps
// to the variable's type (int 16-bit signed, word 16-bit unsigned, long 32-bit signed, dword
// 32-bit unsigned). Comparisons compare the values as numbers.
//
// The prolog runs once, then the body once per selected event, then the epilog. This host keeps
// no event selection, so a body never runs.
#include "cal_host.h"
#include "cal_reader.h"

namespace curvio::cal {

// Runs the program to its end or to its first error. Throws CalError for the failing form;
// everything before that form has taken effect, nothing after it runs. (exit) ends the program
// normally.
void RunProgram(const Program& program, CalHost& host);

} // namespace curvio::cal
