#pragma once
// The send command of a curve document (command 32793): delivers the curve to the host with
// the program's settings, hidden list box and host link.
#include "core/document/curve_data.h"

// Sends `data`, showing the wait cursor while it works. Every failure has shown its message.
void RunSendCommand(const curvio::CCurvioDocData& data);

// The command is available exactly while the curve is complete.
bool CanSendCurve(const curvio::CCurvioDocData& data);
