/*
 * Copies orders from the local database into the primary one, either a single open order or a list
 * of order numbers. Both paths open the primary's tables, draw a new number there for each order,
 * build the copy as an OrderCopy, fill in its header and pass the copies to one shared step that
 * commits them in a single transaction. A TableError raised on the way becomes a message naming
 * the folder, and an empty or false answer. The single order also looks for an earlier submission
 * and stamps the local header once its copy is stored; the direct transfer does neither.
 */
#include "edt/primary_transfer.h"

#include <fmt/core.h>

#include <optional>

#include "edt/transfer_copy.h"
#include "orders/order_copy.h"
#include "orders/please_wait.h"
#include "orders/transfer_stamp.h"
#include "platform/base/prompts.h"
#include "platform/base/text.h"
#include "platform/os/paths.h"
#include "schema/kxdlr.h"
#include "schema/order_fields.h"
#include "schema/order_layouts.h"
#include "schema/settings_tables.h"
#include "session/commit.h"
#include "session/database.h"
#include "session/installation.h"
#include "session/login.h"
#include "session/open_order.h"
#include "session/order_tables.h"
#include "session/session.h"
#include "session/transaction_log.h"
#include "session/workstation_identity.h"

namespace rvde {
namespace {

namespace fs = std::filesystem;

/// Read afresh at each submission, since the settings may point elsewhere by now.
fs::path configuredPrimary(const Session& session) {
  const Installation& installation = session.installation();
  const Table configuration = Table::open(installation.guserkes);
  const std::optional<Row> first = configuration.rows().first();
  // With no row in the settings table the answer is an empty path, which the caller uses as the
  // folder all the same.
  return first ? installation.paths().resolve(trim((*first)[userkes::fdatadir])) : fs::path();
}

// The fault's own text goes to the log only; the user sees the folder that was tried.
void tellUnreachable(Prompts& prompts, const fs::path& folder, const std::exception& fault) {
  prompts.log(fault.what());
  prompts.tell(
      "Primary Database",
      fmt::format("The Primary Database could not be reached in:\r\r{}\r\rNothing has been transfered.",
                  textOfPath(folder)),
      Icon::Warning);
}

void tellNotStored(Prompts& prompts) {
  prompts.tell(
      "Primary Database",
      "The Primary Database could not store the transfer, so nothing has been transfered.\r\rPlease try "
      "again.",
      Icon::Warning);
}

/// The whole of every copy is stored, headers last, or none of it.
[[nodiscard]] bool storedAll(const Session& session, std::vector<std::unique_ptr<OrderCopy>>& copies) {
  const bool stored = committransaction(session, [&](Transaction& transaction) {
    for (auto& copy : copies) {
      const bool staged =
          copy->store([&](Table& table) { return stagebuffereddata(session, transaction, table); });
      // All copies share one transaction, so one table that cannot be staged ends the work for the
      // copies already staged too.
      if (!staged) return false;
    }
    return true;
  });
  if (stored) {
    // Copies are kept only after the commit has succeeded for all of them; after a failure not one
    // has been kept.
    for (auto& copy : copies) copy->keep();
  }
  return stored;
}

// Submitting one order.

/// The first earlier copy of the order that its own dealer sent.
// Mends: taking only the first header of the number would let a second copy of this dealer's order through
// unasked wherever another dealer's order of the same number stands before it; dealers' numbers repeat.
std::optional<Row> earlierSubmission(const OrderTables& primary, const OpenOrder& order) {
  // The primary's copy holds the local number in fdlorderno and the primary's number in
  // fwkorderno. Local order 512, stored there as 90417, is therefore looked for as 512 in
  // fdlorderno.
  return primary.headers()
      .rowsWith(kxwom::FDLORDERNO, order.header().padded(fwkorderno))
      .where([&](const Row& header) { return sameText(header[fdealerno], order.header()[fdealerno]); })
      .first();
}

// The number shown is the one the earlier copy has in the primary database, not the number of the
// local order.
bool submitsAgain(Prompts& prompts, const Row& earlier) {
  return prompts.confirm(" Suspected Duplicate!",
                         fmt::format("Order Number {} has already been\rsubmitted to the Primary Data Entry "
                                     "Database.\r\rDo you still want to submit this Work Order?\r",
                                     trim(earlier[fwkorderno])),
                         Answer::No);
}

struct DealerTerms {
  std::string distribution;
  std::string sequence;
  std::string terms;
};

// A dealer missing from the primary's dealer table gives three empty strings, and markSubmitted
// writes those over the terms copied from the local order.
DealerTerms primaryTerms(const fs::path& primaryFolder, std::string_view dealerNumber) {
  const Table dealers = Table::open(primaryFolder / kxdlr::table.name);
  const std::optional<Row> dealer = dealers.find(kxdlr::FDEALERNO, dealerNumber);
  if (!dealer) return {};
  return {(*dealer)[kxdlr::fdistrib], (*dealer)[kxdlr::fdistseq], (*dealer)[kxdlr::fterms]};
}

// The copy does not keep the local order date: it gets today's, with the completion date of the
// session's database.
void markSubmitted(const Session& session, Row& copy, const DealerTerms& dealer, const std::string& stamp) {
  copy.set(forddate, session.clock().now().date());
  copy.set(fcompldate, session.database().gcompldate);
  copy.set(fdistrib, dealer.distribution);
  copy.set(fdistseq, dealer.sequence);
  copy.set(fterms, dealer.terms);
  copy.set(fedt, false);
  copy.set(fedtstamp, stamp);
  copy.set(fedtstatus, "IMPORTED FROM LOCAL DB");
}

// Works from a bare header row, because a copy has no OpenOrder to log through.
void logOn(const Session& session, Row& header, std::string_view text) {
  postwomtranlog(header,
                 {session.clock().now(), session.login().gusername, logReference(header), std::string(text)});
}

std::string submitted(const OpenOrder& order, const fs::path& primaryFolder) {
  const Session& session = order.session();
  Prompts& prompts = session.prompts();
  // Taken once, so that the copy and the local header carry the same stamp and can be matched by
  // it.
  const std::string stamp = transferStamp(session.clock().now());
  const OrderTables primary = OrderTables::openIn(order.session(), OrderKind::WorkOrder, primaryFolder);

  const std::optional<Row> earlier = earlierSubmission(primary, order);
  // Asked before comwono is called, so a declined order draws no number from the primary.
  if (earlier && !submitsAgain(prompts, *earlier)) {
    postwomtranlog(
        order, "Attempt, but did not, submit to Primary Date Entry Database. It was Previously submitted.");
    return {};
  }
  const DealerTerms dealer = primaryTerms(primaryFolder, order.header()[fdealerno]);
  const std::string number = primary.comwono();

  std::vector<std::unique_ptr<OrderCopy>> copies;
  copies.push_back(std::make_unique<OrderCopy>(order.tables(), order.header(), primary, number));
  Row& copy = copies.front()->header();
  copy.set(fdlorderno, order.number());
  markSubmitted(session, copy, dealer, stamp);
  if (earlier)
    logOn(session, copy,
          "Attempting to submit to the Primary Date Entry Database. It was Previously submitted.");
  if (!storedAll(session, copies)) {
    tellNotStored(prompts);
    return {};
  }

  // The local header is marked only now, since a copy that was not stored must not leave its order
  // looking exported.
  Row& header = order.header();
  header.set(fedt, true);
  header.set(fedtstamp, stamp);
  header.set(fedtstatus, "EXPORTED TO PRIMARY DB");
  // The copy is already stored at this point, so a failure here only warns, and the new number is
  // still answered.
  if (!postbuffereddata(session, order.tables().headers(), header)) {
    prompts.tell("Primary Database",
                 fmt::format("Work Order {} reached the Primary Database as {}, but could not be marked as "
                             "exported here.",
                             order.number(), trim(number)),
                 Icon::Warning);
  }
  return number;
}

// The direct transfer of the transfer form.

std::string kindInWords(OrderKind kind) {
  return kind == OrderKind::Quote ? "QUOTE" : "WORK ORDER";
}

void addCopy(const OrderTables& local, const OrderTables& primary, const Row& header,
             std::vector<std::unique_ptr<OrderCopy>>& copies) {
  const Session& session = local.session();
  const std::string number = primary.comwono();
  // Only a line that counts its units brings them along.
  const CopyRules rules{.takesUnitsOf = [](const Row& line) { return line[fnumunits] > 0; }};
  // This reference points into the vector and holds only until another copy is added, so it must
  // not outlive the call.
  auto& copy = copies.emplace_back(std::make_unique<OrderCopy>(local, header, primary, number, rules));
  const std::string machine = workstationIdentity();
  Row& copied = copy->header();
  copied.set(fdlorderno, trim(header[fwkorderno]));
  copied.set(fedtstatus, machine);
  // For work order 512 on machine PC7 the log reads "Posted from Work Order 512 to the WORK ORDER
  // Primary Database via Direct Transfer by PC7".
  const std::string kind = kindInWords(local.kind());
  logOn(session, copied,
        fmt::format("Posted from {} {} to the {} Primary Database via Direct Transfer by {}",
                    properCase(kind), trim(header[fwkorderno]), kind, machine));
}

}  // namespace

std::string submitToPrimary(const OpenOrder& order) {
  const fs::path folder = configuredPrimary(order.session());
  try {
    return submitted(order, folder);
  } catch (const TableError& fault) {
    tellUnreachable(order.session().prompts(), folder, fault);
    return {};
  }
}

bool comdirecttransfer(const OrderTables& local, const std::vector<std::string>& numbers) {
  const Session& session = local.session();
  const fs::path folder = session.installation().gsysdatadir;
  try {
    // Opened with the kind of the local tables, so quotes go to the primary's quotes and work
    // orders to its work orders.
    const OrderTables primary = OrderTables::openIn(local.session(), local.kind(), folder);
    std::vector<std::unique_ptr<OrderCopy>> copies;
    {
      // The inner block ends this notice before the next one is created.
      PleaseWait wait(session.prompts(), "Finding and processing selected records...");
      for (const std::string& number : numbers) {
        // Copies are only gathered here; nothing is staged until the whole list has been gone
        // through.
        if (const std::optional<Row> header = local.header(number)) addCopy(local, primary, *header, copies);
      }
    }
    PleaseWait wait(session.prompts(), "Updating the Primary Database...");
    if (storedAll(session, copies)) return true;
    tellNotStored(session.prompts());
    return false;
  } catch (const TableError& fault) {
    tellUnreachable(session.prompts(), folder, fault);
    return false;
  }
}

}  // namespace rvde
