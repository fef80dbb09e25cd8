/*
 * Charges a unit for glass that departs from the standard. adjustForGlass takes each panel through
 * up to two adjustments: one for the types of its two panes, and one for a strength above the
 * standard that the session gives for that lite. The rates come from two reference tables, whose
 * keys are text built from strength, tempering and, for the panes, the product line. A key that is
 * not found leaves the charge out instead of failing.
 */
#include "pricing/glass_adjustments.h"

#include "geometry/glass_strength.h"
#include "platform/base/format.h"
#include "platform/base/number_text.h"
#include "pricing/option_codes.h"
#include "schema/price_tables.h"

namespace rvde::pricing {
namespace {

std::string_view nameOf(Lite lite) {
  return lite == Lite::Fixed ? "Fixed" : "Vent";
}

/// A lite pays for one square foot at least.
Decimal chargedArea(const Row& glass, Lite lite) {
  // A lite of 90 square inches is 0.625 SF and counts as 1. The callers then round to whole feet,
  // each in its own way.
  return max(glass[fieldsOf(lite).squareInches] / kSquareInchesInFoot, 1);
}

std::string temperingKey(const Row& glass, Lite lite) {
  return glass[fieldsOf(lite).tempered] ? "Y" : "N";
}

/// 30 and 31 are one glass, annealed and tempered.
std::string annealedForm(const std::string& strength) {
  return strength == "31" ? "30" : strength;
}

/// Patterned and sound glass come in their own strengths, which their adders pay for.
bool paysForStrength(const Row& glass, Lite lite) {
  const LiteFields& fields = fieldsOf(lite);
  const std::string type = glass[fields.glassType];
  // These types are exempt in either lite, those of the next list in the fixed lite only.
  if (sameAsOneOf(type, {"CR", "GN", "AZ", "42", "RD", "RN"})) return false;
  if (lite == Lite::Fixed && sameAsOneOf(type, {"SG", "GL", "SR", "DF"})) return false;
  // The enumerator's own number is compared with the count of lites, so renumbering Lite would
  // change which lites pay.
  return glass[fglass] >= static_cast<int>(lite) && glass[fields.squareInches] > 0 &&
         !containsAnyCase(glass[fields.override], "TS");
}

/// Neat 270 is made in thick glass only, and pays for it as plain 270 would.
std::string standardStrength(Session& session, const Row& glass, Lite lite) {
  const LiteFields& fields = fieldsOf(lite);
  // The low-E may be written for the whole panel or for the one lite, and either counts. 3C1N
  // counts for the vent alone.
  const bool neat270 = glass[flowe] == "270N" || glass[fields.lowE] == "270N" ||
                       (lite == Lite::Vent && glass[flowe] == "3C1N");
  if (neat270 && max(val(glass[fglstr]), val(glass[fields.strength])) >= 30) {
    // The default is asked for with a copy, so that the panel itself keeps its low-E. A default
    // below 30 is answered as 22, and one of 30 or more stands.
    Row plain = glass.copy();
    plain.set(flowe, "270");
    plain.set(fields.lowE, "270");
    const std::string strength = comgetdefaultglassstrength(session, plain, lite);
    return val(strength) < 30 ? "22" : strength;
  }
  const std::string strength = comgetdefaultglassstrength(session, glass, lite);
  // Only QARN6 replaces a blank default, with 22; other lines pass the blank on.
  return isBlank(strength) && glass[fline] == "QARN6" ? "22" : strength;
}

void chargeStrength(WorkingUnit& unit, const Row& glass, Lite lite, const std::string& column, Decimal rate) {
  // Only a fixed lite is dropped at a rate of 0; a vent goes on with an amount of 0.
  if (lite == Lite::Fixed && rate == 0) return;
  // Part of a foot is charged as a whole one: 6.2 SF at 1.50 is charged as 7 SF, which is 10.50
  // for each lite and 21.00 for two vents.
  const Decimal area = ceiling(chargedArea(glass, lite));
  const Decimal each = roundToCents(area * rate);
  const std::string label = fmt::format("{} Glass Strength Increase - ", nameOf(lite));
  const std::string arithmetic =
      fmt::format("{} ( {} x {} SF", column, trimmedStr(rate, 7, 2), trimmedStr(area, 7, 2));
  // Such a model pays for one lite, whatever its number of vents, and leaves before the series
  // adder below.
  if (isDoubleVentModel(glass[fmodelno])) return unit.charge(label + arithmetic + " )", each);

  int lites = glass[foperate];
  // Lites that do not operate are fixed, so three lites with one vent leave two to pay for. A
  // crank model pays for one.
  if (lite == Lite::Fixed) lites = isCrankModel(unit[fmodelno]) ? 1 : glass[fglass] - glass[foperate];
  unit.charge(label + arithmetic + (lite == Lite::Fixed ? " )" : fmt::format(" x {} Vents )", lites)),
              each * lites);
  // Triple glazing in this line pays half as much again: a charge of 21.00 is followed by one of
  // 10.50.
  if (unit[fline] == "QARN6" && unit[fig_lites] == 3) {
    unit.charge(label + "6000 Series Adder - " + arithmetic + (lite == Lite::Fixed ? " x .50 )" : " x .50)"),
                each * lites / 2);
  }
}

void adjustforglasssizeincrease(WorkingUnit& unit, const BookEntry& entry, const Row& glass) {
  if (entry.standardPicture) return;
  // The first lite's strength decides for the whole door, so its vent pays no increase either.
  if (isDoorModel(glass[fmodelno]) && sameAsOneOf(glass[fglstr1], {"30", "31"})) return;

  Session& session = unit.run.session;
  for (const Lite lite : {Lite::Fixed, Lite::Vent}) {
    if (!paysForStrength(glass, lite)) continue;
    const std::string standard = standardStrength(session, glass, lite);
    // TE or TZ in the first override makes 30 the ordered strength of both lites, whatever else
    // the panel says.
    const std::string ordered = sameAsOneOf(glass[fglovride1], {"TE", "TZ"}) ? "30" : strengthOf(glass, lite);
    // A fixed lite of standard strength lets the vent go free as well.
    if (val(ordered) <= val(standard)) return;

    // The standard strength, padded to two characters, and Y or N for tempering make the key; the
    // ordered strength picks the column.
    const std::optional<Row> rates =
        session.reference(rvglassadj::table)
            .find(rvglassadj::PRICING, padRight(standard, 2) + temperingKey(glass, lite));
    if (!rates) continue;
    // Strengths 30 and 31 share a column on each side: a tempered 30 reads `ft31`, and an annealed
    // 31 reads `f30`.
    const std::string column =
        glass[fieldsOf(lite).tempered] ? "t" + (ordered == "30" ? "31" : ordered) : annealedForm(ordered);
    chargeStrength(unit, glass, lite, column, optionalColumn(*rates, "f" + column));
  }
}

/// A pane's strength and type as its spec writes them: "T-30-CL" is strength 30 of type CL.
struct WrittenPane {
  std::string strength;
  std::string type;
};

std::optional<WrittenPane> writtenPane(std::string_view spec) {
  std::string_view rest = trimmedView(spec);
  if (rest.empty()) return std::nullopt;
  // The prefix is optional, so "30-CL" is read like "T-30-CL".
  if (rest.starts_with("T-")) rest.remove_prefix(2);
  return WrittenPane{trim(textBefore(rest, "-")), trim(textAfter(rest, "-"))};
}

/// A pane as the columns of the adjustment table name it.
std::string paneClass(std::string type, bool hasLowe) {
  // A final N is dropped, so 270N and 270 name the same column.
  if (type.ends_with('N')) type.pop_back();
  if (codeIn(type, "RN RD GC")) return hasLowe ? "SOBC" : "CL";
  // BR without low-E is TINT; with low-E it keeps its own name.
  if (codeIn(type, "BR GR GN AZ BL") && !hasLowe) return "TINT";
  return withoutChars(type, "i");
}

void adjustForPanes(WorkingUnit& unit, const Row& glass, Lite lite) {
  const LiteFields& fields = fieldsOf(lite);
  const std::optional<WrittenPane> outer = writtenPane(glass[fields.outerPane]);
  const std::optional<WrittenPane> inner = writtenPane(glass[fields.innerPane]);
  if (!outer || !inner) return;

  // A tempered lite keeps 31 as it is, while an annealed one is looked up as 30.
  std::string strength =
      glass[fields.tempered] ? strengthOf(glass, lite) : annealedForm(strengthOf(glass, lite));
  // Valtis glass is keyed by the strength that its inner pane's spec writes: "T-30-CL" keys 30.
  if (isValtisGlass(glass[fields.glassType])) strength = inner->strength;
  // For an annealed lite of strength 30 in line QARN1 the key is "30NNQARN1". The first N is the
  // tempering, the second is constant.
  const std::optional<Row> rates =
      unit.run.session.reference(rvglassred::table)
          .find(rvglassred::COSTING, padRight(strength, 2) + temperingKey(glass, lite) + "N" + glass[fline]);
  if (!rates) return;

  const bool hasLowe = !beginsWith(glass[flowe], "NO") || !isBlank(glass[fields.lowE]);
  if (isBlank(outer->type) || isBlank(inner->type)) return;
  const std::string outside = paneClass(outer->type, hasLowe);
  const std::string inside = paneClass(inner->type, hasLowe);
  std::string pair = outside + "_" + inside;
  // The table may name the pair in either order, so CL_TINT is tried and then TINT_CL. A pair
  // found in neither order costs nothing.
  if (!rates->has("F" + pair)) pair = inside + "_" + outside;
  if (!rates->has("F" + pair)) return;

  const Decimal rate = priceColumn(*rates, "F" + pair);
  // The note is written before the rate is tested, so a pair with a rate of 0 still leaves a
  // trace.
  unit.run.note(
      fmt::format("{} Glass Adjustment - {} ( {} x SF )", nameOf(lite), pair, trimmedStr(rate, 7, 2)));
  if (rate == 0) return;
  // Rounded to the nearest foot, not up as for strength: 6.2 SF is 6 here, and at 0.85 it costs
  // 5.10.
  const Decimal area = round(chargedArea(glass, lite), 0);
  unit.charge(fmt::format("{} Glass Adjustment Total ( {} x {} )", nameOf(lite), trimmedStr(rate, 7, 2),
                          trimmedStr(area, 7, 2)),
              roundToCents(area * rate));
}

/// The premium series, and the glasses that have adders of their own, take no adjustment by pane.
bool isAdjustedByPanes(const Row& line) {
  // The order line is tested, not the panel, so the answer is the same for all panels of a unit.
  return !codeIn(line[fline], "TEVR4 QARN5") && !isValtisGlass(line[fglassty1]) &&
         !isValtisGlass(line[fglassty2]) && !codeIn(line[flowe], "270N 366N");
}

}  // namespace

void adjustForGlass(WorkingUnit& unit, const BookEntry& entry) {
  const Row& line = unit.run.line;
  // Prices from the package book, and bay or bow windows, take neither adjustment.
  if (entry.fromPackageBook || isBayOrBow(line[fwindows])) return;
  for (const Row& panel : unit.panels()) {
    if (isAdjustedByPanes(line)) adjustforglasschanges(unit, entry, panel);
    adjustforglasssizeincrease(unit, entry, panel);
  }
}

void adjustforglasschanges(WorkingUnit& unit, const BookEntry& entry, const Row& glass) {
  if (entry.standardPicture) return;
  // The second lite is the vent, so a panel needs two lites before the vent is looked at.
  if (glass[fglass] > 0) adjustForPanes(unit, glass, Lite::Fixed);
  if (glass[fglass] > 1) adjustForPanes(unit, glass, Lite::Vent);
}

}  // namespace rvde::pricing
