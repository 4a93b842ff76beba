#pragma once
// The interfaces of soft-synth plug-ins that describe their instruments, declared here from
// their identifiers and the operations the program uses, in that order after IUnknown's.
// The host's plug-in kit that defines them is not at hand: before the program is given to users
// of real plug-ins, these declarations must be checked against that kit (order, argument types,
// calling convention). The stand-in plug-in of tools/softsynth implements the same declarations.
#include <windows.h>
#include <unknwn.h>

// The number-to-name entries of one parameter kind. Next gives S_OK with an entry while entries
// remain, and another result at the end.
struct ISynthNameEnumerator : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE Reset() = 0;
    virtual HRESULT STDMETHODCALLTYPE Next(LONG* number, char name[256]) = 0;
};

// The instrument a multi-instrument plug-in plays on one channel.
struct ISynthChannelInstrument : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE GetName(char name[260]) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetControllerNames(ISynthNameEnumerator** names) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetRpnNames(ISynthNameEnumerator** names) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetNrpnNames(ISynthNameEnumerator** names) = 0;
};

// A plug-in with one instrument per channel; a channel may have none (null, or a failure).
struct ISynthMultiInstrument : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE Connect(IUnknown* host) = 0;
    virtual HRESULT STDMETHODCALLTYPE Disconnect() = 0;
    virtual HRESULT STDMETHODCALLTYPE
    GetChannelInstrument(LONG channel, ISynthChannelInstrument** instrument) = 0;
};

// A plug-in that is one instrument.
struct ISynthSingleInstrument : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE Connect(IUnknown* host) = 0;
    virtual HRESULT STDMETHODCALLTYPE Disconnect() = 0;
    virtual HRESULT STDMETHODCALLTYPE GetControllerNames(ISynthNameEnumerator** names) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetRpnNames(ISynthNameEnumerator** names) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetNrpnNames(ISynthNameEnumerator** names) = 0;
};

// {6E88453F-4A85-4159-B658-88C43D288287}
inline constexpr IID kIidSynthMultiInstrument = {
    0x6E88453F, 0x4A85, 0x4159, {0xB6, 0x58, 0x88, 0xC4, 0x3D, 0x28, 0x82, 0x87}};
// {5BBDF239-3046-4DAA-8ADD-3B9373545B74}
inline constexpr IID kIidSynthSingleInstrument = {
    0x5BBDF239, 0x3046, 0x4DAA, {0x8A, 0xDD, 0x3B, 0x93, 0x73, 0x54, 0x5B, 0x74}};

// The host interfaces a plug-in may ask its host context for.
inline constexpr IID kHostContextIids[] = {
    {0xFF76F7C3, 0xF166, 0x11D1, {0xA8, 0xE0, 0x00, 0x00, 0xA0, 0x09, 0x0D, 0xAF}},
    {0xFF94ABA0, 0x4DF9, 0x4120, {0x94, 0x7D, 0x5E, 0x30, 0x3E, 0x49, 0xB8, 0x1F}},
    {0xFF76F7C4, 0xF166, 0x11D1, {0xA8, 0xE0, 0x00, 0x00, 0xA0, 0x09, 0x0D, 0xAF}},
    {0xA489E601, 0x0247, 0x11D2, {0xA8, 0xE0, 0x00, 0x00, 0xA0, 0x09, 0x0B, 0x97}},
    {0x1DA99B21, 0xE091, 0x11D2, {0xA8, 0xE0, 0x00, 0x00, 0xA0, 0x09, 0x0B, 0x97}},
    {0xF5C46121, 0x3C4A, 0x11D2, {0xA8, 0xE0, 0x00, 0x00, 0xA0, 0x09, 0x0D, 0xAF}},
    {0x439E1EF6, 0x2CBA, 0x48F8, {0xA8, 0x57, 0x51, 0xC5, 0x72, 0x4A, 0x4F, 0x6C}},
    {0xFA1B1A27, 0x8B1E, 0x4C4C, {0x9E, 0xAE, 0xF8, 0xC6, 0x0E, 0x05, 0x38, 0x1D}},
};
