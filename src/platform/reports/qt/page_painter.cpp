/*
 * Paints laid-out report pages onto whatever the toolkit can draw on: a PDF, a printer, or images
 * that go to a TIFF or PNG file. `paintPage` is the shared core, which maps points to the device's
 * dots and hands each mark to the `paint` overload for its content. `widthOf` gives the layout
 * code the widths of the same face that is drawn, so lines broken there fit here. Each saving or
 * printing function holds a `FontLoan` for as long as it paints, and PDFs are built in memory and
 * written to disk only when complete.
 */
#include <algorithm>
#include <array>
#include <future>
#include <span>
#include <thread>
#include <vector>

#include <QBuffer>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/base/encoding.h"
#include "platform/os/files.h"
#include "platform/reports/page_images.h"
#include "platform/reports/qt/font_loan.h"
#include "platform/reports/report.h"

namespace rvde::reports {
namespace {

/// Text is measured and drawn at this one size and then scaled, so that it is as wide on every device.
constexpr int kFontPixels = 100;

/// Where the base line lies, in parts of a line's height.
constexpr double kBaseLine = 0.78;

QString unicode(std::string_view text) {
  return QString::fromStdU16String(toUtf16(text));
}

QColor colourOf(Colour colour) {
  return {colour.red, colour.green, colour.blue};
}

// Kerning and hinting are off so that a text is as wide as the sum of its characters at any scale,
// which is what `widthOf` reckons.
QFont face(bool bold) {
  QFont font("Liberation Sans");
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(kFontPixels);
  font.setBold(bold);
  font.setKerning(false);
  font.setHintingPreference(QFont::PreferNoHinting);

  // A joined "fi" could not be searched for in a PDF.
  font.setStyleStrategy(QFont::PreferNoShaping);
  return font;
}

/// Of every character at size 1, plain and bold.
using CharacterWidths = std::array<std::array<double, 256>, 2>;

CharacterWidths measureCharacters() {
  // `widthOf` may be called during layout, where no application exists yet.
  const FontLoan fonts;
  CharacterWidths widths{};
  for (const bool bold : {false, true}) {
    const QFontMetricsF metrics(face(bold));
    for (int code = ' '; code < 256; ++code) {
      const QString character = unicode(std::string(1, static_cast<char>(code)));
      // An advance of 50 pixels becomes 0.5, so 4.5 points at size 9. Codes below the blank keep a
      // width of 0.
      widths[bold][code] = metrics.horizontalAdvance(character) / kFontPixels;
    }
  }
  return widths;
}

void paint(QPainter& painter, const QRectF& area, const Mark::Words& words) {
  const Type& type = words.type;
  const double spare = area.width() - widthOf(words.text, type);
  const double indent = type.align == Align::Right ? spare : type.align == Align::Centre ? spare / 2 : 0;
  painter.save();
  painter.translate(area.left() + indent, area.top() + area.height() * kBaseLine);
  painter.scale(type.size / kFontPixels, type.size / kFontPixels);
  painter.setFont(face(type.bold));
  painter.setPen(colourOf(type.colour));
  painter.drawText(QPointF(), unicode(words.text));
  painter.restore();
}

void paint(QPainter& painter, const QRectF& area, Colour colour) {
  painter.fillRect(area, colourOf(colour));
}

void paint(QPainter& painter, const QRectF& area, const Mark::Image& picture) {
  const QImage image(QFile::decodeName(picture.file.c_str()));
  if (image.isNull()) return;
  // A 400 by 200 picture in a 100 by 100 area becomes 100 by 50, with 25 left above and below.
  QRectF target(QPointF(), QSizeF(image.size()).scaled(area.size(), Qt::KeepAspectRatio));
  target.moveCenter(area.center());
  painter.drawImage(target, image);
}

void paintPage(QPainter& painter, const Block& page, double dotsInAPoint) {
  painter.save();
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                         QPainter::LosslessImageRendering);
  // Scaled first, so that the margin too is in points; `save` and `restore` keep the scales from
  // multiplying when one painter serves several pages.
  painter.scale(dotsInAPoint, dotsInAPoint);
  painter.translate(kMargin, kMargin);
  for (const Mark& mark : page.marks()) {
    const QRectF area(mark.span.left, mark.top, mark.span.width, mark.height);
    std::visit([&](const auto& content) { paint(painter, area, content); }, mark.content);
  }
  painter.restore();
}

bool paintPages(QPagedPaintDevice& device, std::span<const Block> pages) {
  device.setPageSize(QPageSize(QPageSize::Letter));
  device.setPageOrientation(QPageLayout::Portrait);
  // `paintPage` adds the margin itself, so the device must add none.
  device.setPageMargins(QMarginsF());
  QPainter painter;
  if (!painter.begin(&device)) return false;
  for (const Block& page : pages) {
    // `begin` has already opened the first page.
    if (&page != pages.data() && !device.newPage()) return false;
    paintPage(painter, page, device.logicalDpiX() / 72.0);
  }
  return painter.end();
}

}  // namespace

double widthOf(std::string_view text, const Type& type) {
  // Measured once, on the first call, and then kept. Bytes index the table unsigned, since those
  // above 127 could otherwise be negative.
  static const CharacterWidths kWidths = measureCharacters();
  double width = 0;
  for (const char character : text) width += kWidths[type.bold][static_cast<unsigned char>(character)];
  return width * type.size;
}

