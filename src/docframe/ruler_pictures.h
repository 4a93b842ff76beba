#pragma once
// The two pictures every ruler draws into: the time ruler's, canvas width x 12, and the value
// ruler's, 40 x canvas height. 4-bit, with the button text, face, highlight and shadow colours
// as palette entries 0..3, each in its own memory DC with the user-interface font, the face as
// background colour, transparent text background and the button text colour. Their owner (the
// main frame) recreates them whenever the canvas size changes.
#include "editor/dib_picture.h"

#include <windows.h>

class CRulerPictures {
public:
    CRulerPictures() = default;
    CRulerPictures(const CRulerPictures&) = delete;
    CRulerPictures& operator=(const CRulerPictures&) = delete;
    ~CRulerPictures();

    // Replaces both pictures. False, with no pictures, when the system cannot make them.
    bool Create(int canvasWidth, int canvasHeight, HFONT font);
    void Destroy();
    bool IsCreated() const { return m_time.IsCreated() && m_value.IsCreated(); }

    curvio::CDibPicture& Time() { return m_time; }
    curvio::CDibPicture& Value() { return m_value; }

private:
    static void Prepare(curvio::CDibPicture& picture, HGDIOBJ& previousFont, HFONT font);

    curvio::CDibPicture m_time;
    curvio::CDibPicture m_value;
    HGDIOBJ m_timeFont = nullptr;
    HGDIOBJ m_valueFont = nullptr;
};

// The window that owns the ruler pictures; a ruler finds it as its top-level window.
class CRulerPictureOwner {
public:
    virtual CRulerPictures* GetRulerPictures() = 0;

protected:
    ~CRulerPictureOwner() = default;
};
