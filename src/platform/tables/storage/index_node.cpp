/*
 * Converts index pages of 512 bytes to nodes and back, and works out how many entries a page can
 * take. Inner pages hold plain entries, each followed by its child's offset. Leaves are
 * compressed: packed numbers grow from the front while the differing parts of the keys grow from
 * the back, and the page is full when they meet. countFitting repeats the sums of packLeaf, so the
 * two must change together, and a node has to be cut to that count before it is packed.
 */
#include "platform/tables/storage/index_node.h"

#include <algorithm>
#include <bit>

namespace rvde::storage {
namespace {

// The kinds are bits that combine: a root that is also a leaf has 3.
constexpr std::uint16_t kRootKind = 1;
constexpr std::uint16_t kLeafKind = 2;
constexpr size_t kInnerStart = 12;
constexpr size_t kLeafStart = 24;

/// A leaf gives each entry one number, of three bit fields: its row, how many bytes its key shares with the
/// one before, and how many fill bytes end it. The rest of the keys is packed from the page's end backwards.
struct LeafBits {
  // For keys of 10 bytes and a highest rank of 1000, the counts take 4 bits each and the rank 10.
  // That makes 18 bits, so 3 bytes, and the rank gets the 16 bits that the counts leave.
  static LeafBits fitting(size_t keyLength, Rank highest) {
    const auto countBits = static_cast<unsigned>(std::bit_width(keyLength));
    const auto rankBits = static_cast<unsigned>(std::bit_width(highest));
    const unsigned bytes = std::max(3U, (rankBits + 2 * countBits + 7) / 8);
    return {std::min(32U, bytes * 8 - 2 * countBits), countBits, countBits, bytes};
  }

