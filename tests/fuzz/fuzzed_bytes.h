#pragma once

// What every harness shares: the entry point that libFuzzer and the replay call, and a reader that takes
// choices and texts off the front of an input.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace rvde::fuzz {

class FuzzedBytes {
 public:
  FuzzedBytes(const std::uint8_t* data, std::size_t size)
      : rest_(reinterpret_cast<const char*>(data), size) {}

  bool empty() const { return rest_.empty(); }

  /// 0 when the input is used up.
  unsigned byte() {
    if (rest_.empty()) return 0;
    const auto taken = static_cast<unsigned char>(rest_.front());
    rest_.remove_prefix(1);
    return taken;
  }

  /// Below `count`, which is more than 0.
  unsigned choice(unsigned count) { return byte() % count; }

  /// A little-endian number of four bytes.
  std::uint32_t word() {
    std::uint32_t result = 0;
    for (int i = 0; i < 4; ++i) result |= static_cast<std::uint32_t>(byte()) << (8 * i);
    return result;
  }

  /// The next `size` bytes, or all that are left.
  std::string_view text(std::size_t size) {
    const std::string_view taken = rest_.substr(0, std::min(size, rest_.size()));
    rest_.remove_prefix(taken.size());
    return taken;
  }

  /// A text that its first byte gives the length of.
  std::string_view shortText() { return text(byte()); }

  std::string_view rest() { return text(rest_.size()); }

 private:
  std::string_view rest_;
};

}  // namespace rvde::fuzz
