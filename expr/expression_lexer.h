// Tokens of the expression language: operators, names, numbers and the end.
#pragma once

#include <cstddef>
#include <string_view>

namespace vexo::expr {

enum class TokenKind { Operator, Name, Number, End };

struct Token {
    TokenKind kind = TokenKind::End;
    char op = 0;            // the operator character: = + - * / ^ ( ) ,
    std::string_view text;  // the token's characters (names and numbers)
    double number = 0;      // value of a number: its longest decimal prefix
    std::size_t start = 0;  // offset of the token in the text
};

// Reads the token that begins at or after `position` (spaces and TABs are
// skipped). Never reads outside `text`; a character that starts no token,
// like the end of the text, gives an End token.
Token ReadToken(std::string_view text, std::size_t position);

// The offset just after `token` (for an End token: the end of the text, so
// that reading on keeps giving End).
std::size_t TokenEnd(const Token& token, std::string_view text);

// Whether `name` equals `lowerCaseWord` without regard to ASCII case.
bool NameIs(std::string_view name, std::string_view lowerCaseWord);

}  // namespace vexo::expr
