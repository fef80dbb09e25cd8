// Saving among other workstations, and saving when the disk or the process gives out.

#include <gmock/gmock.h>

#include <set>

#include "endurance/soundness.h"
#include "orders/edit_session.h"
#include "orders/quote_conversion.h"
#include "session/database.h"
#include "session/order_state.h"
#include "support/child_process.h"
#include "support/failing_writes.h"

namespace rvde {
namespace {

// Leaves the quote unsaved and in the state of a new entry being edited, as saveOrder is to find
// it. Its two lines and one accessory are the counts that expectStoredWhole looks for.
OpenOrder& draftQuote(Workstation& desk) {
  OpenOrder& quote = desk.newOrder();
  quote.state().geditmode = true;
  quote.state().ginputaction = InputAction::New;
  desk.addLine(quote, {"3121", 48, 36});
  desk.addLine(quote, {"3010", 36, 36});
  desk.addAccessory(quote, "LABOR", 80);
  return quote;
}

bool save(const OpenOrder& order) {
  return saveOrder(order, {.closingLogLine = "Closed by the clerk"});
}

// Stops with false at the first step that fails. The edit adds a third line and is saved before
// the conversion, so the quote and its work order should both end with three.
bool createEditAndConvert(Workstation& desk) {
  OpenOrder& quote = draftQuote(desk);
  if (!save(quote)) return false;
  noteOpening(quote);
  if (beginEdit(quote, EditingForm::Header) != EditStart::Started) return false;
  desk.addLine(quote, {"3221", 30, 48});
  return save(quote) && !comconvertquote(quote).empty();
}

TEST(Crowded, EightWorkstationsLoseNothingAndShareNoNumber) {
  constexpr int kWorkstations = 8;
  constexpr int kOrdersEach = 4;
  Workstation desk;
  std::vector<std::unique_ptr<Workstation>> desks;
  for (int clerk = 0; clerk < kWorkstations; ++clerk) desks.emplace_back(new Workstation(desk.another()));

  std::vector<pid_t> clerks;
  for (const auto& clerksDesk : desks) {
    clerks.push_back(startProcess([&own = *clerksDesk] {
      // The pauses of a test's clock take no time, so the usual wait would be over at once.
      own.session.database().gwaitforlock = 100'000;
      for (int order = 0; order < kOrdersEach; ++order) {
        if (!createEditAndConvert(own)) throw std::runtime_error(join(own.prompts.titles(), ", "));
      }
      return true;
    }));
  }
  for (const pid_t clerk : clerks) EXPECT_EQ(statusOf(clerk), 0);

  for (const OrderKind kind : {OrderKind::Quote, OrderKind::WorkOrder}) {
    const OrderTables& tables = desk.tables(kind);
    std::set<std::string> numbers;
    std::set<std::string> serials;
    for (const Row& header : tables.headers().rows()) {
      numbers.insert(header[fwkorderno]);
      for (const Row& line : tables.linesOf(header)) serials.insert(line[fserialno]);
    }
    // The 32 orders need 32 different numbers in each kind; two desks sharing one would leave 31.
    // With three lines to an order, there must be 96 serial numbers.
    EXPECT_EQ(numbers.size(), kWorkstations * kOrdersEach);
    EXPECT_EQ(serials.size(), kWorkstations * kOrdersEach * 3);
  }
  for (const Row& quote : desk.tables().headers().rows()) {
    // Each quote was saved twice with a closing line that names the clerk, so a log that kept just
    // the last save's line would not match.
    EXPECT_THAT(quote[ftranlog], testing::ContainsRegex("clerk.*clerk"));
  }
  expectSoundData(desk);
}

void declineRetries(Workstation& desk) {
  desk.prompts.answers.assign(10, Answer::No);
}

// Reads through a new workstation, so that the check does not rest on the rows the saving desk has
// in hand.
void expectStoredWhole(const Workstation& desk, const std::string& number) {
  Workstation reader = desk.another();
  const OpenOrder& stored = reader.openOrder(OrderKind::Quote, number);
  EXPECT_EQ(stored.lines().count(), 2);
  EXPECT_EQ(stored.accessories().count(), 1);
}

TEST(Starved, ASaveThatMeetsAFullDiskIsToldAndCanBeRepeated) {
  Workstation desk;
  // Each turn saves a new quote and lets one more write through before the failures begin, so the
  // disk fills at every point of a save in turn. The loop ends with the first save that finishes
  // without meeting a failure.
  for (int writes = 0;; ++writes) {
    SCOPED_TRACE(writes);
    const OpenOrder& quote = draftQuote(desk);
    desk.prompts.messages.clear();
    declineRetries(desk);
    std::optional<FailingWrites> failing(std::in_place, FailingWrites::Plan{.after = writes});
    const bool saved = save(quote);
    // Has to be asked before the reset, which ends the failures so that the repeated save and the
    // reading back can write again.
    const bool struck = failing->struck();
    failing.reset();
    if (!saved) {
      EXPECT_FALSE(desk.prompts.messages.empty());
      EXPECT_TRUE(save(quote));
    }
    // Also holds when the save succeeded although a write had failed.
    expectStoredWhole(desk, quote.number());
    if (!struck) break;
  }
  expectSoundData(desk);
}

TEST(Killed, DuringASaveTheOrdersSavedBeforeStayAndTheNextSaveWorks) {
  Workstation desk;
  const OpenOrder& earlier = draftQuote(desk);
  ASSERT_TRUE(save(earlier));
  // The status starts at 1 to enter the loop. Each child is killed one write later than the last,
  // until one outlives its save and returns 0; that save also shows that the killed ones blocked
  // nothing. The limit of 500 stops a loop that would never get there.
  for (int writes = 0, status = 1; status != 0; ++writes) {
    ASSERT_LT(writes, 500);
    status = statusOf(startProcess([&] {
      Workstation doomed = desk.another();
      const OpenOrder& quote = draftQuote(doomed);
      // Set up after the draft, so that the writes counted are those of the save.
      const FailingWrites failing({.after = writes, .fault = FailingWrites::Fault::Kill});
      return save(quote);
    }));
  }
  expectStoredWhole(desk, earlier.number());
  expectSoundData(desk);
}

TEST(Starved, ASaveIsNotReportedOnceTheDataDirectoryIsGone) {
  Workstation desk;
  const OpenOrder& quote = draftQuote(desk);
  // The draft is made first, so it is the save that meets the missing directory. With retries
  // declined, it has to return false and leave a message.
  std::filesystem::remove_all(desk.files().dataDirectory());
  declineRetries(desk);
  EXPECT_FALSE(save(quote));
  EXPECT_FALSE(desk.prompts.messages.empty());
}

}  // namespace
}  // namespace rvde
