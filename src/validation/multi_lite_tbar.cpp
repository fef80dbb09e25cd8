/*
 * Turns a line of one of four multi-lite models into a T-bar line with 6010 units. The line's
 * flags and orientations are put right first, then units are added if it has none, and then the
 * sizes and glass strength of its units are worked out. The line is priced again only when one of
 * the first two steps changed something.
 */
#include "validation/multi_lite_tbar.h"

#include "geometry/glass_sizes.h"
#include "geometry/insulated_glass.h"
#include "geometry/mull_split.h"
#include "geometry/sash_sizes.h"
#include "platform/base/text.h"
#include "pricing/line_price.h"
#include "schema/kxwin.h"
#include "schema/order_fields.h"
#include "session/open_order.h"
#include "session/session.h"

namespace rvde {
namespace {

constexpr const char* kUnitModel = "6010";

constexpr FieldName kFromModel[] = {fmodelno, fwindows, fsashes,   fline, forientn,
                                    fglass,   foperate, fincbatch, fincpo};

constexpr FieldName kFromLine[] = {
    fwkorderno, fcolor,  fqty,  fglassty1, fglstr,   fglstr1,   fig_lites, fglovride1, fgloa1,    ffoam,
    fargon,     fkargon, flowe, flowe1,    fmfstiff, fglspacer, fppackage, fpackname,  fpreserve, fbreather};

/// Answers whether anything was amiss.
bool makeTbarLine(Row& line, int unitCount) {
  const bool isPicture = sameTextAnyCase(trim(line[forientn]), "P");
  const bool isUnarranged = sameTextAnyCase(trim(line[forient]), "P") || isBlank(line[forient]);
  // Taken before the writes below, which make each of these conditions false. A second run on the
  // same line therefore finds nothing amiss and does not price it again on that account.
  const bool amiss = !line[ftbar] || line[fnumunits] <= 0 || isPicture || isUnarranged;
  line.set(ftbar, true);
  if (line[fnumunits] <= 0) line.set(fnumunits, unitCount);
  if (isPicture) line.set(forientn, "S");
  if (isUnarranged) line.set(forient, "S");
  return amiss;
}

void addUnit(const OrderTables& tables, const Row& line, const Row& model, int number) {
  Row unit(tables.units().layout());
  for (const FieldName& field : kFromModel) unit.copyField(field, model);
  for (const FieldName& field : kFromLine) unit.copyField(field, line);
  unit.set(fdivlite, model[kxwin::fglass]);
  unit.set(fserialno2, line[fserialno]);
  unit.set(fserialno, tables.comnewserialno());
  unit.set(funitno, number);
  for (const IntegerField& available : {favailbat, favailinv}) unit.set(available, line[fqty]);
  for (const IntegerField& none : {fmull, fbreakup}) unit.set(none, 0);
  for (const LogicalField& flag : {fmulled, fbaybow}) unit.set(flag, false);
  for (const LogicalField& flag : {fstandard, fwarranty}) unit.set(flag, true);
  unit.set(fmeasurety, "2");
  unit.set(fmodpartty, "M");
  tables.units().append(unit);
}

/// Answers whether it added any.
bool addMissingUnits(const OpenOrder& order, const Row& line, int unitCount) {
  const std::optional<Row> model = order.session().reference(kxwin::table).find(kxwin::FMODELNO, kUnitModel);
  // One existing unit is enough to stop this: a partly filled line is not topped up. Without the
  // 6010 row nothing is added either.
  if (!model || !order.unitsOf(line).empty()) return false;
  for (int number = 1; number <= unitCount; ++number) addUnit(order.tables(), line, *model, number);
  return true;
}

}  // namespace

void validate6010tbar(const OpenOrder& order, Row& line) {
  const std::string model = trim(line[fmodelno]);
  if (!sameAsOneOf(model, {"6020", "6030", "6040", "6050"})) return;

  // The third character is the count: 6030 gives 3. The test above leaves only the digits 2 to 5.
  const int unitCount = charAt(model, 3) - '0';
  bool changed = makeTbarLine(line, unitCount);
  // `|=` calls the function even when `changed` is already true; a short-circuiting `||` would
  // leave a line that was just corrected without its units.
  changed |= addMissingUnits(order, line, unitCount);

  Session& session = order.session();
  comcalcmullsizes(order.tables(), line);
  // Read after the step that adds units, so new ones are sized too.
  for (const Row& unit : order.unitsOf(line)) {
    comsashsizes(session, {line, unit});
    comglassizes(session, {line, unit});
    comglasstrength(session, order.header(), {line, unit});
  }
  if (changed) comcalcprice(order, line);
}

}  // namespace rvde
