#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/tables/storage/entry.h"

namespace rvde::storage {

/// A page of an index file, by its offset.
using Page = std::uint32_t;

constexpr Page kNoPage = 0xFFFFFFFF;
constexpr size_t kPageSize = 512;

/// How a tree's keys are stored.
struct KeyShape {
  size_t length;
  char fill;
};

/// One page of a tag's B+tree, unpacked. An inner node holds the last entry below each of its children.
struct IndexNode {
  explicit IndexNode(size_t keyLength) : entries(keyLength) {}

  /// Nothing when the page is not a node in good order.
  static std::optional<IndexNode> unpack(std::span<const char, kPageSize> page, KeyShape shape);
  void pack(std::span<char, kPageSize> page, KeyShape shape) const;

  /// A node of this kind with those entries and their children.
  IndexNode slice(size_t from, size_t to) const;

  /// How many of the entries from `from` on fit one page.
  size_t countFitting(size_t from, KeyShape shape) const;

  EntryList entries;
  std::vector<Page> children;
  Page left = kNoPage;
  Page right = kNoPage;
  bool isLeaf = true;
  bool isRoot = false;
};

}  // namespace rvde::storage
