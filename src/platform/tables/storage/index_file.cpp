/*
 * Lays out a whole index file in memory, and opens one by going the other way: from the directory
 * to the tag headers to a tree for each tag. The directory's header lies at offset 0, the tags'
 * headers follow, and the trees come after them. Tags and trees are held in two lists matched by
 * position, and all trees work on the same pages. The stamp is kept in the directory's header
 * alone, and flush writes it after the trees.
 */
#include "platform/tables/storage/index_file.h"

#include <algorithm>
#include <array>
#include <map>

#include "platform/base/text.h"
#include "platform/tables/table_error.h"

namespace rvde::storage {
namespace {

// A tag's header. The file starts with one for the directory, a tree whose keys are the tags' names and
// whose ranks are the offsets of their headers.
constexpr size_t kHeaderSize = 1024;
// Offsets within a header. The key's text starts at kTextsAt, and the filter's follows right after
// the zero byte that ends it.
constexpr size_t kStampAt = 8;
constexpr size_t kKeyLengthAt = 12;
constexpr size_t kOptionsAt = 14;
constexpr size_t kSignatureAt = 15;
constexpr size_t kDescendingAt = 502;
constexpr size_t kFilterStartAt = 504;
constexpr size_t kFilterSizeAt = 506;
constexpr size_t kKeySizeAt = 510;
constexpr size_t kTextsAt = 512;

constexpr int kOneRowAKeyOption = 0x01;
constexpr int kFilterOption = 0x08;
constexpr int kTagOptions = 0x60;
constexpr int kDirectoryOptions = 0xE0;

constexpr KeyShape kDirectoryShape{FieldName::kLongest, ' '};

KeyShape shapeOf(const TagKeys& tag) {
  return {tag.keyLength(), tag.fill()};
}

Page headerOf(size_t tag) {
  // The first tag's header is at 1024, past the directory's. Given the number of tags, this is the
  // offset where the headers end.
  return static_cast<Page>((tag + 1) * kHeaderSize);
}

void writeTagHeader(const TagDescription& tag, int options, Page root, char* header) {
  if (tag.oneRowAKey) options |= kOneRowAKeyOption;
  if (!tag.filter.empty()) options |= kFilterOption;
  // Sizes count the closing zero byte, which the zeroed header already holds: a key of 4
  // characters has size 5, and its filter starts at 512 + 5 = 517.
  const auto keySize = static_cast<std::uint16_t>(tag.key.size() + 1);
  writeLittle(header, root);
  writeLittle(header + kKeyLengthAt, static_cast<std::uint16_t>(tag.keyLength));
  header[kOptionsAt] = static_cast<char>(options);
  header[kSignatureAt] = 1;
  header[kDescendingAt] = tag.descending ? 1 : 0;
  writeLittle(header + kFilterStartAt, keySize);
  writeLittle(header + kFilterSizeAt, static_cast<std::uint16_t>(tag.filter.size() + 1));
  writeLittle(header + kKeySizeAt, keySize);
  tag.key.copy(header + kTextsAt, tag.key.size());
  tag.filter.copy(header + kTextsAt + keySize, tag.filter.size());
}

}  // namespace

// The entries at place i must belong to the tag at place i; each list is given up to the tree
// built from it.
std::string IndexFile::imageOf(std::span<const TagKeys> tags, std::vector<EntryList> entries,
                               std::uint32_t stamp) {
  std::string image(headerOf(tags.size()), '\0');
  EntryList directory(kDirectoryShape.length);
  for (size_t i = 0; i < tags.size(); ++i) {
    directory.add(entryOf(padRight(tags[i].description().name, kDirectoryShape.length), headerOf(i)));
  }
  // Only the directory is put in order of name. The headers keep the order of the tags.
  directory.sort();
  const Page directoryRoot = IndexTree::build(std::move(directory), kDirectoryShape, image);
  writeTagHeader({.keyLength = kDirectoryShape.length}, kDirectoryOptions, directoryRoot, image.data());
  writeLittle(&image[kStampAt], stamp);

  for (size_t i = 0; i < tags.size(); ++i) {
    // The tree is built before a pointer into the image is taken, since the image grows and its
    // bytes may move.
    const Page root = IndexTree::build(std::move(entries[i]), shapeOf(tags[i]), image);
    writeTagHeader(tags[i].description(), kTagOptions, root, &image[headerOf(i)]);
  }
  return image;
}

IndexFile::IndexFile(std::unique_ptr<ByteFile> file, const Layout& layout, const std::filesystem::path& table)
    : pages_{std::move(file), table} {
  if (!pages_.file) pages_.failAsDamaged();
  const EntryList directory = IndexTree(pages_, 0, kDirectoryShape).allEntries();
  // Keyed by header offset, the map undoes the directory's order by name and gives the tags in the
  // order of their headers.
  std::map<Page, std::string> names;
  for (size_t i = 0; i < directory.size(); ++i) names[rankOf(directory[i])] = trimRight(keyOf(directory[i]));

  for (const auto& [header, name] : names) {
    TagDescription description = readTagHeader(header, name);
    try {
      tags_.emplace_back(std::move(description), layout, table);
    } catch (const TableError&) {
      // A header may read well and still hold a key that this table's layout cannot satisfy. That
      // is reported as a damaged index, naming the tag.
      throw TableError(TableError::Kind::DamagedIndex, table, "its tag " + name + " does not fit the table");
    }
    trees_.emplace_back(pages_, header, shapeOf(tags_.back()));
  }
}

TagDescription IndexFile::readTagHeader(Page header, std::string_view name) {
  std::string bytes(kHeaderSize, '\0');
  if (!file().read(header, bytes) || (bytes[kOptionsAt] & kTagOptions) != kTagOptions) pages_.failAsDamaged();
  // Two zero bytes past the header end both texts in any case: a key that fills all 512 bytes
  // stops at the first, and a filter looked for after it starts at the second and is empty.
  bytes.append(2, '\0');

  TagDescription tag{.name = std::string(name), .key = &bytes[kTextsAt]};
  // The filter is found from the length of the key as read, not from the start noted in the
  // header.
  if ((bytes[kOptionsAt] & kFilterOption) != 0) tag.filter = &bytes[kTextsAt + tag.key.size() + 1];
  tag.oneRowAKey = (bytes[kOptionsAt] & kOneRowAKeyOption) != 0;
  tag.descending = bytes[kDescendingAt] != 0;
  tag.keyLength = readLittle<std::uint16_t>(&bytes[kKeyLengthAt]);
  return tag;
}

std::uint32_t IndexFile::stamp() const {
  std::array<char, 4> bytes;
  if (!file().read(kStampAt, bytes)) pages_.failAsDamaged();
  return readLittle<std::uint32_t>(bytes.data());
}

bool IndexFile::hasChanges() const {
  return std::ranges::any_of(trees_, &IndexTree::hasChanges);
}

void IndexFile::flush(std::uint32_t stamp) {
  // Trees go first and the stamp last, so a flush that fails among the trees leaves the earlier
  // stamp in the file.
  for (IndexTree& tree : trees_) tree.flush();
  std::array<char, 4> bytes;
  writeLittle(bytes.data(), stamp);
  file().write(kStampAt, {bytes.data(), bytes.size()});
}

void IndexFile::forget() {
  for (IndexTree& tree : trees_) tree.forget();
  pages_.end = 0;
}

void IndexFile::rewrite(std::vector<EntryList> entries, std::uint32_t stamp) {
  // The image is complete before the file is touched, so a failure while building it leaves the
  // file as it was.
  const std::string image = imageOf(tags_, std::move(entries), stamp);
  pages_.end = 0;
  for (size_t i = 0; i < tags_.size(); ++i) trees_[i] = IndexTree(pages_, headerOf(i), shapeOf(tags_[i]));
  file().write(0, image);
  // Cuts off what a longer earlier file had beyond the new image.
  file().truncate(std::ssize(image));
}

}  // namespace rvde::storage
