/*
 * Checks how a supplier's file gets its name, its contents and its place on disk.
 * writeSupplierFile asks one callback for the name and order number of an attempt, counted from 0,
 * and hands that number to a second callback that builds the text. When a name turns out to be
 * taken, both must move on together, or the rows would carry the number of another file. The tests
 * work in scratch folders and compare raw bytes as well as what Python's csv reads; the last ones
 * cover the date, size and field formats.
 */
#include "purchasing/supplier_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/os/files.h"
#include "platform/os/programs.h"
#include "support/failing_writes.h"
#include "support/project_folders.h"

namespace rvde {
namespace {

namespace fs = std::filesystem;

/// The glass vendor's rule: "VLM20270312.csv" carries "-1", then "-2.csv" carries "-2".
SupplierFileName glassName(int attempt) {
  const std::string base = "VLM20270312";
  // The first file has no number in its name but counts as 1, so attempt 1 must give 2 and attempt
  // 2 gives VLM20270312-3.csv.
  if (attempt == 0) return {base + ".csv", base + "-1"};
  const std::string number = base + "-" + std::to_string(attempt + 1);
  return {number + ".csv", number};
}

/// A header and one row carrying the order number and a customer PO with a comma and an accented letter.
std::string twoLines(const std::string& number) {
  // The number comes from the caller, so the text can be built again for a later name.
  return supplierLine({"CustNum", "PO#", "Customer PO"}) +
         supplierLine({"12345", number, plainField("O'Hara, Caf\xE9")});
}

/// The rows as Python's csv reads them, cells joined by "|".
std::string readBack(const fs::path& file) {
  const ScratchFolder scratch;
  const fs::path out = scratch / "rows.txt";
  const StartResult read =
      SystemPrograms().run({"/usr/bin/python3",
                            {(sourceFolder() / "tests/support/readers/read_sheet.py").string(), "csv",
                             file.string(), out.string()}});
  // A failed reader returns its problem as the text, which then shows up in the failed comparison.
  return read ? readFile(out) : read.problem;
}

std::vector<std::string> namesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  // A directory is listed in no particular order, so the names are sorted to make comparisons
  // stable.
  std::sort(names.begin(), names.end());
  return names;
}

TEST(SupplierFiles, ReadBackByTheSupplierFieldForFieldWithCrLfAfterEveryLine) {
  const ScratchFolder folder;
  const SupplierFile file = writeSupplierFile(folder.path(), glassName, twoLines);

  EXPECT_EQ(file.path, folder / "VLM20270312.csv");
  EXPECT_EQ(file.number, "VLM20270312-1");
  // On disk the accented letter is the single byte E9 of Windows-1252, and the comma in the
  // customer PO has become a blank, which leaves two in a row. The reader below returns the same
  // letter as two bytes of UTF-8.
  EXPECT_EQ(readFile(file.path), "CustNum,PO#,Customer PO\r\n12345,VLM20270312-1,O'Hara  Caf\xE9\r\n");
  EXPECT_EQ(readBack(file.path), "CustNum|PO#|Customer PO\n12345|VLM20270312-1|O'Hara  Caf\xC3\xA9\n");
}

TEST(SupplierFiles, ANameTakenInAnyCaseGivesTheNextWithItsNumber) {
  const ScratchFolder folder;
  // Attempt 0 is taken in another case and attempt 1 exactly, so attempt 2 is the first free name.
  writeFile(folder / "vlm20270312.CSV", "earlier");
  writeFile(folder / "VLM20270312-2.csv", "earlier");

  const SupplierFile file = writeSupplierFile(folder.path(), glassName, twoLines);

  EXPECT_EQ(file.path.filename(), "VLM20270312-3.csv");
  EXPECT_THAT(readFile(file.path), ::testing::HasSubstr("12345,VLM20270312-3,"));
  EXPECT_EQ(readFile(folder / "vlm20270312.CSV"), "earlier");
}

TEST(SupplierFiles, ANameAnotherStationTakesMeanwhileIsLeftToItAndTheRowsCarryTheNext) {
  const ScratchFolder folder;
  // Counts how often the text is built, so that the other station's file appears during the first
  // build and not again.
  int built = 0;
  const SupplierFile file = writeSupplierFile(folder.path(), glassName, [&](const std::string& number) {
    // The other station's file lands while this one is being written.
    if (built++ == 0) writeFile(folder / "VLM20270312.csv", "other station");
    return twoLines(number);
  });

  EXPECT_EQ(file.path.filename(), "VLM20270312-2.csv");
  EXPECT_EQ(file.number, "VLM20270312-2");
  EXPECT_EQ(readFile(folder / "VLM20270312.csv"), "other station");
  // The list also shows that no half-written file stays behind. The hyphen sorts before the full
  // stop, hence this order.
  EXPECT_THAT(namesIn(folder.path()), ::testing::ElementsAre("VLM20270312-2.csv", "VLM20270312.csv"));
}

TEST(SupplierFiles, AFileThatCannotBeWrittenIsNamedAndLeavesNothing) {
  const ScratchFolder folder;
  {
    // The inner block ends the fault before the folder is listed and the missing folder is tried.
    const FailingWrites failing({.file = folder.path().filename().string()});
    EXPECT_THROW(writeSupplierFile(folder.path(), glassName, twoLines), FileError);
  }
  EXPECT_THAT(namesIn(folder.path()), ::testing::IsEmpty());
  try {
    writeSupplierFile(folder / "missing", glassName, twoLines);
    FAIL() << "a missing folder was written";
  } catch (const FileError& error) {
    EXPECT_THAT(error.what(), ::testing::HasSubstr("VLM20270312.csv"));
  }
}

TEST(SupplierFiles, ANameFromOrderDataThatLeavesTheFolderNamesNoFile) {
  const ScratchFolder folder;
  // The last name stays inside the folder but is refused for its two dots in a row.
  for (const std::string name : {"..\\up.csv", "../up.csv", "a/b.csv", "x..csv"}) {
    const auto naming = [&](int) { return SupplierFileName{name, "1"}; };
    // The target is a subfolder, so a name that climbed one level would land in the scratch folder
    // listed below.
    EXPECT_THROW(writeSupplierFile(folder / "po", naming, twoLines), FileError) << name;
  }
  EXPECT_THAT(namesIn(folder.path()), ::testing::IsEmpty());
}

TEST(SupplierFiles, TheNeededDateIsTheThirdWorkdayAfterToday) {
  struct Case {
    Date today;
    Date needed;
  };
  // Today is not counted and weekends are skipped: from Friday the 12th the workdays are Monday
  // 15, Tuesday 16 and Wednesday 17.
  for (const Case& c : {Case{Date(2027, 3, 12), Date(2027, 3, 17)},  // Friday: Wednesday
                        Case{Date(2027, 3, 13), Date(2027, 3, 17)},  // Saturday: Wednesday
                        Case{Date(2027, 3, 8), Date(2027, 3, 11)},   // Monday: Thursday
                        Case{Date(2027, 3, 9), Date(2027, 3, 12)},   // Tuesday: Friday
                        Case{Date(2026, 12, 21), Date(2026, 12, 24)}}) {
    EXPECT_EQ(neededDate(c.today), c.needed) << c.today.text();
  }
  EXPECT_EQ(supplierDate(Date(2027, 3, 17)), "03/17/2027");
}

TEST(SupplierFiles, SizesKeepFourDecimalsOrThreeFromAHundredWithoutTrailingZeros) {
  EXPECT_EQ(supplierSize(Decimal(23.0625)), "23.0625");
  EXPECT_EQ(supplierSize(Decimal(23.5)), "23.5");
  // A whole number keeps its decimal point.
  EXPECT_EQ(supplierSize(Decimal(24)), "24.");
  EXPECT_EQ(supplierSize(Decimal(17.25)), "17.25");
  // From 100 on, one decimal fewer keeps the text at seven characters, as in 23.0625, and the last
  // digit is rounded.
  EXPECT_EQ(supplierSize(Decimal(100.0625)), "100.063");
}

TEST(SupplierFiles, QuotedFieldsDoubleTheirInnerQuotes) {
  EXPECT_EQ(quotedField("36\" x 48, white"), "\"36\"\" x 48, white\"");
  // The comma, the carriage return and the line feed each become one blank, so the line break
  // leaves two.
  EXPECT_EQ(plainField("a,b\r\nc"), "a b  c");
}

}  // namespace
}  // namespace rvde
