/*
 * Builds a table row by row in files beside the old one, or in memory, and then puts them in its
 * place. Rows collect in a buffer that is written in large pieces, while each row's index entries
 * are gathered at once and sorted only at the end. The swap writes the index and a header marked
 * as unfinished, renames the .dbf, and then moves the companions. Files not yet swapped in are
 * removed when the builder goes.
 */
#include "platform/tables/storage/table_builder.h"

#include <algorithm>
#include <utility>

#include "platform/tables/storage/index_file.h"
#include "platform/tables/table_error.h"

namespace rvde::storage {

EntryGatherer::EntryGatherer(std::span<const TagKeys> tags) : tags_(tags) {
  for (const TagKeys& tag : tags) lists_.emplace_back(tag.keyLength());
}

void EntryGatherer::add(std::string_view row, Rank rank) {
  for (size_t i = 0; i < tags_.size(); ++i) {
    if (!tags_[i].admits(row, rank)) continue;
    // The one buffer serves entry after entry, so its contents last only until the next is made.
    tags_[i].makeEntry(row, rank, entry_);
    lists_[i].add(entry_);
  }
}

std::vector<EntryList> EntryGatherer::finish() {
  for (size_t i = 0; i < tags_.size(); ++i) {
    lists_[i].sort();
    if (tags_[i].description().oneRowAKey) lists_[i].dropRepeatedKeys();
  }
  // The lists are moved out, so this can be called only once.
  return std::move(lists_);
}

std::vector<TagKeys> bindTags(std::span<const TagDescription> tags, const Layout& layout,
                              const std::filesystem::path& table) {
  std::vector<TagKeys> bound;
  for (TagDescription tag : tags) {
    if (std::ranges::count(bound, FieldName(tag.name), &TagKeys::name) > 0) {
      throw TableError(TableError::Kind::Misuse, table, "it has two tags named " + tag.name);
    }
    // The fields may have other widths now than when the key was last measured.
    tag.keyLength = 0;
    bound.emplace_back(std::move(tag), layout, table);
  }
  return bound;
}

TableBuilder::TableBuilder(std::filesystem::path table, const Layout& layout,
                           std::span<const TagDescription> tags)
    : table_(std::move(table)), tags_(bindTags(tags, layout, table_)), entries_(tags_) {
  try {
    startFiles(layout);
  } catch (...) {
    // A constructor that throws gets no destructor call, so the files made so far are removed
    // here.
    discard();
    throw;
  }
}

TableBuilder::~TableBuilder() {
  discard();
}

void TableBuilder::startFiles(const Layout& layout) {
  std::unique_ptr<ByteFile> file = table_.empty() ? newMemoryFile() : claimAside(table_);
  // Set only once the claim has succeeded: a builder that was refused must not remove the files of
  // the one that holds them.
  ownsAsideFiles_ = !table_.empty();
  RowFile::format(*file, layout);
  rows_.emplace(std::move(file), table_);

  if (!layout.columns().hasMemos) return;
  file = createAside(table_, kMemoExtension);
  MemoFile::format(*file);
  memos_ = std::make_shared<MemoFile>(std::move(file), table_);
}

void TableBuilder::discard() noexcept {
  if (!ownsAsideFiles_) return;
  std::error_code leftBehind;
  for (const auto& file :
       {companionOf(table_, kMemoExtension), companionOf(table_, kIndexExtension), table_}) {
    std::filesystem::remove(asideOf(file), leftBehind);
  }
}

void TableBuilder::addRow(std::string_view row) {
  constexpr size_t kPieceSize = 1 << 18;
  entries_.add(row, ++count_);
  waiting_ += row;
  if (waiting_.size() >= kPieceSize) writeWaitingRows();
}

void TableBuilder::writeWaitingRows() {
  // The count already takes in the waiting rows. With 10 rows added and 3 of them waiting, writing
  // starts at row 8.
  const auto first = static_cast<std::uint32_t>(count_ + 1 - waiting_.size() / rows_->rowLength());
  rows_->writeAtEnd(first, std::exchange(waiting_, {}));
}

TableFiles TableBuilder::swapIn(Durability durability) {
  if (!waiting_.empty()) writeWaitingRows();
  TableFiles files{std::move(*rows_), memos_};
  const TableHeader header{.rowCount = count_,
                           .hasIndex = !tags_.empty(),
                           .unfinished = table_.empty() ? Unfinished::Nothing : Unfinished::Swap};
  if (header.hasIndex) {
    files.index = createAside(table_, kIndexExtension);
    files.index->write(0, IndexFile::imageOf(tags_, entries_.finish(), header.indexStamp));
  }
  files.rows.writeHeader(header);
  if (table_.empty()) return files;

  // The new files reach the disk before the rename, so the table's name does not come to stand for
  // data that a power cut could still lose.
  if (durability == Durability::Synced) {
    if (files.memos) files.memos->file().sync();
    if (files.index) files.index->sync();
    files.rows.file().sync();
  }
  moveIn(table_, table_, &files.rows.file());
  // From the rename on, the remaining new files belong to the table. If a later step fails they
  // must stay, since the next opener finds the mark and moves them in.
  ownsAsideFiles_ = false;
  finishSwap(files.rows, files.memos ? &files.memos->file() : nullptr, files.index.get());
  if (durability == Durability::Synced) syncFolderOf(table_);
  return files;
}

}  // namespace rvde::storage
