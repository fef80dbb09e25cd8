#include "sample/received_orders.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "edt/order_text_import.h"
#include "orders/acknowledgement_fields.h"
#include "platform/base/clock.h"
#include "platform/base/number_text.h"
#include "platform/base/text.h"
#include "platform/base/unattended_prompts.h"
#include "platform/os/programs.h"
#include "platform/tables/transaction.h"
#include "schema/kxdlr.h"
#include "schema/order_fields.h"
#include "session/database.h"
#include "session/installation.h"
#include "session/order_tables.h"
#include "session/session.h"

namespace rvde::sample {
namespace {

namespace fs = std::filesystem;

/// Over all four tables: rows of an order whose header is gone still hold their number.
int lastHoldNumber(const OrderTables& held) {
  int last = 0;
  for (const Table* table : {&held.headers(), &held.lines(), &held.units(), &held.accessories()}) {
    for (const Row& row : table->rows()) last = std::max(last, val(row[fwkorderno]).toInt());
  }
  return last;
}

/// The rows of one order under its number, in the order they were added.
std::vector<Row> rowsOf(const Table& table, std::string_view number) {
  return table.rows().where([&](const Row& row) { return trim(row[fwkorderno]) == number; }).toVector();
}

std::vector<Row> rowsOf(const std::vector<Row>& rows, const std::string& number) {
  std::vector<Row> found;
  for (const Row& row : rows) {
    if (row[fwkorderno] == number) found.push_back(row);
  }
  return found;
}

/// What the receiving sets on a hold's header itself, and what the audit's save stamps on it though nothing
/// was changed; a hold differs from its file in these alone.
bool isBookkeeping(const Field& field) {
  return field == fedtstamp || field == fedtstatus || field == fplantcode || field == flastedit ||
         field == fmachuser || field == ftranlog || field == fowner;
}

/// The save of an audit takes the blank lines out of the confirmation contacts.
Value asSaved(const Row& row, const Field& field) {
  const bool contacts = field == femailcon || field == ffaxcon;
  return contacts ? Value(removeblanklines(row.value(field).text())) : row.value(field);
}

/// Whether every field that the receiving carries over is as the file has it. The number, and what the
/// receiving and an audit set themselves, differ between any two holds.
bool sameRows(const std::vector<Row>& held, const std::vector<Row>& sent, bool isHeader) {
  if (held.size() != sent.size()) return false;
  for (std::size_t at = 0; at < held.size(); ++at) {
    for (const Field& field : held[at].layout().fields()) {
      if (field == fwkorderno || (isHeader && isBookkeeping(field)) || !sent[at].has(field)) continue;
      if (asSaved(held[at], field) != asSaved(sent[at], field)) return false;
    }
  }
  return true;
}

/// Whether the hold `number` holds the order `sent` of the file as the file has it now.
bool holdsTheSameRows(const OrderTables& held, const std::string& number, const ImportedRows& file,
                      const Row& sent) {
  const std::string sentNumber = sent[fwkorderno];
  return sameRows(rowsOf(held.headers(), number), {sent}, true) &&
         sameRows(rowsOf(held.lines(), number), rowsOf(file.lines, sentNumber), false) &&
         sameRows(rowsOf(held.units(), number), rowsOf(file.units, sentNumber), false) &&
         sameRows(rowsOf(held.accessories(), number), rowsOf(file.accessories, sentNumber), false);
}

/// The holds that earlier receipts of a file of the same name made of this dealer's order.
std::vector<std::string> heldBefore(const OrderTables& held, const std::string& stamp,
                                    const std::string& dealerNumber) {
  const std::string stored = trimRight(left(stamp, fedtstamp.width));
  std::vector<std::string> numbers;
  for (const Row& header : held.headers().rows()) {
    if (trimRight(header[fedtstamp]) == stored && sameText(header[fdealerno], dealerNumber))
      numbers.push_back(trim(header[fwkorderno]));
  }
  return numbers;
}

bool isActiveDealer(const Session& session, std::string_view dealerNumber) {
  const std::optional<Row> dealer = session.open(kxdlr::table).find(kxdlr::FDEALERNO, dealerNumber);
  return dealer && (*dealer)[kxdlr::factive];
}

/// Copies the file's rows of one order into the hold tables under `holdNumber`.
void hold(const OrderTables& held, const ImportedRows& file, const Row& header,
          const std::string& holdNumber) {
  const std::string sentNumber = header[fwkorderno];
  const auto copyRows = [&](const std::vector<Row>& rows, Table& into) {
    for (const Row& row : rows) {
      if (row[fwkorderno] == sentNumber) into.append(row).set(fwkorderno, holdNumber);
    }
  };
  copyRows(file.lines, held.lines());
  copyRows(file.units, held.units());
  copyRows(file.accessories, held.accessories());
}

Receipt receive(const Session& session, const OrderTables& held, const fs::path& file, const Row& sent,
                const ImportedRows& rows) {
  const std::string stamp = "(" + trim(sent[fwkorderno]) + ")-" + file.stem().string();
  // A file received again, as after a receipt that was cut short, is held once. A dealer's corrected
  // export of the same order has the same name, and is held anew: the posting's check for duplicates
  // decides between the two.
  const std::vector<std::string> earlier = heldBefore(held, stamp, sent[fdealerno]);
  for (const std::string& number : earlier) {
    if (holdsTheSameRows(held, number, rows, sent)) return {.holdNumber = number, .heldBefore = true};
  }
  Receipt receipt{.holdNumber = std::to_string(lastHoldNumber(held) + 1),
                  .differsFrom = earlier.empty() ? std::string() : earlier.back()};
  const std::string& holdNumber = receipt.holdNumber;
  hold(held, rows, sent, holdNumber);
  Row header = held.headers().append(sent);
  header.set(fwkorderno, holdNumber);
  header.set(fedtstamp, stamp);
  const std::string status = sent[fedtstatus];
  header.set(fedtstatus, isActiveDealer(session, sent[fdealerno]) ? status : "*IA*-" + status);
  // A dealer's database knows no plant, and the review lists only the orders of its own plant.
  if (isBlank(header[fplantcode])) header.set(fplantcode, session.database().gplantcode);
  return receipt;
}

/// The orders of the files are held whole, with their lines, units and accessories, or not at all.
void store(const OrderTables& held) {
  Transaction transaction;
  for (Table* table : {&held.headers(), &held.lines(), &held.units(), &held.accessories()}) {
    if (const CommitResult staged = transaction.add(*table); !staged) {
      transaction.abandon();
      throw std::runtime_error(staged.failures.front().error.what());
    }
  }
  if (const CommitResult stored = transaction.commit(); !stored)
    throw std::runtime_error(stored.failures.front().error.what());
}

}  // namespace

std::vector<Receipt> receiveEdtFiles(Session& session, std::span<const fs::path> files) {
  const OrderTables held = OrderTables::held(session);
  std::vector<Receipt> receipts;
  for (const fs::path& file : files) {
    const OrderTables scratch = OrderTables::scratch(session);
    const ImportedRows rows = importOrderText(scratch, file);
    if (!rows.damage.empty()) throw std::runtime_error(rows.damage);
    if (rows.headers.empty()) throw std::runtime_error(fmt::format("{} holds no order.", file.string()));
    for (const Row& sent : rows.headers) receipts.push_back(receive(session, held, file, sent, rows));
  }
  store(held);
  return receipts;
}

std::vector<std::string> receiveEdtOrders(Session& session, std::span<const fs::path> files) {
  std::vector<std::string> holdNumbers;
  for (const Receipt& receipt : receiveEdtFiles(session, files)) holdNumbers.push_back(receipt.holdNumber);
  return holdNumbers;
}

std::vector<Receipt> receiveEdtFiles(const fs::path& root, std::span<const fs::path> files) {
  UnattendedPrompts prompts(UnattendedPrompts::Answers::Presets);
  SystemClock clock;
  SystemPrograms programs;
  Session session(prompts, clock, programs);
  // A folder given as "var/plant" begins at the current folder; the program's paths are whole ones, and
  // would read it from the drive's root.
  const fs::path whole = fs::absolute(root);
  useInstallation(session, whole / "KTR");
  useDatabase(session, whole / "KTR" / "DATA");
  // The plant's own code goes on every order that comes without one.
  readSystemSettings(session);
  return receiveEdtFiles(session, files);
}

std::vector<std::string> receiveEdtOrders(const fs::path& root, std::span<const fs::path> files) {
  std::vector<std::string> holdNumbers;
  for (const Receipt& receipt : receiveEdtFiles(root, files)) holdNumbers.push_back(receipt.holdNumber);
  return holdNumbers;
}

std::string Receipt::told() const {
  if (heldBefore) return fmt::format("Already held as EDT order {}, with the same rows", holdNumber);
  if (!differsFrom.empty()) {
    return fmt::format(
        "Held anew as EDT order {}: its rows differ from EDT order {}, received before under "
        "the same name",
        holdNumber, differsFrom);
  }
  return fmt::format("Held as EDT order {}", holdNumber);
}

}  // namespace rvde::sample
