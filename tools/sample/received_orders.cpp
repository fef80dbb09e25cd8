#include "sample/received_orders.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "edt/order_text_import.h"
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

/// The order of this stamp and dealer that an earlier receipt of the same file held.
std::optional<std::string> heldBefore(const OrderTables& held, const std::string& stamp,
                                      const std::string& dealerNumber) {
  const std::string stored = trimRight(left(stamp, fedtstamp.width));
  for (const Row& header : held.headers().rows()) {
    if (trimRight(header[fedtstamp]) == stored && sameText(header[fdealerno], dealerNumber))
      return trim(header[fwkorderno]);
  }
  return std::nullopt;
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

std::string receive(const Session& session, const OrderTables& held, const fs::path& file, const Row& sent,
                    const ImportedRows& rows) {
  const std::string stamp = "(" + trim(sent[fwkorderno]) + ")-" + file.stem().string();
  // A file received again, as after a receipt that was cut short, is held once.
  if (const std::optional<std::string> number = heldBefore(held, stamp, sent[fdealerno])) return *number;
  const std::string holdNumber = std::to_string(lastHoldNumber(held) + 1);
  hold(held, rows, sent, holdNumber);
  Row header = held.headers().append(sent);
  header.set(fwkorderno, holdNumber);
  header.set(fedtstamp, stamp);
  const std::string status = sent[fedtstatus];
  header.set(fedtstatus, isActiveDealer(session, sent[fdealerno]) ? status : "*IA*-" + status);
  // A dealer's database knows no plant, and the review lists only the orders of its own plant.
  if (isBlank(header[fplantcode])) header.set(fplantcode, session.database().gplantcode);
  return holdNumber;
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

std::vector<std::string> receiveEdtOrders(Session& session, std::span<const fs::path> files) {
  const OrderTables held = OrderTables::held(session);
  std::vector<std::string> holdNumbers;
  for (const fs::path& file : files) {
    const OrderTables scratch = OrderTables::scratch(session);
    const ImportedRows rows = importOrderText(scratch, file);
    if (!rows.damage.empty()) throw std::runtime_error(rows.damage);
    if (rows.headers.empty()) throw std::runtime_error(fmt::format("{} holds no order.", file.string()));
    for (const Row& sent : rows.headers) holdNumbers.push_back(receive(session, held, file, sent, rows));
  }
  store(held);
  return holdNumbers;
}

std::vector<std::string> receiveEdtOrders(const fs::path& root, std::span<const fs::path> files) {
  UnattendedPrompts prompts(UnattendedPrompts::Answers::Presets);
  SystemClock clock;
  SystemPrograms programs;
  Session session(prompts, clock, programs);
  useInstallation(session, root / "KTR");
  useDatabase(session, root / "KTR" / "DATA");
  // The plant's own code goes on every order that comes without one.
  readSystemSettings(session);
  return receiveEdtOrders(session, files);
}

}  // namespace rvde::sample
