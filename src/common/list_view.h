#pragma once
// Rows of report-style list view controls as the program's dialogs use them: texts by row and
// column, columns titled from the resource module, the selected row, and text widths for
// fitting columns.
#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

std::string ListViewText(HWND list, int row, int column);
void SetListViewText(HWND list, int row, int column, const std::string& text);
void InsertListViewColumn(HWND list, int column, UINT headerId, int format = LVCFMT_LEFT);
int ListViewRowCount(HWND list);
// The selected row, or -1.
int ListViewSelection(HWND list);
// Selects and focuses the row and scrolls it into view.
void SelectListViewRow(HWND list, int row);
// Appends the texts to a list box (item data: each text's index) and lets it scroll as wide as
// the widest text in the dialog's font, plus a small margin.
void FillListBox(HWND list, const std::vector<std::string>& texts);
// The width of the text in the font selected into `dc`.
int TextWidth(HDC dc, const std::string& text);