  unsigned rank;
  unsigned shared;
  unsigned trail;
  unsigned bytes;
};

constexpr std::uint64_t maskOf(unsigned bits) {
  return (std::uint64_t{1} << bits) - 1;
}

std::string_view withoutFill(std::string_view entry, char fill) {
  const std::string_view key = keyOf(entry);
  // A key of nothing but fill gives npos, which wraps to 0 when one is added, and so an empty key.
  return key.substr(0, key.find_last_not_of(fill) + 1);
}

size_t sharedLength(std::string_view a, std::string_view b) {
  return std::ranges::mismatch(a, b).in1 - a.begin();
}

bool unpackLeaf(const char* page, size_t count, KeyShape shape, IndexNode& node) {
  const auto byteAt = [page](int offset) -> unsigned { return static_cast<unsigned char>(page[offset]); };
  const LeafBits bits{byteAt(20), byteAt(21), byteAt(22), byteAt(23)};
  const size_t keysStart = kLeafStart + count * bits.bytes;
  // These limits keep the three fields within 48 bits, so the shifts and masks below stay inside
  // 64.
  if (bits.rank > 32 || bits.shared > 8 || bits.trail > 8) return false;
  if (bits.bytes < 1 || bits.bytes > 8 || keysStart > kPageSize) return false;

  const size_t entryLength = shape.length + kRankSize;
  char* entry = node.entries.reset(count);
  size_t keysEnd = kPageSize;
  for (size_t i = 0; i < count; ++i, entry += entryLength) {
    std::uint64_t packed = 0;
    // The number's low bytes come first, so this counts on a little-endian machine, as packLeaf
    // does.
    std::memcpy(&packed, page + kLeafStart + i * bits.bytes, bits.bytes);
    const size_t shared = packed >> bits.rank & maskOf(bits.shared);
    const size_t trail = packed >> (bits.rank + bits.shared) & maskOf(bits.trail);
    // The first entry has no key before it to share with, and the copy below would reach ahead of
    // the buffer.
    if (shared + trail > shape.length || (i == 0 && shared > 0)) return false;
    const size_t own = shape.length - shared - trail;
    // The key's own bytes must not run down into the numbers.
    if (keysStart + own > keysEnd) return false;

    keysEnd -= own;
    // The entry before is already whole, so its key can be copied from. With keys of 6, "ANNE"
    // after "ANNA" shares 3 bytes, adds the single byte E and ends in 2 of fill.
    if (shared > 0) std::memcpy(entry, entry - entryLength, shared);
    std::memcpy(entry + shared, page + keysEnd, own);
    std::memset(entry + shared + own, shape.fill, trail);
    writeBig32(entry + shape.length, static_cast<Rank>(packed & maskOf(bits.rank)));
  }
  return true;
}

bool unpackInner(const char* page, size_t count, KeyShape shape, IndexNode& node) {
  const size_t entryLength = shape.length + kRankSize;
  const size_t step = entryLength + sizeof(Page);
  // An inner node without children is refused, while a leaf may be empty.
  if (count == 0 || kInnerStart + count * step > kPageSize) return false;
  for (const char* item = page + kInnerStart; count > 0; --count, item += step) {
    node.entries.add({item, entryLength});
    node.children.push_back(readBig32(item + entryLength));
  }
  return true;
}

void packLeaf(const EntryList& entries, KeyShape shape, char* page) {
  Rank highest = 0;
  for (size_t i = 0; i < entries.size(); ++i) highest = std::max(highest, rankOf(entries[i]));
  // One layout serves the whole page, so the highest rank sets the width for all its entries.
  const LeafBits bits = LeafBits::fitting(shape.length, highest);

  size_t keysEnd = kPageSize;
  std::string_view previous;
  for (size_t i = 0; i < entries.size(); ++i) {
    const std::string_view key = withoutFill(entries[i], shape.fill);
    // Both keys are without their fill here, so shared and trailing bytes never add up to more
    // than the key length.
    const std::uint64_t shared = sharedLength(previous, key);
    const std::uint64_t trail = shape.length - key.size();
    const std::uint64_t packed =
        rankOf(entries[i]) | shared << bits.rank | trail << (bits.rank + bits.shared);
    std::memcpy(page + kLeafStart + i * bits.bytes, &packed, bits.bytes);
    keysEnd -= key.size() - shared;
    key.copy(page + keysEnd, key.size() - shared, shared);
    previous = key;
  }

  // The free bytes between numbers and keys. "ANNA" and "ANNE" of length 6 in rows 1 and 2 take 2
  // numbers of 3 bytes and 4 + 1 key bytes: 507 - 24 - 6 = 477.
  writeLittle(page + 12, static_cast<std::uint16_t>(keysEnd - kLeafStart - entries.size() * bits.bytes));
  writeLittle(page + 14, static_cast<std::uint32_t>(maskOf(bits.rank)));
  page[18] = static_cast<char>(maskOf(bits.shared));
  page[19] = static_cast<char>(maskOf(bits.trail));
  page[20] = static_cast<char>(bits.rank);
  page[21] = static_cast<char>(bits.shared);
  page[22] = static_cast<char>(bits.trail);
  page[23] = static_cast<char>(bits.bytes);
}

void packInner(const IndexNode& node, char* page) {
  char* item = page + kInnerStart;
  for (size_t i = 0; i < node.children.size(); ++i, item += sizeof(Page)) {
    item = std::ranges::copy(node.entries[i], item).out;
    // Children are stored high byte first, unlike the neighbours' offsets in the page's head.
    writeBig32(item, node.children[i]);
  }
}

}  // namespace

std::optional<IndexNode> IndexNode::unpack(std::span<const char, kPageSize> page, KeyShape shape) {
  IndexNode node(shape.length);
  const auto kind = readLittle<std::uint16_t>(&page[0]);
  const size_t count = readLittle<std::uint16_t>(&page[2]);
  node.isRoot = (kind & kRootKind) != 0;
  node.isLeaf = (kind & kLeafKind) != 0;
  node.left = readLittle<Page>(&page[4]);
  node.right = readLittle<Page>(&page[8]);
  if (!(node.isLeaf ? unpackLeaf : unpackInner)(page.data(), count, shape, node)) return std::nullopt;
  for (size_t i = 1; i < count; ++i) {
    // Entries must rise strictly, rank included: equal keys are in order when their ranks rise,
    // but the same entry twice is not.
    if (node.entries[i - 1] >= node.entries[i]) return std::nullopt;
  }
  return node;
}

void IndexNode::pack(std::span<char, kPageSize> page, KeyShape shape) const {
  // Clears the gap that packing leaves, so that nothing from the buffer's earlier use reaches the
  // page.
  std::ranges::fill(page, '\0');
  writeLittle(&page[0], static_cast<std::uint16_t>((isRoot ? kRootKind : 0) | (isLeaf ? kLeafKind : 0)));
  writeLittle(&page[2], static_cast<std::uint16_t>(entries.size()));
  writeLittle(&page[4], left);
  writeLittle(&page[8], right);
  if (isLeaf) {
    packLeaf(entries, shape, page.data());
  } else {
    packInner(*this, page.data());
  }
}

// The part has no neighbours and is not a root; linking it is left to the caller.
IndexNode IndexNode::slice(size_t from, size_t to) const {
  IndexNode part(entries.keyLength());
  part.isLeaf = isLeaf;
  part.entries = entries.slice(from, to);
  if (!isLeaf) part.children.assign(children.data() + from, children.data() + to);
  return part;
}

size_t IndexNode::countFitting(size_t from, KeyShape shape) const {
  const size_t rest = entries.size() - from;
  // With keys of 10 bytes an item takes 10 + 4 + 4 = 18, so 500 / 18 gives 27 entries.
  if (!isLeaf) return std::min(rest, (kPageSize - kInnerStart) / (shape.length + kRankSize + sizeof(Page)));

  size_t keyBytes = 0;
  Rank highest = 0;
  // Starts empty because the entry at `from` would be the first of its page, and has to be counted
  // with its full key.
  std::string_view previous;
  for (size_t count = 0; count < rest; ++count) {
    const std::string_view entry = entries[from + count];
    const std::string_view key = withoutFill(entry, shape.fill);
    keyBytes += key.size() - sharedLength(previous, key);
    highest = std::max(highest, rankOf(entry));
    // Counted anew for all entries so far, since one high rank widens every number: with keys of
    // 10 bytes, going from rank 65535 to 65536 takes each from 3 bytes to 4.
    const size_t numberBytes = (count + 1) * LeafBits::fitting(shape.length, highest).bytes;
    if (kLeafStart + numberBytes + keyBytes > kPageSize) return count;
    previous = key;
  }
  return rest;
}

}  // namespace rvde::storage
