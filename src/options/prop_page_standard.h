#pragma once
// The general page of the options sheet: the start-up, menu, editor, launch entry, program
// header and preview switches of the general options, and the two canvas factors on sliders
// with the canvas sizes they give on this screen. Applying stores them in the main frame's
// settings and brings the frame up to date: instrument menus, launch entry, canvas.
#include "framework/dialogs/property_sheet.h"

class CProgramServices;

class CPropPageStandard : public ttPropertyPageEx {
public:
    explicit CPropPageStandard(CProgramServices& services);

protected:
    bool OnInitDialog() override;
    bool OnApply() override;
    bool OnPageMessage(UINT msg, WPARAM wParam, LPARAM lParam, INT_PTR& result) override;

private:
    int SliderPosition(int id) const;
    void ShowCanvasSizes();

    CProgramServices& m_services;
    int m_screenWidth = 0;
    int m_screenHeight = 0;
};
