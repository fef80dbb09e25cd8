#include "platform/tables/table_repair.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <optional>

#include "platform/os/files.h"
#include "platform/tables/storage/byte_order.h"
#include "platform/tables/storage/index_file.h"
#include "platform/tables/storage/journal_file.h"
#include "platform/tables/storage/table_files.h"
#include "platform/tables/storage/table_store.h"
#include "platform/tables/table.h"

namespace rvde {
namespace {

namespace fs = std::filesystem;
using namespace storage;
using Kind = TableError::Kind;

std::string nameOf(const fs::path& file) {
  return file.filename().string();
}

bool holdsOnly(std::string_view bytes, std::string_view allowed) {
  return bytes.find_first_not_of(allowed) == std::string_view::npos;
}

/// The field whose bytes no value of its type could have left, or nothing. Text, binary numbers and memo
/// blocks hold any byte, so only the fields that are written as text can tell.
std::optional<std::string> damageIn(const Layout::Columns& columns, std::string_view row) {
  if (row[0] != kLiveMark && row[0] != kDeletedMark) return "its deletion mark";
  for (const Column& column : columns.all) {
    const std::string_view bytes = column.bytesIn(row);
    bool sound = true;
    switch (column.type) {
      case FieldType::Number:
      case FieldType::Float:
        sound = holdsOnly(bytes, " +-.0123456789");
        break;
      case FieldType::Date:
        sound = holdsOnly(bytes, " 0123456789");
        break;
      case FieldType::Logical:
        sound = holdsOnly(bytes, " ?TtFfYyNn");
        break;
      default:
        break;
    }
    if (!sound) return "its field " + column.name();
  }
  return std::nullopt;
}

std::vector<TagDescription> described(std::span<const Tag> tags) {
  std::vector<TagDescription> descriptions;
  for (const Tag& tag : tags) descriptions.push_back(TagDescription::of(tag));
  return descriptions;
}

bool fits(const TagDescription& tag, const Layout& layout, const fs::path& table) try {
  const TagKeys keys(tag, layout, table);
  return true;
} catch (const TableError&) {
  return false;
}

std::string namesOf(std::span<const TagDescription> tags) {
  std::string names;
  for (const TagDescription& tag : tags) names += (names.empty() ? "" : ", ") + tag.name;
  return names.empty() ? "none" : names;
}

bool hasEveryName(std::span<const TagDescription> tags, std::span<const TagDescription> wanted) {
  return std::ranges::all_of(wanted, [&](const TagDescription& tag) {
    return std::ranges::any_of(tags,
                               [&](const TagDescription& own) { return FieldName(own.name) == tag.name; });
  });
}

/// One run over one table. Each step tells what it finds, and changes the files only when mending.
class Repair {
 public:
  Repair(fs::path table, const RepairOptions& options, RepairReport& report)
      : table_(std::move(table)), options_(options), report_(report) {}

  void run() {
    refuseLinks();
    copyAside();
    if (isSound()) return;
    RowFile rows = openRowFile(table_, LockMode::Alone);
    if (!cutToWholeRows(rows)) return;
    mendMemos(rows);
    const std::vector<TagDescription> tags = tagsToBuild(rows);
    if (!mending()) {
      report_.problem = "it was only examined, as asked";
      return;
    }
    rows.file().sync();
    rebuildIndex(std::move(rows), tags);
    checkAfterwards();
  }

 private:
  bool mending() const { return options_.mend; }
  void found(std::string text) { report_.found.push_back(std::move(text)); }
  void done(std::string text) { report_.done.push_back(std::move(text)); }
  void dropped(std::string text) { report_.dropped.push_back(std::move(text)); }

  fs::path companion(std::string_view extension) const { return companionOf(table_, extension); }

