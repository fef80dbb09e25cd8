/*
 * Checks changes to a table's fields, tags and files. Each test starts from three lines, one of
 * them deleted, in a table opened exclusively, and most look at the result only after closing and
 * reopening it, so that they judge what reached the files. Counting the files in the folder shows
 * whether a change left a temporary file behind or kept a memo file no longer needed.
 */
#include "platform/os/files.h"
#include "platform/tables/fixtures.h"

namespace rvde::fixtures {
namespace {

using Kind = TableError::Kind;

class Restructuring : public testing::Test {
 protected:
  Restructuring() {
    for (const char* line : {"3a", "1b", "2c"}) addLine(table, {line, 1}, line + 1).set(fnotes, line);
    table.row(1).set(fprice, 1234.56);
    table.row(2).remove();
  }

  void reopen() {
    // The exclusive table must be closed first. Assigning the new opening directly would open the
    // file while the old one still held it, and that is refused as in use.
    table = Table::inMemory(lineLayout());
    table = Table::open(file, {.exclusive = true});
    table.verify();
  }

  ScratchFolder folder;
  std::filesystem::path file = folder / "lines";
  Table table = Table::create(file, lineLayout(), kTags, {.exclusive = true});
};

TEST_F(Restructuring, ChangingFieldsKeepsRowsMemosAndTags) {
  table.addFields(std::array<Field, 1>{LogicalField("ftempered").orNull()});
  table.retypeField(forder.resized(14));
  // With one decimal 1234.56 is rounded to 1234.6; losing decimals is no reason to refuse.
  table.retypeField(fprice.resized(7, 1));
  table.retypeField(TextField("fnotes", 4));
  table.renameField(fname, "ftitle");
  reopen();

  const Row row = table.findBeginning(kByName, "A").value();
  EXPECT_TRUE(row.isBlank("ftempered"));
  EXPECT_EQ(row.padded(forder).size(), 14U);
  EXPECT_EQ(row[fprice], 1234.6);
  EXPECT_EQ(row[fnotes], "3a");
  EXPECT_EQ(table.tags()[1].key, "UPPER(ftitle)+forder");
  EXPECT_TRUE(table.row(2).isDeleted());
  EXPECT_EQ(filesIn(folder.path()).size(), 2U) << "the memo file has gone with the last memo field";
}

TEST_F(Restructuring, ARefusedChangeLeavesTheTableAsItWas) {
  // Even without decimals 1234.56 needs four digits, so one row that does not fit refuses the
  // whole change.
  EXPECT_THAT([&] { table.retypeField(fprice.resized(3)); }, failsWith(Kind::NumberTooWide));
  EXPECT_THAT([&] { table.addTag({"BAD", "fcolour"}); }, failsWith(Kind::NoSuchField));
  EXPECT_THAT([&] { table.addTag({"BAD", "forder +"}); }, failsWith(Kind::Misuse));
  addLine(table, "0", "d");
  reopen();
  EXPECT_EQ(namesOf(table.rows(kByOrder)), "dca");
  EXPECT_EQ(filesIn(folder.path()).size(), 3U);
}

TEST_F(Restructuring, PackingDropsDeletedRowsAndUnusedMemoSpace) {
  const Row before = table.row(3);
  // Row 2 is the deleted one, so packing must drop this long memo along with it.
  table.row(2).set(fnotes, std::string(5000, 'x'));
  table.pack();
  reopen();
  EXPECT_EQ(before[fnotes], "2c");
  EXPECT_EQ(table.row(2)[fnotes], "2c");
  EXPECT_EQ(table.rowCount(), 2);
  // A header of 512 bytes and one 64-byte block for each of the two short memos left.
  EXPECT_EQ(file_size(folder / "lines.fpt"), 512U + 2 * 64);

  table.zap();
  EXPECT_TRUE(table.rows(kByOrder).includingDeleted().empty());
}

TEST_F(Restructuring, TagsAreAddedReplacedAndRemoved) {
  // The name is that of the existing order tag, so this replaces it in its place. Its filter keeps
  // deleted rows out of the index, and even includingDeleted() then finds only a.
  table.addTag({.name = "forder", .key = "TRIM(fname)+forder", .filter = ".NOT. DELETED()"});
  table.addTag({"DUE", "fdue"});
  table.removeTag(kByName);
  table.row(1).set(fdue, Date(2026, 3, 1));
  table.row(3).remove();
  reopen();
  EXPECT_EQ(table.tags().front().filter, ".NOT. DELETED()");
  EXPECT_EQ(table.tags().back().name, "DUE");
  EXPECT_FALSE(table.hasTag(kByName));
  EXPECT_EQ(namesOf(table.rows(kByOrder).includingDeleted()), "a");
  EXPECT_EQ(namesOf(table.rowsFrom({"DUE"}, Date(2026, 2, 28))), "a");

  // kByName is already gone by now; removing a missing tag must do no harm.
  for (const Tag& tag : kTags) table.removeTag(tag);
  table.removeTag({"DUE"});
  reopen();
  EXPECT_TRUE(table.tags().empty());
}

TEST_F(Restructuring, ACopyLeavesOutDeletedRowsAndErasingLeavesNoFile) {
  table.copyTo(folder / "COPY.DBF");
  EXPECT_EQ(namesOf(Table::open(folder / "copy").rows(kByOrder).includingDeleted()), "ca");
  Table::erase(folder / "copy");
  EXPECT_FALSE(Table::exists(folder / "copy"));
  EXPECT_EQ(filesIn(folder.path()).size(), 3U);
}

}  // namespace
}  // namespace rvde::fixtures
