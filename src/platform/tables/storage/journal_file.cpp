#include "platform/tables/storage/journal_file.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <mutex>
#include <random>

#include "platform/base/clock.h"
#include "platform/base/text.h"
#include "platform/tables/storage/byte_order.h"
#include "platform/tables/table_error.h"

namespace rvde::storage {
namespace {

namespace fs = std::filesystem;
using Kind = TableError::Kind;

// A journal is its lead, its parts, and a checksum of both; only a journal with the checksum is whole. The
// lead gives the length, since a journal used again may be longer than what it holds.
constexpr std::string_view kMagic = "RVDEJRN2";
constexpr std::string_view kUnstamped = "RVDEJRN1";
constexpr size_t kChecksumSize = 4;

/// The byte that the writer keeps locked.
constexpr Offset kWriterLock = 0;

std::uint32_t checksumOf(std::string_view bytes) {
  constexpr std::uint32_t kPrime = 16777619;
  std::uint32_t sum = 2166136261U;
  for (const unsigned char byte : bytes) sum = (sum ^ byte) * kPrime;
  return sum;
}

void appendNumber(std::string& bytes, std::uint32_t number) {
  const size_t at = bytes.size();
  bytes.append(4, '\0');
  writeLittle(&bytes[at], number);
}

std::string imageOf(std::uint32_t number, std::span<const JournalPart> parts) {
  std::string bytes(kMagic);
  appendNumber(bytes, 0);
  appendNumber(bytes, number);
  appendNumber(bytes, static_cast<std::uint32_t>(parts.size()));
  for (const JournalPart& part : parts) {
    appendNumber(bytes, static_cast<std::uint32_t>(part.table.size()));
    bytes += part.table;
    appendNumber(bytes, part.rowCount);
    appendNumber(bytes, part.stamp.value_or(0));
    appendNumber(bytes, static_cast<std::uint32_t>(part.rows.size()));
    for (const RowWrite& row : part.rows) {
      appendNumber(bytes, row.number);
      appendNumber(bytes, static_cast<std::uint32_t>(row.after.size()));
      bytes += row.after;
    }
  }
  writeLittle(&bytes[kMagic.size()], static_cast<std::uint32_t>(bytes.size() + kChecksumSize));
  appendNumber(bytes, checksumOf(bytes));
  return bytes;
}

/// Reads the journal's bytes in order, and notes where they run out.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}

  bool isShort() const { return isShort_; }

  std::uint32_t number() {
    const std::string_view bytes = take(4);
    return isShort_ ? 0 : readLittle<std::uint32_t>(bytes.data());
  }

  std::string_view take(size_t count) {
    if (count > bytes_.size()) {
      isShort_ = true;
      return {};
    }
    const std::string_view taken = bytes_.substr(0, count);
    bytes_.remove_prefix(count);
    return taken;
  }

 private:
  std::string_view bytes_;
  bool isShort_ = false;
};

std::optional<std::vector<JournalPart>> partsIn(std::string_view bytes, bool isStamped) {
  Reader reader(bytes.substr(kMagic.size()));
  if (isStamped) reader.number();
  reader.number();
  std::vector<JournalPart> parts(reader.number());
  for (JournalPart& part : parts) {
    part.table = reader.take(reader.number());
    part.rowCount = reader.number();
    if (isStamped) part.stamp = reader.number();
    part.rows.resize(reader.number());
    for (RowWrite& row : part.rows) {
      row.number = reader.number();
      row.after = reader.take(reader.number());
    }
    if (reader.isShort()) return std::nullopt;
  }
  return parts;
}

}  // namespace

std::uint32_t JournalPart::lastRow() const {
  std::uint32_t last = 0;
  for (const RowWrite& row : rows) last = std::max(last, row.number);
  return last;
}

std::vector<const JournalPart*> partsFor(std::span<const JournalPart> parts, std::string_view table,
                                         std::uint32_t stamp) {
  std::vector<const JournalPart*> ours;
  for (const JournalPart& part : parts) {
    if (sameTextAnyCase(part.table, table) && part.isFor(stamp)) ours.push_back(&part);
  }
  return ours;
}

