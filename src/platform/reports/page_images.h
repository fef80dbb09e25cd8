#pragma once

// A report's pages as pictures: one multi-page TIFF file of them, and a PDF made of such a file, a page
// image to a page. Drawings keep their colours, and the text of the PDF is a picture of text.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/reports/report.h"

namespace rvde::reports {

/// How finely a page is drawn into its picture.
inline constexpr int kPageImageDotsPerInch = 200;

/// One page's picture: three bytes, red, green and blue, for each dot, row after row from the top.
struct PageImage {
  int width = 0;
  int height = 0;
  int dotsPerInch = kPageImageDotsPerInch;
  std::vector<std::uint8_t> rgb;
};

/// The first `mostPages` pages into one TIFF file, a directory and a picture for each. Throws FileError, and
/// then leaves no file behind.
void savePageImages(const Report& report, const std::filesystem::path& file,
                    int mostPages = kMostPagesInFile);

/// A PDF with a page for each picture of a TIFF file that `savePageImages` wrote, each page as large as its
/// picture at its resolution. Throws FileError, and then leaves no PDF behind.
void convertPageImagesToPdf(const std::filesystem::path& images, const std::filesystem::path& pdf);

// The TIFF file itself: baseline, little-endian, RGB of 8 bits, each page one strip of PackBits rows.

/// Adds pages to a TIFF file that it makes anew.
class PageImageWriter {
 public:
  /// Throws FileError.
  explicit PageImageWriter(std::filesystem::path file);

  /// Throws FileError.
  void add(const PageImage& page);

  /// A page's picture as the one strip that `add` stores, which may be made on any thread.
  struct Strip {
    int width = 0;
    int height = 0;
    int dotsPerInch = kPageImageDotsPerInch;
    std::string bytes;
  };
  static Strip packed(const PageImage& page);
  void add(const Strip& strip);

  /// Throws FileError where the file could not be finished.
  void finish();

  const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path file_;
  std::string bytes_;
  std::size_t nextDirectoryLink_ = 4;
};

/// The pages of such a file, uncompressed or PackBits, read one at a time.
class PageImageReader {
 public:
  /// Throws FileError for a file that is not one.
  explicit PageImageReader(std::filesystem::path file);

  int pageCount() const { return static_cast<int>(directories_.size()); }

  /// Throws FileError.
  PageImage page(int index) const;

 private:
  std::filesystem::path file_;
  std::string bytes_;
  std::vector<std::size_t> directories_;
};

}  // namespace rvde::reports
