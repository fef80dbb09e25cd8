/*
 * Checks what two openings of one table see of each other's work. Both are buffered, so a change
 * stays with its opener until a commit, and the tests interleave changes, commits and locks on the
 * two sides and compare what each then reads. The order of the commits matters: it decides row
 * numbers, the order of memo additions and which values count as stored. Lock waits run on a
 * manual clock shared by both openings.
 */
#include "platform/base/clock.h"
#include "platform/tables/fixtures.h"

namespace rvde::fixtures {
namespace {

using Kind = TableError::Kind;

/// Two workstations with one table open, each with its own buffer.
class TwoOpeners : public testing::Test {
 protected:
  // The second opening already exists when these rows are committed, so it has to pick them up
  // from the files. "1a" becomes a line with order "1" and name "a".
  TwoOpeners() {
    for (const char* line : {"1a", "2b", "3c"}) addLine(ours, {line, 1}, line + 1);
    EXPECT_TRUE(ours.commit());
  }

  const DateTime start{Date(2026, 1, 5)};
  ManualClock clock{start};
  ScratchFolder folder;
  // Declared after the clock and the folder, so that both tables close before the things they use
  // are destroyed.
  Table ours = Table::create(folder / "Lines", lineLayout(), kTags, {.buffered = true, .clock = &clock});
  Table theirs = Table::open(folder / "LINES.DBF", {.buffered = true, .clock = &clock});
};

TEST_F(TwoOpeners, PendingChangesAreSeenByNoOneElseUntilCommitted) {
  ours.row(1).set(forder, "9");
  ours.row(2).remove();
  const Row added = addLine(ours, "0", "d");
  // By order the new line d has "0", c has "3" and a now has "9"; the removed b is skipped.
  EXPECT_EQ(namesOf(ours.rows(kByOrder)), "dca");
  EXPECT_EQ(namesOf(theirs.rows(kByOrder)), "abc");
  EXPECT_EQ(ours.stored(ours.row(1)).value()[forder], "1");
  EXPECT_FALSE(ours.stored(added));

  addLine(theirs, "0", "e");
  ASSERT_TRUE(theirs.commit());
  ASSERT_TRUE(ours.commit());
  // A pending row has no claim on a number: e was committed first and took 4. Both have the order
  // "0", and the lower row number comes first.
  EXPECT_EQ(added.number(), 5);
  EXPECT_EQ(namesOf(theirs.rows(kByOrder)), "edca");
}

TEST_F(TwoOpeners, ALongTableReadAheadAtOneGoShowsTheOthersCommits) {
  for (int line = 0; line < 3000; ++line) addLine(theirs, std::to_string(line), "x");
  ASSERT_TRUE(theirs.commit());
  const auto sumOfQuantities = [&] {
    int sum = 0;
    for (const Row& row : ours.rows()) sum += row[fquantity];
    return sum;
  };
  EXPECT_EQ(ours.rows().count(), 3003);
  // This pass makes our side read all 3003 rows, so the next sum would come out wrong if it were
  // answered from what was read here.
  EXPECT_EQ(sumOfQuantities(), 0);

  theirs.row(1500).set(fquantity, 5);
  for (int line = 0; line < 3000; ++line) addLine(theirs, "more", "y").set(fquantity, 1);
  ASSERT_TRUE(theirs.commit());
  // 5 from the changed row and 1 from each of the 3000 new ones.
  EXPECT_EQ(sumOfQuantities(), 3005);
  EXPECT_EQ(ours.rows().count(), 6003);
}

TEST_F(TwoOpeners, RevertingRestoresRowsAndKeys) {
  Row first = ours.row(1);
  first.set(forder, "9");
  first.set(fnotes, "new");
  const Row added = addLine(ours, "0", "d");
  EXPECT_THAT([&] { ours.setBuffered(false); }, failsWith(Kind::Misuse));
  ours.revert();
  EXPECT_EQ(namesOf(ours.rows(kByOrder).includingDeleted()), "abc");
  EXPECT_EQ(first[forder] + first[fnotes], "1");
  EXPECT_TRUE(added.isDeleted());

  // Setting the value a field already has must not count as a change.
  first.set(forder, "1");
  EXPECT_FALSE(ours.hasPendingChanges());
}

TEST_F(TwoOpeners, ACommitWritesOnlyChangedFieldsAndAddsToAMemoAsItIsThen) {
  Row our = ours.row(1);
  Row their = theirs.row(1);
  our.set(fname, "ours");
  our.append(fnotes, "second");
  their.set(forder, "7");
  their.append(fnotes, "first ");
  // Their commit goes first, so "second" is added to the stored "first " and not to the empty memo
  // our side had read. Our old forder "1" is not written back over their "7" either.
  ASSERT_TRUE(theirs.commit(their));
  ASSERT_TRUE(ours.commit(our));
  theirs.refresh(their);
  EXPECT_EQ(their[fname] + their[forder] + their[fnotes], "ours7first second");
  EXPECT_EQ(our[forder], "7");
  ours.verify();
}

TEST_F(TwoOpeners, ACommitStopsAtOrGoesPastALockedRow) {
  Row held = theirs.row(2);
  ASSERT_TRUE(theirs.lock(held));
  for (Row& row : ours.rows()) row.set(fquantity, 5);
  const auto stored = [&] {
    return namesOf(theirs.rows().where([](auto& row) { return row[fquantity] == 5; }));
  };

  const CommitResult stopped = ours.commit(OnFailure::Stop);
  ASSERT_EQ(stopped.failures.size(), 1U);
  EXPECT_EQ(stopped.failures[0].row.number(), 2);
  EXPECT_EQ(stopped.failures[0].error.kind(), Kind::RowLocked);
  // Nothing in the test moves the clock, so the 3 is the time the commit spent waiting for row 2.
  EXPECT_EQ(clock.now() - start, 3);
  EXPECT_EQ(stored(), "a");

  // Row 1 is already stored. This time row 2 fails again but row 3 is still written, and the
  // result is false because of the one failure.
  EXPECT_FALSE(ours.commit(OnFailure::GoOn));
  EXPECT_EQ(stored(), "ac");
  theirs.unlock(held);
  EXPECT_TRUE(ours.commit());
  EXPECT_EQ(stored(), "abc");
}

TEST_F(TwoOpeners, ALockRereadsItsRowAndLastsThroughCommitsUntilClosing) {
  Row our = ours.row(1);
  Row their = theirs.row(1);
  our.set(fname, "pending");
  their.set(fquantity, 4);
  ASSERT_TRUE(theirs.commit());
  // Taking the lock brings in their stored quantity while our own uncommitted name stays pending.
  ASSERT_TRUE(ours.lock(our));
  EXPECT_EQ(our[fquantity], 4);
  EXPECT_EQ(our[fname], "pending");

  ASSERT_TRUE(ours.commit());
  EXPECT_FALSE(theirs.lock(their));
  theirs.setBuffered(false);
  EXPECT_THAT([&] { their.set(fquantity, 9); }, failsWith(Kind::RowLocked));
  EXPECT_EQ(their[fquantity], 4);

  // Assigning another table closes ours, and that is what gives up the lock.
  ours = Table::inMemory(lineLayout());
  EXPECT_TRUE(theirs.lock(their));
}

TEST_F(TwoOpeners, AnUpdateStoresItsOwnChangesAndLeavesTheOthersPending) {
  Row our = ours.row(1);
  our.set(fname, "pending");
  our.set(fquantity, 100);
  our.append(fnotes, "later");
  theirs.row(1).set(fquantity, 7);
  ASSERT_TRUE(theirs.commit());

  // The function works on the stored row, not on the pending one: 7 becomes 8, where the pending
  // 100 would have given 101. The new quantity replaces the pending 100, while the pending name
  // and memo addition wait for a commit; "later" then follows the "now " just stored.
  ours.update(our, [](Row& row) {
    row.set(fquantity, row[fquantity] + 1);
    row.append(fnotes, "now ");
  });
  const Row stored = theirs.row(1);
  EXPECT_EQ(stored[fquantity], 8);
  EXPECT_EQ(stored[fname] + stored[fnotes], "anow ");
  EXPECT_EQ(our[fquantity], 8);
  EXPECT_EQ(our[fname] + our[fnotes], "pendingnow later");
}

TEST_F(TwoOpeners, NothingTakesATableFromUnderItsUsers) {
  const auto file = folder / "lines";
  EXPECT_THAT([&] { Table::open(file, {.exclusive = true}); }, failsWith(Kind::InUse));
  EXPECT_THAT([&] { Table::create(file, lineLayout()); }, failsWith(Kind::InUse));
  EXPECT_THAT([&] { Table::erase(file); }, failsWith(Kind::InUse));
  EXPECT_THAT([&] { ours.pack(); }, failsWith(Kind::Misuse));

  ours.copyTo(folder / "copy");
  Table copy = Table::open(folder / "copy", {.exclusive = true});
  copy.pack();
  EXPECT_THAT([&] { Table::open(folder / "copy"); }, failsWith(Kind::InUse));
}

}  // namespace
}  // namespace rvde::fixtures
