#include "option_controls/glass/strength_list.h"

#include <algorithm>

#include "option_controls/glass/glass_controls.h"
#include "option_controls/glass/glass_rules.h"
#include "option_controls/line_workspace.h"
#include "platform/base/number_text.h"
#include "platform/base/text.h"
#include "schema/glass_tables.h"
#include "schema/order_fields.h"
#include "session/last_chosen.h"

namespace rvde {
namespace {

using namespace glass;

struct StrengthLimit {
  std::string_view glassTypes;
  std::string_view strengths;
};

/// Tinted and patterned glass is not made in every strength.
constexpr StrengthLimit kStrengthLimits[] = {
    {"BR GR GN", "30 31 47 57"}, {"BL GL SG", "57"},       {"SE", "30 31 39"},
    {"P5 GC", "30 31 47"},       {"42 CR RD DF SR", "39"}, {"RN SC", "39 47"},
};

/// Whether the code is one of the whole codes written between blanks: "R" is not one of "BR GR GN".
bool isOneOf(std::string_view code, std::string_view codes) {
  return std::ranges::any_of(words(codes),
                             [code](const std::string& listed) { return sameText(code, listed); });
}

bool isMadeIn(const Row& line, const std::string& strength) {
  if (strength == "31" || (isPatioDoor(line) && val(strength) < 30)) return false;
  if (containsAnyCase(line[fmodelno], "LITE") && !isOneOf(strength, "22 30 31 39 47 57")) return false;
  for (const StrengthLimit& limit : kStrengthLimits) {
    if (isOneOf(line[fglassty1], limit.glassTypes)) return isOneOf(strength, limit.strengths);
  }
  return true;
}

ChoiceList dualStrengths(const Session& session, const Row& line) {
  const Choice doorGlass{"Double (3.1mm)", "31"};
  const std::string model = trim(line[fmodelno]);
  if (line[fglovride1] == "TS") return {{"Sound Glass", "39"}};
  if (line[fglovride1] == "TE") return {{"22/30 Glass Pkg", "22"}};
  if (line[fglovride1] == "TZ") return {{"28/30 Glass Pkg", "28"}};
  if (model == "3310T") return {doorGlass};

  const bool takesDoorGlass = isPatioDoor(line) && charsAt(model, 2, 3) != "810";
  ChoiceList strengths;
  for (const Row& row : session.reference(rvglmax::table).rows(rvglmax::FSORTPRI)) {
    const Choice strength{trim(row[rvglmax::fgldesc]), trim(row[rvglmax::fglstr])};
    if (!isMadeIn(line, strength.code)) continue;
    strengths.push_back(takesDoorGlass && strength.code == "30" ? doorGlass : strength);
  }
  return strengths;
}

ChoiceList strengthChoices(Prompt& list) {
  const Row& line = list.line();
  if (line[fig_lites] != kTriplePanes) return dualStrengths(list.session(), line);
  const Choice doubleStrength{"Double (3.0mm)", "30"};
  if (line[fglstr1] == "3S") return {doubleStrength};
  return {{"Single (2.2mm)", "22"}, doubleStrength};
}

/// Doors and windows each remember their own.
std::string_view rememberedAs(const Row& line) {
  return isPatioDoor(line) ? "fglstrpd" : "fglstr";
}

void showStrength(Prompt& list) {
  const Row& line = list.line();
  std::string strength = line[fglstr];
  if (line[fig_lites] == kTriplePanes) {
    // Mends: a first lite without a strength of its own has the line's; showing 2.2 for it would have the
    // next change of glass type, which posts the list's value, store 2.2 over a line of 3.0.
    strength = strengthOf(line, Lite::Fixed);
  } else if (isBlank(strength)) {
    strength = list.order().lastChosen().text(rememberedAs(line));
  }
  if (!list.select(strength)) list.selectAt(0);
}

/// Every rebuild lets the list follow the edit mode again; only the glazing upgrade list closes it
/// afterwards, when its upgrade fixes the panes.
void whatsavailable(Prompt& list) {
  list.locked = false;
  list.choices = strengthChoices(list);
  showStrength(list);
}

void storeStrength(Prompt& list) {
  Row& line = list.line();
  logChange(list, "W/O Glass Strength value", line.padded(fglstr), list.value());
  line.set(fglstr, list.value());
  followUp(list, Then::PushDown);
  configurePanes(list, line);
  followUp(list, Then::Reprice | Then::Reword);
  if (isIgu(line) && line[fig_lites] == kTriplePanes) recheckIguThickness(list.form());
}

void updatestr(Prompt& list) {
  list.order().lastChosen().set(rememberedAs(list.line()), list.value());
  storeStrength(list);
}

}  // namespace

const OptionControl lstfglstr{
    .choices = strengthChoices, .show = showStrength, .init = whatsavailable, .update = updatestr};

void glass::fitStrengthToGlass(Prompt& strengthList) {
  strengthList.init();
  if (strengthList.chosen() != nullptr) storeStrength(strengthList);
}

}  // namespace rvde
