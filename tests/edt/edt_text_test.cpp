/*
 * Checks the bar-separated text that carries order rows: writing a row as one line, reading a line
 * back into a row, choosing the tags of the record kinds, and taking whole orders out to a file
 * and in again. The first tests use small rows with layouts made up here, so that each type and
 * edge case stands alone. OrderTextTest builds an order on a Workstation and passes it through
 * edtOrderRows and edtOrderText to the importer.
 */
#include "edt/edt_text.h"

#include <gtest/gtest.h>

#include "edt/edt_file.h"
#include "edt/order_text_import.h"
#include "platform/base/text.h"
#include "platform/os/files.h"
#include "schema/order_fields.h"
#include "session/installation.h"
#include "session/order_tables.h"
#include "support/failing_writes.h"
#include "support/project_folders.h"
#include "support/workstation.h"

namespace rvde {
namespace {

constexpr TextField fpono{"fpono", 10};
constexpr TextField fjobname{"fjobname", 35};
constexpr MemoField fnotes{"fnotes"};
constexpr NumberField fquantity{"fquantity", 10, 2};
constexpr NumberField fretail{"fretail", 9, 2};
constexpr LogicalField fdone{"fdone"};
constexpr DateField fshipped{"fshipped"};
constexpr DateTimeField fsent{"fsent"};
constexpr TextField fempty{"fempty", 5};
constexpr TextField frefno{"frefno", 10};
constexpr TextField frefno2{"frefno2", 10};
constexpr TextField fedtstamp{"fedtstamp", 40};
constexpr TextField fedtstatus{"fedtstatus", 40};

// The general field is here to be left out: the expected record has no FPICTURE. No test value is
// given to fempty in filledRow, so it shows how a blank is written.
Layout smallLayout() {
  return {fpono, fnotes, fquantity, fretail, fdone, fshipped, Field("fpicture", FieldType::General, 4),
          fempty};
}

Row filledRow() {
  Row row(smallLayout());
  row.set(fpono, "A|B~C");
  row.set(fnotes, "A\r\nB");
  row.set(fquantity, 7);
  row.set(fretail, 7);
  row.set(fdone, true);
  row.set(fshipped, Date(2012, 3, 1));
  return row;
}

TEST(EdtText, WritesEachTypeAsTheFileHoldsIt) {
  // The tag and field names go out in capitals whatever their case in the code. Each field is a
  // name, a type letter and a value, each closed by a bar; a blank text is one space, so its place
  // is never empty.
  EXPECT_EQ(edtRecord("kxwom", filledRow()),
            "KXWOM|FPONO|C|A-B C|FNOTES|M|A~^B|FQUANTITY|N|7.0000|FRETAIL|N|7.00|FDONE|L|T|"
            "FSHIPPED|D|03/01/2012|FEMPTY|C| |\r\n");
}

TEST(EdtText, TextRuleTrimsEscapesAndBlanksOut) {
  // The marks ^ and ~ stand for LF and CR, so those already in the text become blanks before the
  // line breaks turn into marks: "a^b~c" gives "a b c", but CR and LF give "~" and "^". Line
  // breaks at the ends are trimmed away and leave no marks.
  const std::pair<std::string, std::string> cases[] = {
      {"  A  ", "A"}, {"", " "}, {" \t\r\n ", " "}, {"a^b~c", "a b c"}, {"x\ry\nz", "x~y^z"}, {"1|2", "1-2"},
  };
  for (const auto& [stored, written] : cases) EXPECT_EQ(edtText(stored), written) << stored;
}

TEST(EdtText, NumbersKeepFourDecimalsAndRetailTwo) {
  Row row(Layout{fquantity, fretail});
  // The four decimals do not come from the field, which is declared with two. Retail has two as
  // well, and is the one written that way.
  row.set(fquantity, Decimal::parse("-12.5").value());
  row.set(fretail, Decimal::parse("1234.5").value());
  EXPECT_EQ(edtRecord("KXWOT", row), "KXWOT|FQUANTITY|N|-12.5000|FRETAIL|N|1234.50|\r\n");
}

TEST(EdtText, ReadsBackWhatItWrote) {
  const EdtRecord record = readEdtRecord(edtRecord("KXWOM", filledRow()));
  ASSERT_EQ(record.target, EdtTarget::Header);
  // Eight fields less the general one make seven entries; the blank text is one of them.
  EXPECT_EQ(record.entries.size(), 7u);
  Row row(smallLayout());
  // An old value is put in first, to show that a blank in the record clears the field instead of
  // leaving it alone.
  row.set(fempty, "old");
  fillFromEdt(row, record.entries);
  EXPECT_EQ(row[fpono], "A-B C");
  EXPECT_EQ(row[fnotes], "A\r\nB");
  EXPECT_EQ(row[fquantity], 7);
  EXPECT_EQ(row[fretail], 7);
  EXPECT_TRUE(row[fdone]);
  EXPECT_EQ(row[fshipped], Date(2012, 3, 1));
  EXPECT_EQ(row[fempty], "");
}

// A character field takes its line breaks back as a memo does, and a tab stays a tab.
TEST(EdtText, ACharacterFieldTakesItsLineBreaksBack) {
  const std::pair<std::string, std::string> cases[] = {
      {"12^X-Injected: 1", "12\nX-Injected: 1"},
      {"  a~b  ", "a\rb"},
      {"a\tb", "a\tb"},
  };
  for (const auto& [sent, read] : cases) {
    // Both field types get the same text, so one expected value holds them to one rule. Blanks at
    // the ends are dropped.
    Row row(Layout{fjobname, fnotes});
    fillFromEdt(row, readEdtRecord("KXWOM|FJOBNAME|C|" + sent + "|FNOTES|M|" + sent + "|").entries);
    EXPECT_EQ(row[fjobname], read) << sent;
    EXPECT_EQ(row[fnotes], read) << sent;
  }
}

// A text file is tried again at once after a failure: one failed write does not end the send.
TEST(EdtText, AFileThatFailsOnceIsWrittenAtTheNextAttempt) {
  const ScratchFolder folder;
  const std::filesystem::path file = folder / "DEMO-ADMIN-_A1.txt";
  {
    // The fault has a scope of its own, so it is gone before the file is read back and before the
    // next fault is set up.
    const FailingWrites hiccup({.file = "DEMO-ADMIN-_A1", .fault = FailingWrites::Fault::Hiccup});
    ASSERT_TRUE(writeTextFileRetried(file, "KXWOM|FWKORDERNO|C|1000|\r\n"));
  }
  EXPECT_EQ(readFile(file), "KXWOM|FWKORDERNO|C|1000|\r\n");
  {
    const FailingWrites full({.file = "DEMO-ADMIN-_A2"});
    // This fault is no mere hiccup and outlasts the attempts: the call answers false and leaves no
    // file behind, not even a partial one.
    EXPECT_FALSE(writeTextFileRetried(folder / "DEMO-ADMIN-_A2.txt", "KXWOM|\r\n"));
  }
  EXPECT_FALSE(fileExists(folder / "DEMO-ADMIN-_A2.txt"));
}

TEST(EdtText, DateTimesAndBlankDatesRoundTrip) {
  Row row(Layout{fshipped, fsent});
  row.set(fsent, DateTime(Date(2026, 3, 10), 13, 2, 59));
  const std::string line = edtRecord("KXWOM", row);
  // Times are written on the twelve-hour clock, so hour 13 becomes 01 with PM, and reading has to
  // add the twelve hours again.
  EXPECT_TRUE(contains(line, "FSENT|T|03/10/2026 01:02:59 PM|")) << line;
  Row back(Layout{fshipped, fsent});
  back.set(fshipped, Date(2020, 1, 1));
  fillFromEdt(back, readEdtRecord(line).entries);
  EXPECT_TRUE(back[fshipped].isBlank());
  EXPECT_EQ(back[fsent], DateTime(Date(2026, 3, 10), 13, 2, 59));
}

TEST(EdtText, AnUnreadableTimeIsTheBlankOne) {
  // Seconds too long for a number, an hour with a sign, and a month 13: each has to end as a blank
  // rather than as an error or a wrong time.
  for (const char* time :
       {"03/10/2026 01:02:599999999999999999999 PM", "03/10/2026 -1:02:59 AM", "13/45/2026"}) {
    Row row(Layout{fsent});
    fillFromEdt(row, readEdtRecord(std::string("KXWOM|FSENT|T|") + time + "|").entries);
    EXPECT_TRUE(row[fsent].isBlank()) << time;
  }
}

TEST(EdtText, TagsSelectByContainmentIgnoringCase) {
  // The tag is sought inside the known names, not the names inside the tag: "wom" is part of KXWOM
  // and passes, while KXWOMX and EDTWOM contain WOM and fail. The empty tag is part of any name
  // and still has to select nothing.
  const std::pair<std::string, EdtTarget> cases[] = {
      {"KXWOM", EdtTarget::Header}, {" wom ", EdtTarget::Header},       {"WOTTFILE", EdtTarget::Line},
      {"kxwow", EdtTarget::Unit},   {"WACTFILE", EdtTarget::Accessory}, {"EDTWOM", EdtTarget::None},
      {"", EdtTarget::None},        {"KXWOMX", EdtTarget::None},
  };
  for (const auto& [tag, target] : cases) EXPECT_EQ(edtTargetOf(tag), target) << tag;
}

TEST(EdtText, AHeaderAliasNamesItsFamily) {
  using Tags = std::vector<std::string>;
  const Tags scratch = {"KXTWOM", "KXTWOT", "KXTWOW", "KXTWAC"};
  const Tags transfer = {"WOMTFILE", "WOTTFILE", "WOWTFILE", "WACTFILE"};
  const Tags orders = {"KXWOM", "KXWOT", "KXWOW", "KXWAC"};
  // Outside the scratch and transfer families the tags are made by position: the last letter
  // becomes T or W, and the last two become AC. So HRWOM gives HRWOT, HRWOW and HRWAC, and kxtwom2
  // gives KXTWOMT, KXTWOMW and KXTWOAC. Case matters for the scratch family, where KXTWOM2 belongs
  // and kxtwom2 does not, but not for the transfer files.
  const std::pair<std::string, Tags> cases[] = {
      {"", scratch},
      {"KXTWOM", scratch},
      {"KXTWOM2", scratch},
      {"kxtwom2", {"KXTWOM2", "KXTWOMT", "KXTWOMW", "KXTWOAC"}},
      {"WOMTFILE", transfer},
      {"womTfile2", transfer},
      {"KXWOM", orders},
      {" kxwom ", orders},
      {"HRWOM", {"HRWOM", "HRWOT", "HRWOW", "HRWAC"}},
  };
  for (const auto& [alias, tags] : cases) {
    const EdtFamily family = EdtFamily::ofHeader(alias);
    EXPECT_EQ((Tags{family.header, family.line, family.unit, family.accessory}), tags) << '"' << alias << '"';
  }
}

TEST(EdtText, ReadingTakesTheTargetsTypesAndPassesOverTheRest) {
  Row row(Layout{fpono, fdone, fquantity});
  row.set(fquantity, 3);
  // The row's own types decide: FPONO is sent as a number and still read as text, trimmed to "12".
  // FNOSUCH is not in the row and is passed over without an error. A small t is not true.
  fillFromEdt(row, readEdtRecord("KXWOT|FDONE|L|t|FNOSUCH|C|x|FPONO|N|  12 |FQUANTITY|N|9").entries);
  EXPECT_FALSE(row[fdone]);
  EXPECT_EQ(row[fpono], "12");
  EXPECT_EQ(row[fquantity], 0) << "a value without its closing bar is empty";
  EXPECT_TRUE(readEdtRecord("KXWOM|").entries.empty());
  EXPECT_EQ(readEdtRecord("KXWOM|").target, EdtTarget::Header);
}

TEST(EdtText, OverridesReplaceTheStampStatusAndReferences) {
  Row row(Layout{fedtstamp, fedtstatus, frefno, frefno2, fpono});
  row.set(fedtstamp, "mine");
  row.set(fpono, "P1");
  EdtWriting writing;
  writing.stamp = "Text File Submission";
  writing.status = "DEMO-ADMIN-_ABC";
  // One reference fills both reference fields, in capitals. A field without an override, such as
  // FPONO, keeps the row's value.
  writing.reference = "work order";
  EXPECT_EQ(edtRecord("KXWOM", row, writing),
            "KXWOM|FEDTSTAMP|C|Text File Submission|FEDTSTATUS|C|DEMO-ADMIN-_ABC|FREFNO|C|WORK ORDER|"
            "FREFNO2|C|WORK ORDER|FPONO|C|P1|\r\n");
  EXPECT_TRUE(contains(edtRecord("KXWOM", row), "FEDTSTAMP|C|mine|FEDTSTATUS|C| |"));
}

std::vector<std::string> tagsOf(const std::string& text) {
  std::vector<std::string> tags;
  // The CR stays at the end of each piece, beyond the first bar, and so never gets into a tag.
  for (const std::string& line : split(text, '\n')) {
    if (!line.empty()) tags.push_back(textBefore(line, "|"));
  }
  return tags;
}

struct OrderTextTest : testing::Test {
  Workstation desk;
  // This must stay below desk, which its initializer uses: members are set up in the order they
  // are declared.
  OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);

