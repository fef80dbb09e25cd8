#include "platform/reports/drawing_image.h"

#include <algorithm>

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "platform/base/text.h"
#include "platform/forms/qt/shape_painter.h"
#include "platform/os/files.h"

namespace rvde {
namespace {

constexpr int kDotsInAMetre = 3780;

/// The toolkit has fonts only while it has an application. This is one without a display.
class FontLoan {
 private:
  char program_[5] = "rvde";
  char option_[10] = "-platform";
  char platform_[10] = "offscreen";
  char* words_[4] = {program_, option_, platform_, nullptr};
  int count_ = 3;
  QGuiApplication application_{count_, words_};
};

bool hasText(const Drawing& drawing) {
  return std::any_of(drawing.shapes.begin(), drawing.shapes.end(),
                     [](const shapes::Shape& shape) { return std::holds_alternative<shapes::Text>(shape); });
}

}  // namespace

std::string drawingImage(const Drawing& drawing, PixelSize size, ImageFormat format) {
  std::optional<FontLoan> fonts;
  if (QCoreApplication::instance() == nullptr && hasText(drawing)) fonts.emplace();

  QImage image(size.width, size.height, QImage::Format_RGB32);
  if (image.isNull()) throw std::invalid_argument("An image cannot have that size.");
  image.setDotsPerMeterX(kDotsInAMetre);
  image.setDotsPerMeterY(kDotsInAMetre);
  QPainter painter(&image);
  paintDrawing(painter, drawing, image.rect());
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
