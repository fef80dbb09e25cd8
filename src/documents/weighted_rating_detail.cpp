#include "documents/weighted_rating_detail.h"

#include "platform/base/not_built.h"
#include "ratings/rated_units.h"
#include "session/open_order.h"

namespace rvde {
namespace {

using namespace weighted_nfrc_detail;

void describe(Row row, const RatedUnit& unit) {
  row.set(fitemno, unit.itemNumber);
  row.set(fmodelno, unit.model);
  row.set(fwinsize, unit.size);
  row.set(flocation, unit.location);
  row.set(farea, unit.area);
  row.set(fareapct, unit.share);
  row.set(fuvalres, unit.uValue);
  row.set(fshgres, unit.solarHeatGain);
  row.set(fvltres, unit.visibleTransmittance);
  row.set(fwauval, unit.uValue * unit.share);
  row.set(fwashg, unit.solarHeatGain * unit.share);
  row.set(fwavlt, unit.visibleTransmittance * unit.share);
}

void runReport(const Session& session, const Table&, DetailOutput) {
  notBuilt(session.prompts(), "printing the weighted energy ratings");
}

}  // namespace

Table weightedDetailRows(const OpenOrder& order) {
  Table rows = Table::inMemory(Layout{fdealerno, fmcompany, fwkorderno, fjobname, fpono, fitemno, fmodelno,
                                      fwinsize, flocation, farea, fareapct, fuvalres, fshgres, fvltres,
                                      fwauval, fwashg, fwavlt});
  for (const RatedUnit& unit : order.group<RatedUnits>().gweightednfrc)
    describe(rows.append(order.header()), unit);
  return rows;
}

void weightednfrcdetail(const OpenOrder& order, DetailOutput output) {
  const Table rows = weightedDetailRows(order);
  if (!rows.rows().empty()) runReport(order.session(), rows, output);
}

}  // namespace rvde
