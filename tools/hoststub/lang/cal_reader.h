#pragma once
// Reads CAL program text into expression trees and the three-slot program shape: a prolog run
// once, a body run once per selected event, an epilog run once. NIL fills an empty slot.
#include "cal_token.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace curvio::cal {

enum class NodeKind { List, Integer, String, Symbol };

struct Node {
    NodeKind kind = NodeKind::List;
    SourcePosition position;
    size_t offset = 0; // the node's text in the program source
    size_t length = 0;
    int64_t integer = 0;
    std::string text;        // String contents or Symbol name
    std::vector<Node> items; // List elements, the function name first
    mutable int op = -1;     // the evaluator's resolved function, cached on first use
};

struct Program {
    enum Slot { kProlog, kBody, kEpilog };

    std::string source;
    std::vector<Node> forms; // at most three

    // The form of a slot, or null when the slot is missing or NIL.
    const Node* At(Slot slot) const;

    // The text of a node for error messages: one line, shortened when long.
    std::string FormText(const Node& node) const;
};

// The deepest nesting a program may use; deeper input is refused rather than overflowing the
// stack of the reader or the evaluator.
constexpr int kMaxNesting = 200;

// Throws CalError for unbalanced parentheses, too deep nesting, more than three top-level forms
// or a program without any form; nothing has run then.
Program ReadProgram(std::string_view source);

} // namespace curvio::cal
