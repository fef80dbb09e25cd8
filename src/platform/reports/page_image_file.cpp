/*
 * Writes and reads multi-page TIFF files held whole in memory. The writer appends each page as a
 * packed strip, then its directory, then the values too long for a directory entry, and patches
 * the link left open by the page before, so that the directories form a chain from the header.
 * Nothing reaches the disk until `finish`, which has to come after the last `add`. The reader
 * loads the file, follows the chain once to note where each directory lies, and decodes a page
 * only when asked for it, checking its reads against the file's length.
 */
#include <algorithm>
#include <map>

#include "platform/os/files.h"
#include "platform/reports/page_images.h"

namespace rvde::reports {
namespace {

namespace fs = std::filesystem;

enum Tag : std::uint16_t {
  kNewSubfileType = 254,
  kImageWidth = 256,
  kImageLength = 257,
  kBitsPerSample = 258,
  kCompression = 259,
  kPhotometric = 262,
  kStripOffsets = 273,
  kSamplesPerPixel = 277,
  kRowsPerStrip = 278,
  kStripByteCounts = 279,
  kXResolution = 282,
  kYResolution = 283,
  kPlanarConfiguration = 284,
  kResolutionUnit = 296,
  kPageNumber = 297,
};

enum FieldType : std::uint16_t { kShort = 3, kLong = 4, kRational = 5 };

constexpr std::uint16_t kUncompressed = 1;
constexpr std::uint16_t kPackBits = 32773;
constexpr std::uint16_t kRgb = 2;
constexpr std::uint16_t kInches = 2;

void put16(std::string& bytes, std::uint32_t value) {
  bytes += static_cast<char>(value & 0xFF);
  bytes += static_cast<char>((value >> 8) & 0xFF);
}

void put32(std::string& bytes, std::uint32_t value) {
  put16(bytes, value & 0xFFFF);
  put16(bytes, value >> 16);
}

// Overwrites four bytes that must already be there; it does not grow the string.
void set32(std::string& bytes, std::size_t at, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) bytes[at++] = static_cast<char>((value >> shift) & 0xFF);
}

/// Runs of one byte become two bytes, and the rest are copied behind a count, never across the row's end.
void packRow(std::string& bytes, const std::uint8_t* row, std::size_t length) {
  constexpr std::size_t kLongestRun = 128;
  const std::size_t start = bytes.size();
  // Room for the worst case, a count byte for each 128 bytes copied: 300 bytes without a run take
  // 128, 128 and 44, so 303 in all. The surplus is cut off at the end.
  bytes.resize(start + length + length / kLongestRun + 1);
  char* out = bytes.data() + start;
  std::size_t at = 0;
  while (at < length) {
    std::size_t run = 1;
    while (at + run < length && run < kLongestRun && row[at + run] == row[at]) ++run;
    // A run of n is stored as 1 - n and the byte, so 5 5 5 5 7 8 becomes -3 5, then 1 7 8. Two
    // alike gain nothing as a run and go with the literals.
    if (run >= 3) {
      *out++ = static_cast<char>(static_cast<std::int8_t>(1 - static_cast<int>(run)));
      *out++ = static_cast<char>(row[at]);
      at += run;
      continue;
    }
    std::size_t literal = 0;
    while (at + literal < length && literal < kLongestRun) {
      const std::size_t next = at + literal;
      // Stops before three alike, which are cheaper as a run. This cannot happen at the first
      // byte, or a run would have been taken above, so a literal holds at least one byte and the
      // loop moves on.
      if (next + 2 < length && row[next] == row[next + 1] && row[next] == row[next + 2]) break;
      ++literal;
    }
    *out++ = static_cast<char>(literal - 1);
    std::copy_n(row + at, literal, out);
    out += literal;
    at += literal;
  }
  bytes.resize(out - bytes.data());
}

struct Field {
  FieldType type;
  std::uint32_t count;
  std::uint32_t value;
};

}  // namespace

