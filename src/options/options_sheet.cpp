#include "options/options_sheet.h"

#include "mainframe/main_frame.h"
#include "options/prop_page_cal.h"
#include "options/prop_page_hot_key.h"
#include "options/prop_page_new_document.h"
#include "options/prop_page_standard.h"
#include "options/prop_page_user_tools.h"
#include "resources/resource_ids.h"

void ShowOptionsSheet(CMainFrame& frame) {
    CPropPageStandard standard(frame);
    CPropPageNewDocument newDocument(frame.m_settings);
    CPropPageHotKey hotKey(frame.m_settings, frame.m_hWnd);
    CPropPageCal output(frame.m_settings);
    CPropPageUserTools userTools(frame);
    ttPropertySheetEx sheet(IDS_OPTIONS_CAPTION, frame.m_hWnd);
    sheet.AddPage(standard);
    sheet.AddPage(newDocument);
    sheet.AddPage(hotKey);
    sheet.AddPage(output);
    sheet.AddPage(userTools);
    sheet.DoModal();
    frame.SelectInstrument();
}
