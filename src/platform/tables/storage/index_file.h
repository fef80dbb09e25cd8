#pragma once

#include "platform/tables/storage/index_tree.h"
#include "platform/tables/storage/tag_keys.h"

namespace rvde::storage {

/// A table's .cdx file: its tags, each with a tree.
///
/// The file bears a stamp that the table's header repeats, so that an index that belongs to another state of
/// the table is known for that.
class IndexFile {
 public:
  /// The bytes of a whole file, from the sorted entries of each tag. The tags' headers come first and do not
  /// move, so writing this over an index of the same tags can be interrupted without losing them.
  static std::string imageOf(std::span<const TagKeys> tags, std::vector<EntryList> entries,
                             std::uint32_t stamp);

  IndexFile(std::unique_ptr<ByteFile> file, const Layout& layout, const std::filesystem::path& table);
  IndexFile(const IndexFile&) = delete;
  IndexFile& operator=(const IndexFile&) = delete;

  /// In creation order.
  std::span<const TagKeys> tags() const { return tags_; }
  IndexTree& tree(size_t tag) { return trees_[tag]; }

  std::uint32_t stamp() const;

  bool hasChanges() const;
  void flush(std::uint32_t stamp);
  void forget();

  /// Writes every tree anew, in place.
  void rewrite(std::vector<EntryList> entries, std::uint32_t stamp);

  ByteFile& file() const { return *pages_.file; }

 private:
  TagDescription readTagHeader(Page header, std::string_view name);

  IndexPages pages_;
  std::vector<TagKeys> tags_;
  std::vector<IndexTree> trees_;
};

}  // namespace rvde::storage