  /// In a folder that others may write in, a link at one of the table's names may lead to any file of this
  /// user's, such as his key phrase; copying, cutting or mending that would give it away or destroy it. Each
  /// opening below refuses a link as well, for one put there meanwhile.
  void refuseLinks() const {
    for (const fs::path& file : {table_, companion(kMemoExtension), companion(kIndexExtension)}) {
      if (isLink(file))
        throw TableError(Kind::ReadFailed, table_, nameOf(file) + " is a link, which is not followed");
    }
  }

  void copyAside() {
    if (options_.copiesFolder.empty()) return;
    // Held alone while copying, so that the copies are of one state of the table.
    const std::unique_ptr<ByteFile> claim =
        claimFile(table_, table_, LockMode::Alone, IfMissing::AnswerNothing);
    if (!claim) throw TableError(Kind::Missing, table_);
    makeFolder(options_.copiesFolder);
    for (const fs::path& file : {table_, companion(kMemoExtension), companion(kIndexExtension)}) {
      if (fileExists(file)) copyFile(file, options_.copiesFolder / file.filename());
    }
    done("copied its files as found into " + options_.copiesFolder.string());
  }

  /// Whether the table opens and every row, memo and tag reads, as the program would find it.
  bool isSound() {
    try {
      Table::open(table_, {.exclusive = true}).verify();
      found("nothing wrong: every row, memo and tag reads whole");
      return true;
    } catch (const TableError& fault) {
      if (fault.kind() == Kind::InUse || fault.kind() == Kind::Missing) throw;
      found(fault.what());
      return false;
    }
  }

  // Rows.

  /// False, with the problem told, when more rows are damaged than may be dropped.
  bool cutToWholeRows(RowFile& rows) {
    TableHeader header = rows.readHeader();
    const RowFile::Extent extent = rows.extent();
    if (const std::uint32_t held = rowsWithTheJournal(rows, header); held > extent.wholeRows) {
      keepRowsOfTheJournal(rows, header, held);
      return true;
    }
    std::uint32_t count = std::min(header.rowCount, extent.wholeRows);
    if (count < header.rowCount) {
      found(
          fmt::format("its header counts {} rows, but the file holds {} whole rows", header.rowCount, count));
      if (extent.partBytes > 0) {
        dropped(fmt::format("row {}, cut off after {} of its {} bytes", count + 1, extent.partBytes,
                            rows.rowLength()));
      }
    }

    const std::vector<std::uint32_t> damaged = damagedRowsAtTheEnd(rows, count);
    if (std::ssize(damaged) > options_.rowsAtRisk) {
      report_.problem =
          fmt::format("more than {} rows at its end are damaged; nothing was changed", options_.rowsAtRisk);
      report_.dropped.clear();
      return false;
    }
    count -= static_cast<std::uint32_t>(damaged.size());
    if (!mending() || count == header.rowCount) return true;

    rows.cutAfter(count);
    header.rowCount = count;
    rows.writeHeader(header);
    done(fmt::format("cut the table back to its last whole row; it now holds {} rows", count));
    return true;
  }

  /// For a table marked for a whole journal, how many rows it holds once that is rolled forward; else 0.
  std::uint32_t rowsWithTheJournal(const RowFile& rows, const TableHeader& header) const {
    if (header.unfinished != Unfinished::Journal) return 0;
    const std::optional<std::vector<JournalPart>> parts =
        readJournal(journalPathOf(table_.parent_path(), header.rowsBeforeUndo));
    if (!parts) return 0;
    return rowsOnceSettled(rows, header, partsFor(*parts, nameOf(table_), header.stamp));
  }

  /// The rows that the file lacks are those of a save that counts, and the opening after the mend rolls
  /// them forward from the journal; cutting them off would lose that save in this table alone.
  void keepRowsOfTheJournal(RowFile& rows, TableHeader header, std::uint32_t held) {
    found(fmt::format("its file holds {} whole rows, and its journal brings the rest of its {} rows",
                      rows.extent().wholeRows, held));
    if (!mending() || header.rowCount == held) return;
    header.rowCount = held;
    rows.writeHeader(header);
    done(fmt::format("kept the rows that its journal brings; it now holds {} rows", held));
  }

