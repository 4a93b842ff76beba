#pragma once
// The instrument definitions in use: the program's instrument file and its three names files
// (controller, RPN, NRPN) in the program's folder, and the parameter names of the chosen
// instrument, one table per kind with its popup menu. The main frame owns the one object.
#include "core/instruments/parameter_names.h"
#include "core/sections/section_file.h"

#include <windows.h>

#include <array>
#include <cstddef>
#include <optional>
#include <string>

// The parameter-name menus use the ids from 20000 up; the range ends below the point items.
inline constexpr std::size_t kMaxParameterMenuItems = 9000;

class CInstrumentNames {
public:
    // The files in `folder`, named by the resource module. No instrument is selected yet.
    explicit CInstrumentNames(const std::string& folder);
    ~CInstrumentNames();
    CInstrumentNames(const CInstrumentNames&) = delete;
    CInstrumentNames& operator=(const CInstrumentNames&) = delete;

    // The instrument file: one section per instrument, in file order. Empty when the file is
    // missing or cannot be read.
    curvio::SectionFile LoadInstrumentList() const;
    // A program file that exists but could not be read.
    struct FileFailure {
        std::string path;
        DWORD error = 0;
    };
    // Loads the three tables of the instrument named so (case-insensitively) and makes their
    // menus anew; an instrument the file does not hold empties them. A file that cannot be
    // read counts as empty; the first such file is returned so the user can be told.
    std::optional<FileFailure> SelectInstrument(const std::string& instrument);

    const curvio::ParameterNameTable& Table(curvio::ParameterKind kind) const;
    // One item per entry of the table (up to the id range), id 20000 + index, the name with
    // every "&" doubled. The object owns it; it is made anew by each SelectInstrument.
    HMENU Popup(curvio::ParameterKind kind) const;
    // The name of entry `index` of the kind's table, for a curve of that kind.
    std::optional<std::string> ParameterName(curvio::EventKind kind, std::size_t index) const;

    const std::string& InstrumentFilePath() const { return m_instrumentPath; }
    const std::string& NamesFilePath(curvio::ParameterKind kind) const;

private:
    std::string m_instrumentPath;
    std::array<std::string, curvio::kParameterKinds> m_namesPaths;
    curvio::InstrumentFileTexts m_texts;
    std::array<curvio::ParameterNameTable, curvio::kParameterKinds> m_tables;
    std::array<HMENU, curvio::kParameterKinds> m_popups{};
};
