// An order's save is stored whole or not at all, whenever the process is killed or the power goes.

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <map>
#include <set>

#include "costing/inventory_sweeps.h"
#include "orders/edit_session.h"
#include "platform/base/text.h"
#include "schema/kxdlr.h"
#include "schema/kxitm.h"
#include "schema/materials.h"
#include "schema/order_fields.h"
#include "session/database.h"
#include "session/order_state.h"
#include "session/plant_switches.h"
#include "support/child_process.h"
#include "support/failing_writes.h"
#include "support/workstation.h"

namespace rvde {
namespace {

using Fault = FailingWrites::Fault;

// Passed to saveOrder() as the closing log line. storedOrder() later counts both texts in the
// stored log and expects equal numbers, so these must match the logged wording exactly.
constexpr std::string_view kClosingLine = "Closed by the clerk";
constexpr std::string_view kSavedLine = "has been Updated/Saved";

/// Three lines at 100, 200 and 300, the last mulled of two sub-units, and LABOR at 80: 680.00 in all.
const OpenOrder& sixEightyOrder(Workstation& desk, OrderKind kind) {
  OpenOrder& order = desk.newOrder(kind);
  order.state().geditmode = true;
  order.state().ginputaction = InputAction::New;
  for (const int retail : {100, 200, 300}) {
    Row line = desk.addLine(order, {"3121", 48, 36});
    line.set(fretail, retail);
    // White, so that the line matches the bill of material that costOnSave() sets for a white
    // 3121.
    line.set(fcolor, "WH");
  }
  // The sub-units belong to the last line, and storedOrder() looks for its two units there as
  // well.
  Row mulled = order.lines().toVector().back();
  desk.addUnit(order, mulled, {"3121", 24, 36});
  desk.addUnit(order, mulled, {"3121", 24, 36});
  desk.addAccessory(order, "LABOR", 80);
  return order;
}

bool save(const OpenOrder& order) {
  return saveOrder(order, {.closingLogLine = std::string(kClosingLine)});
}

// Raises the first line from 100 to 150, so the order goes from 680 to 730. A refused edit returns
// false, which strikeEachWriteOf() doesn't take for a strike.
bool edit(Workstation& desk, OrderKind kind, const std::string& number) {
  const OpenOrder& order = desk.openOrder(kind, number);
  noteOpening(order);
  if (beginEdit(order, EditingForm::Header) != EditStart::Started) return false;
  order.lines().toVector().front().set(fretail, 150);
  return save(order);
}

int timesLogged(const Row& header, std::string_view line) {
  const std::string log = header[ftranlog];
  int count = 0;
  for (size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) ++count;
  return count;
}

/// What the order is as stored: its amount and how often it was saved, or nothing where it is absent.
struct StoredOrder {
  Decimal amount;
  int saves = 0;
  friend bool operator==(const StoredOrder&, const StoredOrder&) = default;
};

// Adds the amount up from the stored lines and accessories, not from a total on the header, so a
// line left at its old price shows. Lines, units and accessories are counted too, since a header
// alone doesn't prove a whole order.
std::optional<StoredOrder> storedOrder(Workstation& reader, OrderKind kind, const std::string& number) {
  const OrderTables& tables = reader.tables(kind);
  const std::optional<Row> header = tables.header(number);
  if (!header) return std::nullopt;
  const OpenOrder& order = reader.openOrder(kind, number);
  EXPECT_EQ(order.lines().count(), 3) << number;
  EXPECT_EQ(order.unitsOf(order.lines().toVector().back()).count(), 2) << number;
  EXPECT_EQ(order.accessories().count(), 1) << number;
  const int saves = timesLogged(*header, kSavedLine);
  // One save writes both log lines, so unequal counts mean that its log was stored in part.
  EXPECT_EQ(timesLogged(*header, kClosingLine), saves) << number;
  Decimal amount;
  for (const Row& line : order.lines()) amount += line[fretail] * line[fqty];
  for (const Row& accessory : order.accessories()) amount += accessory[famount];
  return StoredOrder{amount, saves};
}

Decimal openOrdersOf(Workstation& desk) {
  return desk.session.open(kxdlr::table).find(kxdlr::FDEALERNO, "DEMO").value()[kxdlr::fcurorder];
}

/// A plant costs in order entry, and every white 3121 takes three cam locks there: a save records material
/// and commits stock.
void costOnSave(Workstation& desk) {
  // Only a plant database costs; at a dealer's this does nothing.
  if (!desk.session.database().gplantdatabase) return;
  desk.session.plantSwitches().gdocostinginorderentry = true;
  desk.changeReference(kxbom::table)
      .find(kxbom::FMODELNO, "3121           WH")
      ->set(kxbom::fbillofmat, "LK100WH        EA        ASM3\r");
}

/// For each part, its committed pieces less what the stored material transactions still hold of it: a save
/// moves both together or neither.
std::map<std::string, Decimal> uncommittedDifference(Workstation& desk) {
  std::map<std::string, Decimal> difference;
  const Table parts = desk.session.open(kxitm::table);
  // A part with 12 pieces committed and 12 still held by its transactions ends at 0. A transaction
  // whose part isn't in the parts table still gets an entry, below zero.
  for (const Row& part : parts.rows()) difference[trim(part[kxitm::fpartno])] += part[kxitm::fcommitted];
  const Table records = desk.session.open(kxwtxn::table);
  for (const Row& record : records.rows()) {
    if (record[kxwtxn::fexpired]) continue;
    difference[trim(record[kxwtxn::fpartno])] -=
        piecesOf(record[kxwtxn::fusetot] - record[kxwtxn::fused], record[kxwtxn::fpicktouse]);
  }
  // Parts that balance are dropped, so a map with a part at 0 equals one that never met the part.
  std::erase_if(difference, [](const auto& part) { return part.second == 0; });
  return difference;
}

// With edits set, the struck save is the second one of an order already stored; otherwise it is
// the first of a new order.
struct SaveCase {
  sample::Kind sample;
  OrderKind kind;
  bool edits;
};

/// The data folder as it was before the save that is struck, put back before each.
class DataAsBefore {
 public:
  explicit DataAsBefore(const Workstation& desk) : data_(desk.files().dataDirectory()) {
    std::filesystem::copy(data_, kept_.path(), std::filesystem::copy_options::recursive);
  }

