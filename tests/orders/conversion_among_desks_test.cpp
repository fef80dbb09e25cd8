// A quote converted at one desk while another edits, deletes or converts it. Both desks work in one process
// on the same files, and the test says when each acts.

#include <gmock/gmock.h>

#include "orders/edit_session.h"
#include "orders/order_commit.h"
#include "orders/order_deletion.h"
#include "orders/order_opening.h"
#include "orders/quote_conversion.h"
#include "platform/base/format.h"
#include "schema/order_fields.h"
#include "session/order_state.h"
#include "session/transaction_log.h"
#include "support/failing_writes.h"
#include "support/workstation.h"

namespace rvde {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The production remark of these quotes says how many lines the last edit left, so that a header written
/// over a later save shows.
void claimLines(const OpenOrder& quote) {
  quote.header().set(fprodrmks, fmt::format("{} lines", quote.lines().count()));
}

/// Answers every question Yes, after doing what the test has set for that moment.
class ActingUser : public RecordedPrompts {
 public:
  std::function<void()> act;

  Answer show(const Message& message) override {
    messages.push_back(message);
    if (act) std::exchange(act, {})();
    return Answer::Yes;
  }
};

/// A quote of one window and a handle, saved and open at this desk.
struct TwoDesks {
  TwoDesks() : quote(here.newOrder()) {
    here.addLine(quote, {"3121", 48, 36});
    here.addAccessory(quote, "HANDLE", 10);
    claimLines(quote);
    here.save(quote);
    noteOpening(quote);
  }

  /// The other desk opens the quote now.
  const OpenOrder& theirs() { return there.openOrder(OrderKind::Quote, quote.number()); }

  /// An edit at the other desk, from [F5] Edit to the save. False when the edit could not begin.
  bool editThere(const std::function<void(const OpenOrder&)>& change) {
    const OpenOrder& order = theirs();
    if (beginEdit(order, EditingForm::Header) != EditStart::Started) return false;
    change(order);
    claimLines(order);
    return saveOrder(order, {});
  }

  void addLineThere(const OpenOrder& order) { there.addLine(order, {"3010", 36, 36}); }

  bool deleteThere() {
    const OpenOrder& order = theirs();
    there.prompts.answers = {Answer::Yes};
    if (!passedrecordlock(order)) return false;
    const bool deleted = comdeleteworkorder(order);
    order.tables().headers().unlock(order.header());
    return deleted;
  }

  std::vector<Row> storedWorkOrders() {
    Workstation reader = here.another();
    return reader.tables(OrderKind::WorkOrder).headers().rows().toVector();
  }

  Row storedQuote() { return here.tables().headers().stored(quote.header()).value(); }

