#pragma once

#include "platform/tables/storage/byte_file.h"

namespace rvde::storage {

/// A table's .fpt file. A memo that has been written never changes: a new text takes new blocks, and only
/// packing gives the old ones back. So reading needs no lock, and an interrupted write harms nothing.
class MemoFile {
 public:
  /// Of the files that `format` makes. A memo's blocks start with its kind and its length.
  static constexpr Offset kHeaderSize = 512;
  static constexpr int kBlockSize = 64;
  static constexpr Offset kLeadSize = 8;

  /// Makes `file` an empty memo file.
  static void format(ByteFile& file);

  MemoFile(std::unique_ptr<ByteFile> file, std::filesystem::path table);

  /// Block 0 stands for the empty text.
  std::string read(std::uint32_t block) const;

  /// Answers the text's block. Only the holder of the table's write lock may call it.
  std::uint32_t add(std::string_view text);

  /// Syncs what was added since the last time.
  void sync();

  ByteFile& file() const { return *file_; }

 private:
  std::unique_ptr<ByteFile> file_;
  std::filesystem::path table_;
  Offset blockSize_ = 0;
  bool hasUnsynced_ = false;
};

}  // namespace rvde::storage
