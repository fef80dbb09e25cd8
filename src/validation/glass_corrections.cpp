/*
 * Corrects the glass, thickness and grid fields of a checked row, each correction testing its own
 * condition first. Those for performance glass set a lite's type and description together through
 * setPerformanceGlass. unconfiguredPerformanceGlass also has the glass sizes and strength worked
 * out again, and dividedLites leaves the items with changed locks in the findings.
 */
#include "geometry/glass_sizes.h"
#include "geometry/insulated_glass.h"
#include "geometry/lites.h"
#include "geometry/size_notation.h"
#include "schema/model_kinds.h"
#include "schema/order_fields.h"
#include "session/open_order.h"
#include "validation/divided_lites.h"
#include "validation/frame_size.h"
#include "validation/row_rules.h"

namespace rvde {
namespace {

/// The coating that each performance glass is made with.
constexpr std::pair<std::string_view, std::string_view> kPerformanceCoatings[] = {
    {"81", "366"}, {"87", "270"}, {"84", "340"}, {"85", "452"}};

// A glass count of 0 still gives the fixed lite, so a caller to whom that matters must test fglass
// itself.
std::vector<Lite> litesOf(const Row& row) {
  return row[fglass] > 1 ? std::vector{Lite::Fixed, Lite::Vent} : std::vector{Lite::Fixed};
}

void setPerformanceGlass(Row& row, Lite lite, std::string_view type) {
  row.set(fieldsOf(lite).glassType, type);
  row.set(lite == Lite::Fixed ? fgldesc1 : fgldesc2, "VALTIS");
}

}  // namespace

void correction::doorPerformanceGlass(const CheckedRow& checked) {
  Row& row = checked.row;
  if (charAt(checked.model(), 2) != '8' || !codeIn(row[flowe], "31I,31IN")) return;
  for (const Lite lite : litesOf(row)) {
    const LiteFields& fields = fieldsOf(lite);
    // Only a tempered lite moves from strength 30 to 31, whatever its glass type.
    if (row[fields.tempered] && row[fields.strength] == "30") row.set(fields.strength, "31");
    if (row[fields.glassType] != "81") setPerformanceGlass(row, lite, "81");
  }
}

void correction::glassType87(const CheckedRow& checked) {
  Row& row = checked.row;
  if (!contains(row[flowe], "270")) return;
  for (const Lite lite : {Lite::Fixed, Lite::Vent}) {
    // Both lites are looked at whatever the glass count. Type 85 becomes 87 on a line but stays on
    // a sub-unit.
    if (codeIn(row[fieldsOf(lite).glassType], checked.isSubUnit() ? "81,84" : "81,84,85")) {
      setPerformanceGlass(row, lite, "87");
    }
  }
}

/// Loose glass has no rough opening.
void correction::looseGlassMeasure(const CheckedRow& checked) {
  Row& line = checked.line;
  const FrameSize net = netSizeOf(line);
  const FrameSize opening{net.width + kRoughOpeningAllowance, net.height + kRoughOpeningAllowance};
  // A net size of 30 by 40 entered as 30.5 by 40.5 is taken for a rough opening. Afterwards the
  // entry equals the net size, so a second run finds nothing to do.
  if (!isIgu(line) || enteredSizeOf(line) != opening) return;
  line.set(fmeasurety, "2");
  line.set(fhorsize, kes1b(net.width));
  line.set(fversize, kes1b(net.height));
}

void correction::thicknessOf38Series(const CheckedRow& checked) {
  // The three door models are listed without a T for a sub-unit and only with it for a line.
  const std::string_view models = checked.isSubUnit() ? "3810 3821 3831 3842" : "3810 3821T 3831T 3842T";
  const Date ordered = checked.order.header()[forddate];
  // An order without a date is left alone, as is one from before the cut-off.
  if (!codeIn(checked.model(), models) || ordered.isBlank() || ordered < Date(2015, 10, 1)) return;
  for (const NumberField& thickness : {fgloa1, fgloa2}) checked.row.set(thickness, 0.75);
}

void correction::liteLowEOf366N(const CheckedRow& checked) {
  Row& row = checked.row;
  // litesOf would name the fixed lite even for a row without glass, so such a row leaves here.
  if (!beginsWith(trim(row[flowe]), "366N") || row[fglass] <= 0) return;
  for (const Lite lite : litesOf(row)) {
    const LiteFields& fields = fieldsOf(lite);
    const std::string type = row[fields.glassType];
    // These four types take the coating, types that begin with CL keep what they hold, and every
    // other type loses its coating.
    if (codeIn(type, "42,DF,RD,RN")) {
      if (!beginsWith(row[fields.lowE], "366")) row.set(fields.lowE, "366");
    } else if (!beginsWith(trim(type), "CL")) {
      row.set(fields.lowE, "");
    }
  }
}

/// A unit that was left with its line's list code, such as "i81N", has had no panes worked out.
void correction::unconfiguredPerformanceGlass(const CheckedRow& checked) {
  constexpr std::string_view kListCodes = "i87N,i85N,i84N,i81N";
  Row& unit = checked.row;
  const std::string ofLine = trim(checked.line[flowe]);
  if (!codeIn(ofLine, kListCodes) || !codeIn(unit[flowe], kListCodes)) return;
  // Either selection being filled in means that the panes have been worked out, and the unit stays
  // as it is.
  if (!isBlank(unit[fglselect1]) || !isBlank(unit[fglselecta])) return;

  for (const auto& [type, coating] : kPerformanceCoatings) {
    const std::string code = "i" + std::string(type);
    if (ofLine != code && ofLine != code + "N") continue;
    // With i81N on the line, the unit gets 366 and the rest from the fourth character, which makes
    // 366N, and its lites get type 81.
    unit.set(flowe, std::string(coating) + restFrom(ofLine, 4));
    for (const Lite lite : litesOf(unit)) setPerformanceGlass(unit, lite, type);
  }
  // The unit must hold its new coating and glass types before it is passed on here.
  comglassizes(checked.order.session(), {checked.line, unit});
  comglasstrength(checked.order.session(), checked.order.header(), {checked.line, unit});
}

void correction::layoutWithoutGrid(const CheckedRow& checked) {
  Row& row = checked.row;
  const Decimal counts = row[fvergrid1] + row[fhorgrid1] + row[fvergrid2] + row[fhorgrid2] + row[fgridcount];
  const bool hasLayout = !isBlank(row[fgridpattn]) || !isBlank(row[fsashgrid]) || counts != 0;
  // A layout is cleared only where the row has no grid. Under another grid type it stays.
  if (hasLayout && sameAsOneOf(row[fgrid], {"N", ""})) clearGridLayout(row);
}

void correction::dividedLites(const CheckedRow& checked) {
  const DividedLites lites = mendDividedLites(checked.order.session(), checked.row);
  // None also covers a grid that was just removed as unknown, so that row keeps its thickness.
  if (lites == DividedLites::None) return;
  if (lites == DividedLites::KeptWithNewLocks) checked.findings.withNewLocks.push_back(checked.item());
  if (codeIn(left(checked.model(), 2), "11 12 31 32 61 62")) checked.row.set(fgloa1, 0.6875);
}

void correction::gridCodeFromColour(const CheckedRow& checked) {
  Row& row = checked.row;
  if (!isBlank(row[fgridcode]) || !codeIn(row[fgrid], "FC")) return;

  const bool isLooseGlass = beginsWith(checked.model(), "IGU");
  const bool isContour = upper(row[fgrid]) == "C";
  const auto hasColour = [&](std::string_view colour) {
    // Loose glass can match by the colour of its grid as well as by that of the row.
    return row[fcolor] == colour || (isLooseGlass && row[fgridclr] == colour);
  };
  // AD is tried first, so loose glass with WH in fcolor and AD in fgridclr gets the AD code: 130
  // for grid type C, 10 for F.
  if (hasColour("AD")) {
    row.set(fgridcode, isContour ? "130" : "10");
  } else if (hasColour("WH")) {
    row.set(fgridcode, isContour ? "160" : "110");
  } else if (isLooseGlass && !codeIn(row[fgridclr], "WH AD")) {
    // Only loose glass gets this mark. Other models in another colour keep a blank code.
    row.set(fgridcode, "???");
  }
}

void correction::gridCode179(const CheckedRow& checked) {
  if (trim(checked.row[fgridcode]) == "179") checked.row.set(fgridcode, "389");
}

}  // namespace rvde
