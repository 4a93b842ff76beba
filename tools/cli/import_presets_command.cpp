// curvio-cli import-presets FILE.ini -o DIR [--overwrite] [--band-top N]: every preset of an
// older version's settings file as a curve document in DIR, the same bytes the program writes
// for the same canvas. One line per written document; the exit code is 2 when any preset could
// not be written.
#include "commands.h"
#include "core/presets/preset_import.h"
#include "core/document/cvd_file.h"
#include "core/decimal_text.h"
#include "core/settings/canvas_geometry.h"
#include "file_input.h"
#include "file_output.h"

#include <filesystem>
#include <optional>
#include <ostream>

namespace curvio::cli {

namespace {

// Works in two stages: the options, the settings file and the output folder are checked first, and
// only then are the sections converted and the presets written one by one. WritePreset prints
// either the path of a finished document to out or one reason to err. Bad arguments end with the
// usage text and code 1. Unreadable input, a missing folder, a file with no preset or a preset
// left unwritten end with 2. Documents written before a failure stay on disk.
constexpr const char* kUsage =
    "usage: curvio-cli import-presets FILE.ini -o DIR [--overwrite] [--band-top N]\n";

// ParseImportOptions returns this only when both a file and a folder were given, though either may
// still be an empty string.
struct ImportOptions {
    std::string file;
    std::string folder;
    bool overwrite = false;
    // The canvas the screen points are stored for: by default the program's canvas on a
    // 1024 x 768 screen with the default canvas size. Opening a document rebuilds them anyway.
    int bandTop = ComputeCanvasGeometry(1024, 768, 1, 1).bandTop;
};

// Options and the file name may come in any order, and parsing stops at the first bad argument. A
// repeated -o or --band-top takes the last value, while a second file name is an error.
std::optional<ImportOptions> ParseImportOptions(Args args, std::ostream& err) {
    ImportOptions options;
    bool haveFile = false;
    bool haveFolder = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--overwrite") {
            options.overwrite = true;
        } else if (arg == "-o" || arg == "--band-top") {
            if (i + 1 == args.size()) {
                err << "curvio-cli: " << arg << " needs a value\n";
                return std::nullopt;
            }
            // Moving i on here keeps the loop from reading the value as an argument of its own.
            // The value is taken as it stands, even with a leading dash: "-o --overwrite" names a
            // folder "--overwrite" and does not turn overwriting on.
            const std::string& value = args[++i];
            if (arg == "-o") {
                options.folder = value;
                haveFolder = true;
            } else {
                options.bandTop = ParseDecimalPrefix(value);
            }
        } else if (arg.size() > 1 && arg[0] == '-') {
            // Only arguments of two or more characters get here; a lone "-" is taken as the file
            // name.
            err << "curvio-cli: unknown option \"" << arg << "\"\n";
            return std::nullopt;
        } else if (haveFile) {
            err << "curvio-cli: more than one preset file given\n";
            return std::nullopt;
        } else {
            options.file = arg;
            haveFile = true;
        }
    }
    if (!haveFile || !haveFolder) {
        err << "curvio-cli: " << (haveFile ? "no output folder given" : "no preset file given")
            << "\n";
        return std::nullopt;
    }
    return options;
}

const char* FileNameProblemText(FileNameProblem problem) {
    switch (problem) {
    case FileNameProblem::ForbiddenCharacter:
        return "it holds a character a file name cannot take (\\ / : * ? \" < > | or a control "
               "character)";
    case FileNameProblem::DeviceName:
        return "it is the name of a device";
    case FileNameProblem::TooLong:
        return "it is too long for a file name";
    }
    return "it cannot be a file name";
}

// Only the owner's write bit counts: mode 0444 is read-only, 0644 is not. If the status cannot be
// read the answer is false, and the write that follows reports the trouble.
bool IsReadOnly(const std::filesystem::path& path) {
    using std::filesystem::perms;
    std::error_code ec;
    const perms p = std::filesystem::status(path, ec).permissions();
    return !ec && (p & perms::owner_write) == perms::none;
}

// Writes one preset's document unless something keeps it from its file; false after saying
// why.
bool WritePreset(const ConvertedPreset& preset, const ImportOptions& options, std::ostream& out,
                 std::ostream& err) {
    const std::string prefix = "curvio-cli: preset \"" + preset.name + "\" not written: ";
    if (preset.badFileName) {
        err << prefix << "its name cannot name a file: " << FileNameProblemText(*preset.badFileName)
            << "\n";
        return false;
    }
    // Tested before the disk is looked at, so that --overwrite cannot let one preset replace the
    // document of another from the same run.
    if (preset.sameFileAs) {
        err << prefix << "its file " << preset.fileName << " is already the one of preset \""
            << *preset.sameFileAs << "\"\n";
        return false;
    }
    const std::filesystem::path path = std::filesystem::path(options.folder) / preset.fileName;
    std::error_code ec;
    const bool exists = std::filesystem::exists(path, ec);
    // Refused even with --overwrite. WriteFileWhole renames a new file over the target, and on
    // POSIX systems that needs no write permission on the target itself, so the read-only mark
    // would not stop it.
    if (exists && IsReadOnly(path)) {
        err << prefix << path.string() << " is read-only\n";
        return false;
    }
    if (exists && !options.overwrite) {
        err << prefix << path.string() << " exists (--overwrite replaces it)\n";
        return false;
    }
    std::string error;
    if (!WriteFileWhole(path, WriteCurvioDocData(preset.data), error)) {
        err << prefix << path.string() << ": " << error << "\n";
        return false;
    }
    out << path.string() << "\n";
    return true;
}

} // namespace

int RunImportPresets(Args args, std::ostream& out, std::ostream& err) {
    const std::optional<ImportOptions> options = ParseImportOptions(args, err);
    if (!options) {
        err << kUsage;
        return 1;
    }
    std::string error;
    const std::optional<std::string> text = ReadFileWhole(options->file, error);
    if (!text) {
        err << "curvio-cli: " << options->file << ": " << error << "\n";
        return 2;
    }
    std::error_code ec;
    // The folder is not created. Testing it once here gives a single message instead of one for
    // each preset.
    if (!std::filesystem::is_directory(options->folder, ec)) {
        err << "curvio-cli: " << options->folder << ": no such folder\n";
        return 2;
    }

    SectionFile file(options->file);
    file.Parse(*text);
    const PresetConversion conversion = ConvertPresets(file, options->bandTop);
    // These sections are only reported; they do not change the exit code.
    for (const std::string& section : conversion.notPresets)
        err << "curvio-cli: " << options->file << ": section [" << section
            << "] is not read as a preset: a preset section is named \"Preset_\", the preset's "
               "name and \"_\"\n";
    if (conversion.presets.empty()) {
        err << "curvio-cli: " << options->file << ": the file holds no preset\n";
        return 2;
    }
    // WritePreset stands to the left of && below so that it runs for each preset, even after an
    // earlier one has failed.
    bool allWritten = true;
    for (const ConvertedPreset& preset : conversion.presets)
        allWritten = WritePreset(preset, *options, out, err) && allWritten;
    return allWritten ? 0 : 2;
}

} // namespace curvio::cli
