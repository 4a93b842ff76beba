#pragma once
// The one error a CAL program can end with: where it happened, the form that failed and why.
#include <stdexcept>
#include <string>

namespace curvio::cal {

struct SourcePosition {
    int line = 1;
    int column = 1;
};

class CalError : public std::runtime_error {
public:
    CalError(SourcePosition position, std::string form, std::string reason);

    SourcePosition Position() const { return m_position; }
    const std::string& Form() const { return m_form; }
    const std::string& Reason() const { return m_reason; }

private:
    SourcePosition m_position;
    std::string m_form;
    std::string m_reason;
};

// Thrown by a host operation (paste, merge, library call) that cannot be carried out; the
// evaluator turns it into a CalError at the form that asked for the operation.
class HostFailure : public std::runtime_error {
public:
    explicit HostFailure(const std::string& reason) : std::runtime_error(reason) {}
};

} // namespace curvio::cal
