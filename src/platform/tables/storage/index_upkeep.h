#pragma once

#include "platform/tables/storage/index_file.h"
#include "platform/tables/storage/row_file.h"

namespace rvde::storage {

/// What a write does to one row's entry in one tag. An entry is empty where the tag does not admit the row.
struct EntryChange {
  size_t tag;
  std::string before;
  std::string after;
};

std::vector<EntryChange> entryChangesOf(std::span<const TagKeys> tags, std::span<const RowWrite> writes);

/// Brings the trees up to date, once `rows` holds the written rows and has `rowCount` in all.
void applyEntryChanges(IndexFile& index, std::span<const EntryChange> changes, const RowFile& rows,
                       std::uint32_t rowCount);

}  // namespace rvde::storage
