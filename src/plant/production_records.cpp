/*
 * Builds the fixed-width key that places a unit in a day, batch and bin, finds the batch row whose
 * bins cover it, and judges a unit's state from its invoice, ship and route fields. The lookup
 * takes its prefix from the same key, so the key's column widths and the `BATCHNOBIN` index have
 * to agree.
 */
#include "plant/production_records.h"

#include <fmt/core.h>

#include "platform/base/text.h"
#include "schema/production.h"
#include "session/session.h"

namespace rvde {

std::string batchKey(Date batchDate, int batch, int bin) {
  const std::string day = batchDate.isBlank() ? std::string(8, ' ') : batchDate.digits();
  // Batch 7, bin 12 on 5 March 2024 gives "20240305  7 12". The widths are minimums, so a batch or
  // bin above 999 would shift the columns.
  return fmt::format("{}{:>3}{:>3}", day, batch, bin);
}

std::string batchKeyOf(const Row& row) {
  return batchKey(row[kxwowd::fbatchdate], row[kxwowd::fbatchno], row[kxwowd::fbinno]);
}

bool holdsBin(const Row& batchRow, int bin) {
  const int first = batchRow[kxbat::fbinno];
  // Half-open range: three bins from 5 hold 5, 6 and 7, and a count of 0 holds none.
  return bin >= first && bin < first + batchRow[kxbat::fbatched];
}

std::optional<Row> batchRowOfBin(const Table& batches, Date batchDate, int batch, int bin) {
  const std::string prefix = firstChars(batchKey(batchDate, batch, bin), 11);
  for (const Row& row : batches.rowsBeginning(kxbat::BATCHNOBIN, prefix)) {
    if (holdsBin(row, bin)) return row;
  }
  return std::nullopt;
}

namespace {

std::string tidy(std::string_view text) {
  return upper(trim(text));
}

}  // namespace

bool isCancelledUnit(const Row& unit) {
  return tidy(unit[kxwowd::frectype]) == "CANX" && tidy(unit[kxwowd::finvno]) == "CANX";
}

bool isInvoicedUnit(const Row& unit) {
  const std::string invoice = tidy(unit[kxwowd::finvno]);
  return !invoice.empty() && invoice != "CANX";
}

bool isShippedUnit(const Row& unit) {
  return !unit[kxwowd::fshipdate].isBlank();
}

bool isOnRoute(const Row& unit) {
  return !tidy(unit[kxwowd::fshipfname]).empty() && unit[kxwowd::fshiplist];
}

bool isFreeToLeaveRoute(const Row& unit) {
  // "CANX" counts as filled here, which keeps cancelled units out.
  return tidy(unit[kxwowd::finvno]).empty() && !isShippedUnit(unit);
}

bool isPatioDoorModel(std::string_view model) {
  return charAt(model, 2) == '8';
}

std::optional<Table> openHotList(const Session& session) {
  const std::filesystem::path file = session.gdatadir() / "rvhotlist.dbf";
  if (!Table::exists(file)) return std::nullopt;
  return Table::open(file, {.buffered = true, .clock = &session.clock()});
}

}  // namespace rvde
