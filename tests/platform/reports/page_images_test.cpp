/*
 * Saves small reports as TIFF pictures and as PDF, then has outside programs, a Python script and
 * pdfinfo, read the files. The helpers hand back the reader's text or, when its run failed, the
 * problem, so a failure shows in the comparison itself. The PDF is made from the TIFF file, so
 * savePageImages must come before convertPageImagesToPdf.
 */
#include "platform/reports/page_images.h"

#include <gmock/gmock.h>

#include "platform/os/files.h"
#include "platform/os/programs.h"
#include "support/project_folders.h"

namespace rvde::reports {
namespace {

using testing::HasSubstr;

/// A page with its number in words, and a red bar a quarter of the page wide across its top.
Block pageOf(int number) {
  Block page;
  page.fill({0, kPageWidth / 4}, 0, 20, Colour{255, 0, 0});
  page.write(kWholeWidth, 30, "Page number " + std::to_string(number), Type{.size = 24});
  return page;
}

Report reportOf(int pages) {
  Report report{.title = "Pictures"};
  for (int page = 1; page <= pages; ++page) report.pages.push_back(pageOf(page));
  return report;
}

std::string outsideReading(const std::filesystem::path& tiff) {
  const ScratchFolder folder;
  // Inside the red bar, and in the white beside it, at 200 dots an inch: the margin is half an inch.
  const StartResult read =
      SystemPrograms().run({"/usr/bin/python3",
                            {(sourceFolder() / "tests/support/readers/read_tiff.py").string(), tiff.string(),
                             (folder / "pages.txt").string(), "110,110", "1200,110"}});
  if (!read) return read.problem;
  return readFile(folder / "pages.txt");
}

std::string pdfInfo(const std::filesystem::path& pdf) {
  const ScratchFolder folder;
  // The paths go in as $0 and $1, apart from the command text, so spaces or quotes in them need no
  // escaping.
  const StartResult read = SystemPrograms().run(
      {"/bin/sh", {"-c", "pdfinfo \"$0\" > \"$1\"", pdf.string(), (folder / "info.txt").string()}});
  if (!read) return read.problem;
  return readFile(folder / "info.txt");
}

TEST(PageImages, EveryPageUpToTheMostIsALetterSizedRgbPictureInOneTiffFile) {
  const ScratchFolder folder;
  savePageImages(reportOf(3), folder / "pages.tif", 2);
  // Letter is 8.5 by 11 inches, 1700 by 2200 dots at 200 an inch; red comes from inside the bar,
  // white from beside it.
  const std::string page = "1700x2200 RGB 200 255-0-0 255-255-255\n";
  EXPECT_EQ(outsideReading(folder / "pages.tif"), page + page) << "the third page is past the most";

  savePageImages(reportOf(3), folder / "pages.tif");
  EXPECT_EQ(outsideReading(folder / "pages.tif"), page + page + page) << "a second writing replaces the file";
}

TEST(PageImages, ThePdfHasAPageImageForEachPageAtTheSizeOfTheSheet) {
  const ScratchFolder folder;
  savePageImages(reportOf(3), folder / "pages.tif");
  convertPageImagesToPdf(folder / "pages.tif", folder / "pages.pdf");
  const std::string info = pdfInfo(folder / "pages.pdf");
  EXPECT_THAT(info, testing::ContainsRegex("Pages: +3\n"));
  // 1700 dots at 200 an inch are 8.5 inches, which at 72 points an inch make 612; 2200 dots make
  // 792.
  EXPECT_THAT(info, HasSubstr("612 x 792 pts (letter)"));
  copyFile(folder / "pages.pdf", makeFolder(programFolder().parent_path() / "shots") / "page_images.pdf");
}

TEST(PageImages, AFileThatIsNoPageImageMakesNoPdf) {
  const ScratchFolder folder;
  // The file opens with the letters of a TIFF file, so looking at those alone would not be enough
  // to refuse it.
  writeFile(folder / "pages.tif", "II*\0not a directory");
  EXPECT_THROW(convertPageImagesToPdf(folder / "pages.tif", folder / "pages.pdf"), FileError);
  EXPECT_THROW(convertPageImagesToPdf(folder / "missing.tif", folder / "pages.pdf"), FileError);
  EXPECT_FALSE(fileExists(folder / "pages.pdf"));
  EXPECT_THROW(savePageImages(reportOf(0), folder / "none.tif"), FileError) << "a report of no page";
  EXPECT_FALSE(fileExists(folder / "none.tif"));
}

}  // namespace
}  // namespace rvde::reports
