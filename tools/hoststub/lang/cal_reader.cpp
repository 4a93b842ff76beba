/*
 * Turns program text into a tree of nodes by recursive descent. ReadProgram copies the source,
 * splits it into tokens and has Reader build one node per top-level form. Nodes keep offsets into
 * the copied source, from which FormText quotes a form in error messages. A syntax error throws,
 * so a program is returned whole or not at all.
 */
#include "cal_reader.h"

namespace curvio::cal {

namespace {

class Reader {
public:
    Reader(const std::vector<Token>& tokens, const Program& program)
        : m_tokens(tokens), m_program(program) {}

    bool AtEnd() const { return m_next == m_tokens.size(); }

    // Takes a token at once, so the caller must check AtEnd first. Top-level forms have depth 0,
    // and the limit bounds the recursion here as well as the depth of the finished tree.
    Node ReadForm(int depth) {
        const Token& token = m_tokens[m_next++];
        Node node;
        node.position = token.position;
        node.offset = token.offset;
        node.length = token.length;
        switch (token.kind) {
        case TokenKind::Integer:
            node.kind = NodeKind::Integer;
            node.integer = token.integer;
            return node;
        case TokenKind::String:
            node.kind = NodeKind::String;
            node.text = token.text;
            return node;
        case TokenKind::Symbol:
            node.kind = NodeKind::Symbol;
            node.text = token.text;
            return node;
        case TokenKind::Close:
            throw CalError(token.position, ")", "unbalanced parentheses: ')' without '('");
        case TokenKind::Open:
            break;
        }
        if (depth >= kMaxNesting)
            throw CalError(token.position, "",
                           "nesting deeper than " + std::to_string(kMaxNesting) + " levels");
        while (!AtEnd() && m_tokens[m_next].kind != TokenKind::Close)
            node.items.push_back(ReadForm(depth + 1));
        if (AtEnd()) {
            // Stretches the node to the end of the source, so the message quotes what follows the
            // open parenthesis.
            node.length = m_program.source.size() - node.offset;
            throw CalError(token.position, m_program.FormText(node),
                           "unbalanced parentheses: '(' is never closed");
        }
        const Token& close = m_tokens[m_next++];
        // The 1 takes in the closing parenthesis: (+ 1 2) at offset 0 closes at 6, so its length
        // is 7.
        node.length = close.offset + 1 - node.offset;
        if (node.items.empty())
            throw CalError(token.position, "()", "empty form");
        return node;
    }

private:
    const std::vector<Token>& m_tokens;
    const Program& m_program;
    size_t m_next = 0;
};

bool IsNil(const Node& node) {
    return node.kind == NodeKind::Symbol && node.text == "NIL";
}

} // namespace

// An absent slot and one that holds NIL both give null, so callers need a single test.
const Node* Program::At(Slot slot) const {
    const size_t i = static_cast<size_t>(slot);
    return i < forms.size() && !IsNil(forms[i]) ? &forms[i] : nullptr;
}

// Each run of whitespace becomes one space, and leading and trailing runs vanish. A text of
// exactly 60 characters stays whole; a longer one is cut and ends in "...".
std::string Program::FormText(const Node& node) const {
    constexpr size_t kShown = 60;
    std::string text;
    bool space = false;
    for (size_t i = node.offset; i < node.offset + node.length && i < source.size(); ++i) {
        const char c = source[i];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            space = !text.empty();
            continue;
        }
        if (space)
            text += ' ';
        space = false;
        if (text.size() >= kShown)
            return text + "...";
        text += c;
    }
    return text;
}

Program ReadProgram(std::string_view source) {
    Program program;
    // Set before reading starts, because Reader quotes from it in its errors.
    program.source = std::string(source);
    const std::vector<Token> tokens = Tokenize(program.source);
    Reader reader(tokens, program);
    while (!reader.AtEnd()) {
        Node form = reader.ReadForm(0);
        // A fourth form is read in full before it is refused, so that the message can quote it.
        if (program.forms.size() == 3)
            throw CalError(form.position, program.FormText(form),
                           "more than three top-level forms (prolog, body, epilog)");
        program.forms.push_back(std::move(form));
    }
    if (program.forms.empty())
        throw CalError(SourcePosition{}, "", "the program has no form");
    return program;
}

} // namespace curvio::cal
