/*
 * Keeps entries of one fixed length end to end in a single string and finds them by binary search.
 * The searches need ascending byte order, which `sort` gives to a list filled in another order.
 */
#include "platform/tables/storage/entry.h"

#include <algorithm>
#include <array>
#include <vector>

namespace rvde::storage {

// The first place whose entry is not less, or `size()` if there is none. Among b, d, f a search
// for d gives 1, and for e gives 2.
size_t EntryList::lowerBound(std::string_view entry) const {
  size_t low = 0;
  for (size_t high = size(); low < high;) {
    const size_t middle = (low + high) / 2;
    if ((*this)[middle] < entry) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return low;
}

size_t EntryList::upperBound(std::string_view entry) const {
  const size_t place = lowerBound(entry);
  // Steps over one equal entry, so whole entries must not repeat.
  return place < size() && (*this)[place] == entry ? place + 1 : place;
}

std::string_view EntryList::next(std::string_view entry, Direction direction) const {
  // Going down from the first place, 0 - 1 wraps to the largest `size_t`, which fails the test
  // below and gives an empty view.
  const size_t place = direction == Direction::Up ? upperBound(entry) : lowerBound(entry) - 1;
  return place < size() ? (*this)[place] : std::string_view();
}

EntryList EntryList::slice(size_t from, size_t to) const {
  EntryList part(keyLength());
  part.bytes_.assign(bytes_, from * length_, (to - from) * length_);
  return part;
}

char* EntryList::reset(size_t count) {
  bytes_.assign(count * length_, '\0');
  return bytes_.data();
}

void EntryList::sort() {
  // Most entries are told apart by their first sixteen bytes, which compare as two numbers.
  struct Sorted {
    std::uint64_t first;
    std::uint64_t second;
    const char* entry;
  };
  std::vector<Sorted> order(size());
  for (size_t i = 0; i < order.size(); ++i) {
    // Entries shorter than sixteen bytes are filled up with zeros. The swap puts the first byte
    // highest, so comparing the numbers matches comparing the bytes.
    std::array<char, 16> start{};
    (*this)[i].copy(start.data(), start.size());
    order[i] = {__builtin_bswap64(readLittle<std::uint64_t>(&start[0])),
                __builtin_bswap64(readLittle<std::uint64_t>(&start[8])), (*this)[i].data()};
  }
  std::ranges::stable_sort(order, [this](const Sorted& a, const Sorted& b) {
    if (a.first != b.first) return a.first < b.first;
    return a.second != b.second ? a.second < b.second : std::memcmp(a.entry, b.entry, length_) < 0;
  });

  std::string sorted;
  sorted.reserve(bytes_.size());
  // The items point into `bytes_`, so the new string must be complete before it takes its place.
  for (const Sorted& item : order) sorted.append(item.entry, length_);
  bytes_ = std::move(sorted);
}

// Compares each entry with the last one kept, so equal keys must already be neighbours. The first
// of each run stays.
void EntryList::dropRepeatedKeys() {
  EntryList firsts(keyLength());
  for (size_t i = 0; i < size(); ++i) {
    if (firsts.empty() || keyOf(firsts.back()) != keyOf((*this)[i])) firsts.add((*this)[i]);
  }
  *this = std::move(firsts);
}

}  // namespace rvde::storage
