#pragma once
// The error every core loader throws for malformed input. The window layer turns it into the
// user's message; the loaders guarantee that nothing was applied when it is thrown.
#include <stdexcept>
#include <string>

namespace curvio {

class CoreError : public std::runtime_error {
public:
    explicit CoreError(const std::string& what) : std::runtime_error(what) {}
};

} // namespace curvio
