/*
 * Holds sorted entries in a B+tree of fixed-size pages, where a page's number is its byte offset
 * in the file. A parent lists the last entry of each child at the child's own place, and both
 * descents and repairs rest on that. Nodes are read on demand into nodes_; insert and erase alter
 * a leaf there, and settle carries splits, emptied nodes and new last entries upwards. Changes
 * wait in memory until flush writes them or forget drops them.
 */
#include "platform/tables/storage/index_tree.h"

#include <algorithm>
#include <array>

#include "platform/tables/table_error.h"

namespace rvde::storage {
namespace {

/// No sound tree is this deep, so its pages must point in a circle.
constexpr size_t kDeepest = 200;
constexpr size_t kMostNodesKept = 8192;

/// Adds the pages that `level` takes to `image`, and answers the level above it.
IndexNode addLevel(const IndexNode& level, KeyShape shape, std::string& image) {
  IndexNode above(shape.length);
  above.isLeaf = false;
  size_t from = 0;
  do {
    const size_t to = from + level.countFitting(from, shape);
    const bool isLast = to == level.entries.size();
    const auto page = static_cast<Page>(image.size());
    IndexNode node = level.slice(from, to);
    // Siblings go into the image one after another, so a neighbour is exactly one page away. The
    // image must end on a page boundary beforehand, since node() refuses any other offset.
    if (from > 0) node.left = page - kPageSize;
    if (!isLast) node.right = page + kPageSize;
    node.isRoot = from == 0 && isLast;
    image.resize(page + kPageSize);
    node.pack(std::span<char, kPageSize>(&image[page], kPageSize), shape);

    if (to > from) above.entries.add(node.entries.back());
    above.children.push_back(page);
    from = to;
  } while (from < level.entries.size());
  return above;
}

}  // namespace

// Adds and checks in Offset before narrowing, so a page number can neither wrap nor equal kNoPage.
// With end unknown, a file of one and a half pages yields the offset of two pages.
Page IndexPages::allocate() {
  constexpr Offset kPage = kPageSize;
  if (end == 0) end = (file->size() + kPage - 1) / kPage * kPage;
  if (end + kPage >= kNoPage) throw TableError(TableError::Kind::WriteFailed, table, "its index is full");
  end += kPage;
  return static_cast<Page>(end - kPage);
}

void IndexPages::failAsDamaged() const {
  throw TableError(TableError::Kind::DamagedIndex, table);
}

Page IndexTree::build(EntryList entries, KeyShape shape, std::string& image) {
  IndexNode level(shape.length);
  level.entries = std::move(entries);
  // The first round packs the leaves, each later one the parents. Three leaf pages leave three
  // children; if the next round fits those in one page, that single child is the root.
  do {
    level = addLevel(level, shape, image);
  } while (level.children.size() > 1);
  return level.children.front();
}

Page IndexTree::root() {
  if (root_ != kNoPage) return root_;
  std::array<char, sizeof(Page)> bytes;
  if (!pages_->file->read(header_, bytes)) pages_->failAsDamaged();
  root_ = readLittle<Page>(bytes.data());
  return root_;
}

IndexNode& IndexTree::node(Page page) {
  // References into an unordered_map survive later insertions, so a caller may hold one node while
  // it loads another. Those to a node end when unlink or forget drops it.
  if (const auto kept = nodes_.find(page); kept != nodes_.end()) return kept->second;
  std::array<char, kPageSize> bytes;
  if (page % kPageSize != 0 || !pages_->file->read(page, bytes)) pages_->failAsDamaged();
  std::optional<IndexNode> unpacked = IndexNode::unpack(bytes, shape_);
  // Only the root may be empty, since a parent needs the last entry of each child. root_ must be
  // read by now, or an empty root would be refused.
  if (!unpacked || (unpacked->entries.empty() && page != root_)) pages_->failAsDamaged();
  return nodes_.emplace(page, std::move(*unpacked)).first->second;
}

IndexNode& IndexTree::changing(Page page) {
  IndexNode& found = node(page);
  changed_.insert(page);
  lastLeaf_ = nullptr;
  return found;
}

Page IndexTree::add(IndexNode node) {
  const Page page = pages_->allocate();
  nodes_.insert_or_assign(page, std::move(node));
  changed_.insert(page);
  return page;
}

std::string_view IndexTree::next(std::string_view entry, Direction direction) {
  if (lastLeaf_ && (*lastLeaf_)[lastPlace_] == entry) {
    // Going down from place 0 wraps to the largest size_t, which fails the size check and falls
    // through to a search.
    const size_t place = direction == Direction::Up ? lastPlace_ + 1 : lastPlace_ - 1;
    if (place < lastLeaf_->size()) return (*lastLeaf_)[lastPlace_ = place];
  }
  // Forgetting would lose unsaved changes, so the limit waits for a tree without them. Views
  // handed out earlier end here, so allEntries passes a copy.
  if (nodes_.size() > kMostNodesKept && !hasChanges()) forget();
  const std::string_view found = search(entry, direction);
  // An answer from the search must lie strictly beyond the entry asked about, so damaged pages
  // cannot keep a walk going round.
  const bool inOrder = found.empty() || (direction == Direction::Up ? found > entry : found < entry);
  if (!inOrder) pages_->failAsDamaged();
  return found;
}

std::string_view IndexTree::search(std::string_view entry, Direction direction) {
  const bool up = direction == Direction::Up;
  std::string_view lastToTheLeft;
  Page page = root();
  for (size_t depth = 0; depth < kDeepest; ++depth) {
    const IndexNode& at = node(page);
    const size_t count = at.entries.size();
    const size_t place = up ? at.entries.upperBound(entry) : at.entries.lowerBound(entry);
    if (up && place == count && depth > 0) break;
    if (up && place == count) return {};
    if (at.isLeaf) {
      if (!up && place == 0) return lastToTheLeft;
      lastLeaf_ = &at.entries;
      lastPlace_ = up ? place : place - 1;
      return at.entries[lastPlace_];
    }
    // This is the last entry of the subtree to the left, and the answer if the leaf has nothing
    // smaller. With leaves [10, 20] and [30, 40], going down from 30 reaches the second leaf at
    // place 0 and answers 20.
    if (place > 0) lastToTheLeft = at.entries[place - 1];
    if (place == count) return lastToTheLeft;
    page = at.children[place];
  }
  pages_->failAsDamaged();
}

EntryList IndexTree::allEntries() {
  EntryList entries(shape_.length);
  std::string at = entryOf(std::string(shape_.length, '\0'), kBeforeAll);
  for (auto entry = next(at, Direction::Up); !entry.empty(); entry = next(at, Direction::Up)) {
    entries.add(entry);
    at = entry;
  }
  return entries;
}

std::vector<IndexTree::Step> IndexTree::pathTo(std::string_view entry) {
  std::vector<Step> path;
  for (Page page = root(); path.size() < kDeepest;) {
    const IndexNode& at = node(page);
    const size_t place = at.entries.lowerBound(entry);
    // An entry beyond all others goes down the last child: with parent entries [20, 40], 50 gives
    // place 2, held to 1.
    path.push_back({page, at.isLeaf ? place : std::min(place, at.children.size() - 1)});
    if (at.isLeaf) return path;
    page = at.children[path.back().place];
  }
  pages_->failAsDamaged();
}

void IndexTree::insert(std::string_view entry) {
  const std::vector<Step> path = pathTo(entry);
  const auto [page, place] = path.back();
  EntryList& entries = changing(page).entries;
  if (place < entries.size() && entries[place] == entry) pages_->failAsDamaged();
  entries.insert(place, entry);
  settle(path);
}

bool IndexTree::erase(std::string_view entry) {
  const std::vector<Step> path = pathTo(entry);
  const auto [page, place] = path.back();
  const EntryList& entries = node(page).entries;
  if (place == entries.size() || entries[place] != entry) return false;
  changing(page).entries.erase(place);
  settle(path);
  return true;
}

/// After a change to the leaf of `path`: splits what is too full, drops what is empty, and tells the parents.
void IndexTree::settle(const std::vector<Step>& path) {
  for (size_t depth = path.size() - 1; depth > 0; --depth) {
    const Page page = path[depth].page;
    const auto [parent, place] = path[depth - 1];
    std::vector<Page> pieces;
    if (node(page).entries.empty()) {
      unlink(page);
    } else {
      pieces = split(path[depth]);
      // Nothing above needs to change if the node stayed whole and kept its last entry: adding 35
      // to [30, 40] stops here, while adding 50 makes the parent list 50 instead of 40.
      if (pieces.size() == 1 && node(parent).entries[place] == node(page).entries.back()) return;
    }
    IndexNode& above = changing(parent);
    above.entries.erase(place);
    above.children.erase(above.children.begin() + static_cast<std::ptrdiff_t>(place));
    listChildren(parent, place, pieces);
  }

  if (node(root_).entries.empty()) changing(root_).isLeaf = true;
  for (std::vector<Page> pieces = split(path.front()); pieces.size() > 1; pieces = split({root_, 0})) {
    IndexNode top(shape_.length);
    top.isLeaf = false;
    top.isRoot = true;
    root_ = add(std::move(top));
    rootMoved_ = true;
    listChildren(root_, 0, pieces);
  }
}

void IndexTree::listChildren(Page parent, size_t place, const std::vector<Page>& children) {
  IndexNode& above = changing(parent);
  above.children.insert(above.children.begin() + static_cast<std::ptrdiff_t>(place), children.begin(),
                        children.end());
  for (const Page child : children) above.entries.insert(place++, node(child).entries.back());
}

/// Spreads a node over as many pages as it needs, its own first.
std::vector<Page> IndexTree::split(const Step& step) {
  const size_t count = node(step.page).entries.size();
  if (node(step.page).countFitting(0, shape_) == count) return {step.page};
  const IndexNode whole = std::move(changing(step.page));

  // Order numbers only grow, so a node that overflows at the very end of the tree is left full. Otherwise
  // the side that is growing gets the smaller half.
  const bool growsAtEnd = whole.right == kNoPage && step.place + 2 >= count;
  // Of nine entries, a change at place 2 puts 4 in the first piece and one at place 6 puts 5, if
  // they fit. The 2 in the test above also covers a parent whose last child was just cut in two,
  // where the place is next to last.
  size_t wanted = growsAtEnd ? count : (step.place * 2 < count - 1 ? count : count + 1) / 2;
  std::vector<Page> pages;
  for (size_t from = 0; from < count; wanted = count) {
    const size_t to = from + std::min(wanted, whole.countFitting(from, shape_));
    IndexNode piece = whole.slice(from, to);
    piece.left = pages.empty() ? whole.left : pages.back();
    // Holds for the last piece; an earlier one is pointed at its successor once that has a page.
    piece.right = whole.right;
    if (pages.empty()) {
      changing(step.page) = std::move(piece);
      pages.push_back(step.page);
    } else {
      const Page page = add(std::move(piece));
      changing(pages.back()).right = page;
      pages.push_back(page);
    }
    from = to;
  }
  if (whole.right != kNoPage) changing(whole.right).left = pages.back();
  return pages;
}

void IndexTree::unlink(Page page) {
  const Page left = node(page).left;
  const Page right = node(page).right;
  if (left != kNoPage) changing(left).right = right;
  if (right != kNoPage) changing(right).left = left;
  // The page must leave both, or flush would read its old bytes back from the file to write them
  // again.
  nodes_.erase(page);
  changed_.erase(page);
}

void IndexTree::flush() {
  std::array<char, kPageSize> bytes;
  for (const Page page : changed_) {
    const IndexNode& changed = node(page);
    // Pages that pointed in a circle can leave a node that was never split.
    if (changed.countFitting(0, shape_) < changed.entries.size()) pages_->failAsDamaged();
    changed.pack(bytes, shape_);
    pages_->file->write(page, {bytes.data(), bytes.size()});
  }
  if (rootMoved_) {
    writeLittle(bytes.data(), root_);
    pages_->file->write(header_, {bytes.data(), sizeof(Page)});
  }
  changed_.clear();
  rootMoved_ = false;
}

// Does not move the shared end back, so offsets handed out for dropped changes are not returned
// here.
void IndexTree::forget() {
  nodes_.clear();
  changed_.clear();
  root_ = kNoPage;
  rootMoved_ = false;
  lastLeaf_ = nullptr;
}

}  // namespace rvde::storage
