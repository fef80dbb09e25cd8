/*
 * Writes the print rows of one order line: the line's own record first, then one for each of its
 * units. writeLine notes the current item and serial number in the run; writeRecord fills a row
 * with model, options, sizes and rating, and has a patio door's screen written after it. The run
 * carries what the records share, such as the rows, the progress count, a cost total and the print
 * switches. The line's row must exist before its units are written, because their option texts may
 * be added to it.
 */
#include <fmt/core.h>

#include "documents/row_writers.h"
#include "geometry/size_notation.h"
#include "option_text/option_text.h"
#include "platform/base/number_text.h"
#include "platform/base/prompts.h"
#include "platform/base/text.h"
#include "ratings/energy_rating.h"
#include "schema/kxwin.h"
#include "schema/order_fields.h"
#include "schema/prtorder.h"
#include "schema/size_tables.h"
#include "session/open_order.h"
#include "session/order_output.h"

namespace rvde {
namespace {

/// ASHMEDOW sells the 20 models under numbers that begin with 23.
std::string printedModel(const OpenOrder& order, const Row& unit) {
  // For that dealer a 2001 prints as 2301. writeRecord looks the model up by its stored number, so
  // the catalogue never sees the printed one.
  const std::string model = trim(unit[fmodelno]);
  const bool renumbered = codeIn(order.dealerNumber(), "ASHMEDOW") && beginsWith(model, "20");
  return renumbered ? "23" + restFrom(model, 3) : model;
}

/// The trade's code for a rough opening, such as 3040, for a dealer who orders by those.
std::string callOutOf(const OpenOrder& order, const Row& unit) {
  if (!order.output().gdocallout || !beginsWith(unit[fmeasurety], "1")) return {};
  // The lookup takes whole inches, so 36 by 48 is sought as 36/48. Without a match, or with a
  // blank code, the answer is empty and writeSizes prints the ordinary sizes.
  const std::string size = fmt::format("{}/{}", unit[fhorsize].toInt(), unit[fversize].toInt());
  const std::optional<Row> found =
      order.session().reference(rvcallout::table).findBeginning(rvcallout::FRO_VALUE, size);
  return found ? trim((*found)[rvcallout::fcallout]) : "";
}

void writeSizes(Row& row, const OpenOrder& order, const Row& unit) {
  const std::string callOut = callOutOf(order, unit);
  // A call-out stands for both dimensions, so it goes into the height field alone and the width is
  // left unset.
  if (callOut.empty()) row.set(prtorder::fhorsize, comtofraction(kes1a(unit[fhorsize])));
  row.set(prtorder::fversize, callOut.empty() ? comtofraction(kes1a(unit[fversize])) : callOut);
  row.set(prtorder::fhormfsize, comtofraction(unit[fhormfsize]));
  row.set(prtorder::fvermfsize, comtofraction(unit[fvermfsize]));
}

/// A T-bar line is rated as a whole, and a mulled line unit by unit. A line of exactly one unit has no
/// rating.
EnergyRating printedRating(const OpenOrder& order, const LineUnit& rows) {
  // On a mulled line of 3, the line's own row gets an empty rating and its units are rated, except
  // one that is itself a T-bar. On a T-bar line of 3 it is the reverse: the line is rated and its
  // units are not. Outside T-bar lines, a line without units is rated by itself.
  const int units = rows.line[fnumunits];
  if (rows.line[ftbar])
    return units > 1 && !rows.isSubUnit() ? ratingOfTBarLine(order, rows.line, UnratedTBarLine::TakesLastUnit)
                                          : EnergyRating{};
  const bool rated = rows.isSubUnit() ? units > 1 && !rows.unit[ftbar] : units <= 0;
  return rated ? rvshpla(order.session(), rows) : EnergyRating{};
}

void writeRating(Row& row, const EnergyRating& rating) {
  row.set(prtorder::fgap, rating.gap);
  row.set(prtorder::femisivity, rating.emissivity);
  row.set(prtorder::fuvalres, rating.uValue);
  row.set(prtorder::fuvalnores, rating.uValueNonResidential);
  row.set(prtorder::fshgres, rating.solarHeatGain);
  row.set(prtorder::fshgnores, rating.solarHeatGainNonResidential);
  row.set(prtorder::fvlres, rating.visibleLight);
  row.set(prtorder::fvlnores, rating.visibleLightNonResidential);
  row.set(prtorder::fcondres, rating.condensationResistance);
}

/// The row of a line or a sub-unit, and those of its screen. It answers the first.
Row writeRecord(DocumentRun& run, const LineUnit& rows, const UnitPrice& price) {
  const OpenOrder& order = run.order;
  const auto& [line, unit] = rows;
  const std::optional<Row> model =
      order.session().reference(kxwin::table).find(kxwin::FMODELNO, unit[fmodelno]);

  run.progressCount += 5;
  order.session().prompts().notice(progressNotice(run.progressCount));
  PrintRow& printed = run.rows.add(PrintRowKind::Window, line);
  printed.setPrice(price);
  Row row = printed.fields;
  for (const FieldName field :
       std::initializer_list<FieldName>{fserialno, ftbar, fcolor, fqty, fscreen, fscreensiz}) {
    row.copyField(field, unit);
  }
  if (run.gprintpictures) row.copyField(fcaddraw2, unit);
  row.copyField(flocation, line);
  // On a sub-unit's row this is the serial number of the line it belongs to, beside the unit's own
  // in fserialno.
  row.set(fserialno2, line[fserialno]);
  row.set(ftbarord, line[forient]);
  row.set(fmodelno, printedModel(order, unit));
  if (model) row.set(fdescript, (*model)[kxwin::fdescript]);
  row.set(prtorder::foptions, comwinoptl(order, rows));
  writeSizes(row, order, unit);
  writeRating(row, printedRating(order, rows));

  // Rounded before it is added, so the total is a sum of whole-cent amounts: 1.333 for 2 pieces
  // adds 2.67. Line and unit records both count towards it.
  run.gpreservecost += roundToCents(unit[fpresvcost] * unit[fqty]);
  if (model && beginsWith((*model)[kxwin::fclass], "PDOOR")) writePatioDoorScreen(run, rows);
  return row;
}

void writeSubUnit(DocumentRun& run, const LineUnit& rows, Row& lineRow) {
  // The unit's record gets an empty price; the document's price is on the line's record.
  Row row = writeRecord(run, rows, {});
  for (const FieldName field : std::initializer_list<FieldName>{funitno, fmulled, fbaybow}) {
    row.copyField(field, rows.unit);
  }
  if (row[funitno] <= 0) return;
  row.set(prtorder::ftbarsub, rows.line[ftbar]);
  // Without separate unit prints, the unit's options are joined to the line's, marked by number as
  // in "UNIT #2:". The unit's own row is still in the table.
  if (!run.gprintsubunits) {
    lineRow.append(prtorder::foptions, fmt::format("  UNIT #{}: {}", row[funitno], row[prtorder::foptions]));
  }
}

}  // namespace

std::string progressNotice(int count) {
  return "Creating Window Images ...  " + trimmedStr(count, 3) + "%";
}

void writeLine(DocumentRun& run, const Row& line) {
  run.litemnocounter = line[fitemno];
  run.lserialno2 = line[fserialno];
  Row lineRow = writeRecord(run, line, priceForDocument(run, line));
  addToSlideAndLockBase(run, line, lineRow);
  if (line[fnumunits] <= 0) return;
  for (const Row& unit : run.order.unitsOf(line)) writeSubUnit(run, {line, unit}, lineRow);
}

}  // namespace rvde
