/*
 * Checks two calls on a transfer database, the set of four tables in one folder: comfindtrdb finds
 * or makes it where the user points, and update_tr_tables raises older tables to the current
 * fields. The user's part is scripted beforehand, so an answer or a chosen path has to be in
 * desk.prompts before the call that consumes it. Messages collect in the same object and stay
 * there until cleared, which is why several tests empty them before looking at titles. The second
 * fixture reuses the first one's desk and drive but works on a folder of its own with old tables
 * in it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "edt/transfer_files.h"
#include "platform/base/text.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "schema/order_fields.h"
#include "schema/prtorder.h"
#include "session/data_directory.h"
#include "session/installation.h"
#include "support/project_folders.h"
#include "support/workstation.h"

namespace rvde {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr std::string_view kFiles[] = {"trwom.dbf", "trwot.dbf", "trwow.dbf", "trwac.dbf"};

// Declaration order matters: orders is a reference obtained from desk, so desk has to be
// initialised before it.
struct TransferDatabaseTest : ::testing::Test {
  Workstation desk;
  ScratchFolder drive;
  OrderTables& orders = desk.tables(OrderKind::WorkOrder);

  // A chosen value of nullopt plays a cancelled chooser, and an empty previous means that there is
  // no starting folder to fall back on.
  std::optional<fs::path> find(std::optional<fs::path> chosen, const fs::path& previous = {}) {
    desk.prompts.chosenPath = std::move(chosen);
    return comfindtrdb(orders, previous);
  }

  // Call this while the tables are still missing, since the queued Yes is meant for the question
  // that only a missing table raises. If the search fails, the expectation records it and value_or
  // hands on an empty path, so the caller is not stopped by an exception.
  fs::path created() {
    desk.prompts.answers.push_back(Answer::Yes);
    const std::optional<fs::path> folder = find(drive / "thumb");
    EXPECT_TRUE(folder);
    return folder.value_or(fs::path());
  }

  Table open(std::string_view file) const { return Table::open(drive / "thumb" / file); }
};

TEST_F(TransferDatabaseTest, AMissingDatabaseIsMadeOnlyWhenTheUserAgrees) {
  fs::create_directories(drive / "thumb");
  desk.prompts.answers.push_back(Answer::No);
  EXPECT_EQ(find(drive / "thumb"), std::nullopt);
  EXPECT_EQ(desk.prompts.folderRequest.title, "Select Location of Transfer File");
  EXPECT_EQ(desk.prompts.folderRequest.instruction, "Select the Transfer Files Drive and folder.");
  // This has to be an ASSERT, because the next line indexes the first message and must not run
  // when there is none.
  ASSERT_THAT(desk.prompts.titles(), ElementsAre("Transfer Files"));
  const Message& question = desk.prompts.messages[0];
  EXPECT_EQ(question.preset, Answer::No);
  // Joining an empty name gives the path a closing separator. The question shows the folder in
  // that form, in small letters and on a line of its own.
  EXPECT_THAT(question.text, HasSubstr("\r\r          " + lower(textOfPath(drive / "thumb" / "")) + "\r\r"));
  EXPECT_TRUE(filesIn(drive / "thumb", "*").empty());

  const fs::path folder = created();
  // The folder was chosen without a closing separator and comes back with one. The two forms
  // compare unequal as paths, so the expected value needs the empty last part.
  EXPECT_EQ(folder, drive / "thumb" / "");
  for (const std::string_view file : kFiles) {
    const Table table = open(file);
    EXPECT_EQ(table.rowCount(), 0) << file;
    EXPECT_TRUE(table.tags().empty()) << file;
  }
  // trwot has no field list of its own in this check: it has to mirror the order lines field for
  // field and in the same sequence.
  EXPECT_TRUE(std::ranges::equal(open("trwot.dbf").layout().fields(), orders.lines().layout().fields()));
  EXPECT_TRUE(filesIn(folder, "*.cdx").empty());

  // Found again, it is taken without a question.
  desk.prompts.messages.clear();
  EXPECT_EQ(find(folder), folder);
  EXPECT_TRUE(desk.prompts.messages.empty());
}

TEST_F(TransferDatabaseTest, APartDatabaseGetsOnlyItsMissingTables) {
  const fs::path folder = created();
  // Two of the four tables go, which leaves a partial database. The row added to trwom below tells
  // a kept table from a remade one.
  for (const std::string_view file : {"trwow.dbf", "trwac.dbf"}) Table::erase(folder / file);
  Table headers = Table::open(folder / "trwom.dbf");
  headers.append().set(fwkorderno, "512");
  desk.prompts.answers.push_back(Answer::Yes);
  EXPECT_EQ(find(folder), folder);
  // A table made anew would have 0 rows, so the count of 1 proves that trwom was left alone.
  EXPECT_EQ(open("trwom.dbf").rows().count(), 1);
  EXPECT_TRUE(Table::exists(folder / "trwac.dbf"));
}

TEST_F(TransferDatabaseTest, FoldersOfTheProgramAndUnnamedOnesAreNotTaken) {
  const fs::path program = desk.session.installation().gkesdir;
  fs::create_directories(program.parent_path() / (program.filename().string() + "OLD"));
  // Three places are refused: the program folder itself, a folder below it, and a neighbour named
  // ktrold. Messages are cleared on each pass so that the title list holds just the refusal at
  // hand.
  for (const fs::path& folder : {program, program / "DATA", program.parent_path() / "ktrold"}) {
    desk.prompts.messages.clear();
    EXPECT_EQ(find(folder), std::nullopt) << folder;
    ASSERT_THAT(desk.prompts.titles(), ElementsAre("Remote File Locate")) << folder;
    EXPECT_EQ(desk.prompts.messages[0].icon, Icon::None) << "an OK box with no icon";
  }

  // Cancelled, or a folder the chooser made up: the starting folder stands, when there is one.
  const fs::path folder = created();
  desk.prompts.messages.clear();
  EXPECT_EQ(find(std::nullopt), std::nullopt);
  EXPECT_EQ(find(drive / "Untitled Folder", folder), folder);
  // A starting folder stands only if it exists. Nothing created this one, so the cancelled choice
  // gives no folder at all.
  EXPECT_EQ(find(std::nullopt, drive / "nowhere"), std::nullopt);
  EXPECT_TRUE(desk.prompts.messages.empty());
}

TEST_F(TransferDatabaseTest, AFolderThatCannotBeWrittenIsSaidSoAndGivesNothing) {
  // With a plain file at this name, no folder can be created beneath it, whatever rights the user
  // running the test has.
  writeFile(drive / "blocked", "a file, not a folder");
  desk.prompts.answers.push_back(Answer::Yes);
  EXPECT_EQ(find(drive / "blocked" / "thumb"), std::nullopt);
  // The first title belongs to the question that was answered with Yes, the second to the message
  // that the tables could not be made.
  EXPECT_THAT(desk.prompts.titles(), ElementsAre("Transfer Files", "Transfer Files"));
}

/// A transfer database as an early version left it.
struct OldTransferDatabase : TransferDatabaseTest {
  fs::path folder = drive / "old" / "";

  // Builds tables that differ from the raised layout in known ways, such as fcomment at 40 instead
  // of 72 and foam flags that are logical instead of text. The tables are locals or temporaries,
  // so none is still held open when a test body starts; an open trwot would end the first raising.
  OldTransferDatabase() {
    fs::create_directories(folder);
    const LogicalField logicalFoam{"ffoam"};
    const LogicalField logicalFin{"frfin"};
    Table headers = Table::create(folder / "trwom.dbf", Layout{fwkorderno, TextField("fdealerno", 8)});
    headers.append().set(fwkorderno, "512");
    const TextField oldComment{"fcomment", 40};
    const TextField breather{"fbreather", 1};
    Table::create(folder / "trwot.dbf", Layout{fwkorderno, fserialno, logicalFoam, logicalFin, oldComment,
                                               TextField("flocation", 20), breather, prtorder::fcaddraw})
        .append()
        .set(logicalFoam, true);
    // Unlike trwot, this table gets no foam fields, which lets a test show that they are converted
    // where present and not added where absent.
    Table::create(folder / "trwow.dbf", Layout{fwkorderno, fserialno, fserialno2, oldComment, breather});
    Table::create(folder / "trwac.dbf",
                  Layout{fwkorderno, fserialno, oldComment, DateField("fbccomp"), DateField("fbctoship"),
                         DateField("fbcatship"), DateField("fbcshipped")});
  }

  // Hides the inherited open(), which looks in the thumb folder. It is not virtual, so code in the
  // base fixture would still use the other one.
  Table open(std::string_view file) const { return Table::open(folder / file); }
};

TEST_F(OldTransferDatabase, IsRaisedToTheLayoutThatEveryVersionReads) {
  ASSERT_TRUE(update_tr_tables(desk.session, folder));
  const Table headers = open("trwom.dbf");
  EXPECT_EQ(headers.layout().field(fdealerno).width, 12);
  for (const FieldName name : {"fmachuser", "frepquote", "fshpamt", "fwomu", "fspecscrn", "fdelscrn"}) {
    EXPECT_TRUE(headers.layout().has(name)) << name.name();
  }
  // The row was there before the field was, so this checks that adding fspecscrn also fills it in
  // existing rows.
  EXPECT_EQ((*headers.rows().first())[fspecscrn], "N");
  EXPECT_EQ(headers.layout().field(fcustpo).width, 50) << "as long as the orders hold it";
  EXPECT_EQ(headers.layout().field(fshpmile).width, 12);
  EXPECT_EQ(headers.layout().field(fshpmile).decimals, 2);

  const Table lines = open("trwot.dbf");
  EXPECT_EQ(lines.layout().field(ffoam).type, FieldType::Text);
  EXPECT_EQ((*lines.rows().first())[ffoam], "T") << "a true foam flag reads as foamed";
  EXPECT_EQ(lines.layout().field(frfin).type, FieldType::Text);
  EXPECT_EQ(lines.layout().field(fcomment).width, 72);
  EXPECT_EQ(lines.layout().field(flocation).width, 25);
  EXPECT_EQ(lines.layout().field(fpackname).width, 10);
  EXPECT_EQ(lines.layout().field(ftbardiv).type, FieldType::Memo);
  EXPECT_FALSE(lines.layout().has("fcaddraw"));
  EXPECT_TRUE(lines.layout().field(fbreather).nullable);

  const Table units = open("trwow.dbf");
  EXPECT_FALSE(units.layout().has(ffoam)) << "a missing foam field is not added";
  EXPECT_FALSE(units.layout().has(frfin));
  EXPECT_TRUE(units.layout().has(ftbardiv));
  EXPECT_EQ(open("trwac.dbf").layout().field(fbccomp).type, FieldType::DateTime);
  EXPECT_TRUE(open("trwac.dbf").layout().field(fincorder).nullable);
}

TEST_F(OldTransferDatabase, ARaisedDatabaseIsOnlyReadAndKeepsItsSpecialScreens) {
  ASSERT_TRUE(update_tr_tables(desk.session, folder));
  {
    // The block ends the use of the header table before the second pass. The row marked D must
    // keep its mark, while the appended row has none yet and should receive N.
    Table headers = Table::open(folder / "trwom.dbf");
    headers.rows().first()->set(fspecscrn, "D");
    headers.append();
  }
  // Another reader does not keep a second pass from finishing.
  const Table reader = open("trwot.dbf");
  ASSERT_TRUE(update_tr_tables(desk.session, folder));
  std::vector<std::string> marks;
  const Table headers = open("trwom.dbf");
  for (const Row& row : headers.rows()) marks.push_back(row[fspecscrn]);
  EXPECT_THAT(marks, ElementsAre("D", "N"));
  EXPECT_TRUE(desk.prompts.messages.empty());
  // An empty folder path is answered with false.
  EXPECT_FALSE(update_tr_tables(desk.session, {}));
}

TEST_F(OldTransferDatabase, AHeaderTableOpenInTheProgramLeavesTheDatabaseAsItIs) {
  // From here the session itself has trwom open. The call then reports success without changing
  // any of the tables examined below, including trwot, which nobody holds.
  desk.session.data().substitute("trwom", open("trwom.dbf"));
  EXPECT_TRUE(update_tr_tables(desk.session, folder));
  desk.session.data().close("trwom");
  EXPECT_FALSE(open("trwom.dbf").layout().has(fspecscrn));
  EXPECT_EQ(open("trwot.dbf").layout().field(fcomment).width, 40);
  EXPECT_TRUE(desk.prompts.messages.empty());
}

TEST_F(OldTransferDatabase, ATableInUseEndsTheProgramKeepingTheStepsBefore) {
  // Held to the end of the test on purpose: this open table is what keeps trwot from being
  // changed.
  const Table elsewhere = open("trwot.dbf");
  EXPECT_THROW(static_cast<void>(update_tr_tables(desk.session, folder)), ProgramEnded);
  ASSERT_THAT(desk.prompts.titles(), ElementsAre("Table Modification"));
  EXPECT_THAT(desk.prompts.messages[0].text,
              HasSubstr("Critical changes to existing transfer tables are needed to\r"));
  EXPECT_THAT(desk.prompts.messages[0].text, HasSubstr("trwot"));
  // trwom is raised before trwot is reached, and that step is not undone when the program ends.
  EXPECT_TRUE(open("trwom.dbf").layout().has(fspecscrn));
}

}  // namespace
}  // namespace rvde
