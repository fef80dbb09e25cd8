#include "orders/interplant_transfer.h"

#include "dealers/other_plant.h"
#include "orders/order_copy.h"
#include "plant/plant_assignment.h"
#include "platform/base/prompts.h"
#include "platform/base/text.h"
#include "platform/os/paths.h"
#include "schema/order_fields.h"
#include "schema/order_layouts.h"
#include "session/commit.h"
#include "session/counters.h"
#include "session/database.h"
#include "session/order_tables.h"
#include "session/session.h"
#include "session/transaction_log.h"

namespace rvde {
namespace {

namespace fs = std::filesystem;

/// Both plants' workstations take numbers from the receiving plant's `kes`, each holding it for one write.
constexpr int kNumberTries = 10;

constexpr std::string_view kTitle = "Interplant Transfer";

/// Thrown by the serial source when the receiving plant gives none, before any row of the copy is added.
struct NoSerial {};

void tell(const Session& session, const std::string& text) {
  session.prompts().tell(std::string(kTitle), text);
}

void refuseSecondTransfer(const Session& session, const std::string& number) {
  tell(session, "Work Order " + number + " has already been transfered. It cannot be transfered again.");
}

bool namesAnotherPlant(const Row& row, const std::string& here) {
  const std::string plant = trim(row[fmfgplant]);
  return !plant.empty() && plant != here;
}

/// A receiving plant's header that came from this order: the same number as its origin, and the same dealer.
bool isThereAlready(const OrderTables& receiving, const Row& header) {
  const Rows copies = receiving.headers().rowsWith(kxwom::FDLORDERNO, header[fwkorderno]);
  return !copies.where([&](const Row& copy) { return sameText(copy[fdealerno], header[fdealerno]); }).empty();
}

std::optional<OrderTables> openReceiving(Session& session, const fs::path& folder) {
  try {
    return OrderTables::openIn(session, OrderKind::WorkOrder, folder);
  } catch (const TableError& fault) {
    session.prompts().log(fault.what());
    return std::nullopt;
  }
}

/// What one transfer needs, from the moment the receiving plant is known.
class Transfer {
 public:
  Transfer(const OrderTables& sending, Row header, std::string receivingPlant)
      : session_(sending.session()),
        sending_(sending),
        header_(std::move(header)),
        number_(trim(header_[fwkorderno])),
        here_(session_.database().gplantcode),
        receivingPlant_(std::move(receivingPlant)),
        folder_(plantDataFolder(session_, receivingPlant_)) {}

  void run() {
    if (isSameFolder())
      return tell(session_, "Work Order " + number_ + " was not transfered: the database of plant " +
                                receivingPlant_ + " is the one in use.");
    std::optional<OrderTables> receiving = openReceiving(session_, folder_);
    if (!receiving) return unreachable();
    if (isThereAlready(*receiving, header_)) return refuseSecondTransfer(session_, number_);
    copyInto(*receiving);
  }

 private:
  bool isSameFolder() const {
    std::error_code unknown;
    return fs::equivalent(folder_, session_.gdatadir(), unknown);
  }

  void unreachable() const {
    tell(session_, "The database of plant " + receivingPlant_ + " cannot be reached, so Work Order " +
                       number_ + " was not transfered.");
  }

  // Mends: a sender stored as sent before its copy is stored at the other plant would, when that store
  // fails, keep an order that the other plant never got and that can no longer be transferred. So the copy is
  // stored first, then the sender's log line and marks; a failed store is told, and the sender stays as it
  // was.
  void copyInto(const OrderTables& receiving) {
    const DateTime now = session_.clock().now();
    postwomtranlog(header_, {.time = now,
                             .user = here_,
                             .reference = logReference(header_),
                             .text = "Imported from Plant " + here_ + " to " + trim(header_[fmfgplant])});
    const std::optional<std::string> copyNumber = GetWorkOrderNumber(session_, folder_);
    if (!copyNumber) return giveUp("no new order number could be taken there");
    try {
      OrderCopy copy(sending_, header_, receiving, *copyNumber, rules());
      markCopy(copy.header(), now);
      if (!storeCopy(copy)) return giveUp("its copy could not be stored there");
      if (!markSender(*copyNumber, now)) return giveUp("it could not be marked as sent here");
      copy.keep();
    } catch (const NoSerial&) {
      giveUp("no new serial number could be taken there");
    }
  }

