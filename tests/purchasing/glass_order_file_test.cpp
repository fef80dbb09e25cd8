/*
 * Writes glass order files into a scratch folder and reads them back with Python's csv module, so
 * that the format is judged by a reader independent of the writer. Two writes in one folder show
 * how the second gets its own name and number, and a forced write error shows that the exception
 * names the file and the folder stays empty.
 */
#include "purchasing/glass_order_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/base/text.h"
#include "platform/os/files.h"
#include "platform/os/programs.h"
#include "support/failing_writes.h"
#include "support/project_folders.h"

namespace rvde {
namespace {

namespace fs = std::filesystem;

/// From "JobName" to "PTR": 39 fields, the customer's PO with a comma in the first.
GlassOrderRow aRow(std::string job) {
  // The writer puts five fields in front of these, customer number to line number, which makes the
  // 44 of the header. Index 2 here is therefore field 7 of the file, "Qty".
  GlassOrderRow row(39, "");
  row[0] = std::move(job);
  row[2] = "4";
  return row;
}

/// Python's csv reading of the file: how many fields each row has, and the fields asked for.
std::string readBack(const fs::path& file) {
  const ScratchFolder scratch;
  const fs::path script = scratch / "read.py";
  const fs::path out = scratch / "out.txt";
  writeFile(script,
            "import csv, sys\n"
            "with open(sys.argv[1], newline='', encoding='cp1252') as f:\n"
            "    rows = list(csv.reader(f))\n"
            "with open(sys.argv[2], 'w', encoding='utf-8') as o:\n"
            "    for r in rows:\n"
            "        o.write(f'{len(r)}|{r[1]}|{r[3]}|{r[4]}|{r[5]}|{r[7]}|{r[26]}\\n')\n");
  const StartResult read =
      SystemPrograms().run({"/usr/bin/python3", {script.string(), file.string(), out.string()}});
  // If Python cannot be run, the problem text takes the place of the content, and the failed
  // comparison shows it.
  return read ? readFile(out) : read.problem;
}

TEST(GlassOrderFile, RowsCarryTheOrderOfTheirNameTheDatesAndLineNumbersIn44Fields) {
  const ScratchFolder folder;
  const GlassOrderSource source{folder.path(), "VLM", "12345", Date(2027, 3, 12)};

  const SupplierFile first = writeGlassOrderFile(source, {aRow("O'Hara, Caf\xE9"), aRow("555001")});
  // No rows still make a file with the header line, and this one takes suffix -2 because the first
  // file is already there.
  const SupplierFile second = writeGlassOrderFile(source, {});

  EXPECT_EQ(first.path.filename(), "VLM20270312.csv");
  EXPECT_EQ(readBack(first.path),
            "44|PO#|DateNeeded|PoLine|JobName|Qty| GrBoxH\n"
            "44|VLM20270312-1|03/17/2027|1|O'Hara  Caf\xC3\xA9|4|\n"
            "44|VLM20270312-1|03/17/2027|2|555001|4|\n");
  // The last field of the row is empty, so the line ends in a comma before its CRLF.
  EXPECT_TRUE(readFile(first.path).ends_with(",\r\n"));
  EXPECT_EQ(second.path.filename(), "VLM20270312-2.csv");
  EXPECT_EQ(second.number, "VLM20270312-2");
  EXPECT_EQ(occurrencesOf("\r\n", readFile(second.path)), 1);
}

TEST(GlassOrderFile, AFileThatCannotBeWrittenIsNamedAndNothingIsLeft) {
  const ScratchFolder folder;
  const GlassOrderSource source{folder.path(), "VLM", "12345", Date(2027, 3, 12)};
  const FailingWrites failing(
      {.file = folder.path().filename().string(), .fault = FailingWrites::Fault::Hiccup});
  try {
    (void)writeGlassOrderFile(source, {aRow("555001")});
    // Reached when the write does not throw, which would otherwise let the test pass without
    // checking the error.
    FAIL() << "the failed write was taken for a file";
  } catch (const FileError& error) {
    EXPECT_THAT(error.what(), ::testing::HasSubstr("VLM20270312.csv"));
  }
  EXPECT_TRUE(fs::is_empty(folder.path()));
}

}  // namespace
}  // namespace rvde
