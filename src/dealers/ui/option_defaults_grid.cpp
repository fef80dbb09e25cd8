#include "dealers/ui/option_defaults_grid.h"

#include "dealers/default_choices.h"
#include "platform/base/text.h"
#include "schema/default_rows.h"

namespace rvde {
namespace {

using namespace default_rows;

constexpr int kDefaultColumn = 1;

bool isLowE(const Row& row) {
  return sameTextAnyCase(row[option], kLowEOption);
}

}  // namespace

OptionDefaultsGrid::OptionDefaultsGrid(const Session& session, const std::vector<std::string>& linesAvailable)
    : session_(session) {
  const auto storeIn = [this](const TextField& field) {
    return [this, &field](Row& row, const Value& entered) { store(row, field, entered); };
  };
  columns({
      {.heading = "[F3] Option",
       .field = option,
       .width = 18,
       .editable = true,
       .choices = forms::oneColumn(optionsWithDefaults()),
       .store = [this](Row& row, const Value& entered) { storeOption(row, entered); }},
      {.heading = "Default",
       .field = preset,
       .width = preset.width,
       .kind = forms::CellKind::List,
       .editable = true,
       .store = storeIn(preset),
       .onEnter = [this](Row& row) { setlistitems(row); }},
      {.heading = "Line",
       .field = line,
       .width = 22,
       .kind = forms::CellKind::List,
       .editable = true,
       .choices = forms::oneColumn(linesAvailable),
       .store = [this](Row& row, const Value& entered) { storeLine(row, entered); }},
      {.heading = "Include Models",
       .field = inclusions,
       .editable = true,
       .store = storeIn(inclusions),
       .onTyping = [this](Row&) { gdirtyoptions = true; }},
      {.heading = "Exclude Models",
       .field = exclusions,
       .editable = true,
       .store = storeIn(exclusions),
       .onTyping = [this](Row&) { gdirtyoptions = true; }},
  });
}

void OptionDefaultsGrid::setlistitems(const Row& row) {
  column(kDefaultColumn).choices = forms::oneColumn(defaultChoices(session_, row[option], row[line]));
}

/// False when the cell held that already. The defaults count as changed only once a cell stores something
/// new: typing that is taken back with Esc leaves nothing to save.
bool OptionDefaultsGrid::store(Row& row, const TextField& field, const Value& entered) {
  if (sameText(row[field], entered.text())) return false;
  row.set(field, entered.text());
  gdirtyoptions = true;
  return true;
}

/// Choosing an option, the one it held too, starts its line afresh, and a LowE row its coating.
void OptionDefaultsGrid::storeOption(Row& row, const Value& entered) {
  store(row, option, entered);
  if (isLowE(row)) clear(row, preset);
  clear(row, line);
}

void OptionDefaultsGrid::clear(Row& row, const TextField& field) {
  if (isBlank(row[field])) return;
  row.setBlank(field);
  gdirtyoptions = true;
}

/// Each window line has coatings of its own.
void OptionDefaultsGrid::storeLine(Row& row, const Value& entered) {
  if (store(row, line, entered) && isLowE(row)) row.setBlank(preset);
}

}  // namespace rvde
