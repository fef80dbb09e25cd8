#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "option_text/vocabulary.h"
#include "platform/base/text.h"
#include "schema/order_fields.h"
#include "session/line_unit.h"

namespace rvde {
class OpenOrder;
class Session;
struct AccountList;
}  // namespace rvde

namespace rvde::option_text {

/// How an item lies in the summary. The other texts have one form only.
struct ItemForm {
  /// By three blanks, except after a comma.
  bool indented = false;

  /// Even in the wrapped paragraph.
  bool endsLine = false;
};

inline constexpr ItemForm kEndsLine{.endsLine = true};
inline constexpr ItemForm kIndented{.indented = true};
inline constexpr ItemForm kIndentedLine{.indented = true, .endsLine = true};

/// One text in the making: the row that it describes, the column of the vocabulary that it speaks, and the
/// items so far, joined as that text joins them.
class Description {
 public:
  /// `order` and `row` must outlive it.
  Description(Wording wording, const OpenOrder& order, const LineUnit& row);

  const OpenOrder& order;
  Session& session;

  /// The row described, and its line. For a line they are the same.
  const Row& unit;
  const Row& line;

  // The row.

  bool isLine() const { return unit == line; }
  bool isAccessory() const { return unit.has(fpartno); }

  /// Whether the row has glass and sashes of its own: a sub-unit, or a line without sub-units.
  bool isOneUnit() const { return !isLine() || line[fnumunits] <= 0; }
  bool isTBarLine() const { return isLine() && line[ftbar]; }

  /// False for a model that the catalogue lacks.
  bool modelClassBeginsWith(std::string_view start) const { return beginsWith(modelClass_, start); }

  /// Whether the order's dealer or the login account is in the list.
  bool isForAccountIn(const AccountList& list) const;

  /// The dealer that the plant booked the row's batch to, where the caller has the batch. The plant's text
  /// takes it before the order's dealer.
  std::optional<std::string> batchDealer;

  /// The colour table's name for a code.
  std::optional<std::string> colourName(std::string_view code) const;

  // The words.

  bool is(Wording wording) const { return wording_ == wording; }
  bool isOnScreen() const { return is(Wording::Summary) || is(Wording::Sentence); }

  /// The user's `gwordwrapoeoptions`.
  bool wraps() const { return wraps_; }

  std::string say(const Phrase& phrase, std::string_view value = {}, std::string_view second = {}) const;

  /// Nothing for a code that the terms lack.
  std::string say(Terms terms, std::string_view code, std::string_view value = {}) const;

  /// Whether the code occurs in this text's list, in any letter case.
  bool lists(const CodeList& list, std::string_view code) const;

  // The items.

  /// A blank item is left out.
  void add(std::string_view item, ItemForm form = {});
  void add(const Phrase& phrase, std::string_view value = {}, std::string_view second = {});
  void add(Terms terms, std::string_view code, std::string_view value = {});
  void addEvenIfBlank(std::string_view item, ItemForm form = {});

  /// Without any separator.
  void append(std::string_view words) { written_ += words; }

  /// Nothing for a text without items.
  void addFullStop();

  void clear() { written_.clear(); }
  bool empty() const { return written_.empty(); }
  const std::string& written() const { return written_; }

 private:
  Wording wording_;
  bool wraps_;
  std::string modelClass_;
  std::string written_;
};

/// One entry in a text's order of items: a function that adds what it has to say of the row.
struct Step {
  using Function = void (*)(Description&);

  constexpr Step(Function add) : add(add) {}

  Function add;
  bool forSubUnits = true;
};

/// A step that a sub-unit's text skips.
constexpr Step ofLine(Step step) {
  step.forSubUnits = false;
  return step;
}

void addItems(Description& text, std::span<const Step> steps);

/// Whether a phrase that was put together from pieces begins with a word. One that begins with a blank lacks
/// its name, and most texts leave it out.
inline bool isNamed(std::string_view phrase) {
  return !phrase.empty() && phrase.front() != ' ';
}

}  // namespace rvde::option_text
