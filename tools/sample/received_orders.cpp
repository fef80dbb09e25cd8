#include "sample/received_orders.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "edt/order_text_import.h"
#include "platform/base/clock.h"
#include "platform/base/number_text.h"
#include "platform/base/text.h"
#include "platform/base/unattended_prompts.h"
#include "platform/os/programs.h"
#include "schema/kxdlr.h"
#include "schema/order_fields.h"
#include "session/database.h"
#include "session/installation.h"
#include "session/order_tables.h"
#include "session/session.h"

namespace rvde::sample {
namespace {

namespace fs = std::filesystem;

int lastHoldNumber(const OrderTables& held) {
  int last = 0;
  for (const Row& header : held.headers().rows()) last = std::max(last, val(header[fwkorderno]).toInt());
  return last;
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
  const std::string holdNumber = std::to_string(lastHoldNumber(held) + 1);
  hold(held, rows, sent, holdNumber);
  Row header = held.headers().append(sent);
  header.set(fwkorderno, holdNumber);
  header.set(fedtstamp, "(" + trim(sent[fwkorderno]) + ")-" + file.stem().string());
  const std::string status = sent[fedtstatus];
  header.set(fedtstatus, isActiveDealer(session, sent[fdealerno]) ? status : "*IA*-" + status);
  // A dealer's database knows no plant, and the review lists only the orders of its own plant.
  if (isBlank(header[fplantcode])) header.set(fplantcode, session.database().gplantcode);
  return holdNumber;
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
  for (Table* table : {&held.lines(), &held.units(), &held.accessories(), &held.headers()}) {
    if (!table->commit())
      throw std::runtime_error(fmt::format("{} could not be stored.", table->file().string()));
  }
  return holdNumbers;
}

std::vector<std::string> receiveEdtOrders(const fs::path& root, std::span<const fs::path> files) {
  UnattendedPrompts prompts(UnattendedPrompts::Answers::Presets);
  SystemClock clock;
  SystemPrograms programs;
  Session session(prompts, clock, programs);
  useInstallation(session, root / "KTR");
  useDatabase(session, root / "KTR" / "DATA");
  return receiveEdtOrders(session, files);
}

}  // namespace rvde::sample
