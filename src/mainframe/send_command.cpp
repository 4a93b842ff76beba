/*
 * Gathers what a send needs from the main frame and the program object, such as the host link, the
 * templates, the list box and the settings, and passes it with the curve to SendCurve.
 * CanSendCurve rests on the curve's completeness alone.
 */
#include "mainframe/send_command.h"

#include "app/curvio_app.h"
#include "core/document/curve_ops.h"
#include "resources/cal_template_ids.h"
#include "framework/app_prompt.h"
#include "framework/resource_module.h"
#include "framework/wait_cursor.h"
#include "host/curve_sender.h"
#include "host/target_track_dialog.h"
#include "mainframe/main_frame.h"

void RunSendCommand(const curvio::CCurvioDocData& data) {
    CWaitCursor wait;
    CCurvioApp* app = GetCurvioApp();
    CMainFrame* frame = app->m_pMainFrame;
    if (!frame)
        return;
    IUserPrompt& prompt = AppPrompt();
    const curvio::CalTemplates templates =
        curvio::LoadCalTemplates([](unsigned id) { return LoadResString(id); });
    const HWND owner = frame->m_hWnd;
    // The callable captures locals by reference, so it may be called only while this function
    // runs, which covers the SendCurve call.
    const SendContext context{
        prompt, frame->m_hostLink, templates, frame->CalListBox(), app->m_strTempMergePath, [&] {
            return ChooseTargetTrack(prompt, GetResourceHandle(), owner);
        }};
    const SendSettings settings{frame->m_settings.m_general, frame->m_settings.m_delivery};
    const curvio::ParameterNumberResult parameter = frame->GetParameterNumber(data.m_eventKind);
    SendCurve(context, settings, data, parameter);
}

bool CanSendCurve(const curvio::CCurvioDocData& data) {
    return curvio::IsCurveComplete(data);
}