PageImageWriter::PageImageWriter(fs::path file) : file_(std::move(file)) {
  // The byte order mark, TIFF's 42 and, at offset 4, the link to the first directory, still zero.
  bytes_ = "II";
  put16(bytes_, 42);
  put32(bytes_, 0);
}

// Touches no writer state. A picture whose bytes do not match its size comes back with no bytes,
// which `add` then refuses.
PageImageWriter::Strip PageImageWriter::packed(const PageImage& page) {
  const std::size_t rowLength = static_cast<std::size_t>(page.width) * 3;
  Strip strip{.width = page.width, .height = page.height, .dotsPerInch = page.dotsPerInch};
  if (page.width <= 0 || page.height <= 0 || page.rgb.size() != rowLength * page.height) return strip;
  for (int row = 0; row < page.height; ++row) packRow(strip.bytes, &page.rgb[row * rowLength], rowLength);
  return strip;
}

void PageImageWriter::add(const PageImage& page) {
  add(packed(page));
}

void PageImageWriter::add(const Strip& strip) {
  const PageImage page{.width = strip.width, .height = strip.height, .dotsPerInch = strip.dotsPerInch};
  if (page.width <= 0 || page.height <= 0 || strip.bytes.empty()) {
    throw FileError(file_, "was given a page without a picture");
  }
  const std::size_t stripAt = bytes_.size();
  bytes_ += strip.bytes;
  const std::size_t stripLength = strip.bytes.size();
  // TIFF wants a directory to begin on an even offset; the length stored leaves the padding out.
  if (bytes_.size() % 2 != 0) bytes_ += '\0';

  // The values that do not fit in a field of their own lie after the directory.
  const std::map<Tag, Field> fields = {
      {kNewSubfileType, {kLong, 1, 2}},
      {kImageWidth, {kLong, 1, static_cast<std::uint32_t>(page.width)}},
      {kImageLength, {kLong, 1, static_cast<std::uint32_t>(page.height)}},
      {kBitsPerSample, {kShort, 3, 0}},
      {kCompression, {kShort, 1, kPackBits}},
      {kPhotometric, {kShort, 1, kRgb}},
      {kStripOffsets, {kLong, 1, static_cast<std::uint32_t>(stripAt)}},
      {kSamplesPerPixel, {kShort, 1, 3}},
      {kRowsPerStrip, {kLong, 1, static_cast<std::uint32_t>(page.height)}},
      {kStripByteCounts, {kLong, 1, static_cast<std::uint32_t>(stripLength)}},
      {kXResolution, {kRational, 1, 0}},
      {kYResolution, {kRational, 1, 0}},
      {kPlanarConfiguration, {kShort, 1, 1}},
      {kResolutionUnit, {kShort, 1, kInches}},
  };
  const std::size_t directoryAt = bytes_.size();
  // A directory is a count, 12 bytes for each field and a link: with 14 fields the extras start 2
  // + 168 + 4 = 174 bytes in, the three bit depths first and the resolution 6 bytes later.
  const std::size_t extrasAt = directoryAt + 2 + fields.size() * 12 + 4;
  const std::uint32_t bitsAt = static_cast<std::uint32_t>(extrasAt);
  const std::uint32_t resolutionAt = bitsAt + 6;
  set32(bytes_, nextDirectoryLink_, static_cast<std::uint32_t>(directoryAt));
  put16(bytes_, static_cast<std::uint32_t>(fields.size()));
  // TIFF needs the entries in ascending order of tag, which the map gives.
  for (const auto& [tag, field] : fields) {
    put16(bytes_, tag);
    put16(bytes_, field.type);
    put32(bytes_, field.count);
    if (tag == kBitsPerSample) {
      put32(bytes_, bitsAt);
    } else if (field.type == kRational) {
      put32(bytes_, resolutionAt);
    } else if (field.type == kShort) {
      put16(bytes_, field.value);
      put16(bytes_, 0);
    } else {
      put32(bytes_, field.value);
    }
  }
  // Zero marks the last directory until another page is added. The extras must follow at once, as
  // `bitsAt` and `resolutionAt` count on their place right behind this link.
  nextDirectoryLink_ = bytes_.size();
  put32(bytes_, 0);
  for (int sample = 0; sample < 3; ++sample) put16(bytes_, 8);
  put32(bytes_, static_cast<std::uint32_t>(page.dotsPerInch));
  put32(bytes_, 1);
}

