/*
 * Checks the audit report that contempaudit writes from the contact templates of two plants, down
 * to the bytes of the rows. The fixture refills each plant's template table through the plant data
 * folder, and the tests then run the audit on the same session and read back the file and the last
 * message shown. The report folder has to exist before the audit runs, so a test creates it itself
 * or leaves it out on purpose.
 */
#include "dealers/contact_audit.h"

#include <gmock/gmock.h>

#include "dealers/other_plant.h"
#include "platform/base/text.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/os/programs.h"
#include "schema/send_templates.h"
#include "support/project_folders.h"
#include "support/workstation.h"

namespace rvde {
namespace {

using testing::HasSubstr;

struct ContactAudit : testing::Test {
  // Replaces the plant's templates with `count` rows, the first `blankNumbers` of them without a
  // dealer number. Numbers start at 100 plus the row's index, so fill("VLM", 40, 1) gives one
  // blank row and then VLM101 to VLM139.
  void fill(std::string_view plant, int count, int blankNumbers) {
    Table templates = Table::open(plantDataFolder(desk.session, plant) / "contemp");
    for (const Row& old : templates.rows()) {
      Row row = old;
      row.remove();
    }
    for (int number = 0; number < count; ++number) {
      Row row = templates.append();
      if (number >= blankNumbers)
        row.set(contemp::fdealerno, std::string(plant) + std::to_string(100 + number));
      // The first row alone gets another action code; in these tests it is also a row with a blank
      // dealer number.
      row.set(contemp::fconaction, number == 0 ? 111 : 1);
    }
  }

  std::filesystem::path reportFolder() const {
    return inAnyCase(desk.files().folder() / "REPORTS" / "CustomerServiceReports");
  }

  Workstation desk{sample::Kind::Plant};
};

TEST_F(ContactAudit, WritesBothPlantsTemplatesVelmoraFirst) {
  fill("VLM", 40, 1);
  fill("CRV", 25, 1);
  Table velmora = Table::open(plantDataFolder(desk.session, "VLM") / "contemp");
  Row first = velmora.find(contemp::FDEALERNO, "VLM101").value();
  // Capitals, bare carriage returns and quotes in one address list: the report has it in lower
  // case on one line, with the quotes doubled as CSV needs.
  first.set(contemp::fto, "A@X.COM\r\"b\"@y.com\r");
  first.set(contemp::fcc, " C@X.COM\r\n\r\nd@y.com  \r\n");  // an empty line leaves two blanks
  std::filesystem::create_directories(reportFolder());
  desk.session.settings().set(gcontactreportpath.key, "\\\\PLANTSERVER\\REPORTS\\");

  const std::optional<std::filesystem::path> file = contempaudit(desk.session);
  ASSERT_TRUE(file);
  EXPECT_THAT(file->filename().string(), testing::StartsWith("ConfirmationEmailFaxReport-20260310"));
  EXPECT_THAT(desk.prompts.messages.back().text, HasSubstr("It is located in \\\\PLANTSERVER\\REPORTS\\"));
  const std::string report = readFile(*file);
  const std::vector<std::string> lines = split(report, '\n');
  // The blank-numbered row of each plant is left out: 39 rows of VLM and 24 of CRV make 63. The
  // 65th piece is the empty text after the last line feed.
  ASSERT_EQ(lines.size(), 65u);  // the heading, 63 rows, and nothing after the last line end
  EXPECT_THAT(lines[0], testing::StartsWith("\"PlantCode\",\"DealerNo\",\"Email To\""));
  EXPECT_THAT(report, HasSubstr("\"VLM\",\"VLM101      \",\"a@x.com \"\"b\"\"@y.com\",\"\",\"c@x.com  "
                                "d@y.com\",\"\",\"\",\"1   \"\r\n"));
  EXPECT_THAT(lines[63], testing::StartsWith("\"CRV\",\"CRV124      \""));

  // A separate CSV reader has to get the same values back, which shows that the doubled quotes and
  // joined lines parse as one row.
  const ScratchFolder folder;
  const StartResult read =
      SystemPrograms().run({"/usr/bin/python3",
                            {(sourceFolder() / "tests/support/readers/read_sheet.py").string(), "csv",
                             file->string(), (folder / "rows.txt").string()}});
  ASSERT_TRUE(read) << read.problem;
  EXPECT_THAT(readFile(folder / "rows.txt"),
              HasSubstr("VLM|VLM101      |a@x.com \"b\"@y.com||c@x.com  d@y.com|||1   \n"));
}

TEST_F(ContactAudit, WithoutTemplatesTheFileIsEmptyAndWithoutTheFolderThereIsNone) {
  fill("VLM", 1, 1);
  fill("CRV", 0, 0);
  EXPECT_FALSE(contempaudit(desk.session));
  EXPECT_THAT(desk.prompts.messages.back().text, HasSubstr("CustomerServiceReports"));
  std::filesystem::create_directories(reportFolder());
  const std::optional<std::filesystem::path> file = contempaudit(desk.session);
  ASSERT_TRUE(file);
  // The one template has no dealer number, so no row qualifies and not even the heading is
  // written, yet the audit still answers with a file.
  EXPECT_EQ(readFile(*file), "");
  EXPECT_THAT(desk.prompts.messages.back().text, HasSubstr("has completed"));
}

}  // namespace
}  // namespace rvde
