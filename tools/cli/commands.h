#pragma once
// The subcommands of curvio-cli. Each takes the arguments after its name and returns the exit
// code: 0 on success, 1 for a wrong command line, 2 when the input cannot be used.
#include <iosfwd>
#include <span>
#include <string>

namespace curvio::cli {

using Args = std::span<const std::string>;

int RunInfo(Args args, std::ostream& out, std::ostream& err);
int RunEvents(Args args, std::ostream& out, std::ostream& err);
int RunSmf(Args args, std::ostream& out, std::ostream& err);
int RunCal(Args args, std::ostream& out, std::ostream& err);
int RunImportPresets(Args args, std::ostream& out, std::ostream& err);
int RunCount(Args args, std::ostream& out, std::ostream& err);

} // namespace curvio::cli
