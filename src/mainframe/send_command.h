#pragma once
// The send command of a curve document (command 32793): delivers the curve to the host with
// the main frame's settings, hidden list box and host link.
#include "core/document/curve_data.h"
#include "host/curve_sender.h"

class CSettings;

// Sends `data`, showing the wait cursor while it works. Every failure has shown its message.
void RunSendCommand(const curvio::CCurvioDocData& data);

// The settings a send reads, as the user set them now.
SendSettings CurrentSendSettings(const CSettings& settings);

// The command is available exactly while the curve is complete.
bool CanSendCurve(const curvio::CCurvioDocData& data);
