#pragma once
// Finding the installed soft synths that can describe their instruments, and taking an
// instrument's names from a plug-in object into the setup's models.
#include "core/instruments/instrument_models.h"
#include "core/instruments/instrument_setup.h"
#include "instruments/plugin_interfaces.h"

#include <string>
#include <vector>

struct InstalledSynth {
    CLSID clsid;
    std::string name;
};

// The filters of the system's filter mapper that take audio and give an output (any merit),
// registered as soft synths and not excluded by the user, in the mapper's order.
std::vector<InstalledSynth> FindInstalledSynths();

// The names an object reports for the three kinds, made into an instrument `instrument` and
// merged into `models` (asking in front of `owner` before a list is replaced). `Object` is
// ISynthSingleInstrument or ISynthChannelInstrument. A failure of the object's calls counts as
// no names of that kind; nothing of `models` changes unless the whole merge is done.
template <class Object>
void MergePluginInstrument(HWND owner, Object& object, const std::string& instrument,
                           curvio::InstrumentModels& models,
                           const curvio::InstrumentSetupTexts& texts);
