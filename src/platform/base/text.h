#pragma once

// Text is Windows-1252, one byte a character, everywhere but on the screen and in file names.
// Positions count from 1, as people count the characters of a model number.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace rvde {

// The three tests of the business rules. Confusing them gives wrong prices.

/// Whether `text`, with blanks after its end, begins with `start`. Every text begins with "".
bool beginsWith(std::string_view text, std::string_view start);
bool beginsWithAnyCase(std::string_view text, std::string_view start);

/// Whether the two are equal but for trailing blanks.
bool sameText(std::string_view a, std::string_view b);
bool sameTextAnyCase(std::string_view a, std::string_view b);

/// Whether `code` stands anywhere in `list`: "M" and "M M" occur in "QM MR NP". An empty code never does.
bool occursIn(std::string_view code, std::string_view list);
bool occursInAnyCase(std::string_view code, std::string_view list);

/// A code as a field holds it, trimmed, tested with `occursInAnyCase`: "366 " is within "366N 452N". The code
/// lists of the prices, the glass prompts, the ratings and the checks take their codes so.
bool codeIn(std::string_view code, std::string_view list);

/// `beginsWith` and `sameText` against each of several texts.
bool beginsWithOneOf(std::string_view text, std::initializer_list<std::string_view> starts);
bool sameAsOneOf(std::string_view text, std::initializer_list<std::string_view> others);

/// `occursIn` from the other side, for a fixed piece in a varying text.
inline bool contains(std::string_view text, std::string_view piece) {
  return occursIn(piece, text);
}
inline bool containsAnyCase(std::string_view text, std::string_view piece) {
  return occursInAnyCase(piece, text);
}

/// Whether the text holds nothing but blanks, tabs and line ends.
bool isBlank(std::string_view text);

constexpr bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

/// The position just past the run of digits that starts at `from`; `from` itself where there is none.
constexpr size_t endOfDigits(std::string_view text, size_t from) {
  while (from < text.size() && isDigit(text[from])) ++from;
  return from;
}
bool isLetter(char c);

// Pieces of a text. None of these fails on a position past the end.

/// Exactly `count` characters from `position` on, with blanks after the text's end, as a field has them.
std::string charsAt(std::string_view text, int position, int count);
inline std::string firstChars(std::string_view text, int count) {
  return charsAt(text, 1, count);
}
char charAt(std::string_view text, int position);

/// At most `count` characters, never padded.
std::string left(std::string_view text, int count);
std::string right(std::string_view text, int count);
std::string middle(std::string_view text, int position, int count);
std::string restFrom(std::string_view text, int position);

/// Where the nth `piece` starts, or 0.
int positionOf(std::string_view piece, std::string_view text, int occurrence = 1);
int occurrencesOf(std::string_view piece, std::string_view text);

/// What stands before the first `mark`, or the whole text; and what stands after it, or nothing.
std::string textBefore(std::string_view text, std::string_view mark);
std::string textAfter(std::string_view text, std::string_view mark);

// Changed copies.

std::string trim(std::string_view text);
std::string trimLeft(std::string_view text);
std::string trimRight(std::string_view text);
std::string_view trimmedView(std::string_view text);

/// Exactly `width` characters. A longer text loses its end.
std::string padLeft(std::string_view text, int width, char fill = ' ');
std::string padRight(std::string_view text, int width, char fill = ' ');
std::string padCentre(std::string_view text, int width, char fill = ' ');

char upper(char c);
char lower(char c);
std::string upper(std::string_view text);
std::string lower(std::string_view text);

/// A capital at the start and after each blank, and small letters elsewhere: "Low-e Glass".
std::string properCase(std::string_view text);

std::string replaceAll(std::string_view text, std::string_view piece, std::string_view replacement);
std::string withoutChars(std::string_view text, std::string_view unwanted);

// Lists and lines.

/// The pieces between separators, empty ones included. An empty text gives one empty piece.
std::vector<std::string> split(std::string_view text, char separator);

/// The pieces between any of the separators, without empty ones.
std::vector<std::string> words(std::string_view text, std::string_view separators = " \t\r\n");

std::string join(const std::vector<std::string>& pieces, std::string_view separator);

/// The lines of a memo, each ended by CR, CR LF or LF. A line over 1024 characters wraps at a blank.
std::vector<std::string> memoLines(std::string_view memo);

}  // namespace rvde
