#pragma once

// Where each field lies in the bytes of a row.

#include <string>
#include <string_view>
#include <vector>

#include "platform/tables/layout.h"

namespace rvde::storage {

/// The first byte of a row.
constexpr char kLiveMark = ' ';
constexpr char kDeletedMark = '*';

inline bool isDeleted(std::string_view row) {
  return row[0] == kDeletedMark;
}

struct Column : Field {
  int index = 0;
  int offset = 0;

  /// The byte of the row, and the bit in it, that says null. The bit is 0 unless the field is nullable.
  int nullOffset = 0;
  char nullBit = 0;

  bool isMemo() const { return type == FieldType::Memo || type == FieldType::General; }
  std::string_view bytesIn(std::string_view row) const {
    return {row.data() + offset, static_cast<size_t>(width)};
  }
  bool isNullIn(std::string_view row) const { return (row[nullOffset] & nullBit) != 0; }
  void markNullIn(std::string& row, bool null) const {
    row[nullOffset] = static_cast<char>(null ? row[nullOffset] | nullBit : row[nullOffset] & ~nullBit);
  }

  /// Copies the field between two rows of one layout.
  void copy(std::string_view from, std::string& to) const {
    bytesIn(from).copy(to.data() + offset, width);
    markNullIn(to, isNullIn(from));
  }
};

}  // namespace rvde::storage

namespace rvde {

struct Layout::Columns {
  explicit Columns(std::vector<Field> fieldsInOrder);

  /// Nothing when there is no field of that name.
  const storage::Column* find(FieldName name) const { return slots_[slotOf(name)]; }

  int rowLength() const { return static_cast<int>(blankRow.size()); }

  std::vector<Field> fields;
  std::vector<storage::Column> all;
  std::string blankRow;
  int nullFlagBytes = 0;
  bool hasMemos = false;

 private:
  /// The slot that holds the name, or the empty one where it would go.
  size_t slotOf(FieldName name) const {
    size_t slot = name.key() * 0x9E3779B97F4A7C15 >> 40 & slotMask_;
    while (slots_[slot] && slots_[slot]->key() != name.key()) slot = (slot + 1) & slotMask_;
    return slot;
  }

  void placeColumns();
  void placeNullFlags();

  std::vector<const storage::Column*> slots_;
  size_t slotMask_ = 0;
};

}  // namespace rvde
