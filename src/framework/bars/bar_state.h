#pragma once
// The docking state of a frame's bars in the profile: which bars are visible, where each is
// docked or floats, their rows in the dock bars and their remembered sizes. Sections (below
// `base`): "<base>-Summary" with "Bars", "ScreenCX", "ScreenCY"; "<base>-Bar<n>" per control bar
// with "BarID", "Visible", "Horz", "Floating", "XPos", "YPos", "MRUWidth", "Docking",
// "MRUDockID", "MRUDockLeftPos", "MRUDockTopPos", "MRUDockRightPos", "MRUDockBottomPos",
// "MRUFloatStyle", and, once the bar has floated, "MRUFloatXPos", "MRUFloatYPos"; per dock bar
// "BarID", "Bars" and "Bar#<i>" (the ids of its bars in order, 0 ending a row).
#include "framework/bars/bar_site.h"
#include "framework/system/registry_profile.h"

#include <string>

void SaveBarState(const CBarSite& site, CRegistryProfile& profile, const std::string& base);
// Puts every bar named in the stored state where it was. Bars the state does not name, and
// values that make no sense (unknown ids, a dock bar that does not exist), are left as they
// are; a floating bar that would lie off the screen is moved onto it. False when no state is
// stored.
bool LoadBarState(CBarSite& site, const CRegistryProfile& profile, const std::string& base);