  // The folder is emptied first, since copying alone would leave behind files that the struck run
  // had created.
  void restore() const {
    for (const auto& entry : std::filesystem::directory_iterator(data_)) std::filesystem::remove_all(entry);
    std::filesystem::copy(kept_.path(), data_, std::filesystem::copy_options::recursive);
  }

 private:
  std::filesystem::path data_;
  ScratchFolder kept_;
};

std::set<std::string> numbersIn(const OrderTables& tables) {
  std::set<std::string> numbers;
  for (const Row& header : tables.headers().rows()) numbers.insert(header[fwkorderno]);
  return numbers;
}

/// Kills the saving process, or cuts its power, at each write or sync in turn, until the save runs through.
void strikeEachWriteOf(const SaveCase& given, Fault fault) {
  Workstation desk(given.sample);
  const bool atPlant = given.sample == sample::Kind::Plant;
  // Taken before the order's first save, so the later difference is the order's whole amount, 680
  // or 730, and not just the 50 that the edit adds.
  const Decimal openOrdersBefore = atPlant ? openOrdersOf(desk) : 0;
  std::string edited;
  if (given.edits) {
    costOnSave(desk);
    const OpenOrder& order = sixEightyOrder(desk, given.kind);
    ASSERT_TRUE(save(order));
    edited = order.number();
  }
  // Copied after the first save, so each struck edit starts from the stored 680 order.
  const DataAsBefore before(desk);
  const std::map<std::string, Decimal> differenceBefore =
      atPlant ? uncommittedDifference(desk) : std::map<std::string, Decimal>{};
  const std::set<std::string> numbersBefore = numbersIn(desk.another().tables(given.kind));

  int absent = 0;
  int whole = 0;
  // The status starts at 1 only to enter the loop. Each round lets one more write through, until
  // the child finishes unstruck and returns 0.
  for (int writes = 0, status = 1; status != 0; ++writes) {
    SCOPED_TRACE(writes);
    ASSERT_LT(writes, 500);
    before.restore();
    status = statusOf(startProcess([&] {
      // The child opens its workstation and sets up costing before the failing writes are armed,
      // so strikes fall only in entering, editing or saving the order.
      Workstation doomed = desk.another();
      costOnSave(doomed);
      const FailingWrites failing({.after = writes, .fault = fault});
      return given.edits ? edit(doomed, given.kind, edited) : save(sixEightyOrder(doomed, given.kind));
    }));
    // A child that ends in failure without being killed is an error of the save and stops the test
    // here.
    ASSERT_TRUE(status == 0 || WTERMSIG(status) == SIGKILL) << status;

    Workstation reader = desk.another();
    std::set<std::string> numbers = numbersIn(reader.tables(given.kind));
    // A new order gets its number in the child process, so it is found here as the one number that
    // wasn't there before.
    std::erase_if(numbers, [&](const std::string& number) { return numbersBefore.contains(number); });
    if (given.edits) numbers = {edited};
    ASSERT_LE(numbers.size(), 1U);
    if (numbers.empty()) ++absent;
    for (const std::string& number : numbers) {
      const std::optional<StoredOrder> stored = storedOrder(reader, given.kind, number);
      ASSERT_TRUE(stored);
      if (given.edits) {
        // Amount and count must change together: 730 saved once, or 680 saved twice, would be a
        // mixture of the old order and the new.
        ASSERT_TRUE(*stored == (StoredOrder{680, 1}) || *stored == (StoredOrder{730, 2}))
            << stored->amount.text(2) << " saved " << stored->saves;
      } else {
        ASSERT_EQ(*stored, (StoredOrder{680, 1})) << stored->amount.text(2) << " saved " << stored->saves;
      }
      whole += stored->saves == (given.edits ? 2 : 1) ? 1 : 0;
      if (atPlant) {
        ASSERT_EQ(openOrdersOf(reader) - openOrdersBefore, stored->amount);
        // Committed stock stored without its transaction, or the reverse, would shift a part's
        // difference from what it was before the strike.
        ASSERT_EQ(uncommittedDifference(reader), differenceBefore) << "material stored apart from its stock";
      }
    }
  }
  EXPECT_GT(whole, 0);
  if (atPlant) {
    // Without recorded material the differences would agree trivially, so the last, completed run
    // must have left some.
    Workstation reader = desk.another();
    EXPECT_FALSE(reader.session.open(kxwtxn::table).rowsWith(kxwtxn::FWKORDERNO, edited).empty())
        << "the order's material is recorded";
  }
  // An edited order is stored beforehand and never counts as absent; a new one must be missing
  // after at least one early strike.
  if (!given.edits) {
    EXPECT_GT(absent, 0);
  }
}

TEST(Killed, DuringASaveANewQuoteIsAbsentOrWholeWithBothLogLines) {
  for (const Fault fault : {Fault::Kill, Fault::PowerCut}) {
    SCOPED_TRACE(fault == Fault::Kill ? "killed" : "power cut");
    strikeEachWriteOf({sample::Kind::Dealer, OrderKind::Quote, false}, fault);
  }
}

TEST(Killed, DuringASaveAnEditedQuoteReopensOldOrNew) {
  for (const Fault fault : {Fault::Kill, Fault::PowerCut}) {
    SCOPED_TRACE(fault == Fault::Kill ? "killed" : "power cut");
    strikeEachWriteOf({sample::Kind::Dealer, OrderKind::Quote, true}, fault);
  }
}

// The one case that runs the balance and material checks, which need a plant.
TEST(Killed, DuringASaveAtAPlantTheDealersBalanceAndThePartsCommittedStockMatchTheStoredOrder) {
  for (const Fault fault : {Fault::Kill, Fault::PowerCut}) {
    SCOPED_TRACE(fault == Fault::Kill ? "killed" : "power cut");
    strikeEachWriteOf({sample::Kind::Plant, OrderKind::WorkOrder, true}, fault);
  }
}

}  // namespace
}  // namespace rvde