  CopyRules rules() const {
    return {.takesUnitsOf = [](const Row& line) { return line[fnumunits] > 0; },
            .nextSerial =
                [this] {
                  std::optional<std::string> serial = GetSerialNumber(session_, folder_);
                  if (!serial) throw NoSerial{};
                  return *serial;
                }};
  }

  void markCopy(Row& copy, DateTime now) const {
    copy.set(fiporderno, number_);
    copy.set(fdlorderno, number_);
    copy.set(fplantrans, now);
    copy.set(fipdata, "RECV" + here_);
  }

  /// In one transaction of the receiving folder.
  bool storeCopy(OrderCopy& copy) const {
    return committransaction(session_, [&](Transaction& transaction) {
      return copy.store([&](Table& table) { return stagebuffereddata(session_, transaction, table); });
    });
  }

  bool markSender(const std::string& copyNumber, DateTime now) {
    header_.set(fiporderno, copyNumber);
    header_.set(fplantrans, now);
    header_.set(fipdata, "SENT" + receivingPlant_);
    return postbuffereddata(session_, sending_.headers(), header_, 3);
  }

  /// The sender keeps nothing of the attempt, not even its log line.
  void giveUp(const std::string& why) {
    sending_.headers().revert(header_);
    tell(session_, "Work Order " + number_ + " was not transfered to plant " + receivingPlant_ + ": " + why +
                       ". It can be posted again.");
  }

  Session& session_;
  const OrderTables& sending_;
  Row header_;
  const std::string number_;
  const std::string here_;
  const std::string receivingPlant_;
  const fs::path folder_;
};

}  // namespace

std::string GetFolderPlantCode(std::string_view plantCode) {
  return plantCode == "CRV" ? "AZ" : "";
}

std::string receivingPlantOf(const OrderTables& tables, const Row& header) {
  const std::string here = tables.session().database().gplantcode;
  if (namesAnotherPlant(header, here)) return trim(header[fmfgplant]);
  const Rows lines = tables.linesOf(header);
  if (lines.count() == 0) return here;
  for (const Rows& rows : {lines, tables.accessoriesOf(header)}) {
    const std::optional<Row> away =
        rows.where([&](const Row& row) { return namesAnotherPlant(row, here); }).first();
    if (away) return trim((*away)[fmfgplant]);
  }
  return "";
}

std::optional<std::string> GetWorkOrderNumber(const Session& session, const fs::path& dataDirectory) {
  return tryWorkOrderNumber(session, dataDirectory, kNumberTries);
}

std::optional<std::string> GetSerialNumber(const Session& session, const fs::path& dataDirectory) {
  return trySerialNumber(session, dataDirectory, kNumberTries);
}

void interplanttransfer(const OrderTables& sending, std::string_view number, DateTime /*postingStarted*/) {
  const Session& session = sending.session();
  const std::optional<Row> header = sending.header(trim(number));
  if (!header) return;
  const std::string shown = trim(number);
  if (isTransferred(*header)) return refuseSecondTransfer(session, shown);
  const std::string here = session.database().gplantcode;
  const std::string receiving = receivingPlantOf(sending, *header);
  if (receiving.empty() && trim((*header)[fplantcode]) == here) {
    return tell(session, "Work Order " + shown +
                             " does not have any line items selected to go to a plant other than " + here +
                             ". \r\rWorkOrder " + shown + " will be ignored.\r");
  }
  // An order whose own plant code names the other plant, with nothing assigned away, stays here too: the
  // copy must never land in the folder it comes from.
  if (receiving.empty() || receiving == here) return;
  Transfer(sending, *header, receiving).run();
}

}  // namespace rvde
