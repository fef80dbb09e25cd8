/*
 * Builds the whole file in memory as header, data, directory and allocation table, in that order.
 * Sector numbers start at 0 just after the header, so the data begins at sector 0, the directory
 * follows it and the table comes last. The header and the table entries are computed from this
 * layout, so a change of order must be made in all of them.
 */
#include "platform/sheets/compound_file.h"

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace rvde {
namespace {

constexpr std::size_t kSector = 512;
constexpr std::size_t kSmallestStream = 4096;
constexpr std::size_t kEntriesPerFatSector = kSector / 4;
constexpr std::size_t kFatSectorsInHeader = 109;
constexpr std::uint32_t kFree = 0xFFFFFFFF;
constexpr std::uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr std::uint32_t kFatSector = 0xFFFFFFFD;
constexpr std::uint32_t kNoEntry = 0xFFFFFFFF;

void put16(std::string& bytes, std::size_t at, std::uint16_t value) {
  bytes[at] = static_cast<char>(value & 0xFF);
  bytes[at + 1] = static_cast<char>(value >> 8);
}

void put32(std::string& bytes, std::size_t at, std::uint32_t value) {
  put16(bytes, at, static_cast<std::uint16_t>(value & 0xFFFF));
  put16(bytes, at + 2, static_cast<std::uint16_t>(value >> 16));
}

// Rounds up: 4,096 bytes take 8 sectors and 4,097 take 9.
std::size_t sectorsFor(std::size_t size) {
  return (size + kSector - 1) / kSector;
}

/// One 128-byte directory entry.
std::string entry(std::u16string_view name, std::uint8_t type, std::uint32_t child, std::uint32_t start,
                  std::uint32_t size) {
  std::string bytes(128, '\0');
  for (std::size_t i = 0; i < name.size(); ++i) put16(bytes, 2 * i, name[i]);
  // The length is in bytes and includes the closing zero: "Book" gives 2 * (4 + 1) = 10. An unused
  // entry has 0.
  put16(bytes, 64, static_cast<std::uint16_t>(name.empty() ? 0 : 2 * (name.size() + 1)));
  bytes[66] = static_cast<char>(type);
  bytes[67] = 1;  // black in the red-black tree of names
  // No siblings on either side, as the root has a single child.
  put32(bytes, 68, kNoEntry);
  put32(bytes, 72, kNoEntry);
  put32(bytes, 76, child);
  put32(bytes, 116, start);
  put32(bytes, 120, size);
  return bytes;
}

std::u16string wide(std::string_view ascii) {
  return {ascii.begin(), ascii.end()};
}

}  // namespace

std::string compoundFile(std::string_view streamName, std::string_view stream) {
  std::string data(stream);
  if (data.size() < kSmallestStream) data.resize(kSmallestStream, '\0');
  const std::size_t dataSectors = sectorsFor(data.size());
  const std::size_t directorySector = dataSectors;
  // The table must also map the directory and its own sectors, so it is grown until it fits. With
  // 127 data sectors, one table sector maps 128 but 129 are needed, so there are two.
  std::size_t fatSectors = 1;
  while (fatSectors * kEntriesPerFatSector < dataSectors + 1 + fatSectors) ++fatSectors;
  if (fatSectors > kFatSectorsInHeader) throw std::length_error("The workbook is too large for its file.");

  std::string header(kSector, '\0');
  const std::string signature = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
  header.replace(0, signature.size(), signature);
  put16(header, 24, 0x003E);
  put16(header, 26, 0x0003);
  put16(header, 28, 0xFFFE);
  put16(header, 30, 9);  // sectors of 2^9 bytes
  put16(header, 32, 6);  // mini sectors of 2^6 bytes
  put32(header, 44, static_cast<std::uint32_t>(fatSectors));
  put32(header, 48, static_cast<std::uint32_t>(directorySector));
  put32(header, 56, kSmallestStream);
  // There is no mini stream table and no further list of table sectors, so both chains are empty.
  put32(header, 60, kEndOfChain);
  put32(header, 68, kEndOfChain);
  for (std::size_t i = 0; i < kFatSectorsInHeader; ++i) {
    put32(header, 76 + 4 * i, i < fatSectors ? static_cast<std::uint32_t>(directorySector + 1 + i) : kFree);
  }

  // Fills the last sector so that the directory starts on a sector boundary. The directory entry
  // keeps the stream's own size, unless it was raised to the minimum.
  data.resize(dataSectors * kSector, '\0');
  std::string directory =
      entry(u"Root Entry", 5, 1, kEndOfChain, 0) +
      entry(wide(streamName), 2, kNoEntry, 0,
            static_cast<std::uint32_t>(stream.size() < kSmallestStream ? kSmallestStream : stream.size()));
  while (directory.size() < kSector) directory += entry({}, 0, kNoEntry, 0, 0);

  std::string fat(fatSectors * kSector, '\0');
  for (std::size_t i = 0; i < fatSectors * kEntriesPerFatSector; ++i) {
    // Later tests override earlier ones. For 10 data sectors, entries 0 to 8 point to the next, 9
    // and 10 end their chains, and 11 marks the table itself.
    std::uint32_t next = kFree;
    if (i + 1 < dataSectors) next = static_cast<std::uint32_t>(i + 1);
    if (i + 1 == dataSectors || i == directorySector) next = kEndOfChain;
    if (i > directorySector && i <= directorySector + fatSectors) next = kFatSector;
    put32(fat, 4 * i, next);
  }
  return header + data + directory + fat;
}

}  // namespace rvde
