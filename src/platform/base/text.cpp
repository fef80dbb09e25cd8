/*
 * Byte-wise text helpers built on string views: a piece is cut as a view, with sizes and positions
 * clamped first, and copied into a string only when returned. The comparisons come down to
 * `beginsWith`, `sameText` and `occursIn`; their any-case forms pass both sides through `upper`
 * first. Case mapping reads one constant table, so the locale has no say in it. Padding is built
 * on `left`, which cuts before anything is filled.
 */
#include "platform/base/text.h"

#include <algorithm>
#include <array>

namespace rvde {
namespace {

constexpr size_t kNowhere = std::string_view::npos;
constexpr size_t kMemoWidth = 1024;

// Built while compiling and indexed by byte value. A byte with no partner maps to itself in both
// tables, and `isLetter` relies on that: a letter is a byte whose two forms differ.
struct CaseTables {
  std::array<char, 256> upper{};
  std::array<char, 256> lower{};

  constexpr CaseTables() {
    // Every byte starts as its own partner, so the pairs below need to set only the exceptions.
    for (int c = 0; c < 256; ++c) upper[c] = lower[c] = static_cast<char>(c);
    for (int c = 'A'; c <= 'Z'; ++c) pair(c, c + 0x20);
    for (int c = 0xC0; c <= 0xDE; ++c) {
      // 0xD7 is the multiplication sign and 0xF7 the division sign. Pairing them would turn one
      // into the other when case changes.
      constexpr int kTimesSign = 0xD7;
      if (c != kTimesSign) pair(c, c + 0x20);
    }
    for (const int c : {0x8A, 0x8C, 0x8E}) pair(c, c + 0x10);
    // This pair does not lie a fixed distance apart as the others do, so it is set by itself.
    pair(0x9F, 0xFF);
  }

