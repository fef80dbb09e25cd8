#pragma once

// A parsed expression, shared by the files of this folder only.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/script/expression.h"

namespace rvde::script {

/// No operator or function makes a longer text, so that a script cannot fill the memory by doubling one.
inline constexpr int kLongestResult = 65535;

enum class Operator {
  Power,
  Times,
  Divide,
  Remainder,
  Plus,
  Minus,
  Equal,
  Unequal,
  Less,
  Greater,
  AtMost,
  AtLeast,
  OccursIn,
  And,
  Or,
};

/// Throws TypeError for operands that the operator does not take.
Value apply(Operator operation, const Value& a, const Value& b);

/// Below, at or above 0, as the comparisons see it. Throws TypeError for values that do not compare.
int compare(const Value& a, const Value& b);

/// The characters that an operator would scan and build with these operands.
std::int64_t workOf(Operator operation, const Value& a, const Value& b);

/// The comparisons that finding `piece` in `text` may take at worst.
std::int64_t searchWork(std::string_view piece, std::string_view text);

struct Function {
  static constexpr size_t kMostArguments = 24;

  /// What a call reads: its texts once, or for a search the comparisons at worst of finding the first in the
  /// second.
  enum class Reading { Once, Search };

  std::string_view name;
  size_t fewestArguments;
  size_t mostArguments;
  Value (*call)(std::span<const Value> arguments);

  /// Any other function answers null to a null argument without being called.
  bool takesNull = false;

  Reading reading = Reading::Once;
};

/// The characters that a call would scan before it makes its result.
std::int64_t workOf(const Function& function, std::span<const Value> arguments);

/// By its name in lower case; null when there is none.
const Function* findFunction(std::string_view name);

struct Node {
  enum class Kind { Constant, Name, Negate, Not, Chain, Choice, Call };

  Kind kind = Kind::Constant;
  Value constant;
  int name = 0;
  const Function* function = nullptr;
  std::vector<Node> operands;

  /// What stands between the operands of a chain such as a + b - c. A long chain is no deeper than a short
  /// one.
  std::vector<Operator> operators;
};

Expression::Tree parse(std::string_view text, Syntax syntax);

inline ScriptError syntaxError(const std::string& detail) {
  return ScriptError("Syntax error: " + detail + ".");
}

inline ScriptError unknownName(std::string_view name) {
  return ScriptError("The name \"" + std::string(name) + "\" is not known.");
}

}  // namespace rvde::script

struct rvde::Expression::Tree {
  script::Node root;
  std::vector<std::string> names;
};
