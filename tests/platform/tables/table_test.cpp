/*
 * Runs the same tests over six equal rows kept in four ways, so a seek or walk that depends on
 * where the rows are fails under that setting's name. The fixture fills the table afresh for each
 * test. Most results are compared as strings of one-letter row names in the order met, so a wrong
 * order shows as plainly as a missing row.
 */
#include "platform/tables/fixtures.h"

namespace rvde::fixtures {
namespace {

using Kind = TableError::Kind;

struct Setting {
  const char* name;
  bool onDisk;
  OpenOptions options;
};

/// Seeks and walks answer alike wherever the rows are: in memory, on the disk, or pending.
class AnyTable : public testing::TestWithParam<Setting> {
 protected:
  AnyTable() {
    // Two characters of order number, then the name: "3 e" has order "3 " and sorts after "21", as
    // keys compare as text.
    for (const char* line : {"20a", "10b", "20c", "21d", "3 e", "20f"}) addLine(table, {line, 2}, line + 2);
  }

  // Declared before the table, which is created in it and has to be closed before it goes.
  ScratchFolder folder;
  Table table = GetParam().onDisk ? Table::create(folder / "lines", lineLayout(), kTags, GetParam().options)
                                  : Table::inMemory(lineLayout(), kTags, GetParam().options);
};

INSTANTIATE_TEST_SUITE_P(, AnyTable,
                         testing::Values(Setting{"InMemory", false}, Setting{"Shared", true},
                                         Setting{"Exclusive", true, {.exclusive = true}},
                                         Setting{"Pending", true, {.buffered = true}}),
                         [](const auto& setting) { return setting.param.name; });

TEST_P(AnyTable, RowNumbersLeaveOutWhatIsDeletedSince) {
  const auto listed = [&] {
    std::string names;
    for (const RowNumber number : table.rows(kByOrder).backwards().numbers())
      names += table.row(number)[fname];
    return names;
  };
  EXPECT_EQ(listed(), "edfcab");
  table.rows().first()->remove();
  EXPECT_EQ(listed(), "edfcb");
  ASSERT_TRUE(table.commit());
  table.rows().last()->remove();
  EXPECT_EQ(listed(), "edcb");

  // What follows needs a second handle on the same file.
  if (!GetParam().onDisk || GetParam().options.exclusive) return;
  const Table other = Table::open(table.file());
  other.find(kByOrder, "10")->remove();
  EXPECT_EQ(listed(), "edc");
}

TEST_P(AnyTable, SeeksExactlyByBeginningAndNear) {
  EXPECT_EQ(table.find(kByOrder, "20").value()[fname], "a");
  EXPECT_FALSE(table.find(kByOrder, "2"));
  // Blanks after a key do not count, but a character behind them does.
  EXPECT_FALSE(table.find(kByOrder, "20        X"));
  EXPECT_TRUE(table.find(kByOrder, "20           "));
  EXPECT_EQ(table.findBeginning(kByName, "D").value()[forder], "21");
  // No row has 22, so the next key answers, the "3 " of row "e"; nothing follows "4".
  EXPECT_EQ(table.findNear(kByOrder, "22").value()[fname], "e");
  EXPECT_FALSE(table.findNear(kByOrder, "4"));
  EXPECT_THAT([&] { table.find(kByOrder, 20); }, failsWith(Kind::Misuse));
  EXPECT_THAT([&] { table.find({"NONE"}, "20"); }, failsWith(Kind::NoSuchTag));
}

TEST_P(AnyTable, WalksRangesWithEqualKeysInStoredOrder) {
  const Row c = *table.findBeginning(kByName, "C");
  // By kByOrder the keys run 10 b, 20 a c f, 21 d, 3 e. No row has "205": from there kByOrder goes
  // on with "de", and kNewestOrder, which runs downwards, with "acfb", its equal keys still in
  // stored order.
  const std::pair<Rows, std::string> cases[] = {
      {table.rows(), "abcdef"},
      {table.rows(kByOrder), "bacfde"},
      {table.rowsWith(kByOrder, "20"), "acf"},
      {table.rowsBeginning(kByOrder, "2"), "acfd"},
      {table.rowsFrom(kByOrder, "205"), "de"},
      {table.rowsAfter(kByOrder, c), "fde"},
      {table.rowsBefore(kByOrder, c), "ba"},
      {table.rows(kByOrder).where([](const Row& row) { return row[fname] > "c"; }), "fde"},
      {table.rows(kFirstOfOrder), "bade"},
      {table.rows(kNewestOrder), "edacfb"},
      {table.rowsBeginning(kNewestOrder, "2"), "dacf"},
      {table.rowsFrom(kNewestOrder, "205"), "acfb"},
      {table.rowsAfter(kNewestOrder, c), "fb"},
      {table.rows(kRushByDue), ""},
  };
  for (const auto& [rows, names] : cases) {
    EXPECT_EQ(namesOf(rows), names);
    EXPECT_EQ(namesOf(rows.backwards()), std::string(names.rbegin(), names.rend()));
  }
}

TEST_P(AnyTable, HidesDeletedRowsAndLetsALaterRowStandForTheirKey) {
  Row first = *table.find(kByOrder, "20");
  first.remove();
  EXPECT_EQ(namesOf(table.rowsWith(kByOrder, "20")), "cf");
  EXPECT_EQ(namesOf(table.rowsWith(kByOrder, "20").includingDeleted()), "acf");
  EXPECT_EQ(namesOf(table.rows(kFirstOfOrder)), "bcde");
  EXPECT_EQ(table.rowCount(), 6);
  first.recall();
  EXPECT_EQ(namesOf(table.rows(kFirstOfOrder)), "bade");
}

TEST_P(AnyTable, VisitsEachRowOnceThoughItsKeyChangesOrItIsCommitted) {
  std::string visited;
  // Every price goes from 0 to 1, which moves the visited row's key ahead of the walk, where it
  // could be met again. One commit stores "b" alone, the other comes after "d".
  for (Row& row : table.rows(kByPrice)) {
    visited += row[fname];
    row.set(fprice, row[fprice] + 1);
    if (visited.size() == 2) {
      ASSERT_TRUE(table.commit(row));
    } else if (visited.size() == 4) {
      ASSERT_TRUE(table.commit());
    }
  }
  EXPECT_EQ(visited, "abcdef");
  EXPECT_EQ(table.rowsWith(kByPrice, 1).count(), 6);
}

TEST_P(AnyTable, RowsKeptFromAWalkStayThemselvesAsItGoesOn) {
  std::vector<Row> kept;
  std::string visited;
  for (Row& row : table.rows()) {
    visited += row[fname];
    if (visited.size() % 2 == 1) kept.push_back(row);
    if (row[fname] == "d") row.set(fquantity, 4);
  }
  EXPECT_EQ(visited, "abcdef");
  std::string names;
  for (const Row& row : kept) names += row[fname];
  EXPECT_EQ(names, "ace");
  EXPECT_EQ(table.findBeginning(kByName, "D").value()[fquantity], 4);
  kept.front().set(fquantity, 7);
  EXPECT_EQ(table.rows().first().value()[fquantity], 7);
}

TEST_P(AnyTable, AWalkSeesChangesToRowsAheadOfIt) {
  Row last = *table.rows().last();
  std::string visited;
  for (const Row& row : table.rowsWith(kByOrder, "20")) {
    visited += std::to_string(row[fquantity]);
    // Row "f" is met third and raised at "a" and at "c" before that, so it reads 2; a value
    // fetched when the walk began would read 0.
    last.set(fquantity, last[fquantity] + 1);
  }
  EXPECT_EQ(visited, "002");
}

TEST_P(AnyTable, HandlesOnARowShareItsValuesAndOutliveTheTable) {
  Row found = *table.find(kByOrder, "10");
  table.findBeginning(kByName, "B")->set(fnotes, "obscure glass");
  EXPECT_EQ(found[fnotes], "obscure glass");
  ASSERT_TRUE(table.commit());

  const Rows rows = table.rows();
  // Replaces the table that found and rows came from: found can still be read, but writing through
  // it or walking rows is refused.
  table = table.snapshot();
  EXPECT_EQ(found[fnotes], "obscure glass");
  EXPECT_EQ(table.find(kByOrder, "10").value()[fnotes], "obscure glass");
  EXPECT_THAT([&] { found.set(fquantity, 1); }, failsWith(Kind::Misuse));
  EXPECT_THAT([&] { rows.first(); }, failsWith(Kind::Misuse));
}

}  // namespace
}  // namespace rvde::fixtures