  constexpr void pair(int capital, int small) {
    upper[small] = static_cast<char>(capital);
    lower[capital] = static_cast<char>(small);
  }
};

constexpr CaseTables kCase;

// A negative count becomes 0; cast directly, it would turn into a huge size.
size_t sizeOf(int count) {
  return static_cast<size_t>(std::max(count, 0));
}

std::string_view withoutLeadingBlanks(std::string_view text) {
  // For a text of blanks alone the search gives npos, and `substr` throws on a start past the end.
  // The clamp makes the result empty instead.
  return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

std::string_view withoutTrailingBlanks(std::string_view text) {
  // With no other character than blanks, npos + 1 wraps to 0 and the result is empty.
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

// Turns a position counted from 1 into a view to the end: "ABC" from 2 gives "BC", from 9 nothing.
// A position below 1 gives nothing too, not the whole text.
std::string_view viewFrom(std::string_view text, int position) {
  if (position < 1) return {};
  return text.substr(std::min(sizeOf(position - 1), text.size()));
}

void addWrapped(std::vector<std::string>& lines, std::string_view line) {
  while (line.size() > kMemoWidth) {
    // The blank stays at the end of its line, so the search ends at index 1023 to keep the line
    // within 1024. A last blank at index 1000 gives a line of 1001 characters; with no blank the
    // cut falls at 1024. Nothing is dropped between lines.
    const size_t blank = line.rfind(' ', kMemoWidth - 1);
    const size_t length = blank == kNowhere ? kMemoWidth : blank + 1;
    lines.emplace_back(line.substr(0, length));
    line.remove_prefix(length);
  }
  // Also reached with an empty line, so blank lines of a memo are kept.
  lines.emplace_back(line);
}

}  // namespace

bool beginsWith(std::string_view text, std::string_view start) {
  // A shorter text counts as filled up with blanks: "AB" begins with "AB  " but not with "AB C".
  return text.size() < start.size() ? sameText(text, start) : text.starts_with(start);
}

bool beginsWithAnyCase(std::string_view text, std::string_view start) {
  return beginsWith(upper(text.substr(0, start.size())), upper(start));
}

bool sameText(std::string_view a, std::string_view b) {
  return withoutTrailingBlanks(a) == withoutTrailingBlanks(b);
}

bool sameTextAnyCase(std::string_view a, std::string_view b) {
  return sameText(upper(a), upper(b));
}

bool occursIn(std::string_view code, std::string_view list) {
  // `find` reports an empty piece at 0, so without the first test an empty code would be in every
  // list.
  return !code.empty() && list.find(code) != kNowhere;
}

bool occursInAnyCase(std::string_view code, std::string_view list) {
  return occursIn(upper(code), upper(list));
}

bool codeIn(std::string_view code, std::string_view list) {
  return occursInAnyCase(trimmedView(code), list);
}

bool beginsWithOneOf(std::string_view text, std::initializer_list<std::string_view> starts) {
  return std::ranges::any_of(starts, [text](std::string_view start) { return beginsWith(text, start); });
}

bool sameAsOneOf(std::string_view text, std::initializer_list<std::string_view> others) {
  return std::ranges::any_of(others, [text](std::string_view other) { return sameText(text, other); });
}

bool isBlank(std::string_view text) {
  return text.find_first_not_of(" \t\r\n") == kNowhere;
}

bool isLetter(char c) {
  return upper(c) != lower(c);
}

std::string charsAt(std::string_view text, int position, int count) {
  // "ABC" from 2 for 4 gives "BC" and two blanks; a position below 1 gives blanks only.
  return padRight(viewFrom(text, position), count);
}

char charAt(std::string_view text, int position) {
  const std::string_view rest = viewFrom(text, position);
  return rest.empty() ? ' ' : rest.front();
}

std::string left(std::string_view text, int count) {
  return middle(text, 1, count);
}

std::string right(std::string_view text, int count) {
  return std::string(text.substr(text.size() - std::min(sizeOf(count), text.size())));
}

std::string middle(std::string_view text, int position, int count) {
  return std::string(viewFrom(text, position).substr(0, sizeOf(count)));
}

std::string restFrom(std::string_view text, int position) {
  return std::string(viewFrom(text, position));
}

int positionOf(std::string_view piece, std::string_view text, int occurrence) {
  if (piece.empty()) return 0;
  size_t position = 0;
  for (int i = 0; i < occurrence; ++i) {
    const size_t found = text.find(piece, position);
    if (found == kNowhere) return 0;
    // One past the find is both the answer counted from 1 and the next place to search.
    // Occurrences may therefore overlap: the second "AA" in "AAA" is at 2. `occurrencesOf` counts
    // the same way.
    position = found + 1;
  }
  return static_cast<int>(position);
}

int occurrencesOf(std::string_view piece, std::string_view text) {
  if (piece.empty()) return 0;
  int count = 0;
  for (size_t at = text.find(piece); at != kNowhere; at = text.find(piece, at + 1)) ++count;
  return count;
}

std::string textBefore(std::string_view text, std::string_view mark) {
  return std::string(text.substr(0, text.find(mark)));
}

std::string textAfter(std::string_view text, std::string_view mark) {
  const size_t found = text.find(mark);
  return found == kNowhere ? "" : std::string(text.substr(found + mark.size()));
}

std::string trim(std::string_view text) {
  return std::string(trimmedView(text));
}

std::string trimLeft(std::string_view text) {
  return std::string(withoutLeadingBlanks(text));
}

std::string trimRight(std::string_view text) {
  return std::string(withoutTrailingBlanks(text));
}

// The result points into the caller's text and is valid only as long as that is. Only blanks go;
// tabs and line ends stay, though `isBlank` ignores them.
std::string_view trimmedView(std::string_view text) {
  return withoutLeadingBlanks(withoutTrailingBlanks(text));
}

std::string padLeft(std::string_view text, int width, char fill) {
  const std::string kept = left(text, width);
  // `left` has already limited `kept` to the width, so the subtraction cannot wrap below 0.
  return std::string(sizeOf(width) - kept.size(), fill) + kept;
}

std::string padRight(std::string_view text, int width, char fill) {
  std::string result = left(text, width);
  result.resize(sizeOf(width), fill);
  return result;
}

std::string padCentre(std::string_view text, int width, char fill) {
  // An odd blank goes to the right: "ABC" in 6 gets one before and two after. For a longer text
  // this is 0, and `padRight` cuts the end.
  const size_t before = sizeOf(width - static_cast<int>(text.size())) / 2;
  return padRight(std::string(before, fill).append(text), width, fill);
}

char upper(char c) {
  // A plain char may be signed, and bytes from 0x80 up would then index before the table.
  return kCase.upper[static_cast<unsigned char>(c)];
}

char lower(char c) {
  return kCase.lower[static_cast<unsigned char>(c)];
}

std::string upper(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = upper(c);
  return result;
}

std::string lower(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = lower(c);
  return result;
}

std::string properCase(std::string_view text) {
  std::string result(text);
  bool startsWord = true;
  for (char& c : result) {
    c = startsWord ? upper(c) : lower(c);
    startsWord = c == ' ';
  }
  return result;
}

std::string replaceAll(std::string_view text, std::string_view piece, std::string_view replacement) {
  std::string result;
  // An empty `piece` never occurs, so the text comes back unchanged rather than looping forever.
  // Replacements are not searched again: "a" to "aa" ends, and "aaa" with "aa" to "b" gives "ba".
  while (occursIn(piece, text)) {
    const size_t found = text.find(piece);
    result.append(text.substr(0, found)).append(replacement);
    text.remove_prefix(found + piece.size());
  }
  return result.append(text);
}

std::string withoutChars(std::string_view text, std::string_view unwanted) {
  std::string result(text);
  std::erase_if(result, [unwanted](char c) { return unwanted.find(c) != kNowhere; });
  return result;
}

std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (size_t end = text.find(separator); end != kNowhere; end = text.find(separator)) {
    pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  pieces.emplace_back(text);
  return pieces;
}

std::vector<std::string> words(std::string_view text, std::string_view separators) {
  std::vector<std::string> pieces;
  size_t start = text.find_first_not_of(separators);
  while (start != kNowhere) {
    const size_t end = text.find_first_of(separators, start);
    // At the last word `end` may be npos; `substr` then stops at the text's end, and the next
    // search gives npos, which ends the loop.
    pieces.emplace_back(text.substr(start, end - start));
    start = text.find_first_not_of(separators, end);
  }
  return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string result;
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) result += separator;
    result += pieces[i];
  }
  return result;
}

std::vector<std::string> memoLines(std::string_view memo) {
  std::vector<std::string> lines;
  while (!memo.empty()) {
    const size_t end = std::min(memo.find_first_of("\r\n"), memo.size());
    addWrapped(lines, memo.substr(0, end));
    // CR LF is taken as one line end, or it would add an empty line. "A", CR LF, CR LF, "B" gives
    // "A", "" and "B", while a line end that closes the memo adds no line.
    const size_t lineEnd = memo.substr(end).starts_with("\r\n") ? 2 : 1;
    memo.remove_prefix(std::min(end + lineEnd, memo.size()));
  }
  return lines;
}

}  // namespace rvde
