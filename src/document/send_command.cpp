/*
 * Gathers what a send needs from the program and hands it to SendCurve. The services supply the
 * host link, list box, settings and parameter number, the application object the path for the
 * temporary merge. The curve itself is only read.
 */
#include "document/send_command.h"

#include "core/document/curve_ops.h"
#include "resources/cal_template_ids.h"
#include "framework/docview/app_prompt.h"
#include "framework/system/resource_module.h"
#include "framework/system/wait_cursor.h"
#include "host/curve_sender.h"
#include "host/target_track_dialog.h"
#include "services/program_services.h"
#include "settings/settings_store.h"

void RunSendCommand(const curvio::CCurvioDocData& data) {
    CWaitCursor wait;
    CProgramServices* services = ProgramServices();
    const CProgramApp* app = GetProgramApp();
    // Services and application object are both used below, so without either the command ends with
    // nothing sent.
    if (!services || !app)
        return;
    IUserPrompt& prompt = AppPrompt();
    const curvio::CalTemplates templates =
        curvio::LoadCalTemplates([](unsigned id) { return LoadResString(id); });
    const HWND owner = services->MainWindow();
    // The track chooser captures prompt and owner by reference, so the context must not outlive
    // this call.
    const SendContext context{
        prompt,
        services->HostLink(),
        templates,
        services->CalListBox(),
        app->m_strTempMergePath,
        [&] { return ChooseTargetTrack(prompt, GetResourceHandle(), owner); }};
    const CSettings& stored = services->Settings();
    const SendSettings settings = CurrentSendSettings(stored);
    const curvio::ParameterNumberResult parameter = services->GetParameterNumber(data.m_eventKind);
    SendCurve(context, settings, data, parameter);
}

bool CanSendCurve(const curvio::CCurvioDocData& data) {
    return curvio::IsCurveComplete(data);
}
