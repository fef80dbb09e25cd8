#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/tables/storage/columns.h"
#include "platform/tables/storage/memo_file.h"
#include "platform/tables/table.h"

namespace rvde {

/// What all handles on one row share: its bytes, and which of its fields are not stored yet.
struct Row::State : std::enable_shared_from_this<State> {
  /// Memo text that is not in the memo file.
  struct NewMemo {
    int column;
    std::string text;
    bool followsStoredText;
  };

  State(const Layout& layout, std::string_view bytes) : layout(layout), bytes(bytes) {}
  ~State();

  const Layout::Columns& columns() const { return layout.columns(); }
  [[noreturn]] void fail(TableError::Kind kind, std::string_view detail) const;
  std::string memo(const storage::Column& column) const;

  // Changing. A run of `put` calls ends with `finishChange`, which tells the table.

  void put(const storage::Column& column, std::string_view fieldBytes, bool null = false);
  void putMemo(const storage::Column& column, std::string_view text, bool null = false);
  void putMemoTail(const storage::Column& column, std::string_view text);
  void putMark(char mark);
  void finishChange();

  // Pending changes.

  bool hasChanges() const { return !changed.empty(); }

  /// The deletion mark counts as one more column, after the last.
  int markColumn() const { return static_cast<int>(columns().all.size()); }

  /// Puts the changed fields over `stored`. New memos are not in it yet.
  std::string mergedOver(std::string_view stored) const;

  /// Adds the new memos to `file`, and points `row`, the merged bytes, at them.
  void storeMemos(storage::MemoFile* file, std::string& row) const;

  /// Takes the row as it is stored now, under any pending changes.
  void takeStored(std::string_view stored);

  /// Forgets the changes of the fields that `other` changed too, but for text added to a memo.
  void yieldTo(const State& other);
  void forgetChanges();

  Layout layout;
  std::string bytes;
  std::vector<NewMemo> newMemos;
  std::shared_ptr<const storage::MemoFile> memoFile;

  RowNumber number = 0;
  Table::State* table = nullptr;

  /// Its table was closed or restructured, or its appending was reverted.
  bool isOrphan = false;

  /// One flag a column, and the row as it was stored; both empty while nothing is pending.
  std::vector<char> changed;
  std::string unchangedBytes;

  /// Whether a field that some tag reads was changed since the table last looked.
  bool keysChanged = false;

  /// Whether it is among its table's pending rows.
  bool isQueued = false;

 private:
  void requireWritable() const;
  bool storesUnchangedValues() const;
  void noteChange(int column);
  const NewMemo* newMemoOf(int column) const;
};

}  // namespace rvde
