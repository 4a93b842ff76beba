#pragma once
// What the instrument dialogs read from the resource module and the program's files: the keys
// and fixed list names, the kinds' display names, the default lists, and the four program files
// as one set of models.
#include "core/instruments/instrument_models.h"
#include "core/instruments/instrument_setup.h"
#include "settings/instrument_names.h"

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

curvio::InstrumentSetupTexts LoadSetupTexts();
// The display name of the kind, as titles and messages show it.
std::string KindDisplayName(curvio::ParameterKind kind);
// The strings `first` to `last`, one line each.
std::vector<std::string> ResourceLines(UINT first, UINT last);

// The program's four files, read into `models` (each with its path). The first file that
// exists but cannot be read is returned, and `models` is then not to be saved.
std::optional<CInstrumentNames::FileFailure> LoadProgramModels(const CInstrumentNames& names,
                                                               curvio::InstrumentModels& models);
// Writes the four files, each by the safe replacement; the first that failed.
std::optional<CInstrumentNames::FileFailure>
SaveProgramModels(const curvio::InstrumentModels& models);

// Message boxes of the instrument dialogs: the resource string formatted with text arguments.
int ShowInstrumentMessage(UINT textId, std::initializer_list<std::string_view> args, UINT type,
                          DWORD helpId);
// The failure to read or write a program file, as the system words it.
void ShowFileFailure(const CInstrumentNames::FileFailure& failure);
