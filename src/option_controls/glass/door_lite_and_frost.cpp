/*
 * Fills, shows and stores two lists: the lite of a hinged door and the frosted glass of a window.
 * The door list reads and writes `fglselect1` on the line. The frost list works on the page's row,
 * takes its rows from the glass and operating counts there, and holds its choice back until the
 * list is left.
 */
#include "option_controls/glass/door_lite_and_frost.h"

#include <algorithm>

#include "option_controls/line_workspace.h"
#include "platform/base/text.h"
#include "schema/option_tables.h"
#include "schema/order_fields.h"
#include "session/session.h"

namespace rvde {
namespace {

ChoiceList doorLites(Prompt& list) {
  ChoiceList lites;
  for (const Row& lite : list.session().reference(rvdoorlite::table).rows())
    lites.push_back({trim(lite[rvdoorlite::flitename]), trim(lite[rvdoorlite::flitecode])});
  std::ranges::stable_sort(lites, {}, &Choice::caption);
  return lites;
}

void showDoorLite(Prompt& list) {
  const std::string stored = trim(list.line()[fglselect1]);
  const auto found = std::ranges::find_if(
      list.choices, [&stored](const Choice& lite) { return sameTextAnyCase(lite.code, stored); });
  // A code without a match leaves `found` at the end, so the index is one past the last row. An
  // empty code goes to row 0 instead.
  list.selectAt(stored.empty() ? 0 : static_cast<int>(found - list.choices.begin()));
}

void updatefglselec(Prompt& list) {
  Row& line = list.line();
  // A code that differs only in case counts as unchanged and keeps its stored spelling. The
  // follow-up runs either way.
  if (!sameTextAnyCase(list.value(), trim(line[fglselect1]))) line.set(fglselect1, list.value());
  followUp(list, Then::ShowPrice | Then::Reword);
}

ChoiceList frostChoices(Prompt& list) {
  const Choice none{"None", "N"};
  const Choice fixed{"Fixed Glass", "F"};
  const Choice vent{"Vent Glass", "V"};
  const Choice leftVent{"Left Vent Glass", "L"};
  const Choice rightVent{"Right Vent Glass", "R"};
  const Choice all{"All Glass", "A"};

  const Row& row = list.row();
  // Counts of 2 and 1 give None, Fixed, Vent and All; 2 and 2 also need an orientation of S or O.
  // A combination without a case gives an empty list.
  const auto has = [&row](int lites, int vents) { return row[fglass] == lites && row[foperate] == vents; };
  if (row[fwindows] != 1) return {};
  if (has(1, 0)) return {none, fixed};
  if (has(1, 1)) return {none, vent};
  if (has(2, 1)) return {none, fixed, vent, all};
  if (has(2, 2) && row[forientn] == "S") return {none, leftVent, rightVent, all};
  if (has(2, 2) && row[forientn] == "O")
    return {none, {"Top Vent Glass", "1"}, {"Bottom Vent Glass", "2"}, all};
  if (has(3, 2)) return {none, leftVent, fixed, rightVent, {"Left & Right Vent Glass", "B"}, all};
  return {};
}

void initFrost(Prompt& list) {
  if (isBlank(list.row()[ffrost])) list.row().set(ffrost, "N");
  list.choices = frostChoices(list);
  // The row shown can differ from the stored code: V on a row with counts 1 and 0 shows None,
  // while `ffrost` still holds V.
  if (!list.select(list.row()[ffrost])) list.selectAt(0);
}

void updatefrost(Prompt& list) {
  // Mends: leaving the list posts nothing on a batched order. A list that lacks the stored code shows "None",
  // and leaving it would change the frost on a batched line's glass to one that nobody chose.
  if (!list.form().isBatched()) applyValue(list);
}

}  // namespace

/// The lite's name, and its code beside it.
constexpr int kDoorLiteColumnPixels[] = {200, 25};

const OptionControl lstdfglselec{
    .choices = doorLites,
    .columnPixels = kDoorLiteColumnPixels,
    .show = showDoorLite,
    .update = updatefglselec,
};

const OptionControl lstffrost{
    .field = ffrost,
    .logTitle = "Frost Obscure (R4,BEST)",
    .then = Then::Reword,
    .init = initFrost,
    .change = [](Prompt& list) { refusedWhenBatched(list); },
    .leave = updatefrost,
};

}  // namespace rvde
