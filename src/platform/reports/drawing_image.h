#pragma once

// A drawing as an image. None of this needs a window or a display.

#include <filesystem>
#include <string>

#include "platform/graphics/shapes.h"

namespace rvde {

enum class ImageFormat { Bmp, Png };

struct PixelSize {
  int width = 0;
  int height = 0;
};

/// The bytes of an image file with 24 bits a pixel and 96 dots an inch. Throws std::invalid_argument for a
/// size that no image can have.
std::string drawingImage(const Drawing& drawing, PixelSize size, ImageFormat format);

/// A PNG when the name ends in ".png", and otherwise a BMP. Throws FileError.
void saveDrawingImage(const Drawing& drawing, PixelSize size, const std::filesystem::path& file);

}  // namespace rvde