  Workstation here;
  Workstation there = here.another();
  OpenOrder& quote;
};

class ConversionAmongDesks : public testing::Test, public TwoDesks {};

TEST_F(ConversionAmongDesks, MakesTheWorkOrderFromTheQuoteAsAnotherDeskSavedIt) {
  ASSERT_TRUE(editThere([&](const OpenOrder& order) {
    order.header().set(fjobname, "MILL HOUSE");
    addLineThere(order);
    Row handle = *order.accessories().first();
    handle.remove();
  }));
  const std::string number = comconvertquote(quote);
  ASSERT_EQ(number, "200000");

  Workstation reader = here.another();
  const OpenOrder& order = reader.openOrder(OrderKind::WorkOrder, number);
  EXPECT_EQ(order.header()[fjobname], "MILL HOUSE");
  EXPECT_EQ(order.header()[fprodrmks], "2 lines");
  EXPECT_EQ(order.lines().count(), 2);
  EXPECT_EQ(order.accessories().count(), 0);
  EXPECT_EQ(storedQuote()[fjobname], "MILL HOUSE");
  EXPECT_EQ(storedQuote()[fedtstatus], "TO W/O 200000");
}

TEST_F(ConversionAmongDesks, AsksBeforeConvertingAQuoteThatAnotherDeskConvertedMeanwhile) {
  ASSERT_EQ(comconvertquote(theirs()), "200000");
  here.prompts.answers = {Answer::No};
  EXPECT_EQ(comconvertquote(quote), "");
  ASSERT_THAT(here.prompts.titles(), ElementsAre(" Prior Conversion!"));
  EXPECT_THAT(here.prompts.messages.back().text, HasSubstr("converted to Work Order 200000."));
  EXPECT_EQ(storedWorkOrders().size(), 1);
  EXPECT_EQ(storedQuote()[frefno], "200000");
}

TEST(ConversionElsewhere, LeavesAQuoteThatAnotherDeskDeletedOrIsEditing) {
  struct Case {
    const char* what;
    std::function<bool(TwoDesks&)> elsewhere;
    const char* title;
  };
  const Case cases[] = {
      {"deleted", [](TwoDesks& desks) { return desks.deleteThere(); }, " Convert Quote"},
      {"being edited",
       [](TwoDesks& desks) { return beginEdit(desks.theirs(), EditingForm::Header) == EditStart::Started; },
       "Record Lock"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    TwoDesks desks;
    ASSERT_TRUE(each.elsewhere(desks));
    EXPECT_EQ(comconvertquote(desks.quote), "");
    ASSERT_THAT(desks.here.prompts.titles(), ElementsAre(each.title));
    EXPECT_THAT(desks.here.prompts.messages.back().text, HasSubstr("Quote # 1000 "));
    EXPECT_TRUE(desks.storedWorkOrders().empty());
    EXPECT_FALSE(desks.storedQuote()[ftransqte]);
    EXPECT_EQ(desks.storedQuote()[fedtstatus], "");
  }
}

// The copy is under way when the other desk tries.
TEST(ConversionElsewhere, NeitherAnEditNorADeletionElsewhereGetsIntoAConversion) {
  for (const bool deletes : {false, true}) {
    SCOPED_TRACE(deletes ? "deletion" : "edit");
    TwoDesks desks;
    bool changedThere = false;
    desks.here.prompts.onNotice = [&](std::string_view step) {
      if (step != "Collecting Order Detail Data ...") return;
      changedThere = deletes ? desks.deleteThere()
                             : desks.editThere([&](const OpenOrder& order) { desks.addLineThere(order); });
    };
    const std::string number = comconvertquote(desks.quote);
    ASSERT_EQ(number, "200000");
    EXPECT_FALSE(changedThere);

    Workstation reader = desks.here.another();
    const OpenOrder& order = reader.openOrder(OrderKind::WorkOrder, number);
    EXPECT_EQ(order.lines().count(), 1);
    EXPECT_EQ(order.accessories().count(), 1);
    EXPECT_EQ(desks.storedQuote()[frefno], "200000");
  }
}

// Another desk adds a line while this one's store of its header is held up by a write that fails.
TEST_F(ConversionAmongDesks, AHeaderStoredWithoutAnEditKeepsTheLinesAnotherDeskSavedSince) {
  ASSERT_TRUE(editThere([&](const OpenOrder& order) { addLineThere(order); }));
  // It was saved at another computer, so this desk keeps none of its own changes but its log.
  Table& headers = there.tables().headers();
  Row saved = there.tables().header(quote.number()).value();
  headers.update(saved, [](Row& header) { header.set(fmachuser, "BACK OFFICE # clerk"); });

  std::optional<FailingWrites> failing(std::in_place, FailingWrites::Plan{.file = "kxqtm"});
  ActingUser user;
  user.act = [&] {
    failing.reset();
    static_cast<void>(editThere([&](const OpenOrder& order) { addLineThere(order); }));
  };
  here.prompts.screen = &user;
  postwomtranlog(quote, "Looked at the quote.");
  storeHeaderUnlocked(quote);

  Workstation reader = here.another();
  const OpenOrder& stored = reader.openOrder(OrderKind::Quote, quote.number());
  EXPECT_EQ(stored.header()[fprodrmks], fmt::format("{} lines", stored.lines().count()));
  EXPECT_THAT(stored.header()[ftranlog], HasSubstr("Looked at the quote."));
}

}  // namespace
}  // namespace rvde
