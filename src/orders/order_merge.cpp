/*
 * Copies quotes, work orders and dealer records from one database folder into another, giving each
 * order a new number and new serials there. `commergeorderdata` checks the folders and runs one
 * `Merge`, which appends everything to buffered destination tables, asks the user, and then stores
 * it in a single transaction. The `Merge` owns both the open tables and the copies. Order copies
 * that were not kept by then take their rows away again as it ends.
 */
#include "orders/order_merge.h"

#include <fmt/core.h>

#include <list>

#include "orders/order_copy.h"
#include "platform/base/text.h"
#include "platform/os/paths.h"
#include "schema/accounts.h"
#include "schema/kes.h"
#include "schema/kxdlr.h"
#include "schema/order_fields.h"
#include "schema/order_layouts.h"
#include "session/commit.h"
#include "session/order_tables.h"
#include "session/session.h"

namespace rvde {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTitle = "Merge Order Data";

/// The source folder as the notes name it, closed by a backslash.
std::string folderText(const fs::path& folder) {
  // "C:\OLD" becomes "C:\OLD\", while a text that already ends in either kind of slash is left
  // alone.
  std::string text = textOfPath(folder);
  if (!text.ends_with('\\') && !text.ends_with('/')) text += '\\';
  return text;
}

bool includesQuotes(MergedOrders which) {
  return which == MergedOrders::Quotes || which == MergedOrders::Both;
}

bool includesWorkOrders(MergedOrders which) {
  return which == MergedOrders::WorkOrders || which == MergedOrders::Both;
}

/// One merge: the copies wait in the destination's buffers until the user has answered.
class Merge {
 public:
  Merge(Session& session, fs::path from, fs::path to)
      : session_(session), from_(std::move(from)), to_(std::move(to)) {}
  // Clearing the notice here also covers an exception on the way, which would otherwise leave the
  // last progress message standing.
  ~Merge() { session_.prompts().clearNotice(); }

  // True also when the user declines, for that is no failure. Nothing is stored then, and the
  // copies, not being kept, withdraw their rows.
  bool run(MergedOrders which, bool dealers) {
    if (includesQuotes(which)) mergeOrders(OrderKind::Quote);
    if (includesWorkOrders(which)) mergeOrders(OrderKind::WorkOrder);
    if (dealers) mergeDealers();
    session_.prompts().clearNotice();
    const bool confirmed = session_.prompts().confirm(
        std::string(kTitle),
        "The Merge Operation has completed. Do you want to confirm all records merged to the destination?");
    // Mends: a confirmed merge whose store failed would answer true, and the user would be told that the
    // orders were merged when none reached the destination.
    return !confirmed || store();
  }

 private:
  // The order of the members matters: `copies` is destroyed first, while the destination tables
  // that its clean-up works on still exist.
  struct Kind {
    OrderTables source;
    OrderTables destination;
    std::list<OrderCopy> copies;
  };

  void say(std::string_view text) const { session_.prompts().notice(text); }

  void mergeOrders(OrderKind kind) {
    say("Openning Source Tables...");
    say("Openning Destination Tables...");
    // The kind must be in its final place before the first copy is made, because each copy holds a
    // reference to `destination` and pointers to its tables. A list never moves its elements, so a
    // second kind does not disturb the first.
    Kind& merged = kinds_.emplace_back(
        Kind{OrderTables::openIn(session_, kind, from_), OrderTables::openIn(session_, kind, to_), {}});
    say(kind == OrderKind::Quote ? "Merging Quote Records..." : "Merging Work Order Records...");
    const std::string today = session_.clock().now().date().digits();
    for (const Row& header : merged.source.headers().rows(kxwom::FVALWKO)) {
      const std::string number = trim(merged.destination.comwono());
      OrderCopy& copy =
          merged.copies.emplace_back(merged.source, header, merged.destination, number,
                                     CopyRules{.linesAsStored = true, .unitsBySerialAlone = true});
      // This is the row already pending in the destination, so what is set here is stored with the
      // order.
      Row& copied = copy.header();
      copied.set(fdlorderno, header[fwkorderno]);
      copied.set(fedtstatus, "MERGED ON " + today);
      // The new line goes above the notes the order already had. Its old number loses all its
      // spaces there, so "12 34" reads "1234", while `fdlorderno` takes it as stored.
      copied.set(fwomnotes,
                 fmt::format("Merged from {} in {} on {}\r{}", withoutChars(header[fwkorderno], " "),
                             folderText(from_), today, header[fwomnotes]));
    }
  }

