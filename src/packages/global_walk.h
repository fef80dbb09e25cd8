#pragma once

// The walk of the whole-order update over an order's lines and sub-units, which nearly every option's case
// follows, and the table of those cases. Only the update itself and its cases include this.

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tables/row.h"
#include "session/line_unit.h"

namespace rvde {

class OpenOrder;
class Session;

namespace global {

/// What follows the writes on a record, always in this order: the push-down of the line's options to its
/// units, the glass strength, the screen size and the line's price.
enum Step : unsigned { None = 0, P = 1, G = 2, S = 4, R = 8 };
using Steps = unsigned;

/// Which record the walk is on.
enum class Place { Single, Line, Unit };

/// One run of the update: where its values come from, and what it has found so far.
struct Run {
  const OpenOrder& order;
  Session& session;

  /// A copy of the record whose value every line is given, and of its line, as they were at the start.
  LineUnit source;
  std::string glassType;

  /// What the log and the message name, and the value that the log gives.
  std::string tag;
  Value newValue;

  bool done = false;
  int linesNotQualified = 0;
  int barsNotFitting = 0;
  int coloursNotChanged = 0;
  std::string warning;

  /// The records whose grid the update changed, so that the pages showing them can show it again.
  std::vector<Row> regridded;

  /// Of the record's model. Nothing when the model table does not have it.
  const Row* model(const Row& record);

  /// Whether the record's model asks for the option of `mask`.
  bool prompts(const Row& record, const TextField& mask);

  /// The same, or the dealer has a rule of its own for the option.
  bool promptsOrOverridden(const Row& record, const TextField& mask, std::string_view option);

  void follow(Steps steps, LineUnit rows) const;

  /// The models looked up so far, by number.
  std::map<std::string, std::optional<Row>> modelsSeen = {};
};

/// What a record that passed its test made of the value.
struct Written {
  bool done = true;
  bool followed = true;
};

struct FollowUps {
  Steps single = None;
  Steps unit = None;
  Steps line = None;
};

using Test = std::function<bool(Run&, const Row& record, Place)>;
using Write = std::function<Written(Run&, LineUnit rows, Place)>;
using LineFilter = std::function<bool(Run&, const Row& line)>;

struct Case {
  std::string_view key;
  std::string_view tag;

  /// The field of the source whose value the log gives. Nothing gives "Undetermined Value".
  std::optional<FieldName> logged;

  Test test;
  Write write;
  FollowUps followUps;

  /// The unit follow-up runs on every unit visited, passed or not.
  bool followsEveryUnit = false;

  /// A case that walks the order in a way of its own.
  std::function<void(Run&, const Case&)> own;
};

/// Visits every line of the order and its units. `filter` passes over lines entirely, follow-up and all.
void walk(Run& run, const Case& option, const LineFilter& filter = {});

/// The PROMPT test of one mask, for a case table.
Test promptTest(const TextField& mask);

/// Writes the source's value of each field.
Write copies(std::initializer_list<FieldName> fields);

// The cases, in the order in which they are tried.
std::span<const Case> colourAndGlassCases();
std::span<const Case> optionCases();
std::span<const Case> glazingDecorAndPackageCases();

}  // namespace global
}  // namespace rvde
