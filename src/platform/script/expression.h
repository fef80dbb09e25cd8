#pragma once

// Stored formulas, index keys and tag filters. A text can read the names it is given and nothing else.
//
//     values       12.5  "text"  'text'  .T.  .F.  name  FUNCTION(a, b)  (a)
//     operators    ^    * / %    + -    = == <> # != < > <= >= $    .NOT.    .AND.    .OR.
//
// The operators stand tightest first, and those of one level apply from left to right. A sign binds less
// tightly than "^". Texts compare exactly but for trailing blanks, and `a $ b` is `occursIn(a, b)`. IIF,
// .AND. and .OR. evaluate only what decides the result. A null operand makes the result null. Names and
// functions are read in any letter case; functions.cpp lists the functions.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/base/value.h"
#include "platform/script/named_values.h"

namespace rvde {

/// A text that cannot be read or evaluated: bad syntax, an unknown name, an operand of the wrong type, a
/// division by zero, an overflow or too much work. Parsing and evaluating throw nothing else of their own.
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The characters that one evaluation, or one run of a script, may scan and build. Each operator and function
/// is charged for the texts it reads and makes, and a search for its comparisons at worst, before it runs.
class WorkBudget {
 public:
  // The heaviest evaluation among the sample's formulas, cost scripts and tags, and the tests that price,
  // cost and size, scans and builds 1,187 characters; the tests that make texts of the longest length spend
  // up to 200,000. Sixteen million is over ten thousand times the first and eighty times the second, and is
  // spent in about five milliseconds, so that no stored text can keep the program from answering.
  static constexpr std::int64_t kCharacters = 16'000'000;

  /// Throws ScriptError once the budget is spent.
  void spend(std::int64_t characters);

 private:
  std::int64_t left_ = kCharacters;
};

enum class Syntax {
  Full,
  /// Numbers, + - * /, one sign before a factor, and parentheses.
  Arithmetic,
  /// The same and "^".
  ArithmeticWithPowers,
};

/// A text parsed once, to be evaluated often. It never changes, and copies are cheap.
class Expression {
 public:
  static constexpr size_t kLongestText = 8192;
  static constexpr int kDeepestNesting = 64;

  explicit Expression(std::string_view text, Syntax syntax = Syntax::Full);

  /// The names it reads, each once and in lower case. DELETED() and RECNO() depend on the caller's row, so
  /// they are listed here, as "deleted()" and "recno()".
  std::span<const std::string> names() const;

  /// For a caller that has looked `names()` up beforehand: `read(i)` gives the value of `names()[i]`.
  using NameReader = std::function<Value(int)>;
  Value evaluate(const NameReader& read) const;

  /// Spends from `budget`, which several evaluations may share.
  Value evaluate(const NameReader& read, WorkBudget& budget) const;

  /// A name that `values` lacks is an error only when it is reached.
  Value evaluate(const NamedValues& values = {}) const;

  struct Tree;

 private:
  std::shared_ptr<const Tree> tree_;
};

/// The value of a piece of arithmetic, such as "358.00 *2.75 + 100"; nothing when it cannot be evaluated.
std::optional<Decimal> evaluateArithmetic(std::string_view text, Syntax syntax = Syntax::Arithmetic);

}  // namespace rvde
