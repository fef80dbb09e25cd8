#include "orders/order_habits.h"

#include "platform/base/text.h"
#include "schema/finish_codes.h"
#include "schema/model_kinds.h"
#include "schema/order_fields.h"
#include "session/last_chosen.h"
#include "session/open_order.h"

namespace rvde {
namespace {

constexpr std::string_view kFramedLines = "TEVR2 QARN1 QARN3 QARN5 QARN6 TEVR4";

/// These are remembered under their field's name.
constexpr std::string_view kPlainOptions =
    "fmeasurety fglspacer fsflange fflattrim fvstop ffoam fvcb fpackname fkargon fshelf frfin flowe flock "
    "flcktyp flckclr fbreather fpreserve fig_lites fcatyp fcaclr filt fplunglock faccy fscreenclr";

/// The product line must be one of these whole codes: a line of "QARN" or "EVR2" is not one of them.
bool isFramed(const Row& line) {
  return sameAsOneOf(trim(line[fline]), {"TEVR2", "QARN1", "QARN3", "QARN5", "QARN6", "TEVR4"});
}

/// Patio doors and windows each have a memory of their own for these.
void rememberScreenAndStrengths(LastChosen& last, const Row& line) {
  const bool isDoor = isDoorModel(line[fmodelno]);
  last.set(isDoor ? "fscreenpd" : "fscreen", firstChars(line[fscreen], 1));
  for (const std::string& strength : words("fglstr fglstr1 fglstr2")) {
    last.set(strength, isDoor ? Value("") : line.value(strength));
    last.set(strength + "pd", isDoor ? line.value(strength) : Value(""));
  }
}

}  // namespace

void setgcurrentvalues(const OpenOrder& order) {
  // The lines as they were entered, not by item number: a line moved up the list is not the first one.
  const std::optional<Row> first = order.tables().linesAsStoredOf(order.header()).where(isFramed).first();
  if (!first) return;

  const Row& line = *first;
  LastChosen& last = order.lastChosen();
  for (const std::string& option : words(kPlainOptions)) last.set(option, line.value(option));
  last.set("color", line[fcolor]);
  last.set("fargon", line[fargon] ? "A" : line[fkargon] ? "K" : "N");
  last.set("fglassty", line[fglassty1]);
  last.set("fglovride", line[fglovride1]);
  last.set("fgloa", line[fgloa1]);
  rememberScreenAndStrengths(last, line);
}

void fillEmptyAccessoryCodes(const OpenOrder& order) {
  const auto takesNone = [](const Row& line) { return codeIn(line[fline], kFramedLines); };
  for (Row& line : order.lines().where(takesNone)) {
    if (FinishCodes::of(line).accessory.empty()) setAccessory(line, "NONE");
  }
}

}  // namespace rvde
