/*
 * Chooses batch rows by the length of the key alone, so one function serves a day, a batch and a
 * bin, and tells a row's kind from its T-bar flag and its two serial numbers.
 */
#include "purchasing/batch_walk.h"

#include "plant/production_records.h"
#include "platform/base/number_text.h"
#include "platform/base/text.h"
#include "schema/production.h"

namespace rvde {
namespace {

constexpr size_t kDayKey = 8;
constexpr size_t kBatchKey = 11;
constexpr size_t kBinKey = 14;

}  // namespace

std::vector<Row> batchRowsOfKey(const Table& batches, std::string_view key) {
  std::vector<Row> rows;
  if (key.size() == kDayKey) {
    for (const Row& row : batches.rowsBeginning(kxbat::FBATCHDATE, key)) rows.push_back(row);
  } else if (key.size() == kBatchKey) {
    for (const Row& row : batches.rowsBeginning(kxbat::BATCHNO, key)) rows.push_back(row);
  } else if (key.size() == kBinKey) {
    // The last three of the 14 characters are the bin, "007" giving 7. Rows are found by the batch
    // part, then kept if they hold that bin.
    const int bin = static_cast<int>(val(key.substr(kBatchKey)).toInt64());
    for (const Row& row : batches.rowsBeginning(kxbat::BATCHNOBIN, key.substr(0, kBatchKey))) {
      if (holdsBin(row, bin)) rows.push_back(row);
    }
  }
  return rows;
}

bool isLineRow(const Row& batchRow) {
  return !batchRow[kxbat::ftbar] && sameText(batchRow[kxbat::fserialno], batchRow[kxbat::fserialno2]);
}

bool isTBarRow(const Row& batchRow) {
  return batchRow[kxbat::ftbar];
}

}  // namespace rvde