  /// From the last row backwards, one more than may be dropped at most.
  std::vector<std::uint32_t> damagedRowsAtTheEnd(const RowFile& rows, std::uint32_t count) {
    std::vector<std::uint32_t> damaged;
    for (std::uint32_t number = count; number > 0 && std::ssize(damaged) <= options_.rowsAtRisk; --number) {
      const std::optional<std::string> damage = damageIn(rows.layout().columns(), rows.read(number));
      if (!damage) break;
      found(fmt::format("row {} is damaged in {}", number, *damage));
      dropped(fmt::format("row {}, damaged in {}", number, *damage));
      damaged.push_back(number);
    }
    return damaged;
  }

  // Memos.

  void mendMemos(RowFile& rows) {
    if (!rows.layout().columns().hasMemos) return;
    const fs::path file = companion(kMemoExtension);
    std::unique_ptr<ByteFile> memos = openDiskFile(file, table_, IfMissing::AnswerNothing, IfLink::Refuse);
    if (!memos || memos->size() < MemoFile::kHeaderSize) {
      found(memos ? "its memo file is shorter than its own header"
                  : "its memo file " + nameOf(file) + " is missing");
      if (mending()) memos = freshMemoFile(file);
    } else {
      mendMemoHeader(*memos);
    }
    emptyMemosPastTheEnd(rows, memos.get());
    if (memos && mending()) memos->sync();
  }

  std::unique_ptr<ByteFile> freshMemoFile(const fs::path& file) {
    std::unique_ptr<ByteFile> memos = openDiskFile(file, table_, IfMissing::Create, IfLink::Refuse);
    memos->truncate(0);
    MemoFile::format(*memos);
    done("made a new, empty memo file " + nameOf(file));
    return memos;
  }

  /// The block size, and the next free block that a memo file whose end was cut no longer reaches.
  void mendMemoHeader(ByteFile& memos) {
    std::array<char, 8> lead;
    if (!memos.read(0, lead)) return;
    Offset blockSize = readBig32(&lead[4]) & 0xFFFF;
    if (blockSize == 0) {
      found("its memo file gives no block size");
      blockSize = MemoFile::kBlockSize;
      writeBig32(&lead[4], static_cast<std::uint32_t>(blockSize));
      if (mending()) done(fmt::format("gave the memo file its block size of {} again", blockSize));
    }
    const Offset nextFree = readBig32(&lead[0]);
    const Offset blocksHeld = (memos.size() + blockSize - 1) / blockSize;
    const Offset least = MemoFile::kHeaderSize / blockSize;
    if (nextFree < least || (nextFree - 1) * blockSize >= memos.size()) {
      const Offset mended = std::max(blocksHeld, least);
      found(fmt::format("its memo file's next free block is {}, but the file holds {} blocks", nextFree,
                        blocksHeld));
      writeBig32(&lead[0], static_cast<std::uint32_t>(mended));
      if (mending()) done(fmt::format("set the next free block of the memo file to {}", mended));
    }
    if (mending()) memos.write(0, {lead.data(), lead.size()});
    blockSize_ = blockSize;
  }

  bool isReadable(const ByteFile* memos, std::uint32_t block) const {
    if (!memos) return false;
    const Offset start = block * blockSize_;
    std::array<char, MemoFile::kLeadSize> lead;
    if (start < MemoFile::kHeaderSize || !memos->read(start, lead)) return false;
    return start + MemoFile::kLeadSize + Offset{readBig32(&lead[4])} <= memos->size();
  }

