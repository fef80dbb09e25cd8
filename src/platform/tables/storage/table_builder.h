#pragma once

#include "platform/tables/storage/table_files.h"
#include "platform/tables/storage/tag_keys.h"

namespace rvde::storage {

/// Whether a write is on the disk when it returns, or only handed to the operating system.
enum class Durability { Cached, Synced };

/// The entries of some tags, gathered from rows in stored order.
class EntryGatherer {
 public:
  explicit EntryGatherer(std::span<const TagKeys> tags);

  void add(std::string_view row, Rank rank);

  /// One list a tag, as its tree has it.
  std::vector<EntryList> finish();

 private:
  std::span<const TagKeys> tags_;
  std::vector<EntryList> lists_;
  std::string entry_;
};

std::vector<TagKeys> bindTags(std::span<const TagDescription> tags, const Layout& layout,
                              const std::filesystem::path& table);

/// Writes a whole table aside, and then swaps it in. Until then a table of that name is left as it is.
class TableBuilder {
 public:
  /// An empty `table` builds in memory. The caller has exclusive use of any table that is to be replaced.
  TableBuilder(std::filesystem::path table, const Layout& layout, std::span<const TagDescription> tags);
  ~TableBuilder();

  const std::filesystem::path& table() const { return table_; }
  MemoFile* memos() const { return memos_.get(); }
  void addRow(std::string_view row);

  /// Answers the new files, in exclusive use.
  TableFiles swapIn(Durability durability);

 private:
  void startFiles(const Layout& layout);
  void writeWaitingRows();
  void discard() noexcept;

  std::filesystem::path table_;
  std::vector<TagKeys> tags_;
  EntryGatherer entries_;
  std::optional<RowFile> rows_;
  std::shared_ptr<MemoFile> memos_;
  std::string waiting_;
  std::uint32_t count_ = 0;
  bool ownsAsideFiles_ = false;
};

}  // namespace rvde::storage
