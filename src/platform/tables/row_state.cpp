/*
 * Keeps a row's pending edits over the bytes it was read with. A put compares, notes the change
 * and then writes, and `finishChange` reports the row to its table. When newer stored bytes
 * arrive, `mergedOver` lays the flagged fields over them, so edits to different fields of one row
 * can be combined. Memo text waits in `newMemos`, and the pointer in the row's bytes stays as it
 * was until `storeMemos` writes a new one.
 */
#include "platform/tables/row_state.h"

#include <algorithm>

#include "platform/tables/storage/byte_order.h"
#include "platform/tables/table_state.h"

namespace rvde {

using storage::Column;

Row::State::~State() {
  if (table) table->forget(*this);
}

void Row::State::fail(TableError::Kind kind, std::string_view detail) const {
  throw TableError(kind, table ? table->file : std::filesystem::path(), detail);
}

const Row::State::NewMemo* Row::State::newMemoOf(int column) const {
  const auto found = std::ranges::find(newMemos, column, &NewMemo::column);
  return found == newMemos.end() ? nullptr : &*found;
}

// A pending whole text hides the stored one, while a pending tail is joined to it: stored "a" and
// appended "b" read as "ab". Without a memo file the stored part is empty.
std::string Row::State::memo(const Column& column) const {
  const NewMemo* fresh = newMemoOf(column.index);
  if (fresh && !fresh->followsStoredText) return fresh->text;
  const auto block = storage::readLittle<std::uint32_t>(&bytes[column.offset]);
  std::string text = memoFile ? memoFile->read(block) : "";
  if (fresh) text += fresh->text;
  return text;
}

void Row::State::requireWritable() const {
  if (isOrphan) fail(TableError::Kind::Misuse, "the row is no longer part of an open table");
}

/// What is written at once must reach the file even when it seems no change: someone else may have made one.
bool Row::State::storesUnchangedValues() const {
  return table && !table->options.buffered && table->store().isShared();
}

// Has to run before the bytes are altered, because the first change takes the snapshot in
// `unchangedBytes`. With three columns there are four flags, and index 3 is the deletion mark. A
// row with number 0 tracks nothing.
void Row::State::noteChange(int column) {
  if (number == 0) return;
  if (!hasChanges()) {
    changed.assign(markColumn() + 1, false);
    unchangedBytes = bytes;
  }
  changed[column] = true;
  keysChanged |= table && table->store().isKeyed(column);
}

void Row::State::put(const Column& column, std::string_view fieldBytes, bool null) {
  requireWritable();
  null &= column.nullable;
  const bool same = column.bytesIn(bytes) == fieldBytes && column.isNullIn(bytes) == null;
  if (same && !storesUnchangedValues()) return;
  noteChange(column.index);
  // `memmove` allows `fieldBytes` to be a view into this same row. Its length is not checked here,
  // so it must be the column's full width.
  std::memmove(&bytes[column.offset], fieldBytes.data(), fieldBytes.size());
  column.markNullIn(bytes, null);
}

void Row::State::putMemo(const Column& column, std::string_view text, bool null) {
  requireWritable();
  null &= column.nullable;
  if (!storesUnchangedValues() && column.isNullIn(bytes) == null && memo(column) == text) return;
  noteChange(column.index);
  // A whole text replaces whatever was pending for the column, added lines included.
  std::erase_if(newMemos, [&](const NewMemo& memo) { return memo.column == column.index; });
  newMemos.push_back({column.index, std::string(text), false});
  column.markNullIn(bytes, null);
}

void Row::State::putMemoTail(const Column& column, std::string_view text) {
  requireWritable();
  if (text.empty()) return;
  noteChange(column.index);
  // An entry that is already pending keeps its kind: after set "a" and append "b" there is one
  // whole text, "ab", which still replaces the stored one.
  if (!newMemoOf(column.index)) newMemos.push_back({column.index, "", true});
  std::ranges::find(newMemos, column.index, &NewMemo::column)->text += text;
  column.markNullIn(bytes, false);
}

void Row::State::putMark(char mark) {
  if (bytes[0] == mark && !storesUnchangedValues()) return;
  requireWritable();
  noteChange(markColumn());
  bytes[0] = mark;
}

void Row::State::finishChange() {
  if (table && hasChanges()) table->takeChange(*this);
}

std::string Row::State::mergedOver(std::string_view stored) const {
  std::string merged(stored);
  if (!hasChanges()) return merged;
  for (const Column& column : columns().all) {
    if (!changed[column.index]) continue;
    if (column.isMemo()) {
      // A memo's pointer is left as `stored` has it, so that a pending tail is later joined to the
      // newest text and not to the one this row first read.
      column.markNullIn(merged, column.isNullIn(bytes));
    } else {
      column.copy(bytes, merged);
    }
  }
  if (changed[markColumn()]) merged[0] = bytes[0];
  return merged;
}

void Row::State::storeMemos(storage::MemoFile* file, std::string& row) const {
  for (const NewMemo& memo : newMemos) {
    char* const pointer = &row[columns().all[memo.column].offset];
    // `row` must already be merged over the latest bytes, since a tail follows the text that its
    // pointer names now.
    const std::uint32_t stored = memo.followsStoredText ? storage::readLittle<std::uint32_t>(pointer) : 0;
    storage::writeLittle(pointer, file->add(file->read(stored) + memo.text));
  }
}

void Row::State::takeStored(std::string_view stored) {
  if (!hasChanges()) {
    bytes = stored;
  } else if (stored != unchangedBytes) {
    bytes = mergedOver(stored);
    unchangedBytes = stored;
    // The newer bytes may differ in a key field that this row did not touch, so the keys count as
    // changed without a closer look.
    keysChanged = true;
  }
}

// If this row changed columns 1 and 2 and `other` changed 2 and 3, column 2 goes back to its
// stored value and column 1 stays pending.
void Row::State::yieldTo(const State& other) {
  if (!hasChanges() || !other.hasChanges()) return;
  for (int column = 0; column <= markColumn(); ++column) {
    const NewMemo* theirs = other.newMemoOf(column);
    if (!other.changed[column]) continue;
    if (theirs && theirs->followsStoredText) {
      // A whole new text that is pending would otherwise wipe the added lines out at its commit.
      const NewMemo* ours = newMemoOf(column);
      if (ours && !ours->followsStoredText) putMemoTail(columns().all[column], theirs->text);
      continue;
    }
    changed[column] = false;
    std::erase_if(newMemos, [&](const NewMemo& memo) { return memo.column == column; });
  }
  bytes = mergedOver(unchangedBytes);
  keysChanged = true;
  // `hasChanges` asks whether `changed` is empty, not whether a flag is set, so a row with no flag
  // left would still count as pending.
  if (std::ranges::count(changed, true) == 0) forgetChanges();
}

void Row::State::forgetChanges() {
  changed.clear();
  unchangedBytes.clear();
  newMemos.clear();
  keysChanged = false;
}

}  // namespace rvde
