/*
 * Keeps a table's rows, memos and index consistent by marking the header before a change and
 * writing it without the mark afterwards. A write catches up with the stored header, runs its
 * plan, marks, changes rows and then index, and finishes at once or leaves that to settle. A
 * header found with a mark goes to repair, which puts old rows back, or to settleJournal, which
 * rolls a journal's rows forward. The methods share header_, the last header read or written, and
 * isCaughtUp_, which failure paths clear so that the next use reads the file again.
 */
#include "platform/tables/storage/table_store.h"

#include <algorithm>
#include <utility>

#include "platform/tables/storage/journal_file.h"

namespace rvde::storage {
namespace {

std::unique_ptr<ByteFile> memoryCopyOf(const ByteFile& file) {
  std::unique_ptr<ByteFile> copy = newMemoryFile();
  copyBytes(file, *copy);
  return copy;
}

// New rows come last, so the first write tells whether some row is overwritten: updates to 3 and 5
// before a new 11 give true, while new rows 11 and 12 alone give false. The span must not be
// empty.
bool overwritesRows(std::span<const RowWrite> writes) {
  return !writes.front().isNew();
}

}  // namespace

TableStore::TableStore(TableFiles files, LockMode use)
    : rows_(std::move(files.rows)), memos_(std::move(files.memos)), isShared_(use == LockMode::Shared) {
  rows_.file().tryLock(kUseLock, use);
  std::optional<HeaderLock> lock(std::in_place, rows_, LockMode::Shared);
  if (rows_.readHeader().hasIndex) {
    index_ = std::make_unique<IndexFile>(std::move(files.index), layout(), rows_.table());
  }
  noteKeyedColumns();
  lock.reset();
  catchUpAsReader(lock);
}

TableStore::~TableStore() {
  try {
    // A store that is not caught up is left alone, since settling it would start a repair inside
    // the destructor.
    if (isCaughtUp_ && !isInMemory()) settle();
  } catch (const TableError&) {
    // The mark stays on the header, so the next opener rebuilds the index.
  }
}

void TableStore::noteKeyedColumns() {
  // The extra slot stands for the deletion mark: with 5 fields, slots 0 to 4 are columns and slot
  // 5 is the mark.
  keyed_.assign(layout().fields().size() + 1, false);
  for (const TagKeys& tag : tags()) {
    for (const int column : tag.columnsRead()) keyed_[column] = true;
  }
}

// Keeping up with other openers.

void TableStore::readHeader() {
  // Cleared first, so that a throw further down leaves the store to read everything again. The
  // cached index nodes go too, as they may belong to an older header.
  isCaughtUp_ = false;
  ++version_;
  if (index_) index_->forget();
  header_ = rows_.readHeader();
  // The rows that a journal reserved may not all have reached the disk; rolling it forward adds them.
  if (header_.unfinished != Unfinished::Journal) rows_.requireRows(header_.rowCount);
}

bool TableStore::isSound() const {
  // The index is flushed with its new stamp before the header that carries it is written. An index
  // at stamp 8 under a header that says 7 is therefore out of step, even without a mark.
  return header_.unfinished == Unfinished::Nothing && (!index_ || index_->stamp() == header_.indexStamp);
}

void TableStore::catchUpAsWriter() {
  // With exclusive use nobody else can write, so catching up once is enough. Shared use compares
  // the stored header each time, and the caller must hold the header's lock alone.
  if (isCaughtUp_ && (!isShared_ || isAsLastRead())) return;
  readHeader();
  if (!isSound()) repair();
  isCaughtUp_ = true;
}

void TableStore::catchUpAsReader(std::optional<HeaderLock>& lock) {
  lock.emplace(rows_, LockMode::Shared);
  readHeader();
  isCaughtUp_ = isSound();
  if (isCaughtUp_) return;
  // The shared lock is let go before the other is taken, so another opener may write in between.
  // As isCaughtUp_ is false here, catchUpAsWriter reads the header again instead of relying on
  // what was just read.
  lock.emplace(rows_, LockMode::Alone);
  catchUpAsWriter();
}

bool TableStore::tryLockRow(std::int32_t number, LockMode mode) {
  return !isShared_ || rows_.file().tryLock(lockOfRow(number), mode);
}

// Writing.

void TableStore::write(Durability durability, const std::function<std::span<const RowWrite>()>& plan) {
  std::optional<HeaderLock> lock;
  if (isShared_) lock.emplace(rows_, LockMode::Alone);
  catchUpAsWriter();
  // The plan runs after catching up, because it numbers new rows from rowCount. An empty plan
  // returns before the header is marked, so nothing is written for it.
  const std::span<const RowWrite> writes = plan();
  if (writes.empty()) return;
  const std::vector<EntryChange> changes = entryChangesOf(tags(), writes);

  if (isInMemory()) durability = Durability::Cached;
  const bool finishesNow = isShared_ || durability == Durability::Synced;
  // New rows have the highest numbers and come last. With 10 rows stored, writes to 4, 11 and 12
  // give 12, and a write to 4 alone leaves 10.
  const std::uint32_t rowCount = std::max(header_.rowCount, writes.back().number);
  // An unsynced write with exclusive use marks the header just once, and later ones rely on that
  // mark. A write that finishes now marks afresh, because it has to record where its undo copies
  // start: after the new row count, or 0 when no row is overwritten.
  if (finishesNow || header_.unfinished == Unfinished::Nothing) {
    markUnfinished(finishesNow && overwritesRows(writes) ? rowCount : 0);
  }

  ++version_;
  const TableHeader marked = header_;
  bool indexChanged = false;
  try {
    writeRows(writes, durability);
    TableHeader next = marked;
    next.rowCount = rowCount;
    // Set before the update, so that an update which fails halfway also has its index rebuilt by
    // undo.
    indexChanged = !changes.empty();
    if (indexChanged) updateIndex(changes, next);
    if (finishesNow) {
      finish(next, durability);
    } else if (next != header_) {
      writeHeader(next);
    }
  } catch (...) {
    // Only the very last sync can have failed once the mark is off. If the mark cannot be put on again, the
    // write stands and everyone sees it, and calling it failed would have its new rows stored twice.
    if (header_ != marked && !tryToWriteHeader(marked)) return;
    undo(writes, indexChanged);
    throw;
  }
}

// Works only under a mark that an earlier unsynced write left on, which already covers this
// change. Row count and keys stay the same, so neither header nor index is written, and the old
// bytes are needed just to put the row back on failure.
bool TableStore::tryOverwrite(std::uint32_t number, std::string_view before, std::string_view after) {
  if (isShared_ || !isCaughtUp_ || header_.unfinished == Unfinished::Nothing) return false;
  ++version_;
  try {
    rows_.write(number, after);
  } catch (const TableError&) {
    undo(std::vector<RowWrite>{{number, std::string(before)}}, false);
    throw;
  }
  return true;
}

void TableStore::writeHeader(const TableHeader& header) {
  rows_.writeHeader(header);
  // Assigned after the file has taken the header, so a throw leaves header_ at the last one
  // written. The failure paths of write and markForJournal compare against it to learn how far
  // they got.
  header_ = header;
}

bool TableStore::tryToWriteHeader(const TableHeader& header) try {
  writeHeader(header);
  return true;
} catch (const TableError&) {
  return false;
}

void TableStore::markUnfinished(std::uint32_t rowsBeforeUndo) {
  TableHeader marked = header_;
  marked.unfinished = Unfinished::Write;
  marked.rowsBeforeUndo = rowsBeforeUndo;
  // Overwriting a row leaves the count as it was, so the raised stamp is what lets other openers
  // see that the header differs from the one they read.
  ++marked.stamp;
  writeHeader(marked);
}

void TableStore::writeRows(std::span<const RowWrite> writes, Durability durability) {
  std::string added;
  for (const RowWrite& row : writes) {
    if (row.isNew()) added += row.after;
  }
  // The new rows go out as one block after the counted ones, so their numbers must run on from the
  // count without a gap. They do not belong to the table until a header counts them.
  if (!added.empty()) rows_.writeAtEnd(header_.rowCount + 1, std::move(added));

  // All that can be taken back by cutting the file reaches the disk before anything is overwritten.
  const bool synced = durability == Durability::Synced;
  if (header_.rowsBeforeUndo > 0) rows_.writeUndo(header_, writes);
  if (synced && memos_) memos_->sync();
  // This one sync covers the mark, the undo copies and the new rows. The second sync below is
  // needed only when rows were overwritten after it.
  if (synced) rows_.file().sync();

  for (const RowWrite& row : writes) {
    if (!row.isNew()) rows_.write(row.number, row.after);
  }
  if (synced && overwritesRows(writes)) rows_.file().sync();
}

void TableStore::updateIndex(std::span<const EntryChange> changes, TableHeader& next) {
  try {
    applyEntryChanges(*index_, changes, rows_, next.rowCount);
  } catch (const TableError& error) {
    if (error.kind() != TableError::Kind::DamagedIndex) throw;
    // The rows are already written when this runs, so a damaged index can be built again from them
    // up to the new count. Other errors go on to the caller.
    rebuildIndex(next);
  }
}

void TableStore::flushIndex(TableHeader& next, Durability durability) {
  if (index_ && index_->hasChanges()) {
    // Set before the flush, so that it holds even if the flush fails, and it outlasts cached
    // flushes until a synced one comes.
    indexNeedsSync_ = true;
    index_->flush(++next.indexStamp);
  }
  if (durability == Durability::Synced && indexNeedsSync_) {
    index_->file().sync();
    indexNeedsSync_ = false;
  }
}

// The order matters: the index goes first, then the header without the mark, and the undo copies
// are cut off last, since they are needed for as long as the mark may still be on the disk.
void TableStore::finish(TableHeader next, Durability durability) {
  flushIndex(next, durability);
  const bool synced = durability == Durability::Synced;
  const bool hadUndo = std::exchange(next.rowsBeforeUndo, 0) > 0;
  next.unfinished = Unfinished::Nothing;
  writeHeader(next);
  if (synced) rows_.file().sync();
  try {
    if (hadUndo) rows_.cutAfter(next.rowCount);
  } catch (const TableError&) {
    // The write counts by now, and what lies past the end mark is never read.
  }
}

void TableStore::settle() {
  // Shared writes finish before they let go of the lock, so they leave nothing to settle.
  if (isShared_) return;
  catchUpAsWriter();
  if (header_.unfinished != Unfinished::Nothing) finish(header_, Durability::Cached);
}

// Mending.

void TableStore::undo(std::span<const RowWrite> writes, bool indexChanged) noexcept {
  try {
    putBack(writes);
    TableHeader next = header_;
    if (indexChanged) rebuildIndex(next);
    // A failed unsynced write that touched no index keeps the mark on, because earlier unsynced
    // writes still depend on it.
    if (isShared_ || indexChanged || next.rowsBeforeUndo > 0) finish(next, Durability::Synced);
  } catch (...) {
    // The mark is still on the header, so whoever next uses the table mends it.
    isCaughtUp_ = false;
  }
}

void TableStore::putBack(std::span<const RowWrite> writes) {
  for (const RowWrite& row : writes) {
    // Rows that still hold their old bytes are skipped, so this can run again after being cut
    // short itself.
    if (!row.isNew() && rows_.read(row.number) != row.before) rows_.write(row.number, row.before);
  }
  // The restored rows must be on the disk before the cut, which also removes the undo copies they
  // came from.
  if (header_.rowsBeforeUndo > 0) rows_.file().sync();
  rows_.cutAfter(header_.rowCount);
}

void TableStore::repair() {
  if (header_.unfinished == Unfinished::Journal) return settleJournal();
  // Here only the index is out of step. The mark goes on first, so that a rebuild cut short is
  // noticed by the next opener.
  if (header_.unfinished == Unfinished::Nothing) markUnfinished(0);
  putBack(rows_.readUndo(header_));
  TableHeader next = header_;
  if (index_) rebuildIndex(next);
  finish(next, Durability::Synced);
}

void TableStore::rebuildIndex(TableHeader& next) {
  indexNeedsSync_ = true;
  index_->rewrite(entriesOf(tags(), next.rowCount), ++next.indexStamp);
}

// The tags are a parameter because replaceIndex gathers entries for tags that are not in place
// yet. One pass over the rows serves them all.
std::vector<EntryList> TableStore::entriesOf(std::span<const TagKeys> tags, std::uint32_t rowCount) const {
  EntryGatherer entries(tags);
  if (!tags.empty())
    rows_.forEach(1, rowCount, [&](std::string_view row, Rank rank) { entries.add(row, rank); });
  return entries.finish();
}

// Journals.

std::unique_ptr<HeaderLock> TableStore::lockForJournal() {
  auto lock = std::make_unique<HeaderLock>(rows_, LockMode::Alone);
  // Unsynced writes are finished first, since the journal's mark would otherwise take the place of
  // theirs.
  if (!isShared_) settle();
  catchUpAsWriter();
  return lock;
}

void TableStore::markForJournal(std::uint32_t journal, std::span<const RowWrite> writes) {
  const TableHeader before = header_;
  TableHeader marked = header_;
  std::string reserved;
  std::string blank = layout().columns().blankRow;
  blank[0] = kDeletedMark;
  for (const RowWrite& row : writes) {
    if (row.isNew()) reserved += blank;
    marked.rowCount = std::max(marked.rowCount, row.number);
  }
  marked.unfinished = Unfinished::Journal;
  // Under a journal's mark this field holds the journal's number, from which settleJournal makes
  // the path.
  marked.rowsBeforeUndo = journal;
  ++marked.stamp;
  ++version_;
  try {
    if (!reserved.empty()) rows_.writeAtEnd(header_.rowCount + 1, std::move(reserved));
    if (memos_) memos_->sync();
    writeHeader(marked);
    rows_.file().sync();
  } catch (...) {
    // The file is cut back only once the header has its old count again; otherwise the header
    // would count rows that are gone.
    if (header_ == before || tryToWriteHeader(before)) {
      try {
        rows_.cutAfter(before.rowCount);
      } catch (const TableError&) {
        // What lies past the end mark is never read.
      }
    }
    isCaughtUp_ = false;
    throw;
  }
  rowsBeforeJournal_ = before.rowCount;
}

void TableStore::dropJournalMark() noexcept {
  try {
    TableHeader next = header_;
    // The added rows stay in the count, so the index needs entries for them: with 10 rows before
    // and 12 now it is rebuilt, and with updates alone it is left as it is.
    if (index_ && next.rowCount > rowsBeforeJournal_) rebuildIndex(next);
    finish(next, Durability::Synced);
  } catch (...) {
    // The mark stays on, and whoever comes next finds the journal not whole.
    isCaughtUp_ = false;
  }
}

bool TableStore::applyJournal(std::span<const RowWrite> writes) noexcept {
  try {
    for (const RowWrite& row : writes) rows_.write(row.number, row.after);
    // The rows reach the disk before the mark comes off, because without the mark nobody would
    // roll the journal forward again.
    rows_.file().sync();
    takeJournalMarkOff(writes);
    return true;
  } catch (...) {
    isCaughtUp_ = false;
    return false;
  }
}

void TableStore::takeJournalMarkOff(std::span<const RowWrite> writes) {
  TableHeader next = header_;
  const std::vector<EntryChange> changes = entryChangesOf(tags(), writes);
  if (!changes.empty()) updateIndex(changes, next);
  flushIndex(next, Durability::Synced);
  // The header is left for the next sync. The rows and the index are on the disk already, so a mark that
  // outlives a power cut finds them there: the journal rolls them forward once more, or, once it is removed,
  // they are kept as they are.
  next.unfinished = Unfinished::Nothing;
  next.rowsBeforeUndo = 0;
  writeHeader(next);
}

void TableStore::settleJournal() {
  const std::filesystem::path& table = rows_.table();
  const std::filesystem::path journal = journalPathOf(table.parent_path(), header_.rowsBeforeUndo);
  // A held journal still has its writer at work, so the table is reported as in use and left
  // untouched.
  if (isJournalHeld(journal)) throw TableError(TableError::Kind::InUse, table);

  const std::optional<std::vector<JournalPart>> parts = readJournal(journal);
  const std::vector<const JournalPart*> ours =
      parts ? partsFor(*parts, table.filename().string(), header_.stamp) : std::vector<const JournalPart*>();
  TableHeader next = header_;
  next.rowCount = rowsOnceSettled(rows_, header_, ours);
  // Reserved rows that did not reach the file are filled in as blank deleted ones before the
  // journal's rows are written over them.
  padReservedRows(next.rowCount);
  for (const JournalPart* part : ours) rollForward(*part, next.rowCount);
  if (index_) rebuildIndex(next);
  // This comes before the journal is removed, since as long as the mark is on the journal may be
  // needed again.
  finish(next, Durability::Synced);

  if (parts) {
    removeJournalIfSettled(journal, *parts);
  } else {
    std::error_code gone;
    std::filesystem::remove(journal, gone);
  }
  // A writer that was killed may have left others besides.
  removeLeftJournals(table.parent_path());
}

void TableStore::padReservedRows(std::uint32_t rowCount) {
  std::string blank = layout().columns().blankRow;
  blank[0] = kDeletedMark;
  rows_.padTo(rowCount, blank);
}

void TableStore::rollForward(const JournalPart& part, std::uint32_t rowCount) {
  for (const RowWrite& row : part.rows) {
    if (row.number <= rowCount) rows_.write(row.number, row.after);
  }
  rows_.file().sync();
}

// The table as a whole.

void TableStore::replaceIndex(std::span<const TagDescription> tags) {
  settle();
  const std::filesystem::path& table = rows_.table();
  std::unique_ptr<IndexFile> index;
  if (!tags.empty()) {
    const std::vector<TagKeys> bound = bindTags(tags, layout(), table);
    // The image carries the header's present stamp, so isSound finds the two in step without a new
    // header.
    const std::string image = IndexFile::imageOf(bound, entriesOf(bound, rowCount()), header_.indexStamp);
    std::unique_ptr<ByteFile> file = createAside(table, kIndexExtension);
    file->write(0, image);
    file->sync();
    // The reference stays good after the move below, which hands over the pointer and not the file
    // object.
    ByteFile& written = *file;
    index = std::make_unique<IndexFile>(std::move(file), layout(), table);
    if (!isInMemory()) moveIn(companionOf(table, kIndexExtension), table, &written);
  }
  // True just when the flag has to change: an index is there and no tags are wanted, or the other
  // way round. A new file is moved in before the header names it, and an old one is removed after
  // the header has dropped it.
  if (header_.hasIndex == tags.empty()) {
    TableHeader next = header_;
    next.hasIndex = !tags.empty();
    writeHeader(next);
  }

  ++version_;
  index_ = std::move(index);
  indexNeedsSync_ = false;
  noteKeyedColumns();
  if (!index_ && !isInMemory()) removeFile(companionOf(table, kIndexExtension), table);
}

TableFiles TableStore::copyIntoMemory() {
  settle();
  std::unique_ptr<ByteFile> rows;
  std::unique_ptr<ByteFile> memos;
  std::unique_ptr<ByteFile> index;
  // The body may run twice, so it makes fresh copies each time and replaces those of the first
  // run.
  read([&] {
    rows = memoryCopyOf(rows_.file());
    if (memos_) memos = memoryCopyOf(memos_->file());
    if (index_) index = memoryCopyOf(index_->file());
  });
  // The empty path is what makes isInMemory true for a store opened on these files.
  return {RowFile(std::move(rows), {}), memos ? std::make_shared<MemoFile>(std::move(memos), "") : nullptr,
          std::move(index)};
}

void TableStore::verify() {
  const auto readMemos = [this](std::string_view row, Rank) {
    for (const Column& column : layout().columns().all) {
      if (column.isMemo()) memos_->read(readLittle<std::uint32_t>(&row[column.offset]));
    }
  };
  read([&] {
    rows_.forEach(1, rowCount(), readMemos);
    // Dropping the cached nodes makes the check read the index file itself. Unflushed changes
    // exist only in those nodes, so then they are kept.
    if (index_ && !index_->hasChanges()) index_->forget();
    const std::vector<EntryList> expected = entriesOf(tags(), rowCount());
    for (size_t tag = 0; tag < expected.size(); ++tag) {
      if (tree(tag).allEntries() == expected[tag]) continue;
      throw TableError(TableError::Kind::DamagedIndex, rows_.table(),
                       "tag " + tags()[tag].description().name);
    }
  });
}

}  // namespace rvde::storage
