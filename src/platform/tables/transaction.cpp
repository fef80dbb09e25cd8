// A transaction's rows are written through a journal in their folder: see storage/journal_file.h. A
// transaction that touches one table only needs none, since a table's own commit is whole already.

#include "platform/tables/transaction.h"

#include <algorithm>
#include <map>

#include "platform/tables/storage/journal_file.h"
#include "platform/tables/storage/locks.h"
#include "platform/tables/table_state.h"

namespace rvde {

namespace fs = std::filesystem;
using storage::RowWrite;
using Kind = TableError::Kind;

namespace {

/// One table's rows, with the row locks that staging took for them.
struct Entry {
  Table::State* table;
  std::vector<std::shared_ptr<Row::State>> rows;
  std::vector<RowNumber> borrowed;

  /// The staged rows that are still pending in their table.
  std::vector<Row::State*> ready() const {
    std::vector<Row::State*> ready;
    for (const auto& row : rows) {
      if (row->isQueued && row->table == table) ready.push_back(row.get());
    }
    return ready;
  }
};

/// Takes the row's lock unless the table has it already, trying for what is left of `patience`.
bool takeLock(Entry& entry, RowNumber number, Decimal& patience) {
  Table::State& table = *entry.table;
  const bool isHeld = table.lockedRows.contains(number) ||
                      std::find(entry.borrowed.begin(), entry.borrowed.end(), number) != entry.borrowed.end();
  if (number < 0 || !table.store().isShared() || isHeld) return true;
  if (!table.waitForRow(number, patience)) return false;
  entry.borrowed.push_back(number);
  return true;
}

void stage(Entry& entry, Row::State& row, Decimal& patience, CommitResult& result) {
  const auto staged =
      std::find_if(entry.rows.begin(), entry.rows.end(), [&](const auto& one) { return one.get() == &row; });
  if (staged != entry.rows.end()) return;
  try {
    if (!takeLock(entry, row.number, patience)) {
      throw TableError(Kind::RowLocked, entry.table->file, "record " + std::to_string(row.number));
    }
  } catch (const TableError& error) {
    result.failures.push_back({Row(row.shared_from_this()), error});
    return;
  }
  entry.rows.push_back(row.shared_from_this());
}

void failAll(std::span<Entry* const> entries, const TableError& error, CommitResult& result) {
  for (const Entry* entry : entries) {
    for (Row::State* row : entry->ready()) result.failures.push_back({Row(row->shared_from_this()), error});
  }
}

/// Stores one table's rows by the table's own commit.
void commitAlone(Entry& entry, CommitResult& result) {
  std::vector<Row::State*> rows = entry.ready();
  try {
    entry.table->writeAndSettle(rows, storage::Durability::Synced);
  } catch (const TableError& error) {
    failAll(std::array{&entry}, error, result);
  }
}

/// Stores the rows of several tables of one folder through a journal there. The header locks are taken in
/// the order of the tables' names, so that two transactions never wait for each other.
void commitThroughJournal(const fs::path& folder, std::vector<Entry*> entries, CommitResult& result) {
  std::sort(entries.begin(), entries.end(),
            [](const Entry* a, const Entry* b) { return a->table->file < b->table->file; });
  // Two openers of one table would wait for each other's header lock.
  const auto twice = std::adjacent_find(entries.begin(), entries.end(), [](const Entry* a, const Entry* b) {
    return a->table->file == b->table->file;
  });
  if (twice != entries.end()) {
    return failAll(entries, TableError(Kind::Misuse, (*twice)->table->file, "it is opened twice"), result);
  }
  std::vector<std::vector<Row::State*>> rows;
  for (const Entry* entry : entries) rows.push_back(entry->ready());

  std::vector<std::vector<RowWrite>> writes;
  std::unique_ptr<storage::JournalFile> journal;
  std::vector<std::unique_ptr<storage::HeaderLock>> locks;
  std::vector<storage::JournalPart> parts;
  size_t marked = 0;
  bool isNewJournal = false;
  try {
    for (const Entry* entry : entries) locks.push_back(entry->table->store().lockForJournal());
    // A new journal is made once the tables are marked, so that a writer killed before leaves none behind.
    journal = storage::JournalFile::takeKept(folder);
    isNewJournal = !journal;
    const std::uint32_t number = journal ? journal->number() : storage::JournalFile::newNumber(folder);
    for (const Entry* entry : entries) {
      Table::State& table = *entry->table;
      writes.push_back(table.planWrites(rows[marked]));
      table.store().markForJournal(number, writes.back());
      ++marked;
      parts.push_back(
          {table.file.filename().string(), table.store().rowCount(), table.store().stamp(), writes.back()});
    }
    if (!journal) journal = std::make_unique<storage::JournalFile>(folder, number);
    journal->write(parts);
  } catch (const TableError& error) {
    // The journal goes before the marks: a table still marked after a kill here then finds nothing whole to
    // roll forward, and no other table can have been given this journal's rows.
    if (journal) journal->remove();
    for (size_t i = 0; i < marked; ++i) entries[i]->table->store().dropJournalMark();
    return failAll(entries, error, result);
  }

  // The transaction counts from here on. A table that cannot take its rows now keeps its mark, and gets
  // them from the journal when it is next used.
  bool isApplied = true;
  for (size_t i = 0; i < entries.size(); ++i) {
    isApplied = entries[i]->table->store().applyJournal(writes[i]) && isApplied;
  }
  if (isApplied) {
    storage::JournalFile::putAside(std::move(journal));
  } else {
    journal->release();
    storage::removeJournalIfSettled(journal->path(), parts);
  }
  locks.clear();
  for (size_t i = 0; i < entries.size(); ++i) entries[i]->table->settle(rows[i], std::move(writes[i]));
  // A process that comes to the folder afresh clears what killed ones left there.
  if (isNewJournal) storage::removeLeftJournals(folder);
}

}  // namespace

struct Transaction::Staged {
  std::vector<Entry> entries;

