/*
 * Takes a table's files off the disk, and makes rowless tables from another table's layout.
 */
#include "store/empty_copy.h"

#include "platform/os/files.h"
#include "platform/tables/table.h"
#include "session/file_utilities.h"

namespace rvde {

namespace fs = std::filesystem;

void eraseTableFiles(const fs::path& table) {
  // The table itself goes first, so a throw here comes before the loop has touched any sibling
  // file.
  Table::erase(table);
  for (const fs::path& file : filesIn(table.parent_path(), table.stem().string() + ".*")) {
    if (!deletefile(file)) throw TableError(TableError::Kind::WriteFailed, file, "it cannot be deleted");
  }
}

void createEmptyCopy(const fs::path& model, const fs::path& copy, CopyTags tags) {
  const Table source = Table::open(model);
  Table::create(copy, source.layout(), tags == CopyTags::Yes ? source.tags() : std::span<const Tag>());
}

}  // namespace rvde
