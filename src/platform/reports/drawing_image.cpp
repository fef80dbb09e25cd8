/*
 * Renders a drawing in memory to PNG or BMP bytes, lending fonts to the toolkit only where the
 * drawing has text; the saving function picks the format from the file name and writes those
 * bytes.
 */
#include "platform/reports/drawing_image.h"

#include <algorithm>

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include "platform/base/text.h"
#include "platform/forms/qt/shape_painter.h"
#include "platform/os/files.h"
#include "platform/reports/qt/font_loan.h"

namespace rvde {
namespace {

// 96 dots an inch: 96 / 0.0254 is 3779.5, rounded up.
constexpr int kDotsInAMetre = 3780;

bool hasText(const Drawing& drawing) {
  return std::any_of(drawing.shapes.begin(), drawing.shapes.end(),
                     [](const shapes::Shape& shape) { return std::holds_alternative<shapes::Text>(shape); });
}

}  // namespace

std::string drawingImage(const Drawing& drawing, PixelSize size, ImageFormat format) {
  // Held until the function returns, since the text is painted further down; a drawing without
  // text starts no application.
  std::optional<FontLoan> fonts;
  if (hasText(drawing)) fonts.emplace();

  QImage image(size.width, size.height, QImage::Format_RGB32);
  if (image.isNull()) throw std::invalid_argument("An image cannot have that size.");
  image.setDotsPerMeterX(kDotsInAMetre);
  image.setDotsPerMeterY(kDotsInAMetre);
  QPainter painter(&image);
  paintDrawing(painter, drawing, image.rect());
  // The painter must let go of the image before it is encoded.
  painter.end();

  QBuffer bytes;
  if (!image.save(&bytes, format == ImageFormat::Png ? "PNG" : "BMP")) {
    throw std::runtime_error("The picture could not be made.");
  }
  return bytes.data().toStdString();
}

void saveDrawingImage(const Drawing& drawing, PixelSize size, const std::filesystem::path& file) {
  const bool isPng = sameTextAnyCase(file.extension().native(), ".png");
  writeFile(file, drawingImage(drawing, size, isPng ? ImageFormat::Png : ImageFormat::Bmp));
}

}  // namespace rvde
