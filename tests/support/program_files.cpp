/*
 * Builds a minimal 64-bit ELF image as one string, in the order header, version record, section
 * names, section headers, which the offsets worked out beforehand rely on.
 */
#include "support/program_files.h"

#include <cstdint>
#include <string>

#include "platform/os/files.h"

namespace rvde {
namespace {

// Appends the lowest byte first, as the little-endian mark in the header demands: 62 in two bytes
// becomes 3e 00.
void put(std::string& bytes, std::uint64_t value, int width) {
  for (int i = 0; i < width; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

void putSection(std::string& bytes, std::uint32_t name, std::uint32_t type, std::uint64_t offset,
                std::uint64_t size) {
  put(bytes, name, 4);
  put(bytes, type, 4);
  put(bytes, 0, 8);  // flags
  put(bytes, 0, 8);  // address
  put(bytes, offset, 8);
  put(bytes, size, 8);
  put(bytes, 0, 4);  // link
  put(bytes, 0, 4);  // info
  put(bytes, 1, 8);  // alignment
  put(bytes, 0, 8);  // entry size
}

}  // namespace

void writeProgramFile(const std::filesystem::path& file, std::string_view version, std::string_view section) {
  constexpr std::uint64_t kHeaderSize = 64;
  const std::string record = std::string(version) + '\0';
  std::string names(1, '\0');
  names.append(section).append(1, '\0').append(".shstrtab").append(1, '\0');
  // With version "1.2" the record takes 4 bytes, so the names start at 68; with ".fileversion"
  // they take 24, so the section headers start at 92.
  const std::uint64_t namesAt = kHeaderSize + record.size();
  const std::uint64_t sectionsAt = namesAt + names.size();

  // The literal is split because the E would otherwise be read as another hex digit of \x7f.
  std::string bytes =
      "\x7f"
      "ELF\x02\x01\x01";
  bytes.resize(16, '\0');
  put(bytes, 2, 2);   // an executable
  put(bytes, 62, 2);  // for x86-64
  put(bytes, 1, 4);
  put(bytes, 0, 8);  // entry
  put(bytes, 0, 8);  // no program headers
  put(bytes, sectionsAt, 8);
  put(bytes, 0, 4);
  put(bytes, kHeaderSize, 2);
  put(bytes, 0, 2);
  put(bytes, 0, 2);
  put(bytes, 64, 2);  // size of a section header
  put(bytes, 3, 2);   // sections
  put(bytes, 2, 2);   // the one with the names
  bytes += record + names;
  putSection(bytes, 0, 0, 0, 0);
  putSection(bytes, 1, 1, kHeaderSize, record.size());
  // Before .shstrtab lie a zero byte, the section's name and its closing zero: offset 14 for
  // ".fileversion".
  putSection(bytes, static_cast<std::uint32_t>(section.size() + 2), 3, namesAt, names.size());
  writeFile(file, bytes);
}

}  // namespace rvde