  void mergeDealers() {
    say("Openning Source Tables...");
    say("Openning Destination Tables...");
    copyMissing(kxdlr::table, kxdlr::FDEALERNO, kxdlr::fdealerno);
    copyMissing(rvdeini::table, rvdeini::FDEALERNO, rvdeini::fdealerno);
  }

  // A dealer whom the destination already has keeps its row there, even where the source's
  // differs. The destination table is held in `dealerTables_` because its new rows stay pending
  // until `store`.
  void copyMissing(const TableDefinition& definition, const Tag& tag, const TextField& dealerNumber) {
    const Table source = Table::open(from_ / definition.name);
    Table& destination = dealerTables_.emplace_back(
        Table::open(to_ / definition.name, {.buffered = true, .clock = &session_.clock()}));
    for (const Row& row : source.rows(tag)) {
      if (!destination.find(tag, row[dealerNumber])) destination.append(row);
    }
  }

  /// All of it, headers last, or none of it.
  // Mends: tables committed one by one would, when a later one fails, leave the destination lines and
  // sub-units without their headers (or headers without their lines), which the orphan check then removes.
  bool store() {
    say("Closing Quote Tables...");
    say("Closing Work Order Tables...");
    say("Closing Dealer File Tables...");
    const bool stored = committransaction(session_, [this](Transaction& transaction) {
      const auto stage = [&](Table& table) { return stagebuffereddata(session_, transaction, table); };
      for (Kind& kind : kinds_) {
        for (Table* table :
             {&kind.destination.lines(), &kind.destination.units(), &kind.destination.accessories()})
          if (!stage(*table)) return false;
      }
      for (Table& table : dealerTables_)
        if (!stage(table)) return false;
      for (Kind& kind : kinds_)
        if (!stage(kind.destination.headers())) return false;
      return true;
    });
    if (!stored) return false;
    // Copies are released only after the whole transaction has succeeded. Released earlier, they
    // would leave their pending rows behind when a later table fails.
    for (Kind& kind : kinds_) {
      for (OrderCopy& copy : kind.copies) copy.keep();
    }
    return true;
  }

  Session& session_;
  const fs::path from_;
  const fs::path to_;
  std::list<Kind> kinds_;
  std::list<Table> dealerTables_;
};

}  // namespace

bool commergeorderdata(Session& session, const fs::path& from, const fs::path& to, MergedOrders which,
                       bool dealers) {
  if (from.empty() || to.empty()) return false;
  if (!findInAnyCase(to / "kes.dbf")) {
    session.prompts().tell(
        "Missing Configuration File",
        "Unable to locate the System Configuration File in the Destination. The Merge cannot "
        "continue without a System Configuration File.",
        Icon::None);
    return false;
  }
  // `equivalent` also recognises one folder under two spellings. With an error code it does not
  // throw: a folder that cannot be examined counts as different, and the merge goes on to open its
  // tables.
  std::error_code missing;
  if (fs::equivalent(from, to, missing)) {
    session.prompts().tell(std::string(kTitle),
                           "The source and the destination are the same database. Please choose another "
                           "destination.",
                           Icon::Warning);
    return false;
  }
  return Merge(session, from, to).run(which, dealers);
}

}  // namespace rvde
