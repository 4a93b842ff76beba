#include "core/app/shell_registration.h"

namespace curvio {

std::string FirstExtension(std::string_view filterExtension) {
    return std::string(filterExtension.substr(0, filterExtension.find(';')));
}

std::optional<FileTypeEntries> FileTypeRegistration(const DocumentFileType& type,
                                                    std::string_view exe) {
    if (type.typeId.empty())
        return std::nullopt;
    const std::string& id = type.typeId;
    FileTypeEntries entries;
    entries.type = {id, type.typeName.empty() ? id : type.typeName};
    entries.defaultIcon = {id + "\\DefaultIcon", std::string(exe) + ",1"};
    // The short form of a path has no blanks; a path that still has some is quoted, so the
    // shell cannot take a leading part of it for another program.
    std::string command;
    const bool quoted = exe.find_first_of(" \t") != std::string_view::npos;
    if (quoted)
        command += '"';
    command.append(exe);
    if (quoted)
        command += '"';
    if (type.windowTitle.empty()) {
        // The running instance takes the file over DDE; a new one is started with /dde.
        entries.ddeExec = ShellKeyDefault{id + "\\shell\\open\\ddeexec", "[open(\"%1\")]"};
        command += " /dde";
    } else {
        command += " \"%1\"";
    }
    entries.openCommand = {id + "\\shell\\open\\command", command};
    std::string extension = FirstExtension(type.filterExtension);
    if (!extension.empty())
        entries.extension = ShellKeyDefault{extension, id};
    return entries;
}

} // namespace curvio
