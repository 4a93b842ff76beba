#pragma once
// The entries that make the Windows shell open a document type with the program: the type's
// name, icon and open verb, and the extension that points at the type.
#include <optional>
#include <string>
#include <string_view>

namespace curvio {

// What a document template says about its file type.
struct DocumentFileType {
    // Empty for a multiple-document template; then the shell opens files over DDE.
    std::string windowTitle;
    // ".cvd", or a list separated by ";" of which the first entry counts.
    std::string filterExtension;
    std::string typeId;
    // The name the shell shows; the id stands in when it is empty.
    std::string typeName;
};

// A default value (REG_SZ) of a key below HKEY_CLASSES_ROOT.
struct ShellKeyDefault {
    std::string key;
    std::string value;
    bool operator==(const ShellKeyDefault&) const = default;
};

// The entries in the order they are written.
struct FileTypeEntries {
    ShellKeyDefault type;                   // id = name
    ShellKeyDefault defaultIcon;            // id\DefaultIcon = exe,1
    std::optional<ShellKeyDefault> ddeExec; // id\shell\open\ddeexec, for DDE opening only
    ShellKeyDefault openCommand;            // id\shell\open\command
    // The extension's key with the id; written only when it holds another value.
    std::optional<ShellKeyDefault> extension;
};

// The registration for the program `exe`, best given in its short form; nothing when the type
// has no id.
std::optional<FileTypeEntries> FileTypeRegistration(const DocumentFileType& type,
                                                    std::string_view exe);

// The first entry of a ";"-separated extension list.
std::string FirstExtension(std::string_view filterExtension);

} // namespace curvio
