#include "platform/tables/transaction.h"

#include <algorithm>
#include <vector>

namespace rvde {

/// For now each table is committed in turn; a journal beside the tables makes that one write.
struct Transaction::Staged {
  struct Entry {
    Table* table;
    std::vector<Row> rows;
    bool wholeTable = false;
  };
  std::vector<Entry> entries;

  Entry& entryFor(Table& table) {
    auto found = std::find_if(entries.begin(), entries.end(),
                              [&](const Entry& entry) { return entry.table == &table; });
    if (found != entries.end()) return *found;
    return entries.emplace_back(Entry{&table, {}});
  }
};

Transaction::Transaction() : staged_(std::make_unique<Staged>()) {}
Transaction::~Transaction() = default;
Transaction::Transaction(Transaction&&) noexcept = default;
Transaction& Transaction::operator=(Transaction&&) noexcept = default;

CommitResult Transaction::add(Table& table) {
  if (table.isBuffered() && table.hasPendingChanges()) staged_->entryFor(table).wholeTable = true;
  return {};
}

CommitResult Transaction::add(Table& table, Row& row) {
  if (table.isBuffered()) staged_->entryFor(table).rows.push_back(row);
  return {};
}

bool Transaction::empty() const {
  return staged_->entries.empty();
}

CommitResult Transaction::commit() {
  CommitResult result;
  for (Staged::Entry& entry : staged_->entries) {
    CommitResult part;
    if (entry.wholeTable) {
      part = entry.table->commit();
    } else {
      for (Row& row : entry.rows) {
        CommitResult one = entry.table->commit(row);
        part.failures.insert(part.failures.end(), one.failures.begin(), one.failures.end());
      }
    }
    result.failures.insert(result.failures.end(), part.failures.begin(), part.failures.end());
  }
  staged_->entries.clear();
  return result;
}

void Transaction::abandon() {
  staged_->entries.clear();
}

}  // namespace rvde
