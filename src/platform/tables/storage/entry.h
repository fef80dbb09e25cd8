#pragma once

// An entry of a tag is a key followed by its row's rank, high byte first, so that entries sort as plain
// bytes.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/tables/storage/byte_order.h"

namespace rvde::storage {

/// A row's place among rows of equal key: its number, or, past all numbers, the place of a pending new row.
using Rank = std::uint32_t;

constexpr Rank kBeforeAll = 0;
constexpr Rank kAfterStored = 0x80000000;
constexpr Rank kAfterAll = 0xFFFFFFFF;
constexpr size_t kRankSize = sizeof(Rank);

constexpr Rank rankOfRow(std::int32_t number) {
  return number >= 0 ? number : kAfterStored + static_cast<Rank>(-std::int64_t{number});
}

inline std::string_view keyOf(std::string_view entry) {
  return entry.substr(0, entry.size() - kRankSize);
}

inline Rank rankOf(std::string_view entry) {
  return readBig32(entry.data() + entry.size() - kRankSize);
}

inline void appendRank(std::string& key, Rank rank) {
  char bytes[kRankSize];
  writeBig32(bytes, rank);
  key.append(bytes, kRankSize);
}

inline std::string entryOf(std::string_view key, Rank rank) {
  std::string entry(key);
  appendRank(entry, rank);
  return entry;
}

enum class Direction { Up, Down };

/// Entries of one length, back to back.
class EntryList {
 public:
  explicit EntryList(size_t keyLength) : length_(keyLength + kRankSize) {}

  size_t keyLength() const { return length_ - kRankSize; }
  size_t size() const { return bytes_.size() / length_; }
  bool empty() const { return bytes_.empty(); }
  std::string_view operator[](size_t i) const { return {bytes_.data() + i * length_, length_}; }
  std::string_view back() const { return {bytes_.data() + bytes_.size() - length_, length_}; }

  /// In a sorted list, the place of the first entry that is not below `entry`, and of the first above it.
  size_t lowerBound(std::string_view entry) const;
  size_t upperBound(std::string_view entry) const;

  /// In a sorted list, the nearest entry on that side of `entry`; empty when there is none.
  std::string_view next(std::string_view entry, Direction direction) const;

  void add(std::string_view entry) { bytes_ += entry; }
  void insert(size_t i, std::string_view entry) { bytes_.insert(i * length_, entry); }
  void erase(size_t i) { bytes_.erase(i * length_, length_); }
  EntryList slice(size_t from, size_t to) const;

  /// Makes it that many entries of zeros, and answers their bytes to be filled in.
  char* reset(size_t count);

  void sort();

  /// Keeps only the first entry of each run of equal keys.
  void dropRepeatedKeys();

  friend bool operator==(const EntryList&, const EntryList&) = default;

 private:
  std::string bytes_;
  size_t length_;
};

}  // namespace rvde::storage
