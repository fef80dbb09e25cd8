#pragma once

// Stored scripts, such as those that cost insulated glass. Each line is one of:
//
//     name = expression
//     IF condition ... ELSE ... ENDIF
//     DO CASE ... CASE condition ... OTHERWISE ... ENDCASE
//     RETURN expression
//
// Blank lines, lines that begin with "*", and what follows "&&" are skipped. There are no loops, and a script
// reaches nothing but the names it is given.

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/script/expression.h"

namespace rvde {

struct ScriptOutcome {
  /// Nothing when the script ended without returning a value.
  std::optional<Value> returned;

  /// The result names, each as the script last assigned it or else as it was given.
  NamedValues results;
};

/// A script parsed once, to be run often. It never changes, and copies are cheap.
class Script {
 public:
  static constexpr size_t kLongestText = 256 * 1024;

  /// Throws ScriptError, naming the line, for a fault of syntax anywhere in the text.
  explicit Script(std::string_view text);

  /// Is asked, in lower case, for a name that was neither assigned nor given, such as a field of the line.
  using MoreNames = std::function<std::optional<Value>(std::string_view name)>;

  /// Throws ScriptError, naming the line. What the script assigns to other names than `resultNames` is
  /// dropped.
  [[nodiscard]] ScriptOutcome run(const NamedValues& given,
                                  std::initializer_list<std::string_view> resultNames = {},
                                  const MoreNames& more = {}) const;

  struct Statements;

 private:
  std::shared_ptr<const Statements> statements_;
};

}  // namespace rvde
