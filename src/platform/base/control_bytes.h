#pragma once

namespace rvde {

/// A tab, a line end or any other control byte; Windows-1252 has none above 127.
constexpr bool isControl(char c) {
  return static_cast<unsigned char>(c) < 32 || c == 127;
}

}  // namespace rvde
