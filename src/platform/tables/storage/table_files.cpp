#include "platform/tables/storage/table_files.h"

#include "platform/base/text.h"
#include "platform/os/paths.h"
#include "platform/tables/storage/locks.h"
#include "platform/tables/table_error.h"

namespace rvde::storage {

namespace fs = std::filesystem;
using Kind = TableError::Kind;

fs::path tablePathOf(const fs::path& name) {
  if (sameTextAnyCase(name.extension().string(), ".dbf")) return inAnyCase(name);
  std::error_code unreadable;
  if (name.has_extension() && fs::is_regular_file(inAnyCase(name), unreadable)) return inAnyCase(name);
  return inAnyCase(fs::path(name) += ".dbf");
}

fs::path companionOf(const fs::path& table, std::string_view extension) {
  return inAnyCase(fs::path(table).replace_extension(extension));
}

fs::path asideOf(const fs::path& file) {
  return fs::path(file) += ".new";
}

std::unique_ptr<ByteFile> claimFile(const fs::path& file, const fs::path& table, LockMode use,
                                    IfMissing ifMissing) {
  // Whoever had exclusive use may have replaced the file between our opening and our locking it.
  constexpr int kTries = 5;
  for (int tries = 0; tries < kTries; ++tries) {
    std::unique_ptr<ByteFile> opened = openDiskFile(file, table, ifMissing);
    if (!opened) return nullptr;
    if (!opened->tryLock(kUseLock, use)) break;
    if (opened->isAt(file)) return opened;
  }
  throw TableError(Kind::InUse, table);
}

RowFile openRowFile(const fs::path& table, LockMode use) {
  std::unique_ptr<ByteFile> file = claimFile(table, table, use);
  if (!file) throw TableError(Kind::Missing, table);
  RowFile rows(std::move(file), table);
  if (rows.readHeader().unfinished == Unfinished::Swap) {
    const HeaderLock lock(rows, LockMode::Alone);
    if (rows.readHeader().unfinished == Unfinished::Swap) finishSwap(rows);
  }
  return rows;
}

TableFiles openTableFiles(const fs::path& table, LockMode use) {
  TableFiles files{openRowFile(table, use)};
  if (files.rows.layout().columns().hasMemos) {
    files.memos = std::make_shared<MemoFile>(openDiskFile(companionOf(table, kMemoExtension), table), table);
  }
  if (files.rows.readHeader().hasIndex)
    files.index = openDiskFile(companionOf(table, kIndexExtension), table);
  return files;
}

std::unique_ptr<ByteFile> createAside(const fs::path& table, std::string_view extension) {
  if (table.empty()) return newMemoryFile();
  auto file = openDiskFile(asideOf(companionOf(table, extension)), table, IfMissing::Create);
  if (file->size() > 0) file->truncate(0);
  return file;
}

void moveIn(const fs::path& file, const fs::path& table) {
  std::error_code error;
  // Other workstations must be able to write the new file as they could the old.
  const fs::file_status old = fs::status(file, error);
  if (fs::exists(old)) fs::permissions(asideOf(file), old.permissions(), error);
  fs::rename(asideOf(file), file, error);
  if (error && error != std::errc::no_such_file_or_directory) {
    throw tableErrorOf(error, Kind::WriteFailed, table);
  }
}

void removeFile(const fs::path& file, const fs::path& table) {
  std::error_code error;
  fs::remove(file, error);
  if (error) throw tableErrorOf(error, Kind::WriteFailed, table);
}

void finishSwap(RowFile& rows) {
  const fs::path& table = rows.table();
  TableHeader header = rows.readHeader();
  for (const auto& [extension, isUsed] : {std::pair(kMemoExtension, rows.layout().columns().hasMemos),
                                          std::pair(kIndexExtension, header.hasIndex)}) {
    (isUsed ? moveIn : removeFile)(companionOf(table, extension), table);
  }
  header.unfinished = Unfinished::Nothing;
  rows.writeHeader(header);
}

}  // namespace rvde::storage
