#pragma once
// The running system's code page as the favorites names compare and split.
#include "core/favorites/fav_names.h"

// Lower-case forms of the single bytes and the lead bytes of the system's ANSI code page.
curvio::CodePageText SystemCodePageText();
