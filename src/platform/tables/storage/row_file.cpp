/*
 * Turns row numbers into places in a .dbf file, and its header's bytes into a layout and a small
 * changing part. Opening reads the whole header once, builds the layout from its field descriptors
 * and checks the row length against it; row offsets then rest on both. The first 32 bytes are read
 * afresh whenever the changing part is asked for. An end mark follows the last row, and an undo
 * record may follow that mark, tied to one write by a checksum that takes in the header's stamp.
 */
#include "platform/tables/storage/row_file.h"

#include <algorithm>
#include <array>

#include "platform/base/clock.h"
#include "platform/base/text.h"
#include "platform/tables/storage/byte_order.h"
#include "platform/tables/table_error.h"

namespace rvde::storage {
namespace {

// The header's first 32 bytes.
constexpr size_t kLeadSize = 32;
constexpr size_t kChangedOnAt = 1;
constexpr size_t kRowCountAt = 4;
constexpr size_t kHeaderLengthAt = 8;
constexpr size_t kRowLengthAt = 10;
constexpr size_t kUnfinishedAt = 14;
constexpr size_t kStampAt = 16;
constexpr size_t kIndexStampAt = 20;
constexpr size_t kUndoAt = 24;
constexpr size_t kFlagsAt = 28;
constexpr size_t kCodePageAt = 29;

constexpr char kVersion = 0x30;
constexpr char kOlderVersion = 0x03;
constexpr char kHasIndexFlag = 1;
constexpr char kHasMemosFlag = 2;
constexpr char kWindows1252 = 0x03;

// A field's descriptor.
constexpr size_t kDescriptorSize = 32;
constexpr size_t kTypeAt = 11;
constexpr size_t kOffsetAt = 12;
constexpr size_t kWidthAt = 16;
constexpr size_t kDecimalsAt = 17;
constexpr size_t kFieldFlagsAt = 18;

constexpr char kNullableFlag = 2;
constexpr char kHiddenAndBinaryFlags = 5;
constexpr char kNullFlagsType = '0';

constexpr char kEndOfFields = 0x0D;
constexpr size_t kBytesAfterFields = 263;
constexpr char kEndMark = 0x1A;

/// More would reach the bytes that are locked in the table's name.
constexpr std::uint32_t kMostRows = 1'000'000'000;

std::string descriptorOf(std::string_view name, const Field& field, int offset, char flags) {
  std::string descriptor(kDescriptorSize, '\0');
  name.copy(descriptor.data(), FieldName::kLongest);
  descriptor[kTypeAt] = static_cast<char>(field.type);
  writeLittle<std::int32_t>(&descriptor[kOffsetAt], offset);
  descriptor[kWidthAt] = static_cast<char>(field.width);
  descriptor[kDecimalsAt] = static_cast<char>(field.decimals);
  descriptor[kFieldFlagsAt] = flags;
  return descriptor;
}

Field fieldOf(std::string_view descriptor) {
  // A name that fills all its bytes has no zero after it; the search then answers a huge position,
  // and the minimum cuts the name at 11 bytes, where the type stands.
  const std::string_view name = descriptor.substr(0, std::min(descriptor.find('\0'), kTypeAt));
  return {trimmedView(name), static_cast<FieldType>(descriptor[kTypeAt]),
          static_cast<unsigned char>(descriptor[kWidthAt]),
          static_cast<unsigned char>(descriptor[kDecimalsAt]),
          (descriptor[kFieldFlagsAt] & kNullableFlag) != 0};
}

void dateAsToday(char* lead) {
  const Date today = SystemClock().today();
  lead[kChangedOnAt] = static_cast<char>(today.year() % 100);
  lead[kChangedOnAt + 1] = static_cast<char>(today.month());
  lead[kChangedOnAt + 2] = static_cast<char>(today.day());
}

std::uint32_t checksumOf(std::string_view bytes, std::uint32_t seed) {
  constexpr std::uint32_t kPrime = 16777619;
  // Starting from the stamp gives the same rows another sum under another stamp, so a record left
  // by an earlier write does not pass for this one's.
  std::uint32_t sum = ~seed;
  for (const unsigned char byte : bytes) sum = (sum ^ byte) * kPrime;
  return sum;
}

/// An undo record starts with its checksum and its count of rows; each row follows its number.
constexpr size_t kUndoLeadSize = 8;
constexpr size_t kNumberSize = 4;

}  // namespace

void RowFile::format(ByteFile& file, const Layout& layout) {
  const Layout::Columns& columns = layout.columns();
  std::string header(kLeadSize, '\0');
  for (const Column& column : columns.all) {
    header += descriptorOf(upper(column.name()), column, column.offset, column.nullable ? kNullableFlag : 0);
  }
  // The null flags take the last bytes of a row, in a hidden column that layoutIn leaves out
  // again.
  if (const int width = columns.nullFlagBytes; width > 0) {
    const Field flags("", static_cast<FieldType>(kNullFlagsType), width);
    header += descriptorOf("_NullFlags", flags, columns.rowLength() - width, kHiddenAndBinaryFlags);
  }
  header += kEndOfFields;
  header.append(kBytesAfterFields, '\0');

  header[0] = kVersion;
  // The length counts all up to the first row. With three descriptors it is 32 + 3 * 32 + 1 + 263
  // = 392.
  writeLittle(&header[kHeaderLengthAt], static_cast<std::uint16_t>(header.size()));
  writeLittle(&header[kRowLengthAt], static_cast<std::uint16_t>(columns.rowLength()));
  header[kFlagsAt] = columns.hasMemos ? kHasMemosFlag : 0;
  header[kCodePageAt] = kWindows1252;
  file.write(0, header + kEndMark);
}

// The members are set in the order of their declaration, which matters here: reading the header
// needs the file and the table's name for its faults, and the layout needs the header.
RowFile::RowFile(std::unique_ptr<ByteFile> file, std::filesystem::path table)
    : file_(std::move(file)),
      table_(std::move(table)),
      header_(readWholeHeader()),
      layout_(layoutIn(header_)) {
  if (readLittle<std::uint16_t>(&header_[kRowLengthAt]) != rowLength()) failAsDamaged();
}

void RowFile::failAsDamaged(std::string_view detail) const {
  throw TableError(TableError::Kind::NotATable, table_, detail);
}

std::string RowFile::readWholeHeader() const {
  std::string header(kLeadSize, '\0');
  if (!file_->read(0, header) || (header[0] != kVersion && header[0] != kOlderVersion)) failAsDamaged();
  header.resize(readLittle<std::uint16_t>(&header[kHeaderLengthAt]));
  // A header no longer than its lead is refused, so layoutIn has at least one byte to look at
  // after the lead.
  if (header.size() <= kLeadSize || !file_->read(0, header)) failAsDamaged();
  return header;
}

Layout RowFile::layoutIn(std::string_view header) const {
  std::vector<Field> fields;
  for (header.remove_prefix(kLeadSize); header[0] != kEndOfFields; header.remove_prefix(kDescriptorSize)) {
    // More than one descriptor's bytes must remain, so that the next turn of the loop still finds
    // a byte to test for the end of the fields.
    if (header.size() <= kDescriptorSize) failAsDamaged();
    if (header[kTypeAt] != kNullFlagsType) fields.push_back(fieldOf(header));
  }
  try {
    // The layout is made from the fields within this statement, so a fault in making it is caught
    // below.
    return fields;
  } catch (const TableError&) {
    failAsDamaged("its fields make no sense");
  }
}

TableHeader RowFile::readHeader() const {
  std::array<char, kLeadSize> lead;
  if (!file_->read(0, lead)) failAsDamaged();
  return {.rowCount = readLittle<std::uint32_t>(&lead[kRowCountAt]),
          .hasIndex = (lead[kFlagsAt] & kHasIndexFlag) != 0,
          .unfinished = static_cast<Unfinished>(lead[kUnfinishedAt]),
          .stamp = readLittle<std::uint32_t>(&lead[kStampAt]),
          .indexStamp = readLittle<std::uint32_t>(&lead[kIndexStampAt]),
          .rowsBeforeUndo = readLittle<std::uint32_t>(&lead[kUndoAt])};
}

// The header kept from opening supplies the bytes that do not change, such as the row length and
// the memo flag. Only the lead is written, never the descriptors.
void RowFile::writeHeader(const TableHeader& header) {
  // A header that still marks something unfinished keeps the old date; the one that clears the
  // mark sets the new.
  if (header.unfinished == Unfinished::Nothing) dateAsToday(header_.data());
  writeLittle(&header_[kRowCountAt], header.rowCount);
  header_[kFlagsAt] = static_cast<char>((header_[kFlagsAt] & ~kHasIndexFlag) | (header.hasIndex ? 1 : 0));
  header_[kUnfinishedAt] = static_cast<char>(header.unfinished);
  writeLittle(&header_[kStampAt], header.stamp);
  writeLittle(&header_[kIndexStampAt], header.indexStamp);
  writeLittle(&header_[kUndoAt], header.rowsBeforeUndo);
  file_->write(0, {header_.data(), kLeadSize});
}

// Rows count from 1: with a header of 392 bytes and rows of 50, row 3 starts at 392 + 2 * 50 =
// 492. Asked for one row past the last, it answers where the end mark belongs.
Offset RowFile::offsetOf(std::uint32_t number) const {
  return std::ssize(header_) + (Offset{number} - 1) * static_cast<Offset>(rowLength());
}

void RowFile::requireRows(std::uint32_t count) const {
  // The count is held against the limit first, which also keeps the sum from wrapping round to 0.
  if (count > kMostRows || file_->size() < offsetOf(count + 1)) failAsDamaged("rows are missing at its end");
}

RowFile::Extent RowFile::extent() const {
  const Offset bytes = std::max<Offset>(file_->size() - offsetOf(1), 0);
  const auto length = static_cast<Offset>(rowLength());
  Extent extent{static_cast<std::uint32_t>(std::min<Offset>(bytes / length, kMostRows)),
                static_cast<size_t>(bytes % length)};
  char last = 0;
  // A single byte too many is either the end mark or the start of a part row, and only its value
  // tells. With rows of 50, 101 bytes make two whole rows and one such byte.
  if (extent.partBytes == 1 && file_->read(offsetOf(extent.wholeRows + 1), {&last, 1}) && last == kEndMark) {
    extent.partBytes = 0;
  }
  return extent;
}

void RowFile::read(std::uint32_t first, std::span<char> bytes) const {
  if (!file_->read(offsetOf(first), bytes)) failAsDamaged("rows are missing at its end");
}

std::string RowFile::read(std::uint32_t number) const {
  std::string bytes(rowLength(), '\0');
  read(number, bytes);
  return bytes;
}

void RowFile::writeAtEnd(std::uint32_t first, std::string bytes) {
  if (first > kMostRows) throw TableError(TableError::Kind::WriteFailed, table_, "it is full");
  write(first, bytes += kEndMark);
}

void RowFile::cutAfter(std::uint32_t count) {
  const Offset end = offsetOf(count + 1);
  char last = 0;
  // The end mark is put in place before the file is cut, so the cut leaves it as the last byte.
  // Whatever lay behind it goes, an undo record included.
  if (!file_->read(end, {&last, 1}) || last != kEndMark) writeAtEnd(count + 1, "");
  if (file_->size() > end + 1) file_->truncate(end + 1);
}

void RowFile::padTo(std::uint32_t count, std::string_view filler) {
  // Only whole rows are counted, so a part row at the end is overwritten by the first filler. When
  // no row is missing, nothing is written, not even an end mark.
  const Offset rows = (file_->size() - std::ssize(header_)) / static_cast<Offset>(rowLength());
  const auto present = static_cast<std::uint32_t>(std::clamp<Offset>(rows, 0, count));
  std::string missing;
  for (std::uint32_t number = present; number < count; ++number) missing += filler;
  if (!missing.empty()) writeAtEnd(present + 1, std::move(missing));
}

void RowFile::forEach(std::uint32_t first, std::uint32_t last, const Visit& visit) const {
  constexpr size_t kPieceSize = 1 << 17;
  const size_t length = rowLength();
  std::string piece;
  for (std::uint32_t number = first; number <= last;) {
    // A row's length was matched with a 16-bit number at opening, so a piece has room for at least
    // two rows. Rows of 100 bytes are read 1310 at a time.
    piece.resize(std::min<size_t>(kPieceSize / length, last - number + 1) * length);
    read(number, piece);
    // The view given to the visitor points into the piece, which the next read overwrites, so it
    // must not be kept.
    for (size_t at = 0; at < piece.size(); at += length) visit({&piece[at], length}, number++);
  }
}

void RowFile::writeUndo(const TableHeader& header, std::span<const RowWrite> writes) {
  std::string record(kUndoLeadSize, '\0');
  std::uint32_t count = 0;
  for (const RowWrite& row : writes) {
    // A new row has no earlier bytes to bring back, so it is neither stored nor counted.
    if (row.isNew()) continue;
    record.append(kNumberSize, '\0');
    writeLittle(&record[record.size() - kNumberSize], row.number);
    record += row.before;
    ++count;
  }
  writeLittle(&record[4], count);
  // The sum covers the count and the rows but not itself, so it is worked out last.
  writeLittle(&record[0], checksumOf(std::string_view(record).substr(4), header.stamp));
  // The end mark goes first, where the rows end, and the record starts one byte later; readUndo
  // skips that byte. Two rows of 50 bytes make a record of 8 + 2 * 54 = 116.
  file_->write(offsetOf(header.rowsBeforeUndo + 1), kEndMark + record);
}

std::vector<RowWrite> RowFile::readUndo(const TableHeader& header) const {
  if (header.rowsBeforeUndo == 0 || header.rowsBeforeUndo > kMostRows) return {};
  const Offset start = offsetOf(header.rowsBeforeUndo + 1) + 1;
  std::string record(kUndoLeadSize, '\0');
  if (!file_->read(start, record)) return {};
  const size_t step = kNumberSize + rowLength();
  const size_t size = kUndoLeadSize + readLittle<std::uint32_t>(&record[4]) * step;
  // The count is not yet vouched for by the checksum, so it is held against the file's size before
  // room is made for it.
  if (start + static_cast<Offset>(size) > file_->size()) return {};
  record.resize(size);
  if (!file_->read(start, record)) return {};
  if (readLittle<std::uint32_t>(&record[0]) != checksumOf(record.substr(4), header.stamp)) return {};

  std::vector<RowWrite> writes;
  for (size_t at = kUndoLeadSize; at < size; at += step) {
    writes.push_back({readLittle<std::uint32_t>(&record[at]), record.substr(at + kNumberSize, rowLength())});
  }
  return writes;
}

}  // namespace rvde::storage
