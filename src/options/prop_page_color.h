#pragma once
// The colour page of the options sheet: the ten colour slots of the curve canvas, each a plain
// colour or one of the 25 system colours, chosen from an owner-drawn list of swatches (its
// first item the custom colour, picked with the system colour dialog), and the picture behind
// the documents. Applying stores the slots, redraws every canvas and ruler in them and shows
// the picture.
#include "core/settings/colors.h"
#include "framework/dialogs/property_sheet.h"

#include <windows.h>

#include <array>

class CProgramServices;

class CPropPageColor : public ttPropertyPageEx {
public:
    explicit CPropPageColor(CProgramServices& services);
    ~CPropPageColor() override;

protected:
    bool OnInitDialog() override;
    bool OnApply() override;
    bool OnPageMessage(UINT msg, WPARAM wParam, LPARAM lParam, INT_PTR& result) override;

private:
    int SelectedSlot() const;
    std::uint32_t SlotValue(int slot) const;
    // Selects the selected slot's colour in the choices (a plain colour as the custom colour).
    void ShowSlotChoice();
    void OnChoice();
    void OnBrowse();
    void OnRestoreDefaults();
    void ReadSystemColors();
    void Measure(MEASUREITEMSTRUCT& item) const;
    void Draw(const DRAWITEMSTRUCT& item) const;

    CProgramServices& m_services;
    // Item 0 the custom colour, items 1..25 the system colours 0..24.
    std::array<COLORREF, 26> m_choices{};
    HBRUSH m_frameBrush = nullptr;
    // The custom colours of the system colour dialog, kept while the page lives.
    std::array<COLORREF, 16> m_customColors{};
    // Set while the page fills its controls itself, which is no change of the user's.
    bool m_bShowing = false;
};