void PageImageWriter::finish() {
  if (nextDirectoryLink_ == 4) throw FileError(file_, "has no page");
  writeFile(file_, bytes_);
}

// Reading back.

namespace {

// Reads little-endian numbers with bounds checks. It only refers to the path and the bytes, which
// must outlive it.
class Bytes {
 public:
  Bytes(const fs::path& file, const std::string& bytes) : file_(file), bytes_(bytes) {}

  std::uint32_t at16(std::size_t at) const {
    need(at, 2);
    return byte(at) | byte(at + 1) << 8;
  }

  std::uint32_t at32(std::size_t at) const { return at16(at) | at16(at + 2) << 16; }

  std::uint8_t byte(std::size_t at) const {
    need(at, 1);
    return static_cast<std::uint8_t>(bytes_[at]);
  }

  void need(std::size_t at, std::size_t length) const {
    // Subtracting, rather than adding `at` and `length`, keeps huge values from wrapping round the
    // check.
    if (at > bytes_.size() || length > bytes_.size() - at) throw FileError(file_, "is cut short");
  }

  const std::uint8_t* data() const { return reinterpret_cast<const std::uint8_t*>(bytes_.data()); }

  [[noreturn]] void refuse(std::string_view why) const { throw FileError(file_, why); }

 private:
  const fs::path& file_;
  const std::string& bytes_;
};

struct Directory {
  std::map<std::uint16_t, std::vector<std::uint32_t>> values;

  std::uint32_t one(std::uint16_t tag, std::uint32_t otherwise) const {
    const auto found = values.find(tag);
    // An entry with a count of zero leaves an empty list and is taken as missing.
    return found == values.end() || found->second.empty() ? otherwise : found->second.front();
  }
};

Directory directoryAt(const Bytes& bytes, std::size_t at) {
  Directory directory;
  const std::uint32_t count = bytes.at16(at);
  for (std::uint32_t entry = 0; entry < count; ++entry) {
    const std::size_t field = at + 2 + entry * 12;
    const std::uint32_t tag = bytes.at16(field);
    const std::uint32_t type = bytes.at16(field + 2);
    const std::uint32_t values = bytes.at32(field + 4);
    const std::size_t size = type == kShort ? 2 : type == kLong ? 4 : type == kRational ? 8 : 0;
    // Entries of other types are passed over, and so read as missing; the cap bounds the work for
    // one entry.
    if (size == 0 || values > 65536) continue;
    // Up to four bytes sit in the entry itself: two shorts do, while the three bit depths, 6
    // bytes, lie where the entry points.
    const std::size_t from = size * values <= 4 ? field + 8 : bytes.at32(field + 8);
    std::vector<std::uint32_t>& list = directory.values[static_cast<std::uint16_t>(tag)];
    for (std::uint32_t index = 0; index < values; ++index) {
      const std::size_t place = from + index * size;
      if (type == kRational) {
        const std::uint32_t below = bytes.at32(place + 4);
        // Fractions lose their remainder; a zero divisor gives 0, which `page` replaces with the
        // default resolution.
        list.push_back(below == 0 ? 0 : bytes.at32(place) / below);
      } else {
        list.push_back(type == kShort ? bytes.at16(place) : bytes.at32(place));
      }
    }
  }
  return directory;
}

void unpack(const Bytes& bytes, std::size_t at, std::size_t length, std::vector<std::uint8_t>& out,
            std::size_t wanted) {
  const std::size_t end = at + length;
  while (at < end && out.size() < wanted) {
    const auto count = static_cast<std::int8_t>(bytes.byte(at++));
    if (count >= 0) {
      // Stops at the page's size however much the strip claims; `at` still moves past the whole
      // literal.
      const std::size_t copied = std::min<std::size_t>(count + 1, wanted - out.size());
      bytes.need(at, copied);
      const std::uint8_t* from = bytes.data() + at;
      out.insert(out.end(), from, from + copied);
      at += count + 1;
    } else if (count != -128) {
      // A count of -3 repeats the byte four times; -128 does nothing by the PackBits rule, and
      // `packRow` never makes it.
      const std::uint8_t repeated = bytes.byte(at++);
      out.insert(out.end(), std::min<std::size_t>(1 - count, wanted - out.size()), repeated);
    }
  }
}

}  // namespace

