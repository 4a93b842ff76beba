#pragma once
// The label of a tree control's item.
#include <windows.h>

#include <commctrl.h>

#include <string>

std::string TreeItemText(HWND tree, HTREEITEM item);
