#pragma once
// The favorites' 16x16 pictures, which the folder tree and the Favorites menu share: the curve
// document's icon, then the system's small closed and open folder icons. Made when first asked
// for, destroyed with its owner (the main window).
#include <windows.h>

#include <commctrl.h>

#include <string>

class CFavImageList {
public:
    CFavImageList() = default;
    ~CFavImageList();
    CFavImageList(const CFavImageList&) = delete;
    CFavImageList& operator=(const CFavImageList&) = delete;

    // The list, made with the folder icons of `rootFolder` the first time; null when it cannot
    // be made.
    HIMAGELIST Get(const std::string& rootFolder);

private:
    HIMAGELIST m_images = nullptr;
};
