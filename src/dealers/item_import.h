#pragma once

#include <filesystem>

namespace rvde {

class Session;

enum class ExistingItems { Keep, Remove };

/// Loads the login account's quote items from a file of lines "category,code,description,price", and writes
/// them at once. A file without the header line is given one.
///
/// Throws FileError when the file cannot be read, and TableError when a price does not fit; nothing has then
/// been removed.
void importDealerItemFile(const Session& session, const std::filesystem::path& file, ExistingItems existing);

}  // namespace rvde
