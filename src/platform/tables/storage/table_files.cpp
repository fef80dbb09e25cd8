#include "platform/tables/storage/table_files.h"

#include <sys/stat.h>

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
    std::unique_ptr<ByteFile> opened = openDiskFile(file, table, ifMissing, IfLink::Refuse);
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

// A shared folder lets every user rename and remove what is in it, so any of a table's own files may have
// been put back as a link to a file of this user's that no one else may write: the files are opened only
// as files, never through a link at their own names (folders on the way may still be links).
TableFiles openTableFiles(const fs::path& table, LockMode use) {
  TableFiles files{openRowFile(table, use)};
  if (files.rows.layout().columns().hasMemos) {
    files.memos = std::make_shared<MemoFile>(
        openDiskFile(companionOf(table, kMemoExtension), table, IfMissing::AnswerNothing, IfLink::Refuse),
        table);
  }
  if (files.rows.readHeader().hasIndex) {
    files.index =
        openDiskFile(companionOf(table, kIndexExtension), table, IfMissing::AnswerNothing, IfLink::Refuse);
  }
  return files;
}

std::unique_ptr<ByteFile> claimAside(const fs::path& table) {
  const fs::path aside = asideOf(table);
  constexpr int kTries = 5;
  for (int tries = 0; tries < kTries; ++tries) {
    // One that a builder left when it was killed is no one's, and is made again; it is held meanwhile, so
    // that no other builder takes it for left.
    std::unique_ptr<ByteFile> left;
    if (!isLink(aside)) left = openDiskFile(aside, table, IfMissing::AnswerNothing, IfLink::Refuse);
    if (left && !left->tryLock(kUseLock, LockMode::Alone)) break;
    std::unique_ptr<ByteFile> file = createFreshDiskFile(aside, table);
    if (!file->tryLock(kUseLock, LockMode::Alone)) break;
    if (file->isAt(aside)) return file;
  }
  throw TableError(Kind::InUse, table);
}

std::unique_ptr<ByteFile> createAside(const fs::path& table, std::string_view extension) {
  if (table.empty()) return newMemoryFile();
  return createFreshDiskFile(asideOf(companionOf(table, extension)), table);
}

void moveIn(const fs::path& file, const fs::path& table, ByteFile* written) {
  const fs::path aside = asideOf(file);
  std::unique_ptr<ByteFile> leftBehind;
  if (!written) {
    leftBehind = openDiskFile(aside, table, IfMissing::AnswerNothing, IfLink::Refuse);
    if (!leftBehind) return;
    written = leftBehind.get();
  }
  // Other workstations must be able to write the new file as they could the old.
  struct stat old {};
  if (::stat(file.c_str(), &old) == 0) written->takePermissions(old.st_mode & 07777);
  if (isLink(aside) || !written->isAt(aside)) {
    throw TableError(Kind::WriteFailed, table,
                     aside.filename().string() + " was replaced while it was written");
  }
  std::error_code error;
  fs::rename(aside, file, error);
  if (error) throw tableErrorOf(error, Kind::WriteFailed, table);
}

void removeFile(const fs::path& file, const fs::path& table) {
  std::error_code error;
  fs::remove(file, error);
  if (error) throw tableErrorOf(error, Kind::WriteFailed, table);
}

void finishSwap(RowFile& rows, ByteFile* memos, ByteFile* index) {
  const fs::path& table = rows.table();
  TableHeader header = rows.readHeader();
  struct Companion {
    std::string_view extension;
    bool isUsed;
    ByteFile* written;
  };
  for (const Companion& each : {Companion{kMemoExtension, rows.layout().columns().hasMemos, memos},
                                Companion{kIndexExtension, header.hasIndex, index}}) {
    const fs::path file = companionOf(table, each.extension);
    each.isUsed ? moveIn(file, table, each.written) : removeFile(file, table);
  }
  header.unfinished = Unfinished::Nothing;
  rows.writeHeader(header);
}

}  // namespace rvde::storage
