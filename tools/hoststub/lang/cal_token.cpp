/*
 * Turns program text into a flat token list in a single left-to-right pass. The read index, line
 * and column move together through one lambda, so each branch must consume its text through it or
 * later error positions drift. A token is built before its text is consumed, which gives it the
 * position of its first character. Parentheses become tokens without being matched here.
 */
#include "cal_token.h"

namespace curvio::cal {

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool EndsToken(char c) {
    return IsSpace(c) || c == '(' || c == ')' || c == ';' || c == '"';
}

// An integer is all digits with an optional leading minus; anything else is a symbol ("-",
// "-=", "x1").
bool IsIntegerText(std::string_view text) {
    // A lone "-" keeps i at 0, fails the digit test and so stays a symbol.
    size_t i = text.size() > 1 && text[0] == '-' ? 1 : 0;
    if (i == text.size())
        return false;
    for (; i < text.size(); ++i)
        if (!IsDigit(text[i]))
            return false;
    return true;
}

} // namespace

std::vector<Token> Tokenize(std::string_view source) {
    constexpr int64_t kMin = -2147483648LL;
    constexpr int64_t kMax = 4294967295LL; // dword literals are allowed
    std::vector<Token> tokens;
    SourcePosition pos;
    size_t i = 0;
    auto advance = [&](size_t count) {
        for (size_t end = i + count; i < end; ++i) {
            if (source[i] == '\n') {
                ++pos.line;
                pos.column = 1;
            } else {
                ++pos.column;
            }
        }
    };
    while (i < source.size()) {
        const char c = source[i];
        if (IsSpace(c)) {
            advance(1);
            continue;
        }
        if (c == ';') {
            // Stops short of the line feed, which the space branch then consumes and counts as a
            // new line.
            size_t end = source.find('\n', i);
            advance((end == std::string_view::npos ? source.size() : end) - i);
            continue;
        }
        Token token{TokenKind::Symbol, pos, i, 1, 0, {}};
        if (c == '(' || c == ')') {
            token.kind = c == '(' ? TokenKind::Open : TokenKind::Close;
            tokens.push_back(std::move(token));
            advance(1);
            continue;
        }
        if (c == '"') {
            // There are no escapes: the next quote ends the string, and line breaks inside it
            // become part of the text.
            const size_t close = source.find('"', i + 1);
            if (close == std::string_view::npos)
                throw CalError(pos, "", "unterminated string");
            token.kind = TokenKind::String;
            token.text = std::string(source.substr(i + 1, close - i - 1));
            // The length covers both quotes, although the text leaves them out.
            token.length = close + 1 - i;
            tokens.push_back(std::move(token));
            advance(close + 1 - i);
            continue;
        }
        // Delimiters were all handled above, so the token has at least one character and the outer
        // loop moves on.
        size_t end = i;
        while (end < source.size() && !EndsToken(source[end]))
            ++end;
        const std::string_view text = source.substr(i, end - i);
        token.length = text.size();
        if (IsIntegerText(text)) {
            const bool negative = text[0] == '-';
            int64_t value = 0;
            for (size_t d = negative ? 1 : 0; d < text.size(); ++d) {
                value = value * 10 + (text[d] - '0');
                // Stops long digit runs before they overflow; the value is then out of range with
                // either sign.
                if (value > kMax + 1)
                    break;
            }
            if (negative)
                value = -value;
            if (value < kMin || value > kMax)
                throw CalError(pos, std::string(text), "integer out of range");
            token.kind = TokenKind::Integer;
            token.integer = value;
        } else {
            token.text = std::string(text);
        }
        tokens.push_back(std::move(token));
        advance(text.size());
    }
    return tokens;
}

} // namespace curvio::cal
