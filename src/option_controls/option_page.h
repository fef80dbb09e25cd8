#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "option_controls/prompt.h"

namespace rvde {

/// The prompts of one record, in the order in which they are shown and tabbed through.
///
/// Prompts are found by name, in any letter case. One that is removed, even during its own event, stays
/// valid until that event is over.
class OptionPage {
 public:
  /// Page 1 is the line's own, and page n that of sub-unit n - 1.
  OptionPage(LineWorkspace& form, int number, Row line);

  LineWorkspace& form() const { return form_; }
  int number() const { return number_; }
  bool isLinePage() const { return number_ == 1; }

  /// On its tab.
  std::string caption;

  Row& line() const { return line_; }
  void setLine(Row line);

  /// The page's record. A unit's page has none while that unit is missing, and answers a blank row.
  Row& row() const;
  bool hasRow() const;
  LineUnit lineUnit() const { return {line(), row()}; }

  /// The model of the page's record, all blank when `kxwin` lacks it.
  const Row& win() const;

  const std::vector<std::shared_ptr<Prompt>>& prompts() const { return prompts_; }
  bool isBuilt() const { return !prompts_.empty(); }

  /// Null when the page has none of that name.
  Prompt* find(std::string_view name) const;
  bool has(std::string_view name) const { return find(name) != nullptr; }

  /// Adds a prompt in place of any of that name, and runs its `init`.
  Prompt& add(std::string name, const OptionControl& control, PromptLook look = {});

  /// Starts a line with a caption. A double-click on a global one applies its option to the whole order; one
  /// whose option has no such update looks plain and does nothing.
  Prompt& addCaption(std::string name, std::string text, std::string after = {});
  Prompt& addGlobalCaption(std::string name, std::string text);

  /// A few words between the controls of a line.
  Prompt& addLabel(std::string name, std::string text, std::string after = {});

  // Each passes over the names that the page lacks.

  void remove(std::initializer_list<std::string_view> names);
  void init(std::initializer_list<std::string_view> names);
  void change(std::initializer_list<std::string_view> names);

  void clear();

 private:
  void retire(const std::shared_ptr<Prompt>& prompt);

  LineWorkspace& form_;
  int number_;
  mutable Row line_;
  mutable Row row_;
  mutable std::optional<Row> win_;
  mutable std::string modelOfWin_;
  std::vector<std::shared_ptr<Prompt>> prompts_;
};

}  // namespace rvde