std::uint32_t rowsOnceSettled(const RowFile& rows, const TableHeader& header,
                              std::span<const JournalPart* const> parts) {
  // The header was marked before the rows that it reserved were synced, so it may count rows that never
  // reached the disk, and a damaged or hostile header may count any number.
  std::uint32_t count = rows.extent().wholeRows;
  for (const JournalPart* part : parts) count = std::max(count, part->lastRow());
  return std::min(header.rowCount, count);
}

fs::path journalPathOf(const fs::path& folder, std::uint32_t journal) {
  return folder / fmt::format("journal-{:08x}.jnl", journal);
}

std::uint32_t JournalFile::newNumber(const fs::path& folder) {
  std::random_device random;
  std::uniform_int_distribution<std::uint32_t> numbers(1);
  for (;;) {
    const std::uint32_t number = numbers(random);
    std::error_code unreadable;
    if (!fs::exists(journalPathOf(folder, number), unreadable)) return number;
  }
}

namespace {

/// The journal that this process keeps for its next transaction, removed when the process ends.
struct Spare {
  std::mutex guard;
  pid_t process = 0;
  std::unique_ptr<JournalFile> journal;

  Spare() = default;
  Spare(const Spare&) = delete;
  Spare& operator=(const Spare&) = delete;
  ~Spare() { drop(); }

  /// The journal kept for the folder, where this process kept one and it is still there.
  std::unique_ptr<JournalFile> takeFor(const fs::path& folder) {
    if (!journal || process != ::getpid()) return nullptr;
    if (journal->path().parent_path() != folder) return nullptr;
    return std::move(journal);
  }

  void drop() noexcept {
    // A child process leaves its parent's journal alone.
    if (journal && process == ::getpid()) journal->remove();
    journal.reset();
  }
};

Spare& spare() {
  static Spare kept;
  return kept;
}

}  // namespace

std::unique_ptr<JournalFile> JournalFile::takeKept(const fs::path& folder) {
  const std::lock_guard held(spare().guard);
  std::unique_ptr<JournalFile> kept = spare().takeFor(folder);
  if (kept && kept->file_->isAt(kept->path_) && kept->file_->tryLock(kWriterLock, LockMode::Alone))
    return kept;
  // One that is gone, or that someone else holds, is no more ours.
  if (kept) kept->file_.reset();
  spare().drop();
  return nullptr;
}

void JournalFile::putAside(std::unique_ptr<JournalFile> journal) noexcept {
  try {
    // What it holds is stored by now; nobody is to read it again. It stays locked while it is kept, so
    // that others can tell it from one whose process is gone.
    journal->file_->write(0, std::string(kMagic.size(), '\0'));
    journal->isNew_ = false;
    const std::lock_guard held(spare().guard);
    spare().drop();
    spare().process = ::getpid();
    spare().journal = std::move(journal);
  } catch (...) {
    journal->remove();
  }
}

JournalFile::JournalFile(fs::path folder, std::uint32_t number)
    : path_(journalPathOf(folder, number)), number_(number) {
  // Whoever removes a left journal holds it for a moment while it goes, and may take the file that was
  // just made here for one: it is then found held, or gone once it is ours, and made again. A file that
  // already holds the name is another writer's, or one on its way out, and is waited for.
  constexpr int kTries = 50;
  constexpr Decimal kPause = 0.005;
  for (int tries = 0; tries < kTries; ++tries) {
    // Made afresh, so that a link that another user of the table folder put at its name is never written
    // through into the file that it leads to.
    if (!file_) file_ = createNewDiskFile(path_, path_);
    if (file_ && file_->tryLock(kWriterLock, LockMode::Alone) && file_->isAt(path_)) return;
    if (file_ && !file_->isAt(path_)) file_.reset();
    SystemClock().pause(kPause);
  }
  file_.reset();
  throw TableError(Kind::InUse, path_);
}

