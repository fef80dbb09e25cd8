#pragma once

#include <set>
#include <unordered_map>

#include "platform/tables/storage/byte_file.h"
#include "platform/tables/storage/index_node.h"

namespace rvde::storage {

/// The pages of an index file, which its trees share.
struct IndexPages {
  /// A new page at the end. The pages of emptied nodes are given back only when the index is rebuilt.
  Page allocate();
  [[noreturn]] void failAsDamaged() const;

  std::unique_ptr<ByteFile> file;
  std::filesystem::path table;

  /// Where the next new page goes; 0 when that is not known.
  Offset end = 0;
};

/// One tag's B+tree. Nodes are kept once read, and changes reach the file at `flush`.
/// A tree that is not in good order throws TableError, whatever its pages hold.
class IndexTree {
 public:
  IndexTree(IndexPages& pages, Page header, KeyShape shape)
      : pages_(&pages), header_(header), shape_(shape) {}

  /// Adds a whole tree of sorted entries to the bytes of an index file, and answers its root.
  static Page build(EntryList entries, KeyShape shape, std::string& image);

  /// The nearest entry on that side of `entry`; empty when there is none. It lasts until the next call.
  std::string_view next(std::string_view entry, Direction direction);

  EntryList allEntries();

  void insert(std::string_view entry);

  /// False when it is not there.
  bool erase(std::string_view entry);

  bool hasChanges() const { return !changed_.empty(); }
  void flush();

  /// Drops all that was read or changed.
  void forget();

 private:
  /// A node on the way from the root to a leaf, and the place taken in it.
  struct Step {
    Page page;
    size_t place;
  };

  Page root();
  IndexNode& node(Page page);
  IndexNode& changing(Page page);
  Page add(IndexNode node);

  std::string_view search(std::string_view entry, Direction direction);
  std::vector<Step> pathTo(std::string_view entry);
  void settle(const std::vector<Step>& path);
  std::vector<Page> split(const Step& step);
  void unlink(Page page);
  void listChildren(Page parent, size_t place, const std::vector<Page>& children);

  IndexPages* pages_;
  Page header_;
  KeyShape shape_;
  Page root_ = kNoPage;
  bool rootMoved_ = false;
  std::unordered_map<Page, IndexNode> nodes_;
  std::set<Page> changed_;

  /// Where the last answer lay, since a walk next asks for its neighbour.
  const EntryList* lastLeaf_ = nullptr;
  size_t lastPlace_ = 0;
};

}  // namespace rvde::storage