  void emptyMemosPastTheEnd(RowFile& rows, const ByteFile* memos) {
    const std::uint32_t count = rows.readHeader().rowCount;
    for (std::uint32_t number = 1; number <= std::min(count, rows.extent().wholeRows); ++number) {
      std::string row = rows.read(number);
      bool changed = false;
      for (const Column& column : rows.layout().columns().all) {
        if (!column.isMemo()) continue;
        const std::uint32_t block = readLittle<std::uint32_t>(&row[column.offset]);
        if (block == 0 || isReadable(memos, block)) continue;
        found(fmt::format("row {}, field {}: its memo at block {} runs past the end of the memo file", number,
                          column.name(), block));
        writeLittle<std::uint32_t>(&row[column.offset], 0);
        changed = true;
        if (mending()) done(fmt::format("emptied the memo of row {}, field {}", number, column.name()));
      }
      if (changed && mending()) rows.write(number, row);
    }
  }

  // Tags.

  /// The tags that the file's own index names; nothing when it cannot be read.
  std::optional<std::vector<TagDescription>> ownTags(const RowFile& rows) {
    const fs::path file = companion(kIndexExtension);
    if (!rows.readHeader().hasIndex) return std::vector<TagDescription>();
    if (!fileExists(file)) {
      found("its index file " + nameOf(file) + " is missing");
      return std::nullopt;
    }
    try {
      const IndexFile index(openDiskFile(file, table_, IfMissing::AnswerNothing, IfLink::Refuse),
                            rows.layout(), table_);
      std::vector<TagDescription> tags;
      for (const TagKeys& tag : index.tags()) tags.push_back(tag.description());
      if (!tags.empty()) return tags;
      found("its index file lists no tags");
    } catch (const TableError& fault) {
      found(std::string("its tags cannot be read: ") + fault.what());
    }
    return std::nullopt;
  }

  /// The index's own tags when they read and lack none that the table is known to need.
  std::vector<TagDescription> tagsToBuild(const RowFile& rows) {
    const std::optional<std::vector<TagDescription>> own = ownTags(rows);
    std::vector<TagDescription> known;
    for (const TagDescription& tag : described(options_.knownTags)) {
      if (fits(tag, rows.layout(), table_)) {
        known.push_back(tag);
      } else {
        found("the known tag " + tag.name + " does not fit the table's fields");
      }
    }
    if (own && hasEveryName(*own, known)) return *own;
    if (!known.empty()) {
      if (mending()) done("took the tags that the table is known to have");
      return known;
    }
    if (!own) report_.problem = "its tags are lost, and which tags it had is not known";
    return own.value_or(std::vector<TagDescription>());
  }

  void rebuildIndex(RowFile rows, const std::vector<TagDescription>& tags) {
    TableHeader header = rows.readHeader();
    if (header.hasIndex) {
      // Until the new index is whole the table opens without one.
      header.hasIndex = false;
      rows.writeHeader(header);
      rows.file().sync();
    }
    const fs::path index = companion(kIndexExtension);
    if (fileExists(index)) removeFile(index, table_);

    TableFiles files{std::move(rows)};
    if (files.rows.layout().columns().hasMemos) {
      files.memos = std::make_shared<MemoFile>(
          openDiskFile(companion(kMemoExtension), table_, IfMissing::AnswerNothing, IfLink::Refuse), table_);
    }
    TableStore store(std::move(files), LockMode::Alone);
    store.replaceIndex(tags);
    store.settle();
    if (!tags.empty()) {
      done(fmt::format("rebuilt the tags {} from its {} rows", namesOf(tags), store.rowCount()));
    }
  }

  void checkAfterwards() {
    try {
      Table::open(table_, {.exclusive = true}).verify();
    } catch (const TableError& fault) {
      if (report_.problem.empty())
        report_.problem = std::string("it still does not read whole: ") + fault.what();
    }
  }

  fs::path table_;
  const RepairOptions& options_;
  RepairReport& report_;
  Offset blockSize_ = MemoFile::kBlockSize;
};

}  // namespace

RepairReport repairTable(const fs::path& table, const RepairOptions& options) {
  RepairReport report;
  try {
    Repair(tablePathOf(table), options, report).run();
  } catch (const TableError& fault) {
    report.problem = fault.what();
  } catch (const FileError& fault) {
    report.problem = fault.what();
  }
  return report;
}

}  // namespace rvde
