#pragma once
// The question before an imported names list replaces one of the program's: Yes, No, or Yes to
// all (for the rest of the instrument being merged).
#include "core/instruments/instrument_merge.h"

#include <windows.h>

// The merge's question, asked with the dialog in front of `owner`.
curvio::ReplaceListQuestion ReplaceQuestionFor(HWND owner);
