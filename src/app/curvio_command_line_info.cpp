/*
 * Lets the base class parse each parameter first, then sets m_bStartSwitch when a flag equals the
 * start switch from the resources, ignoring case.
 */
#include "app/curvio_command_line_info.h"

#include "framework/system/resource_module.h"
#include "resources/resource_ids.h"

#include <strings.h>

void CCurvioCommandLineInfo::ParseParam(const char* param, bool flag, bool last) {
    CCommandLineInfo::ParseParam(param, flag, last);
    if (flag) {
        std::string startSwitch = LoadResString(IDS_START_SWITCH);
        if (!startSwitch.empty() && strcasecmp(param, startSwitch.c_str()) == 0)
            m_bStartSwitch = true;
    }
}
