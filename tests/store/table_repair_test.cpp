// The repair tool as the corruption check starts it, on the tables of a saved quote; and the orphan check,
// which keeps what it removes.

#include "store/table_repair.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cstdlib>

#include "platform/base/text.h"
#include "platform/os/files.h"
#include "platform/tables/storage/byte_order.h"
#include "platform/tables/storage/columns.h"
#include "schema/all_tables.h"
#include "schema/order_layouts.h"
#include "session/data_directory.h"
#include "session/installation.h"
#include "session/settings.h"
#include "store/checks.h"
#include "support/another_user.h"
#include "support/workstation.h"

namespace rvde {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

/// Where a field of a stored row lies in its table's file.
size_t placeOf(const fs::path& table, RowNumber number, FieldName field) {
  // Row numbers start at 1, and the header's own length stands in bytes 8 and 9, low byte first.
  // With a header of 500 bytes and rows of 100, row 2 starts at 500 + 1 * 100 = 600, and the
  // field's offset is added to that.
  const std::string bytes = readFile(table);
  const Layout layout = Table::open(table).layout();
  const size_t headerLength = storage::readLittle<std::uint16_t>(&bytes[8]);
  return headerLength + (number - 1) * layout.columns().rowLength() + layout.columns().find(field)->offset;
}

// Rewrites the whole file with one byte changed and its length kept; a place past the end throws
// from at() before anything is written. No index or memo file is updated along with it.
void changeByte(const fs::path& file, size_t place, char byte) {
  std::string bytes = readFile(file);
  bytes.at(place) = byte;
  writeFile(file, bytes);
}

/// The line that independent_readers.py wants for a table: its rows, its fields, and the tags that it is
/// declared with.
std::string expectationOf(const fs::path& file) {
  const Table table = Table::open(file);
  std::string line = fmt::format("{}|{}|", file.string(), table.rows().count());
  for (const Field& field : table.layout().fields()) line += field.name() + " ";
  line += "|";
  // A table without a definition gets an empty last part. A blank follows each name, so fields a
  // and b and a tag t end the line as "a b |T ".
  const TableDefinition* definition = definitionOf(file.stem().string());
  if (definition) {
    for (const Tag& tag : definition->tags) line += upper(tag.name) + " ";
  }
  return line;
}

/// dbfread reads every table of the data folder, and index_dump every tag.
void expectOutsideReadersRead(const fs::path& data) {
  const fs::path list = data.parent_path() / "tables.txt";
  std::string expectations;
  for (const fs::path& file : filesIn(data, "*.dbf")) expectations += expectationOf(file) + "\n";
  writeFile(list, expectations);
  const fs::path readers = sourceFolder() / "tests/schema/independent_readers.py";
  const std::string command = fmt::format("/usr/bin/python3 '{}' < '{}'", readers.string(), list.string());
  EXPECT_EQ(std::system(command.c_str()), 0);
}

// The corruption check starts the built rvde-repair for real here, while desk.programs still
// records the calls. desk is declared first because session and data are taken from it.
class TableRepair : public testing::Test {
 protected:
  TableRepair() {
    session.settings().set("grepairtool", (programFolder() / "rvde-repair").string());
    desk.programs.runsForReal = true;
  }

  /// A quote of `lines` lines and one accessory; the second line has custom grid notches.
  OpenOrder& saveQuote(int lines) {
    OpenOrder& quote = desk.newOrder();
    for (int i = 0; i < lines; ++i) desk.addLine(quote);
    desk.addAccessory(quote, "J-CHANNEL", 12);
    desk.save(quote);
    // The notches are set straight in the stored line, index 1 being the second, so at least two
    // lines are needed. Closing the tables afterwards frees the files, which the tests then read
    // and change as plain bytes.
    const Table stored = session.open(kxqtt::table);
    stored.rows().toVector().at(1).set(fgnotch, "V=12");
    session.data().closeAll();
    return quote;
  }

  int rowsOf(const fs::path& table) const { return Table::open(table).rows().count(); }
  std::string log() const { return readFile(session.installation().gkesdir / "dbfreplog.txt"); }

