/*
 * Keeps texts as runs of whole blocks at the end of a file, with big-endian numbers, and finds
 * them again by the number of their first block. The constructor takes the block size from the
 * header, and reading and adding turn block numbers into offsets with it. A new text's blocks are
 * written before the header's next free block is raised, and opening relies on that order.
 */
#include "platform/tables/storage/memo_file.h"

#include <algorithm>
#include <array>
#include <limits>

#include "platform/tables/storage/byte_order.h"
#include "platform/tables/table_error.h"

namespace rvde::storage {
namespace {

constexpr std::uint32_t kTextKind = 1;

/// A length above this is held against the file's size before room is made for it.
constexpr Offset kLongMemo = 1 << 16;

}  // namespace

void MemoFile::format(ByteFile& file) {
  std::string header(kHeaderSize, '\0');
  writeBig32(&header[0], kHeaderSize / kBlockSize);
  writeBig32(&header[4], kBlockSize);
  file.write(0, header);
}

MemoFile::MemoFile(std::unique_ptr<ByteFile> file, std::filesystem::path table)
    : file_(std::move(file)), table_(std::move(table)) {
  std::array<char, kHeaderSize> header;
  if (file_ && file_->read(0, header)) blockSize_ = readBig32(&header[4]) & 0xFFFF;
  // The header's count of blocks is raised only after they are written, so a shorter file has been cut.
  const bool whole = blockSize_ > 0 && (Offset{readBig32(&header[0])} - 1) * blockSize_ < file_->size();
  // A missing file or an unreadable header leaves the block size at 0, and the test above then
  // stops before it looks at either.
  if (!whole) throw TableError(TableError::Kind::BadMemo, table_);
}

std::string MemoFile::read(std::uint32_t block) const {
  if (block == 0) return "";
  const Offset start = block * blockSize_;
  std::array<char, kLeadSize> lead;
  if (start >= kHeaderSize && file_->read(start, lead)) {
    const Offset length = readBig32(&lead[4]);
    if (length <= kLongMemo || start + kLeadSize + length <= file_->size()) {
      std::string text(length, '\0');
      if (file_->read(start + kLeadSize, text)) return text;
    }
  }
  throw TableError(TableError::Kind::BadMemo, table_, "block " + std::to_string(block));
}

std::uint32_t MemoFile::add(std::string_view text) {
  if (text.empty()) return 0;
  const auto blocksFor = [this](Offset bytes) { return (bytes + blockSize_ - 1) / blockSize_; };
  // The place comes from the file's size, not from the header, so blocks left by an interrupted
  // add are stepped over. In a fresh file of 512 bytes with blocks of 64, a text of 100 bytes
  // needs 108 with its lead: it takes blocks 8 and 9, and 10 becomes the next free one.
  const Offset first = blocksFor(file_->size());
  const Offset count = blocksFor(kLeadSize + std::ssize(text));
  if (first + count > std::numeric_limits<std::int32_t>::max()) {
    throw TableError(TableError::Kind::WriteFailed, table_, "its memo file is full");
  }

  std::string blocks(count * blockSize_, '\0');
  writeBig32(&blocks[0], kTextKind);
  writeBig32(&blocks[4], static_cast<std::uint32_t>(text.size()));
  text.copy(&blocks[kLeadSize], text.size());
  hasUnsynced_ = true;
  file_->write(first * blockSize_, blocks);

  std::array<char, 4> nextFree;
  writeBig32(nextFree.data(), static_cast<std::uint32_t>(first + count));
  file_->write(0, {nextFree.data(), nextFree.size()});
  return static_cast<std::uint32_t>(first);
}

void MemoFile::sync() {
  if (hasUnsynced_) file_->sync();
  hasUnsynced_ = false;
}

}  // namespace rvde::storage
