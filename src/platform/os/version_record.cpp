#include "platform/os/version_record.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string_view>

#include "platform/base/text.h"

namespace rvde {
namespace {

/// The places in a 64-bit little-endian ELF file that lead to its sections.
constexpr std::size_t kHeaderSize = 64;
constexpr std::size_t kSectionTableAt = 0x28;
constexpr std::size_t kSectionEntrySizeAt = 0x3a;
constexpr std::size_t kSectionCountAt = 0x3c;
constexpr std::size_t kSectionNamesIndexAt = 0x3e;
constexpr std::size_t kSectionEntrySize = 64;

/// A record longer than this is no version, and a longer table of section names belongs to a damaged file.
constexpr std::uint64_t kLongestRecord = 256;
constexpr std::uint64_t kLongestNames = 1 << 20;

struct Section {
  std::uint32_t name = 0;
  std::uint64_t offset = 0;
  std::uint64_t size = 0;
};

std::uint64_t littleEndian(std::string_view bytes, std::size_t at, std::size_t width) {
  std::uint64_t value = 0;
  for (std::size_t i = width; i-- > 0;) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

class ElfFile {
 public:
  explicit ElfFile(const std::filesystem::path& file) : in_(file, std::ios::binary) {}

  std::optional<std::string> read(std::uint64_t offset, std::uint64_t size) {
    std::string bytes(size, '\0');
    if (!in_.seekg(static_cast<std::streamoff>(offset)) ||
        !in_.read(bytes.data(), static_cast<std::streamsize>(size)))
      return std::nullopt;
    return bytes;
  }

  /// The text of the section named `wanted`, when there is one.
  std::optional<std::string> section(std::string_view wanted) {
    const std::optional<std::string> header = read(0, kHeaderSize);
    if (!header || !header->starts_with("\x7f"
                                        "ELF\x02\x01"))
      return std::nullopt;
    const std::uint64_t table = littleEndian(*header, kSectionTableAt, 8);
    const std::uint64_t entrySize = littleEndian(*header, kSectionEntrySizeAt, 2);
    const std::uint64_t count = littleEndian(*header, kSectionCountAt, 2);
    const std::uint64_t namesIndex = littleEndian(*header, kSectionNamesIndexAt, 2);
    if (entrySize < kSectionEntrySize || namesIndex >= count) return std::nullopt;

    const std::optional<Section> names = sectionAt(table + namesIndex * entrySize);
    if (!names || names->size > kLongestNames) return std::nullopt;
    const std::optional<std::string> nameText = read(names->offset, names->size);
    if (!nameText) return std::nullopt;
    for (std::uint64_t index = 0; index < count; ++index) {
      const std::optional<Section> entry = sectionAt(table + index * entrySize);
      if (!entry || entry->name >= nameText->size()) continue;
      if (std::string_view(nameText->c_str() + entry->name) != wanted) continue;
      if (entry->size > kLongestRecord) return std::nullopt;
      return read(entry->offset, entry->size);
    }
    return std::nullopt;
  }

 private:
  std::optional<Section> sectionAt(std::uint64_t offset) {
    const std::optional<std::string> entry = read(offset, kSectionEntrySize);
    if (!entry) return std::nullopt;
    return Section{.name = static_cast<std::uint32_t>(littleEndian(*entry, 0, 4)),
                   .offset = littleEndian(*entry, 24, 8),
                   .size = littleEndian(*entry, 32, 8)};
  }

  std::ifstream in_;
};

}  // namespace

std::string fileVersionOf(const std::filesystem::path& program) {
  std::error_code fault;
  if (!std::filesystem::is_regular_file(program, fault)) return "";
  const std::optional<std::string> record = ElfFile(program).section(RVDE_VERSION_RECORD_SECTION);
  if (!record) return "";
  return trim(std::string_view(record->c_str()));
}

}  // namespace rvde
