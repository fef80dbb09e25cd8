/*
 * Holds the tests and row changes that the glass prompts share. The tests classify a row by model
 * number, pane count and upgrade code, or a glass type by its Valtis family. The other functions
 * write the glass type, its description and the gas flags, or bring strength, thickness and price
 * into line after a change.
 */
#include "option_controls/glass/glass_rules.h"

#include <fmt/core.h>

#include "geometry/insulated_glass.h"
#include "option_controls/glass/glass_controls.h"
#include "option_controls/line_workspace.h"
#include "packages/valtis.h"
#include "platform/base/text.h"
#include "schema/glass_tables.h"
#include "schema/model_kinds.h"
#include "schema/order_fields.h"

namespace rvde::glass {

bool isValtis(std::string_view glassType) {
  return valtisFamilyOfGlass(glassType) != nullptr;
}

bool isPatioDoor(const Row& row) {
  return isDoorModel(trimmedView(row[fmodelno]));
}

bool isSoldAlone(const Row& row) {
  return containsAnyCase(row[fmodelno], "IG");
}

bool isTripleGlazed(const Row& row) {
  // Both parts must hold: three panes under another code, such as TS, do not count.
  return row[fig_lites] == kTriplePanes && codeIn(row[fglovride1], "TG,3S");
}

std::string glassName(const Session& session, std::string_view glassType) {
  const std::optional<Row> listed = session.reference(igagrid::table).find(igagrid::FGLASSTY, glassType);
  return listed ? upper(trim((*listed)[igagrid::fglassnm])) : "";
}

Lite liteOf(const Prompt& prompt) {
  // Every index other than 2 counts as the fixed lite.
  return prompt.index() == 2 ? Lite::Vent : Lite::Fixed;
}

const TextField& descriptionOf(Lite lite) {
  return lite == Lite::Fixed ? fgldesc1 : fgldesc2;
}

void setGlass(Row& row, Lite lite, std::string_view glassType, std::string_view description) {
  row.set(fieldsOf(lite).glassType, glassType);
  row.set(descriptionOf(lite), description);
}

void configurePanes(const Prompt& prompt, const Row& row) {
  comglasstrength(prompt.session(), prompt.order().header(), {prompt.line(), row});
}

void refillGas(Row& row, bool staysEmpty) {
  if (staysEmpty) row.set(fkargon, false);
  // Reads krypton after the line above may have cleared it, so the two gases are never both on
  // when this returns.
  row.set(fargon, !staysEmpty && !row[fkargon]);
}

void recheckIguThickness(LineWorkspace& form) {
  form.linePage().init({kThickness});
  comglasstrength(form.session(), form.order().header(), form.line());
  // Pricing comes last, so it works on what the thickness prompt and the strength step have left.
  form.reprice();
}

Decimal heldToValtisMinimum(Session& session, const Row& line, Decimal thickness) {
  const bool tempered = line[ftempered] || line[fgltmprd1];
  // These must match the fractions in the message: 0.875 is 7/8 and 0.8125 is 13/16. A tempered
  // line at 0.8125 gets the message and 0.875; an untempered one passes unchanged. The result is
  // only returned, so the caller has to store it.
  const Decimal least = tempered ? Decimal(0.875) : Decimal(0.8125);
  if (thickness >= least) return thickness;

  session.prompts().tell("IGU Overall Thickness",
                         fmt::format("IGU overall thickness cannot be less than {} inch\r"
                                     "if the unit is {}Valtis Performance Glass.\r\r"
                                     "The overall thickness will be adjusted to this value.\r\r",
                                     tempered ? "7/8" : "13/16", tempered ? "\"tempered\" " : ""));
  return least;
}

}  // namespace rvde::glass