  void SetUp() override {
    Row single = desk.addLine(order);
    Row mulled = desk.addLine(order, {"3421T", 72, 48});
    desk.addUnit(order, mulled, {"3121", 36, 48});
    desk.addUnit(order, mulled, {"3121", 36, 48});
    mulled.set(rvde::fnumunits, 2);
    desk.addUnit(order, single, {"3121", 20, 20});
    // This line has a unit but counts none, which is what tells the two SubUnits settings apart.
    single.set(rvde::fnumunits, 0);
    desk.addAccessory(order, "LABOR", 100);
  }

  EdtOrderRows rows() { return edtOrderRows(order.tables(), order.header()); }
};

TEST_F(OrderTextTest, SubUnitsFollowTheirLineWhereCountedOrAlways) {
  const std::vector<std::string> counted = {"KXWOM", "KXWOT", "KXWOT", "KXWOW", "KXWOW", "KXWAC"};
  // By default the unit of the line counting 0 is left out, and the mulled line's two follow their
  // line. OfEveryLine adds the missing one, so seven records come instead of six.
  EXPECT_EQ(tagsOf(edtOrderText(rows())), counted);
  EdtWriting every;
  every.subUnits = SubUnits::OfEveryLine;
  every.family = EdtFamily::transferFiles();
  const std::vector<std::string> all = {"WOMTFILE", "WOTTFILE", "WOWTFILE", "WOTTFILE",
                                        "WOWTFILE", "WOWTFILE", "WACTFILE"};
  EXPECT_EQ(tagsOf(edtOrderText(rows(), every)), all);
}

TEST_F(OrderTextTest, AFileOfTwoOrdersFillsTheTablesAndKeepsEachFilesRows) {
  const std::string once = edtOrderText(rows());
  const std::filesystem::path file = desk.session.installation().gtempdir / "two.txt";
  // The value is far longer than the field's ten characters, and FJOBNAME comes after it, so
  // reading LONG back proves that the line was taken whole.
  const std::string longLine = "KXWOM|FPONO|C|" + std::string(20000, 'x') + "|FJOBNAME|C|LONG|";
  // The last line has no line end.
  writeFile(file, once + "\r\nEDTWOM|FPONO|C|no|\r\n" + once + longLine);
  OrderTables into = OrderTables::scratch(desk.session);
  ImportedRows first;
  EXPECT_TRUE(comimporttextorderfile(into, file, "two.txt", &first));
  // Each copy of the order gives one header, two lines, two units and one accessory. The long line
  // is the third header; the blank line and the EDTWOM record give no rows.
  EXPECT_EQ(first.headers.size(), 3u);
  EXPECT_EQ(first.lines.size(), 4u);
  EXPECT_EQ(first.units.size(), 4u);
  EXPECT_EQ(first.accessories.size(), 2u);
  EXPECT_EQ(first.headers[0][fwkorderno], order.number());
  EXPECT_EQ(first.headers[2][fjobname], "LONG");
  EXPECT_EQ(first.lines[1][fserialno], rows().lines[1].row[fserialno]);
  const ImportedRows second = importOrderText(into, file);
  EXPECT_EQ(second.headers.size(), 3u);
  // A second import adds to the tables instead of replacing, while its result lists only its own
  // three headers.
  EXPECT_EQ(into.headers().rows().count(), 6);
  EXPECT_TRUE(importOrderText(into, desk.session.installation().gtempdir / "missing.txt").headers.empty());
}

}  // namespace
}  // namespace rvde
