#pragma once
// Splits CAL program text into tokens: parentheses, strings, integers and symbols. Space, tab,
// CR and LF separate tokens; ';' starts a comment that runs to the end of the line.
#include "cal_error.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace curvio::cal {

enum class TokenKind { Open, Close, Integer, String, Symbol };

struct Token {
    TokenKind kind;
    SourcePosition position;
    size_t offset = 0; // into the source text
    size_t length = 0;
    int64_t integer = 0; // TokenKind::Integer: -2147483648..4294967295
    std::string text;    // String: the contents without quotes; Symbol: the name
};

// Throws CalError for an unterminated string or an integer outside 32 bits.
std::vector<Token> Tokenize(std::string_view source);

} // namespace curvio::cal
