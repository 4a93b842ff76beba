#pragma once
// The program's command line: the framework's shell commands plus the start switch that the
// launch entry adds (string 226).
#include "framework/docview/command_line_info.h"

class CCurvioCommandLineInfo : public CCommandLineInfo {
public:
    void ParseParam(const char* param, bool flag, bool last) override;

    bool m_bStartSwitch = false;
};
