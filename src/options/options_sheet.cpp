/*
 * Runs the options sheet as a modal dialog over seven pages and then tells the services that it
 * has closed, whatever DoModal returned.
 */
#include "options/options_sheet.h"

#include "services/program_services.h"
#include "settings/settings_store.h"
#include "options/prop_page_accelerator.h"
#include "options/prop_page_cal.h"
#include "options/prop_page_color.h"
#include "options/prop_page_hot_key.h"
#include "options/prop_page_new_document.h"
#include "options/prop_page_standard.h"
#include "options/prop_page_user_tools.h"
#include "resources/resource_ids.h"

void ShowOptionsSheet(CProgramServices& services) {
    // The sheet is declared after its pages, so it is destroyed before them and no page it was
    // given goes away while it exists.
    CPropPageStandard standard(services);
    CPropPageNewDocument newDocument(services.Settings());
    CPropPageAccelerator keys(services);
    CPropPageHotKey hotKey(services.Settings(), services.MainWindow());
    CPropPageColor colors(services);
    CPropPageCal output(services.Settings());
    CPropPageUserTools userTools(services);
    ttPropertySheetEx sheet(IDS_OPTIONS_CAPTION, services.MainWindow());
    sheet.AddPage(standard);
    sheet.AddPage(newDocument);
    sheet.AddPage(keys);
    sheet.AddPage(hotKey);
    sheet.AddPage(colors);
    sheet.AddPage(output);
    sheet.AddPage(userTools);
    sheet.DoModal();
    services.OnOptionsSheetClosed();
}
