/*
 * Lists the material transactions recorded for one work-order line and moves the on-hand pieces of
 * the parts that the caller ticks. A search, by order and item or by batch, fills the shared row
 * list and the caption; the caller ticks rows in that list, and the adjustment then walks it. Each
 * part is locked, changed and logged in a transaction of its own, so one that fails leaves the
 * others standing. Listing another line replaces the rows, with their ticks and net amounts.
 */
#include "costing/on_hand_adjustment.h"

#include <fmt/core.h>

#include "platform/base/clock.h"
#include "platform/base/number_text.h"
#include "platform/base/text.h"
#include "platform/tables/transaction.h"
#include "schema/kxitm.h"
#include "schema/materials.h"
#include "schema/order_fields.h"
#include "schema/order_layouts.h"
#include "schema/production.h"
#include "schema/settings_tables.h"
#include "session/installation.h"
#include "session/session.h"
#include "session/workstation_identity.h"

namespace rvde {
namespace {

constexpr std::string_view kTitle = "Auto Adjustment to Inventory On Hand";

/// The data directory as the workstation's own settings name it, whatever folder the session works in. A
/// blank one is a backslash alone, the root of the drive, where the tables are then not found.
std::filesystem::path adjustmentDataFolder(const Session& session) {
  const Installation& installation = session.installation();
  const Table settings = Table::open(installation.guserkes);
  const std::optional<Row> first = settings.rows().first();
  const std::string stored = first ? trim((*first)[userkes::fdatadir]) : std::string();
  return installation.paths().resolve(stored.empty() ? "\\" : stored);
}

// A buffered table holds changed and appended rows until a transaction stores them or a revert
// drops them, as the parts and the log need; the tables that are only read do without.
Table openIn(const std::filesystem::path& folder, const TableDefinition& definition, bool buffered = false) {
  return Table::open(folder / definition.name, {.buffered = buffered});
}

std::string withoutBlanks(std::string_view text) {
  std::string kept;
  for (const char each : text) {
    if (each != ' ') kept += each;
  }
  return kept;
}

}  // namespace

std::string adjustmentKey(std::string_view orderItem) {
  // Without a point, `find` gives `npos` and `substr` takes the whole text as the order. Only the
  // first point splits, so "200123.5.1" has the item "5.1". The width of ten pads but does not
  // cut.
  const size_t point = orderItem.find('.');
  const std::string order = trim(orderItem.substr(0, point));
  const std::string item =
      point == std::string_view::npos ? std::string() : trim(orderItem.substr(point + 1));
  return fmt::format("{:<10}{}", order, item);
}

OnHandAdjustment::OnHandAdjustment(const Session& session)
    : session_(session),
      transactions_(openIn(adjustmentDataFolder(session), kxwtxn::table)),
      parts_(openIn(adjustmentDataFolder(session), kxitm::table, true)),
      batches_(openIn(adjustmentDataFolder(session), kxbat::table)),
      lines_(openIn(adjustmentDataFolder(session), kxwot::table)),
      log_(openIn(adjustmentDataFolder(session), rvitxn::table, true)),
      caption_(kTitle) {}

// Answers true once there is something to search for, even if no line matches: the model is then
// left out of the caption and the transactions are listed all the same.
bool OnHandAdjustment::searchByLine(std::string_view orderItem) {
  const std::string reference = withoutBlanks(orderItem);
  if (reference.empty()) return false;
  const size_t point = reference.find('.');
  const std::string order = reference.substr(0, point);
  const std::string item = point == std::string::npos ? std::string() : reference.substr(point + 1);
  std::string model;
  // The line's key takes the item as a number, whereas the transactions' key in `list` takes it as
  // text: "200123.05" and "200123.5" find the same line but look for different transactions.
  const std::string key = fmt::format("{:<10}{}", order, str(val(item), 4, 0));
  if (const std::optional<Row> line = lines_.find(kxwot::FWKOSERNO, key)) model = trim((*line)[fmodelno]);
  list(reference, model, {});
  return true;
}

bool OnHandAdjustment::searchByBatch(Date date, int batch, int bin) {
  if (date.isBlank() || batch <= 0 || bin <= 0) return false;
  // Cleared before the lookups, so that an unknown batch shows an empty list under the plain title
  // instead of the previous line's rows. Incomplete input has returned by now and leaves those
  // rows as they were.
  rows_.clear();
  caption_ = kTitle;
  // Batch and bin have three places each, which keeps batch 1, bin 12 apart from batch 11, bin 2
  // although nothing separates them.
  const std::string key = date.digits() + str(batch, 3, 0) + str(bin, 3, 0);
  const std::optional<Row> batched = batches_.find(kxbat::BATCHNOBIN, key);
  if (!batched) return true;
  const std::optional<Row> line = lines_.find(kxwot::FSERIALNO, (*batched)[kxbat::fserialno2]);
  if (!line) return true;
  const std::string reference = withoutBlanks((*line)[fwkorderno]) + "." + std::to_string((*line)[fitemno]);
  const std::string batchText = fmt::format("{}/{}-{}  #{}", date.month(), date.day(), batch, bin);
  list(reference, trim((*line)[fmodelno]), batchText);
  return true;
}

void OnHandAdjustment::list(const std::string& reference, const std::string& model,
                            const std::string& batchText) {
  rows_.clear();
  const std::string key = adjustmentKey(reference);
  for (const Row& record : transactions_.rowsWith(kxwtxn::WKOITEMNO, key)) {
    rows_.push_back({.part = trim(record[kxwtxn::fpartno]),
                     .description = trim(record[kxwtxn::fdescript]),
                     .usage = record[kxwtxn::fuseper],
                     .unit = trim(record[kxwtxn::fusageai])});
  }
  caption_ = std::string(kTitle) + "  - Work Order.Item Number " + reference;
  if (!batchText.empty()) caption_ += " - Batch " + batchText;
  if (!model.empty()) caption_ += "  Model " + model;
}

// A failed row does not end the loop. The ticks are left set, so a second call moves the same
// parts again.
OnHandAdjustment::Outcome OnHandAdjustment::adjust(Direction direction) {
  Outcome outcome;
  for (AdjustmentRow& row : rows_) {
    if (row.ticked) adjustOne(row, direction, outcome);
  }
  return outcome;
}

bool OnHandAdjustment::adjustOne(AdjustmentRow& row, Direction direction, Outcome& outcome) {
  std::optional<Row> part = parts_.find(kxitm::FPARTNO, row.part);
  if (!part) return false;
  // A factor of zero or less counts as 1, which also keeps the division from failing. The
  // direction alone decides the sign: a usage of -7 with a factor of 12 gives 0.5833 to add or
  // -0.5833 to remove.
  const Decimal divisor = (*part)[kxitm::fpicktouse] > 0 ? (*part)[kxitm::fpicktouse] : Decimal(1);
  Decimal amount = round(abs(row.usage) / divisor, 4);
  if (direction == Direction::Remove) amount = -amount;
  try {
    if (!parts_.lock(*part))
      throw std::runtime_error("The part " + row.part + " is in use by another workstation.");
    part->set(kxitm::fonhand, (*part)[kxitm::fonhand] + amount);
    Row entry = log_.append();
    entry.set(rvitxn::fmacuser, workstationIdentity());
    entry.set(rvitxn::fpartno, (*part)[kxitm::fpartno]);
    entry.set(rvitxn::faltcode, (*part)[kxitm::faltcode]);
    entry.set(rvitxn::fdesc, (*part)[kxitm::fdesc]);
    // The log's on-hand field holds the signed change, not the new balance.
    entry.set(rvitxn::fonhand, amount);
    entry.set(rvitxn::fonhanddes, direction == Direction::Add ? "Auto Adjustment - Add to On Hand"
                                                              : "Auto Adjustment - Subtract from On Hand");
    entry.set(rvitxn::fcommitted, (*part)[kxitm::fcommitted]);
    entry.set(rvitxn::fcost, (*part)[kxitm::fcost]);
    entry.set(rvitxn::fusageai, (*part)[kxitm::fusageai]);
    entry.set(rvitxn::forderui, (*part)[kxitm::forderui]);
    entry.set(rvitxn::fusetoord, (*part)[kxitm::fusetoord]);
    entry.set(rvitxn::fissueunit, (*part)[kxitm::fissueunit]);
    entry.set(rvitxn::fissuefctr, (*part)[kxitm::fissuefctr]);
    entry.set(rvitxn::fprivendor, (*part)[kxitm::fprivendor]);
    entry.set(rvitxn::findate, session_.clock().now().date());
    // Mends: stored one after the other, a log line that failed to be added would leave the on-hand moved
    // with no log line to say why; both go in one transaction.
    Transaction both;
    if (!both.add(parts_, *part) || !both.add(log_, entry) || !both.commit())
      throw std::runtime_error("not stored");
  } catch (const std::exception&) {
    // Both buffers are emptied, or the refused change and its log row could still be waiting when
    // the next ticked part is stored.
    parts_.revert();
    log_.revert();
    if (part) parts_.unlock(*part);
    ++outcome.failed;
    return false;
  }
  parts_.unlock(*part);
  row.netAdjustment = direction == Direction::Remove ? row.netAdjustment + amount : amount;
  ++outcome.updated;
  return true;
}

// Parts missing from the master are in neither count, so the two can add up to less than the rows
// ticked.
std::string adjustmentOutcomeText(OnHandAdjustment::Direction direction, OnHandAdjustment::Outcome outcome) {
  return fmt::format(
      "{} on hand adjustments completed.\r\r{} components successfully updated.\r\r{} components had errors "
      "and "
      "could not be updated.\r\rPlease report any errors for resolution.",
      direction == OnHandAdjustment::Direction::Add ? "Add to" : "Remove from", outcome.updated,
      outcome.failed);
}

}  // namespace rvde
