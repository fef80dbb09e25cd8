/*
 * Writes costing mistakes to the log table, one entry for each combination of model, colour,
 * alternate code and part.
 */
#include "costing/costing_log.h"

#include <fmt/core.h>

#include "platform/base/text.h"
#include "schema/materials.h"

namespace rvde {

void logCostingMistake(Table& log, const CostingMistake& mistake, DateTime when, std::string_view machine) {
  using namespace bfelog;
  // Padding keeps the columns apart: unpadded, model "AB" with colour "C" would match "A" with
  // "BC". The text is not in the key, so a different failure of the same part is dropped.
  const std::string key = padRight(mistake.model, fmodelno.width) + padRight(mistake.color, fcolor.width) +
                          padRight(mistake.altCode, faltcode.width) + padRight(mistake.partNo, fpartno.width);
  if (log.find(COSTING, key)) return;
  Row entry = log.append();
  entry.set(ferrtime, when);
  entry.set(fmodelno, mistake.model);
  entry.set(fcolor, mistake.color);
  entry.set(faltcode, mistake.altCode);
  entry.set(fpartno, mistake.partNo);
  entry.set(fbomui, mistake.bomUi);
  entry.set(fformula, mistake.text);
  entry.set(fmachineid, machine);
}

std::string missingPartOnDelete(std::string_view partNo) {
  return fmt::format(
      "Part # {} could not be found in the Part Master File while attempting to delete an order line item.",
      trim(partNo));
}

}  // namespace rvde
