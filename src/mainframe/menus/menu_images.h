#pragma once
// The command images of the menus: the button images of the program's toolbars (the main,
// event, view and instrument bars), each known by the command of its button, so that a menu
// item shows the picture of the button that gives the same command.
#include <windows.h>
#include <commctrl.h>

#include <map>

class CMenuImages {
public:
    CMenuImages() = default;
    CMenuImages(const CMenuImages&) = delete;
    CMenuImages& operator=(const CMenuImages&) = delete;
    ~CMenuImages();

    // Reads the toolbars from the resource module; a toolbar that is missing adds nothing.
    void Load();

    HIMAGELIST Images() const { return m_images; }
    // The image of a command's button, or -1 when no toolbar has the command.
    int ImageOf(UINT command) const;

private:
    HIMAGELIST m_images = nullptr;
    std::map<UINT, int> m_imageOf;
};