JournalFile::~JournalFile() = default;

void JournalFile::write(std::span<const JournalPart> parts) {
  file_->write(0, imageOf(number_, parts));
  file_->sync();
  if (isNew_) syncFolderOf(path_);
}

void JournalFile::remove() {
  if (!file_) return;
  // Gone from the folder while still held, so that nobody finds it unheld and rolls it forward meanwhile.
  std::error_code gone;
  fs::remove(path_, gone);
  release();
}

void JournalFile::release() {
  file_.reset();
}

std::optional<std::vector<JournalPart>> readJournal(const fs::path& journal) {
  const std::unique_ptr<ByteFile> file = openDiskFile(journal, journal);
  if (!file) return std::nullopt;
  std::string bytes(file->size(), '\0');
  if (bytes.size() < kMagic.size() + kChecksumSize || !file->read(0, bytes)) return std::nullopt;
  const bool isStamped = bytes.starts_with(kMagic);
  if (!isStamped && !bytes.starts_with(kUnstamped)) return std::nullopt;
  if (isStamped) {
    const auto length = readLittle<std::uint32_t>(&bytes[kMagic.size()]);
    if (length < kMagic.size() + kChecksumSize || length > bytes.size()) return std::nullopt;
    bytes.resize(length);
  }
  const std::string_view body = std::string_view(bytes).substr(0, bytes.size() - kChecksumSize);
  if (readLittle<std::uint32_t>(&bytes[body.size()]) != checksumOf(body)) return std::nullopt;
  return partsIn(body, isStamped);
}

bool isJournalHeld(const fs::path& journal) {
  const std::unique_ptr<ByteFile> file = openDiskFile(journal, journal);
  return file && !file->tryLock(kWriterLock, LockMode::Shared);
}

namespace {

/// Whether no table of the journal's folder is marked for it any more.
bool isSettled(const fs::path& journal, std::span<const JournalPart> parts) {
  const fs::path folder = journal.parent_path();
  try {
    for (const JournalPart& part : parts) {
      const fs::path table = folder / part.table;
      std::unique_ptr<ByteFile> file = openDiskFile(table, table);
      if (!file) continue;
      const TableHeader header = RowFile(std::move(file), table).readHeader();
      const bool isMarked = header.unfinished == Unfinished::Journal;
      if (isMarked && journalPathOf(folder, header.rowsBeforeUndo) == journal) return false;
    }
  } catch (...) {
    // A table that cannot be read now may still need the journal.
    return false;
  }
  return true;
}

bool isJournalName(const fs::path& file) {
  return file.extension() == ".jnl" && file.filename().string().starts_with("journal-");
}

/// Removes a journal whose writer has let go of it, where it is not whole or all of it is settled.
void removeIfLeft(const fs::path& journal) {
  const std::optional<std::vector<JournalPart>> parts = readJournal(journal);
  if (parts && !isSettled(journal, *parts)) return;
  const std::unique_ptr<ByteFile> file = openDiskFile(journal, journal);
  // Shared, so that whoever settles a mark meanwhile does not take it for a writer at work.
  if (!file || !file->tryLock(kWriterLock, LockMode::Shared) || !file->isAt(journal)) return;
  std::error_code gone;
  fs::remove(journal, gone);
}

}  // namespace

void removeJournalIfSettled(const fs::path& journal, std::span<const JournalPart> parts) noexcept {
  if (!isSettled(journal, parts)) return;
  std::error_code gone;
  fs::remove(journal, gone);
}

void removeLeftJournals(const fs::path& folder) noexcept {
  try {
    std::error_code unreadable;
    for (fs::directory_iterator file(folder, unreadable), end; !unreadable && file != end;
         file.increment(unreadable)) {
      if (isJournalName(file->path())) removeIfLeft(file->path());
    }
  } catch (const TableError&) {
    // A journal that cannot be read now is looked at again by the next one who comes.
  }
}

}  // namespace rvde::storage
