#pragma once
// The plug-ins of the stand-in soft synth: one with an instrument on some of its channels, one
// that is a single instrument (with controller, RPN and NRPN names that include numbers out of
// range and empty names), one whose creation fails, and one like the single instrument that the
// tests list as excluded by the user.
#include <windows.h>
#include <unknwn.h>

#include <initializer_list>

struct StandInClass {
    CLSID clsid;
    const char* clsidText;
    const char* name;
};

// {7D4A1C01-3F2B-4E58-9A61-5C0B2E7D9001}
inline constexpr StandInClass kMultiSynth{
    {0x7D4A1C01, 0x3F2B, 0x4E58, {0x9A, 0x61, 0x5C, 0x0B, 0x2E, 0x7D, 0x90, 0x01}},
    "{7D4A1C01-3F2B-4E58-9A61-5C0B2E7D9001}",
    "Stand-in Multi Synth"};
inline constexpr StandInClass kSingleSynth{
    {0x7D4A1C01, 0x3F2B, 0x4E58, {0x9A, 0x61, 0x5C, 0x0B, 0x2E, 0x7D, 0x90, 0x02}},
    "{7D4A1C01-3F2B-4E58-9A61-5C0B2E7D9002}",
    "Stand-in Single Synth"};
inline constexpr StandInClass kFailingSynth{
    {0x7D4A1C01, 0x3F2B, 0x4E58, {0x9A, 0x61, 0x5C, 0x0B, 0x2E, 0x7D, 0x90, 0x03}},
    "{7D4A1C01-3F2B-4E58-9A61-5C0B2E7D9003}",
    "Stand-in Failing Synth"};
inline constexpr StandInClass kExcludedSynth{
    {0x7D4A1C01, 0x3F2B, 0x4E58, {0x9A, 0x61, 0x5C, 0x0B, 0x2E, 0x7D, 0x90, 0x04}},
    "{7D4A1C01-3F2B-4E58-9A61-5C0B2E7D9004}",
    "Stand-in Excluded Synth"};

inline constexpr std::initializer_list<const StandInClass*> kStandInClasses = {
    &kMultiSynth, &kSingleSynth, &kFailingSynth, &kExcludedSynth};

// A new plug-in object of the class with one reference, or null when the class fails.
IUnknown* CreateStandInSynth(const CLSID& clsid);
// The number of objects alive, for DllCanUnloadNow.
LONG& LiveObjects();