// `file_` is declared before `bytes_`, so it is set by the time it is read from.
PageImageReader::PageImageReader(fs::path file) : file_(std::move(file)), bytes_(readFile(file_)) {
  const Bytes bytes(file_, bytes_);
  if (bytes_.size() < 8 || bytes_.compare(0, 2, "II") != 0 || bytes.at16(2) != 42) {
    bytes.refuse("is not a TIFF file");
  }
  // The link lies behind the count and its entries; zero ends the chain.
  for (std::size_t at = bytes.at32(4); at != 0; at = bytes.at32(at + 2 + bytes.at16(at) * 12)) {
    // A chain that returns to an earlier directory would never reach zero.
    if (directories_.size() > static_cast<std::size_t>(kMostPagesInFile) * 10) bytes.refuse("loops");
    directories_.push_back(at);
  }
  if (directories_.empty()) bytes.refuse("has no page");
}

PageImage PageImageReader::page(int index) const {
  const Bytes bytes(file_, bytes_);
  Directory directory = directoryAt(bytes, directories_.at(index));
  PageImage page;
  page.width = static_cast<int>(directory.one(kImageWidth, 0));
  page.height = static_cast<int>(directory.one(kImageLength, 0));
  const std::uint32_t compression = directory.one(kCompression, kUncompressed);
  const auto& bits = directory.values.find(kBitsPerSample);
  // A missing tag takes the default given here: without a planar configuration the page passes,
  // without samples or a photometric it is refused.
  const bool rgb8 = directory.one(kSamplesPerPixel, 1) == 3 && directory.one(kPhotometric, 0) == kRgb &&
                    bits != directory.values.end() && bits->second == std::vector<std::uint32_t>{8, 8, 8} &&
                    directory.one(kPlanarConfiguration, 1) == 1;
  if (!rgb8 || page.width <= 0 || page.height <= 0 ||
      (compression != kUncompressed && compression != kPackBits)) {
    bytes.refuse("holds a page that is not 8-bit RGB, uncompressed or PackBits");
  }
  page.dotsPerInch = static_cast<int>(directory.one(kXResolution, kPageImageDotsPerInch));
  if (page.dotsPerInch <= 0) page.dotsPerInch = kPageImageDotsPerInch;

  const std::size_t wanted = static_cast<std::size_t>(page.width) * page.height * 3;
  // `[]` makes an empty list for a missing tag, which the check below refuses.
  const std::vector<std::uint32_t> offsets = directory.values[kStripOffsets];
  const std::vector<std::uint32_t> lengths = directory.values[kStripByteCounts];
  if (offsets.empty() || offsets.size() != lengths.size()) bytes.refuse("has no strips");
  page.rgb.reserve(wanted);
  for (std::size_t strip = 0; strip < offsets.size(); ++strip) {
    bytes.need(offsets[strip], lengths[strip]);
    if (compression == kPackBits) {
      unpack(bytes, offsets[strip], lengths[strip], page.rgb, wanted);
    } else {
      // Neither branch lets the picture outgrow `wanted`, so the subtraction cannot wrap.
      const std::uint8_t* from = bytes.data() + offsets[strip];
      page.rgb.insert(page.rgb.end(), from,
                      from + std::min<std::size_t>(lengths[strip], wanted - page.rgb.size()));
    }
  }
  if (page.rgb.size() != wanted) bytes.refuse("holds a page shorter than its size");
  return page;
}

}  // namespace rvde::reports
