/*
 * Copies numbers with `memcpy`, so they may lie at unaligned offsets; the big-endian forms swap
 * the bytes as well.
 */
#pragma once

// Whole numbers in the files, which use both byte orders.

#include <bit>
#include <cstdint>
#include <cstring>

namespace rvde::storage {

// The little-endian functions do not swap, so they would be wrong on a big-endian machine.
static_assert(std::endian::native == std::endian::little);

template <class Number>
Number readLittle(const char* bytes) {
  Number number;
  std::memcpy(&number, bytes, sizeof number);
  return number;
}

template <class Number>
void writeLittle(char* bytes, Number number) {
  std::memcpy(bytes, &number, sizeof number);
}

// The bytes 00 00 01 02 load as 0x02010000 and swap to 258.
inline std::uint32_t readBig32(const char* bytes) {
  return __builtin_bswap32(readLittle<std::uint32_t>(bytes));
}

inline void writeBig32(char* bytes, std::uint32_t number) {
  writeLittle(bytes, __builtin_bswap32(number));
}

inline void writeBig64(char* bytes, std::uint64_t number) {
  writeLittle(bytes, __builtin_bswap64(number));
}

}  // namespace rvde::storage
