#pragma once

#include <filesystem>

namespace rvde::sample {

/// Makes the tables that say what can be ordered and at what price: models, price books, glass, sizes and
/// options. Every installation has the same. Tables of those names in `dataDirectory` are replaced.
void addProductCatalogue(const std::filesystem::path& dataDirectory);

}  // namespace rvde::sample