  Entry& entryFor(Table::State& table) {
    auto found = std::find_if(entries.begin(), entries.end(),
                              [&](const Entry& entry) { return entry.table == &table; });
    if (found != entries.end()) return *found;
    return entries.emplace_back(Entry{&table, {}, {}});
  }

  void releaseLocks() {
    for (Entry& entry : entries) {
      for (const RowNumber number : entry.borrowed) {
        if (!entry.table->lockedRows.contains(number))
          entry.table->store().tryLockRow(number, storage::LockMode::Released);
      }
    }
    entries.clear();
  }
};

Transaction::Transaction() : staged_(std::make_unique<Staged>()) {}
Transaction::~Transaction() {
  if (staged_) abandon();
}
Transaction::Transaction(Transaction&&) noexcept = default;
Transaction& Transaction::operator=(Transaction&& other) noexcept {
  if (staged_ && staged_ != other.staged_) abandon();
  staged_ = std::move(other.staged_);
  return *this;
}

CommitResult Transaction::add(Table& table) {
  CommitResult result;
  if (!table.isBuffered()) return result;
  Entry& entry = staged_->entryFor(*table.state_);
  Decimal patience = entry.table->options.lockSeconds;
  for (const Row& row : table.pendingRows()) stage(entry, row.state(), patience, result);
  return result;
}

CommitResult Transaction::add(Table& table, Row& row) {
  CommitResult result;
  if (!table.isBuffered() || (row.state().isOrphan && row.isAppended())) return result;
  if (!table.state_->own(row).isQueued) return result;
  Entry& entry = staged_->entryFor(*table.state_);
  Decimal patience = entry.table->options.lockSeconds;
  stage(entry, row.state(), patience, result);
  return result;
}

bool Transaction::empty() const {
  return std::none_of(staged_->entries.begin(), staged_->entries.end(),
                      [](const Entry& entry) { return !entry.ready().empty(); });
}

CommitResult Transaction::commit() {
  // Each folder is stored whole, one after another, and tables in memory last. Once one fails, the rest
  // stay pending too.
  std::map<fs::path, std::vector<Entry*>> byFolder;
  std::vector<Entry*> inMemory;
  for (Entry& entry : staged_->entries) {
    if (entry.ready().empty()) continue;
    if (entry.table->isInMemory()) {
      inMemory.push_back(&entry);
    } else {
      byFolder[entry.table->file.parent_path()].push_back(&entry);
    }
  }
  std::vector<std::vector<Entry*>> groups;
  for (auto& [folder, entries] : byFolder) groups.push_back(entries);
  for (Entry* entry : inMemory) groups.push_back({entry});

  CommitResult result;
  for (const std::vector<Entry*>& group : groups) {
    if (!result) {
      const TableError first = result.failures.front().error;
      failAll(group, first, result);
    } else if (group.size() == 1) {
      commitAlone(*group.front(), result);
    } else {
      commitThroughJournal(group.front()->table->file.parent_path(), group, result);
    }
  }
  staged_->releaseLocks();
  return result;
}

void Transaction::abandon() {
  staged_->releaseLocks();
}

}  // namespace rvde
