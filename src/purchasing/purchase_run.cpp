/*
 * Holds what purchase runs share: reading the request, testing lines and batch rows, and storing
 * the marks. The screen run checks refusal before it starts and calls storeMarks last, because the
 * failure text names files that must already stand.
 */
#include "purchasing/purchase_run.h"

#include "platform/base/text.h"
#include "platform/tables/transaction.h"
#include "schema/order_fields.h"
#include "schema/production.h"
#include "session/database.h"
#include "session/session.h"

namespace rvde {

PurchaseSource PurchaseSource::of(std::string_view kind, std::string_view id) {
  const bool workOrder = trim(kind) == "WORKORDER";
  // A batch key stays as it was given, since refusal goes by its length.
  return {!trim(kind).empty(), workOrder, workOrder ? trim(id) : std::string(id)};
}

std::string PurchaseSource::refusal() const {
  // A date alone has 8 characters, with a batch 11, with a bin 14; a work order's number is not
  // checked.
  if (!given || workOrder || id.size() == 8 || id.size() == 11 || id.size() == 14) return "";
  return "\"" + id + "\" names no batch date, batch or bin.";
}

bool madeElsewhere(const Session& session, const Row& line) {
  const std::string plant = trim(line[fmfgplant]);
  return !plant.empty() && !sameTextAnyCase(plant, trim(session.database().gplantcode));
}

bool isCancelledBatch(const Row& batchRow) {
  return sameTextAnyCase(trim(batchRow[kxbat::fschdshift]), "CANCELLED");
}

void storeMarks(PurchaseRun& run, const std::vector<Table*>& tables) {
  Transaction marks;
  for (Table* table : tables) (void)marks.add(*table);
  const CommitResult stored = marks.commit();
  if (stored) return;
  std::string files;
  for (const SupplierFile& file : run.files)
    files += (files.empty() ? "" : ", ") + file.path.filename().string();
  run.problem = "The order was written to " + files +
                ", but its units could not be marked as ordered: " + stored.failures.front().error.what() +
                ". Reset them before the next run.";
  // The files stay, but the unstored marks must not linger as pending changes in the tables.
  for (Table* table : tables) table->revert();
}

Table& batchesOf(const OrderTables& set) {
  return set.companion(kxbat::table);
}

}  // namespace rvde
