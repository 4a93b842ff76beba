// curvio-cli: a document's data from the command line. The first argument names the
// subcommand; each subcommand lives in its own file.
#include "commands.h"

#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

// Ties a subcommand's name to its usage text and the function that runs it. main looks the first
// argument up in kCommands, hands the remaining arguments and the standard streams to the matching
// function, and returns its result as the exit code. A missing or unknown name prints the usage of
// each table row and gives 1.
struct Command {
    std::string_view name;
    std::string_view usage;
    int (*run)(curvio::cli::Args, std::ostream&, std::ostream&);
};

// Both the lookup and the usage text read this table, so a new subcommand needs only a row here.
constexpr Command kCommands[] = {
    {"info", "info FILE.cvd      every field of a document", curvio::cli::RunInfo},
    {"events",
     "events FILE.cvd [--param N] [--thin T]\n      the sampled events: tick and kind value",
     curvio::cli::RunEvents},
    {"smf", "smf FILE.cvd -o OUT.mid [--param N] [--thin T]\n      the Standard MIDI File image",
     curvio::cli::RunSmf},
    {"cal", "cal FILE.cvd [--param N] [--header-a] [--list] [--thin T]\n      the CAL program text",
     curvio::cli::RunCal},
    {"import-presets",
     "import-presets FILE.ini -o DIR [--overwrite] [--band-top N]\n      every preset of an "
     "older version's settings file as a document in DIR",
     curvio::cli::RunImportPresets},
    {"count",
     "count FILE.cvd [--param N] [--thin T] [--header-a] [--limit N|off]\n"
     "      the number of MIDI events a send delivers, and the CAL program's form",
     curvio::cli::RunCount},
};

int Usage() {
    std::cerr << "usage: curvio-cli COMMAND ARGS...\n";
    for (const Command& c : kCommands) {
        std::cerr << "  curvio-cli " << c.usage << "\n";
    }
    return 1;
}

} // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
    // The same bytes on every build: no CR added before each line end.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    if (argc < 2) {
        return Usage();
    }
    // Skips the program name and the subcommand: "curvio-cli info a.cvd" leaves just "a.cvd", and
    // a subcommand alone leaves an empty list.
    const std::vector<std::string> args(argv + 2, argv + argc);
    for (const Command& c : kCommands) {
        if (c.name == argv[1]) {
            return c.run(args, std::cout, std::cerr);
        }
    }
    std::cerr << "curvio-cli: unknown command \"" << argv[1] << "\"\n";
    return Usage();
}
