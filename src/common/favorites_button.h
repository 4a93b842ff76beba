#pragma once
// The favorites button of the program's open and save dialogs: a push button below Cancel
// that shows the favorites folder (the program's folder + "\favorite") in the dialog.
#include <windows.h>

#include <string>

// The folder the favorite documents live in.
std::string FavoritesRootFolder();

// The hook the program's file dialogs install (explorer style).
UINT_PTR CALLBACK FavoritesButtonHook(HWND hookDialog, UINT msg, WPARAM wParam, LPARAM lParam);

// Control id of the button in the file dialog.
constexpr int kFavoritesButtonId = 1036;
