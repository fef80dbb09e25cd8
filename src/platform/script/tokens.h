#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rvde::script {

struct Token {
  enum class Kind { Number, Text, Name, Symbol, End };

  Kind kind = Kind::End;

  /// A text comes without its quotes. Names and dotted words such as ".and." come in lower case.
  std::string spelling;

  bool is(std::string_view symbol) const { return kind == Kind::Symbol && spelling == symbol; }
};

/// The words and signs of an expression, closed by one End token. Throws ScriptError.
std::vector<Token> tokensOf(std::string_view text);

/// The length of the plain name that `text` begins with, or 0.
size_t nameLength(std::string_view text);

}  // namespace rvde::script
