/*
 * Builds the fields of one ordered lite, from "JobName" to "PTR". glassOrderRow first reads the
 * fixed or the sash half of the unit into a Lite, then appends the fields strictly in column
 * order, partly through addPanes and addGrids. Since the file has no other mark of a column than
 * its position, each branch must append as many fields as its alternative, blanks included. Frost,
 * package and sash letter together decide which pane counts as the outside one, and the pane codes
 * and the preserve film both follow that decision.
 */
#include "purchasing/glass_order_row.h"

#include "plant/batch_barcode.h"
#include "platform/base/text.h"
#include "purchasing/glass_panes.h"
#include "schema/option_tables.h"
#include "schema/order_fields.h"

namespace rvde {
namespace {

constexpr int kTriplePanes = 3;

/// The fields of the one lite that a row orders.
struct Lite {
  LiteKind kind;
  std::string lowE;
  std::string strength;
  bool tempered;
  Decimal width;
  Decimal height;
  Decimal thickness;
  int verticalBars;
  int horizontalBars;
  std::string outside;
  std::string middle;
  std::string inside;

  bool hasBars() const { return verticalBars + horizontalBars > 0; }
};

std::string orElse(const std::string& own, const std::string& unit) {
  return isBlank(own) ? unit : own;
}

// The braces fill Lite by position, so a member added or moved there must be added or moved here
// too. Low-E and strength fall back to the unit's common value when the lite's own is blank; the
// other fields have no fallback.
Lite liteOf(const Row& unit, LiteKind kind) {
  const bool fixed = kind == LiteKind::Fixed;
  return {kind,
          orElse(unit[fixed ? flowe1 : flowe2], unit[flowe]),
          trim(orElse(unit[fixed ? fglstr1 : fglstr2], unit[fglstr])),
          unit[fixed ? fgltmprd1 : fgltmprd2],
          unit[fixed ? fhorgl1 : fhorgl2],
          unit[fixed ? fvergl1 : fvergl2],
          unit[fixed ? fgloa1 : fgloa2],
          unit[fixed ? fvergrid1 : fvergrid2],
          unit[fixed ? fhorgrid1 : fhorgrid2],
          unit[fixed ? fglselecta : fglselectb],
          unit[fixed ? fglseleca1 : fglselecb1],
          unit[fixed ? fglselect1 : fglselect2]};
}

bool shapeIs(const Row& unit, int lites, int operating, std::string_view orientation) {
  return unit[fglass] == lites && unit[foperate] == operating && sameText(unit[forientn], orientation);
}

bool twoSashSlider(const Row& unit) {
  return shapeIs(unit, 3, 2, "S") && unit[fwindows] == 1;
}

/// Which lite the frost film sits on.
bool frostOnLite(const Row& unit, LiteKind kind, std::string_view sashLetter) {
  // The same letter can mean different lites by the unit's shape. With "L", a two-lite "S" unit
  // with both operating has its frost on the fixed row, but a three-lite one with two operating
  // has it on the first sash, the one with sash letter "L". "A" frosts both kinds of row, "F" only
  // the fixed one.
  const std::string frost = trim(unit[ffrost]);
  if (kind == LiteKind::Fixed) {
    return frost == "F" || frost == "A" || (frost == "V" && unit[fglass] == 1 && unit[foperate] == 1) ||
           (frost == "1" && shapeIs(unit, 2, 2, "O")) || (frost == "L" && shapeIs(unit, 2, 2, "S"));
  }
  if (frost == "V" || frost == "B" || frost == "A") return true;
  if (shapeIs(unit, 3, 2, "S") &&
      ((frost == "L" && sashLetter == "L") || (frost == "R" && sashLetter == "R")))
    return true;
  return (frost == "2" && shapeIs(unit, 2, 2, "O")) || (frost == "R" && shapeIs(unit, 2, 2, "S"));
}

// On a slider with two sashes the tempered flag cannot tell the sashes apart, so fsashtmprd
// decides: "LS" tempers the left, "RS" the right, "SE" both, and other values neither, whatever
// the flag says. Other units and fixed lites keep their flag.
bool vendorTempered(const Row& unit, const Lite& lite, std::string_view sashLetter) {
  if (lite.kind == LiteKind::Fixed || !twoSashSlider(unit)) return lite.tempered;
  const std::string which = trim(unit[fsashtmprd]);
  if (sashLetter == "L") return which == "LS" || which == "SE";
  return which == "RS" || which == "SE";
}

bool bestPackage(const GlassRowContext& context) {
  return occursInAnyCase(trim(context.package), "R4 BEST");
}

/// With R4 or BEST the frosted lite is ordered turned round, without its middle pane.
bool turnedRound(const GlassRowContext& context, const Row& unit, const Lite& lite) {
  return bestPackage(context) && frostOnLite(unit, lite.kind, context.sashLetter);
}

std::string outsideSpec(const GlassRowContext& context, const Row& unit, const Lite& lite) {
  return turnedRound(context, unit, lite) ? lite.inside : lite.outside;
}

std::string insideSpec(const GlassRowContext& context, const Row& unit, const Lite& lite) {
  return turnedRound(context, unit, lite) ? lite.outside : lite.inside;
}

void addPanes(GlassOrderRow& row, const GlassRowContext& context, const GlassOrderTables& tables,
              const Row& unit, const Lite& lite) {
  const bool best = bestPackage(context);
  const bool swapped = turnedRound(context, unit, lite);
  // The lambda below changes only the spec and the place of this question; the rest stays the same
  // for each pane of the lite.
  PaneQuestion pane{.tempered = lite.tempered,
                    .vendorTempered = vendorTempered(unit, lite, context.sashLetter),
                    .innerLite = unit[filt],
                    .model = trim(unit[fmodelno]),
                    .panes = unit[fig_lites],
                    .plantCode = context.plantCode,
                    .bestPackage = best};
  const auto codes = [&](const std::string& spec, PanePlace place) {
    pane.spec = spec;
    pane.place = place;
    const PaneCodes found = paneCodes(pane, tables.glassTypes);
    row.push_back(found.strength);
    row.push_back(found.vendorCode);
  };
  codes(outsideSpec(context, unit, lite), PanePlace::Outside);
  // A triple unit orders its middle pane second; a double one has none, whatever spec it still holds.
  const bool middle = !swapped && unit[fig_lites] == kTriplePanes;
  if (middle) codes(lite.middle, PanePlace::Middle);
  codes(insideSpec(context, unit, lite), PanePlace::Inside);
  // The blank pair keeps six pane fields in the row. The inside pane then stands under "Glass 2",
  // while in a full triple it stands under "Glass 3".
  if (!middle) row.insert(row.end(), {"", ""});
}

std::string gridCode(const GlassOrderTables& tables, const Row& unit) {
  const std::string type = trim(unit[fgrid]);
  // For type "L" the grid table is not read. This text is never sent: it only keeps the line from
  // being empty, so that the test for an unknown code is passed and the spacer decides the result.
  std::string line = "SDL?";
  if (type != "L") {
    const std::optional<Row> grid = tables.grids.find(rvgrid::M_CODE, trim(unit[fgridcode]));
    line = grid ? trim((*grid)[rvgrid::fcardcode]) : "";
  }
  const std::string pattern = trim(unit[fgridpattn]);
  // A blank or unknown pattern ends here with no code, before a missing grid code can be reported.
  if (pattern.empty() || !tables.gridPatterns.find(rvgridpattn::FGRIDPATTN, pattern)) return "";
  // The line is empty when the grid code is not in the table or its card code is blank. The
  // starred texts go out in the "GrCode" column in place of a code.
  if (line.empty()) return trim(unit[fgridclr]) == "??" ? "**" + type + "-MATCH**" : "**UNKNOWN CLR/CODE**";
  if (type == "L") return trim(unit[fglspacer]) == "SS" ? "256" : "??";
  return line;
}

std::string gridPattern(const GlassOrderTables& tables, const Row& unit) {
  const std::string pattern = trim(unit[fgridpattn]);
  if (pattern.empty()) return "";
  const std::optional<Row> found = tables.gridPatterns.find(rvgridpattn::FGRIDPATTN, pattern);
  return found ? trim((*found)[rvgridpattn::fmfg_code]) : "";
}

void addGrids(GlassOrderRow& row, const GlassOrderTables& tables, const Row& unit, const Lite& lite) {
  if (!lite.hasBars()) {
    row.insert(row.end(), {"", "", "", "", ""});
    return;
  }
  row.push_back(gridCode(tables, unit));
  // Bars are turned into boxes: 2 vertical bars and 1 horizontal give "3" and "2". A lite with
  // bars in one direction only has 1 box in the other.
  row.push_back(std::to_string(lite.verticalBars + 1));
  row.push_back(std::to_string(lite.horizontalBars + 1));
  row.push_back("");
  row.push_back(gridPattern(tables, unit));
}

std::string modelText(const GlassRowContext& context, const Row& unit) {
  const std::string model = trim(unit[fmodelno]);
  return isBlank(context.mullModel) ? model : model + " (" + trim(context.mullModel) + ")";
}

}  // namespace

GlassOrderRow glassOrderRow(const GlassRowContext& context, const GlassOrderTables& tables, const Row& unit,
                            LiteKind kind, int kindRow) {
  const Lite lite = liteOf(unit, kind);
  const std::string order = trim(unit[fwkorderno]);
  const std::string model = trim(unit[fmodelno]);
  const std::string accessory = unit[faccy];
  // These are the first of 39 fields. The steps below follow the header's column order, so a step
  // may not be moved or left out without changing the header as well.
  GlassOrderRow row{order, order + " - " + context.itemText, context.quantityText};
  row.push_back(rackCode({.model = model,
                          .modelClass = context.modelClass,
                          .sashRow = kind == LiteKind::Sash,
                          .lites = unit[fglass],
                          .operating = unit[foperate]}));
  addPanes(row, context, tables, unit, lite);
  row.push_back(
      overallThickness(model, unit[fig_lites], lite.strength, unit[filt], lite.tempered, lite.thickness));
  // Width goes under "Base" and height under "Left"; "Right", "Top", "S1" and "S2" stay blank.
  row.insert(row.end(), {supplierSize(lite.width), supplierSize(lite.height), "", "", "", ""});
  row.push_back(sameText(context.modelClass, "SPECIAL") ? "**SPEC SHAPE**" : "");
  row.push_back(unit[fbreather] ? "Y" : "N");
  addGrids(row, tables, unit, lite);
  row.push_back(spacerCode(unit[fglspacer]));
  row.push_back(gasCode(unit[flowe], unit[fbreather], unit[fargon]));
  const std::string tag = dealerTag(context.dealerTags, context.dealer, unit[flowe]);
  row.push_back(batchText(context.batchDate, context.batch, context.bin, unit[fserialno], tag));
  row.push_back("");
  // Mends: taken by the row's place among the unit's rows, a unit of two fixed lites and a sash would send
  // the sash's notches with its second fixed lite and none of its own. A row takes the notches of its glass
  // position, as the unit's notch memo does (fixed row 1, sash row 2).
  const int position = kind == LiteKind::Fixed ? 1 : 2;
  const GridNotches notches = notchesOfRow(context.notches, position, kindRow);
  // Notches may exist for a lite without bars, as they belong to the glass position; they are sent
  // only when this lite has bars.
  row.push_back(lite.hasBars() ? notches.vertical : "");
  row.push_back(lite.hasBars() ? notches.horizontal : "");
  const bool preserve = unit[fpreserve];
  // Film is judged on the panes as ordered, after any turning round, but the accessory characters
  // do not turn: the first two always serve the outside and the next two the inside.
  row.push_back(preserveCode(outsideSpec(context, unit, lite), preserve, middle(accessory, 1, 2), false));
  row.push_back(preserveCode(insideSpec(context, unit, lite), preserve, middle(accessory, 3, 2), true));
  // Both screen columns get the same value, and a lite without bars gets blanks even in a unit of
  // grid type "L".
  const std::string screened = lite.hasBars() && trim(unit[fgrid]) == "L" ? "32" : "";
  row.insert(row.end(), {screened, screened});
  // A cost of 12.5 is sent as "12.5000"; zero or less becomes "0.00", so the column is never
  // blank.
  row.push_back(context.glassCost > Decimal(0) ? context.glassCost.text(4) : "0.00");
  // Date, batch and bin are the same three values as in the batch text above, so label and barcode
  // agree.
  row.push_back("G" + commakebarcode(tables.digicode, context.batchDate, context.batch, context.bin));
  row.push_back(modelText(context, unit));
  row.push_back(std::to_string(context.batch));
  row.push_back(temperedDiagonal(lite.tempered, lite.width, lite.height));
  return row;
}

}  // namespace rvde
