#include "plant/ship_files.h"

#include "platform/base/text.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "session/installation.h"
#include "session/session.h"

namespace rvde {
namespace {

/// The table and whatever else goes by its name, such as its printed list.
void eraseShipFile(const std::filesystem::path& file) {
  Table::erase(file);
  for (const std::filesystem::path& other : filesIn(file.parent_path())) {
    if (sameTextAnyCase(other.stem().string(), file.stem().string())) eraseFile(other);
  }
}

/// Answers whether any order is left.
bool removeOrder(Table shipFile, std::string_view orderNumber) {
  if (std::optional<Row> row = shipFile.find(kShipFileOrders, orderNumber)) row->remove();
  return !shipFile.rows().empty();
}

}  // namespace

std::optional<std::filesystem::path> shipFileOf(const Session& session, std::string_view key) {
  if (isBlank(key) || contains(key, "..") || !isPlainFileName(key)) return std::nullopt;
  return session.installation().gshipdir / (firstChars(key, 7) + "S-" + charsAt(key, 8, 3) + ".dbf");
}

void removeFromShipFile(const Session& session, std::string_view key, std::string_view orderNumber) {
  const std::optional<std::filesystem::path> file = shipFileOf(session, key);
  if (!file || !Table::exists(*file)) return;
  const bool hasOtherOrders = removeOrder(Table::open(*file, {.clock = &session.clock()}), orderNumber);
  if (!hasOtherOrders) eraseShipFile(*file);
}

}  // namespace rvde