void savePdf(const Report& report, const std::filesystem::path& file) {
  const FontLoan fonts;
  QBuffer bytes;
  bytes.open(QIODevice::WriteOnly);
  QPdfWriter writer(&bytes);
  writer.setTitle(unicode(report.title));
  const size_t count = std::min<size_t>(report.pages.size(), kMostPagesInFile);
  if (!paintPages(writer, std::span(report.pages).first(count))) throw FileError(file, "could not be made");
  writeFile(file, bytes.data().toStdString());
}

bool print(const Report& report, const std::string& printer) {
  const FontLoan fonts;
  const QPrinterInfo installed = QPrinterInfo::printerInfo(unicode(printer));
  if (installed.isNull()) return false;
  QPrinter device(installed, QPrinter::HighResolution);
  device.setDocName(unicode(report.title));
  // Puts the origin at the sheet's corner instead of the printable area's, as `paintPage` expects.
  device.setFullPage(true);
  return paintPages(device, report.pages) && device.printerState() != QPrinter::Error;
}

std::string defaultPrinter() {
  return fromUtf16(QPrinterInfo::defaultPrinterName().toStdU16String());
}

namespace {

PageImage pictureOf(const Block& page) {
  const double dotsInAPoint = kPageImageDotsPerInch / 72.0;
  // Letter at 200 dots an inch: 612 * 200 / 72 = 1700 wide, and 2200 high.
  QImage painted(qRound(kPaperWidth * dotsInAPoint), qRound(kPaperHeight * dotsInAPoint),
                 QImage::Format_RGB32);
  painted.fill(Qt::white);
  QPainter painter(&painted);
  paintPage(painter, page, dotsInAPoint);
  painter.end();
  const QImage image = painted.convertToFormat(QImage::Format_RGB888);

  PageImage picture{.width = image.width(), .height = image.height()};
  const auto rowLength = static_cast<std::size_t>(image.width()) * 3;
  picture.rgb.resize(rowLength * image.height());
  // Row by row, since QImage pads its rows to four bytes and `PageImage` does not.
  for (int row = 0; row < image.height(); ++row) {
    std::copy_n(image.constScanLine(row), rowLength, picture.rgb.begin() + row * rowLength);
  }
  return picture;
}

}  // namespace

void savePageImages(const Report& report, const std::filesystem::path& file, int mostPages) {
  const FontLoan fonts;
  PageImageWriter writer(file);
  // A negative limit counts as zero, and `finish` then throws for a file without pages.
  const size_t count = std::min<size_t>(report.pages.size(), std::max(mostPages, 0));
  // The pages are drawn a few at a time, each on a thread of its own, and stored in their order.
  const size_t together = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 4);
  // Ten pages, four together, go as 4, 4 and 2, so no more than four are drawn at once.
  for (size_t first = 0; first < count; first += together) {
    std::vector<std::future<PageImageWriter::Strip>> strips;
    for (size_t page = first; page < std::min(count, first + together); ++page) {
      // The threads read `report` by reference; should `add` throw, the futures' destructors wait
      // for them before the function is left.
      strips.push_back(std::async(std::launch::async, [&report, page] {
        return PageImageWriter::packed(pictureOf(report.pages[page]));
      }));
    }
    for (auto& strip : strips) writer.add(strip.get());
  }
  writer.finish();
}

void convertPageImagesToPdf(const std::filesystem::path& images, const std::filesystem::path& pdf) {
  const FontLoan fonts;
  const PageImageReader reader(images);
  QBuffer bytes;
  bytes.open(QIODevice::WriteOnly);
  QPdfWriter writer(&bytes);
  writer.setResolution(kPageImageDotsPerInch);
  QPainter painter;
  for (int index = 0; index < reader.pageCount(); ++index) {
    const PageImage page = reader.page(index);
    const double inches = 1.0 / page.dotsPerInch;
    // Size and margins have to be set before `begin` or `newPage`, which open the page with them:
    // 1700 by 2200 dots at 200 an inch give 8.5 by 11 inches.
    writer.setPageMargins(QMarginsF());
    if (!writer.setPageSize(QPageSize(QSizeF(page.width * inches, page.height * inches), QPageSize::Inch,
                                      QString(), QPageSize::ExactMatch))) {
      throw FileError(pdf, "could not be made");
    }
    if (index == 0 ? !painter.begin(&writer) : !writer.newPage()) throw FileError(pdf, "could not be made");
    // The image borrows the bytes of `page`. The row length is given because QImage would
    // otherwise take rows to be padded to four bytes: 5 dots are 15 bytes, not 16.
    const QImage image(page.rgb.data(), page.width, page.height, page.width * 3, QImage::Format_RGB888);
    // Each page is stored as a JPEG of high quality, which keeps small text sharp and takes a tenth of the
    // time of a lossless one.
    const QRectF sheet(QPointF(), QSizeF(page.width * inches, page.height * inches) * writer.resolution());
    painter.drawImage(sheet, image);
  }
  if (!painter.end()) throw FileError(pdf, "could not be made");
  writeFile(pdf, bytes.data().toStdString());
}

void savePageImage(const Block& page, int width, const std::filesystem::path& file) {
  const FontLoan fonts;
  // A width of 1224 gives 2 dots a point and so a height of 1584.
  const double dotsInAPoint = width / kPaperWidth;
  QImage image(width, qRound(kPaperHeight * dotsInAPoint), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  paintPage(painter, page, dotsInAPoint);
  painter.end();

  // It is looked at once, so speed counts for more than size.
  constexpr int kLightCompression = 85;
  if (!image.save(QFile::decodeName(file.c_str()), "PNG", kLightCompression)) {
    throw FileError(file, "could not be written");
  }
}

}  // namespace rvde::reports
