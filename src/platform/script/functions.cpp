/*
 * Holds the table of built-in functions and the two lookups that the rest of the evaluator makes
 * in it. The parser calls findFunction once for each call it reads and checks the argument count
 * against the entry, so the functions here index their arguments without checking. At evaluation,
 * workOf gives the price of the arguments before the function runs. Sizes that come from a formula
 * go through sizeAt, which bounds the texts that they can produce.
 */
#include <algorithm>

#include "platform/base/number_text.h"
#include "platform/base/text.h"
#include "platform/script/tree.h"

namespace rvde::script {
namespace {

using Arguments = std::span<const Value>;

/// A width, a position or a count of characters. A negative one counts as 0.
int sizeAt(Arguments arguments, size_t index, int whenMissing = 0) {
  // An optional argument that was left out gives `whenMissing`, which is not checked against the
  // limit.
  if (index >= arguments.size()) return whenMissing;
  const int size = arguments[index].number().toInt();
  // Throwing here stops a huge width before memory is taken for it. It also refuses a huge count
  // that would only cut a short text.
  if (size > kLongestResult) throw ScriptError("A text grows too long.");
  return std::max(size, 0);
}

// STR without its optional arguments is 10 wide with 0 decimals. Too many decimals are cut to
// Decimal::kDecimals, whereas too great a width throws.
Value numberAsText(Arguments a) {
  return str(a[0].number(), sizeAt(a, 1, 10), std::min(sizeAt(a, 2), Decimal::kDecimals));
}

// Without a count, up to kLongestResult characters are asked for.
Value piece(Arguments a) {
  return middle(a[0].text(), sizeAt(a, 1), sizeAt(a, 2, kLongestResult));
}

// PADL and PADR differ only in `pad`. The first argument is read with shown(), not text(), and the
// filler is a blank unless a third argument is given.
template <std::string (*pad)(std::string_view, int, char)>
Value padded(Arguments a) {
  return pad(a[0].shown(), sizeAt(a, 1), a.size() > 2 ? charAt(a[2].text(), 1) : ' ');
}

/// With a second argument, DTOC and TTOC give the digits that sort by time.
Value dateAsText(Arguments a) {
  return a.size() > 1 ? a[0].date().digits() : a[0].date().text();
}

Value timeAsText(Arguments a) {
  return a.size() > 1 ? a[0].dateTime().digits() : a[0].dateTime().text();
}

// Places outside the range of -kDecimals to kDecimals are moved to the nearer end instead of being
// refused.
Value rounded(Arguments a) {
  return round(a[0].number(), std::clamp(a[1].number().toInt(), -Decimal::kDecimals, Decimal::kDecimals));
}

// Texts that differ only in trailing blanks are equal here, so MIN and MAX return whichever of
// them was given first.
bool comesBefore(const Value& a, const Value& b) {
  return compare(a, b) < 0;
}

// The search starts after the value sought. Since a null argument ends the call earlier, in
// callWith, INLIST(1, 1, null) is null despite the match.
Value isInList(Arguments a) {
  return std::any_of(a.begin() + 1, a.end(), [&](const Value& other) { return compare(a[0], other) == 0; });
}

constexpr size_t kMany = Function::kMostArguments;

// Each entry gives the name, the fewest and most arguments, the function, and, where they differ
// from the defaults, whether it takes nulls and how it reads its texts. Names must be in lower
// case, as findFunction compares them exactly. IIF, DELETED and RECNO are absent because the
// parser turns them into other nodes. NVL is an ordinary call, so its second argument is evaluated
// even when the first is not null. BETWEEN includes both ends: BETWEEN(5, 5, 9) is true.
constexpr Function kFunctions[] = {
    // Text
    {"upper", 1, 1, [](Arguments a) -> Value { return upper(a[0].text()); }},
    {"lower", 1, 1, [](Arguments a) -> Value { return lower(a[0].text()); }},
    {"trim", 1, 1, [](Arguments a) -> Value { return trimRight(a[0].text()); }},
    {"rtrim", 1, 1, [](Arguments a) -> Value { return trimRight(a[0].text()); }},
    {"ltrim", 1, 1, [](Arguments a) -> Value { return trimLeft(a[0].text()); }},
    {"alltrim", 1, 1, [](Arguments a) -> Value { return trim(a[0].text()); }},
    {"left", 2, 2, [](Arguments a) -> Value { return left(a[0].text(), sizeAt(a, 1)); }},
    {"right", 2, 2, [](Arguments a) -> Value { return right(a[0].text(), sizeAt(a, 1)); }},
    {"substr", 2, 3, piece},
    {"padl", 2, 3, padded<padLeft>},
    {"padr", 2, 3, padded<padRight>},
    {"space", 1, 1, [](Arguments a) -> Value { return std::string(sizeAt(a, 0), ' '); }},
    {"len", 1, 1, [](Arguments a) -> Value { return a[0].text().size(); }},
    {"at", 2, 2, [](Arguments a) -> Value { return positionOf(a[0].text(), a[1].text()); }, false,
     Function::Reading::Search},
    // Numbers
    {"str", 1, 3, numberAsText},
    {"val", 1, 1, [](Arguments a) -> Value { return val(a[0].text()); }},
    {"round", 2, 2, rounded},
    {"int", 1, 1, [](Arguments a) -> Value { return truncate(a[0].number()); }},
    {"abs", 1, 1, [](Arguments a) -> Value { return abs(a[0].number()); }},
    {"ceiling", 1, 1, [](Arguments a) -> Value { return ceiling(a[0].number()); }},
    {"floor", 1, 1, [](Arguments a) -> Value { return floor(a[0].number()); }},
    {"mod", 2, 2, [](Arguments a) -> Value { return mod(a[0].number(), a[1].number()); }},
    {"sqrt", 1, 1, [](Arguments a) -> Value { return squareRoot(a[0].number()); }},
    // Dates
    {"dtos", 1, 1, [](Arguments a) -> Value { return a[0].date().digits(); }},
    {"dtoc", 1, 2, dateAsText},
    {"ttoc", 1, 2, timeAsText},
    {"ttod", 1, 1, [](Arguments a) -> Value { return a[0].date(); }},
    {"year", 1, 1, [](Arguments a) -> Value { return a[0].date().year(); }},
    {"month", 1, 1, [](Arguments a) -> Value { return a[0].date().month(); }},
    {"day", 1, 1, [](Arguments a) -> Value { return a[0].date().day(); }},
    // Any type
    {"min", 2, kMany, [](Arguments a) { return *std::min_element(a.begin(), a.end(), comesBefore); }},
    {"max", 2, kMany, [](Arguments a) { return *std::max_element(a.begin(), a.end(), comesBefore); }},
    {"between", 3, 3,
     [](Arguments a) -> Value { return !comesBefore(a[0], a[1]) && !comesBefore(a[2], a[0]); }},
    {"inlist", 2, kMany, isInList},
    {"empty", 1, 1, [](Arguments a) -> Value { return a[0].isEmpty(); }, true},
    {"isnull", 1, 1, [](Arguments a) -> Value { return a[0].isNull(); }, true},
    {"nvl", 2, 2, [](Arguments a) { return a[0].isNull() ? a[1] : a[0]; }, true},
};

}  // namespace

// Arguments that are not texts are free, so PADL("ab", 5, "*") costs 2 + 1 = 3 before it runs. A
// search can compare far more characters than its texts hold, and is charged for that instead.
std::int64_t workOf(const Function& function, Arguments arguments) {
  if (function.reading == Function::Reading::Search)
    return searchWork(arguments[0].text(), arguments[1].text());
  std::int64_t work = 0;
  for (const Value& argument : arguments) {
    if (argument.type() == Value::Type::Text) work += static_cast<std::int64_t>(argument.text().size());
  }
  return work;
}

// The pointer leads into a constant table, so a tree can keep it for as long as it likes.
const Function* findFunction(std::string_view name) {
  for (const Function& function : kFunctions) {
    if (function.name == name) return &function;
  }
  return nullptr;
}

}  // namespace rvde::script