  Workstation desk;
  Session& session = desk.session;
  const fs::path data = session.gdatadir();
};

TEST_F(TableRepair, CheckHasATableCutMidRowWithABadMemoRepairedAndKeepsItAsFound) {
  saveQuote(3);
  const fs::path lines = data / "kxqtt.dbf";
  // The row holds the number of the memo's block, and blocks are 64 bytes long: block 9 would
  // start at byte 576. Byte 4 of a block is the highest byte of the memo's length in the .fpt
  // format, so 7F there claims over two thousand million bytes for a text of four letters.
  const size_t memo = storage::readLittle<std::uint32_t>(&readFile(lines)[placeOf(lines, 2, fgnotch)]);
  changeByte(data / "kxqtt.fpt", memo * 64 + 4, '\x7F');
  const std::string whole = readFile(lines);
  // Taking 200 bytes off the end leaves the third row begun but not finished, while the header
  // still counts three rows.
  const std::string cut = whole.substr(0, whole.size() - 200);
  writeFile(lines, cut);

  checkforcorruption(session, Manner::Silent);

  ASSERT_EQ(desk.programs.calls.size(), 1u);
  EXPECT_EQ(rowsOf(lines), 2);
  EXPECT_TRUE(Table::open(lines).row(2).isBlank(fgnotch));
  EXPECT_THAT(log(), HasSubstr("dropped: row 3, cut off after"));
  EXPECT_THAT(log(), HasSubstr("emptied the memo of row 2, field fgnotch"));
  const std::vector<fs::path> copies = foldersIn(session.installation().gkesdir, "as found *");
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(readFile(copies[0] / "kxqtt.dbf"), cut);
  EXPECT_TRUE(fileExists(copies[0] / "kxqtt.cdx"));
  expectOutsideReadersRead(data);
}

TEST_F(TableRepair, ToolRefusesArgumentsThatMakeNoSenseAndFailsWhereItCannotMend) {
  using Arguments = std::vector<std::string_view>;
  // In turn: one argument too few, a switch that is neither true nor false, a negative number of
  // rows, and an empty log name.
  for (const Arguments& wrong :
       {Arguments{"t.dbf", "true", "5", "log.txt"}, Arguments{"t.dbf", "maybe", "5", "log.txt", "1"},
        Arguments{"t.dbf", "true", "-1", "log.txt", "1"}, Arguments{"t.dbf", "true", "5", "", "1"}}) {
    EXPECT_FALSE(repairCallOf(wrong)) << wrong[1] << wrong[2];
  }
  const std::optional<RepairCall> call = repairCallOf(Arguments{"t.dbf", ".F.", "3", "log.txt", "0"});
  ASSERT_TRUE(call);
  EXPECT_FALSE(call->automatic);
  EXPECT_EQ(call->rowsAtRisk, 3);

  writeFile(data / "kxcolor.dbf", "no table");
  const std::string tool = (programFolder() / "rvde-repair").string();
  const std::string logFile = (desk.files().root() / "log.txt").string();
  EXPECT_FALSE(SystemPrograms().run({.program = tool, .arguments = {"x", "true"}}));
  EXPECT_FALSE(SystemPrograms().run(
      {.program = tool, .arguments = {(data / "kxcolor.dbf").string(), "true", "5", logFile, "1"}}));
  EXPECT_THAT(readFile(logFile), HasSubstr("NOT repaired"));
  EXPECT_EQ(readFile(data / "kxcolor.dbf"), "no table");
}

TEST_F(TableRepair, CopiesGoBesideTheLogButNeverIntoTheTablesFolder) {
  const ManualClock clock{DateTime(Date(2026, 3, 10), 9, 30, 5)};
  RepairCall call{.table = data / "kxqtm.dbf", .log = desk.files().root() / "logs/dbfreplog.txt"};
  EXPECT_EQ(copiesFolderFor(call, clock), desk.files().root() / "logs/as found 2026-03-10 093005");
  // With the log in the tables' own folder, the copies move one level up, to that folder's parent.
  call.log = data / "dbfreplog.txt";
  EXPECT_EQ(copiesFolderFor(call, clock), data.parent_path() / "as found 2026-03-10 093005");
}

TEST_F(TableRepair, TheLogIsAddedToThroughNoLink) {
  if (!canActAsAnotherUser()) GTEST_SKIP() << "only root can act as another user";
  saveQuote(2);
  const ScratchFolder shared;
  const ScratchFolder own;
  openToEveryone(shared.path());
  writePrivateFile(own / "rvde-key", "BAY WINDOW");
  // The other account turns the log's name into a link to a private file. Adding to the log
  // through it would write into that file, so the repair is expected to throw and the text to stay
  // as it was.
  ASSERT_TRUE(plantLink(shared / "dbfreplog.txt", own / "rvde-key"));
  const ManualClock clock{DateTime(Date(2026, 3, 10), 9, 30, 5)};
  EXPECT_THROW(runRepair({.table = data / "kxqtt.dbf", .log = shared / "dbfreplog.txt"}, clock), FileError);
  EXPECT_EQ(readFile(own / "rvde-key"), "BAY WINDOW");
}

TEST_F(TableRepair, OrphansOfAFlippedOrderNumberAreMarkedDeleted) {
  saveQuote(2);
  const fs::path headers = data / "kxqtm.dbf";
  const size_t place = placeOf(headers, 1, fwkorderno);
  const std::string bytes = readFile(headers);
  // One flipped bit turns the digit 1 (0x31), for example, into 9 (0x39), so the header no longer
  // bears the number that its lines and accessory bear.
  changeByte(headers, place, static_cast<char>(bytes[place] ^ 0x08));

  checkforcorruption(session, Manner::Silent);
  const OrphanCounts counts = checkfororphans(session, Manner::Silent);

  // The renumbered header has nothing left that belongs to it and counts as empty; the two lines
  // and the accessory are the three orphans.
  EXPECT_EQ(counts.emptyHeaders, 1);
  EXPECT_EQ(counts.orphans, 3);
  for (const char* table : {"kxqtm", "kxqtt", "kxqac"}) EXPECT_EQ(rowsOf(data / table), 0) << table;
  EXPECT_FALSE(folderExists(data / "ORPHANS"));

  // A second run finds nothing more.
  EXPECT_EQ(checkfororphans(session, Manner::Silent).orphans, 0);
  expectOutsideReadersRead(data);
}

}  // namespace
}  // namespace rvde
