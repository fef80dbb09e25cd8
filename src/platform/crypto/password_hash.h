#pragma once

// Login passwords and pass codes are stored as one-way hashes, which even this program cannot turn back.

#include <string>
#include <string_view>

namespace rvde {

/// What a hash costs to make and to check. Tests may store hashes of the lowest cost, which check the same.
enum class HashCost { Interactive, Lowest };

/// The longest hash, so that a field that holds it can be sized.
inline constexpr int kLongestPasswordHash = 127;

/// A hash of `secret` with a salt of its own: two hashes of one secret differ.
std::string hashPassword(std::string_view secret, HashCost cost = HashCost::Interactive);

/// Whether `hash` is one of `secret`. False for a value that is no hash at all.
bool passwordMatches(std::string_view hash, std::string_view secret);

/// Whether a stored value is such a hash rather than a password or a protected one.
bool isPasswordHash(std::string_view stored);

}  // namespace rvde
