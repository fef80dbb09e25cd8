#pragma once

// A commit over several tables of one folder: a posting, an order's save, a costing run, an invoice. After a
// kill, a failed write or a power cut the whole of it is stored or none of it, and the next opener of any of
// its tables settles which.

#include <memory>

#include "platform/tables/table.h"

namespace rvde {

/// Rows of several tables, staged and then stored at once.
///
/// Staging takes each row's lock as `Table::commit` does, so a row that someone else holds fails alone, is
/// answered, and stays pending. Nothing is written until `commit`. A table may be added more than once; its
/// rows are staged once. The tables must outlive the transaction, and a table may take part through one
/// opener only.
///
/// The rows of one folder's tables are written through a journal beside them (storage/journal_file.h);
/// a transaction that changes one table is that table's own commit. Tables of other folders are stored
/// folder by folder, and tables in memory on their own.
class Transaction {
 public:
  Transaction();
  ~Transaction();
  Transaction(Transaction&&) noexcept;
  Transaction& operator=(Transaction&&) noexcept;

  /// Stages every pending row of a buffered table. An unbuffered table has none.
  CommitResult add(Table& table);

  /// Stages one row, if it has pending changes.
  CommitResult add(Table& table, Row& row);

  /// True when nothing is staged.
  bool empty() const;

  /// Stores every staged row, or none, and answers what could not be stored; those rows stay pending.
  /// Whatever the answer, the transaction is empty afterwards.
  CommitResult commit();

  /// Leaves every staged row pending, as it was before it was added.
  void abandon();

 private:
  struct Staged;
  std::unique_ptr<Staged> staged_;
};

}  // namespace rvde
