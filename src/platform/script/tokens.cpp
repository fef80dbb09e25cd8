/*
 * Cuts the text of an expression into tokens. tokensOf skips blanks and lets takeToken remove one
 * token at a time from the front of a shrinking view until nothing is left. A point can belong to
 * a number, a qualified name or a dotted word, and the dotted word wins. nameLength also serves
 * the script reader, which finds a line's first word with it.
 */
#include "platform/script/tokens.h"

#include "platform/base/text.h"
#include "platform/script/tree.h"

namespace rvde::script {
namespace {

// A symbol stands before any shorter one that it begins with.
constexpr std::string_view kSymbols[] = {
    ".and.", ".or.", ".not.", ".t.", ".f.", "==", "<>", "!=", "<=", ">=", "=", "#", "<",
    ">",     "$",    "!",     "+",   "-",   "*",  "/",  "%",  "^",  "(",  ")", ","};

size_t symbolLength(std::string_view text) {
  for (const std::string_view symbol : kSymbols) {
    if (beginsWithAnyCase(text, symbol)) return symbol.size();
  }
  return 0;
}

/// Whether the text begins with a point that does not open a dotted word, as the one in "1.AND." does.
bool beginsWithPlainPoint(std::string_view text) {
  return text.starts_with('.') && symbolLength(text) == 0;
}

// For "12.5" the digits end at 2 and the fraction at 4. "1.AND." gives 1, as its point opens a
// dotted word, and a point without digits on either side gives 0.
size_t numberLength(std::string_view text) {
  const size_t whole = endOfDigits(text, 0);
  if (!beginsWithPlainPoint(text.substr(whole))) return whole;
  const size_t length = endOfDigits(text, whole + 1);
  return length == 1 ? 0 : length;
}

/// A name may be qualified by its table, as in "kxwot.fline".
size_t qualifiedNameLength(std::string_view text) {
  const size_t first = nameLength(text);
  if (first == 0 || !beginsWithPlainPoint(text.substr(first))) return first;
  const size_t second = nameLength(text.substr(first + 1));
  // "kxwot.fline" gives 5 + 1 + 5 = 11. Without a name after the point, only the first name is
  // taken.
  return second == 0 ? first : first + 1 + second;
}

// The text ends at the next quote of the kind that opened it; there is no escape for a quote.
// Letters keep their case here.
Token takeText(std::string_view& rest) {
  const size_t close = rest.find(rest.front(), 1);
  if (close == std::string_view::npos) throw syntaxError("a text lacks its closing quote");
  Token token{Token::Kind::Text, std::string(rest.substr(1, close - 1))};
  rest.remove_prefix(close + 1);
  return token;
}

Token takeToken(std::string_view& rest) {
  const auto take = [&rest](Token::Kind kind, size_t length) {
    Token token{kind, lower(rest.substr(0, length))};
    rest.remove_prefix(length);
    return token;
  };
  if (rest.front() == '"' || rest.front() == '\'') return takeText(rest);
  if (const size_t length = numberLength(rest)) return take(Token::Kind::Number, length);
  if (const size_t length = qualifiedNameLength(rest)) return take(Token::Kind::Name, length);
  if (const size_t length = symbolLength(rest)) return take(Token::Kind::Symbol, length);
  throw syntaxError("\"" + left(rest, 1) + "\" is out of place");
}

}  // namespace

size_t nameLength(std::string_view text) {
  size_t length = 0;
  for (const char c : text) {
    if (!isLetter(c) && c != '_' && !(length > 0 && isDigit(c))) break;
    ++length;
  }
  return length;
}

std::vector<Token> tokensOf(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  std::vector<Token> tokens;
  // Each token takes at least one character or throws, so the loop ends.
  for (size_t start; (start = text.find_first_not_of(kBlanks)) != std::string_view::npos;) {
    text.remove_prefix(start);
    tokens.push_back(takeToken(text));
  }
  // A default Token is of kind End, so even a blank text yields one token.
  tokens.emplace_back();
  return tokens;
}

}  // namespace rvde::script
