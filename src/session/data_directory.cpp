/*
 * Keeps two maps from table names to open tables: live openings that are shared for the run, and
 * snapshots that are read once and then served from memory. A requested name is reduced to its
 * plain form, which is the key in both maps and the file name under the folder. The maps are the
 * sole owners of their tables, so a reference handed out here ends when its entry is closed or
 * replaced, or the folder is changed.
 */
#include "session/data_directory.h"

#include "platform/base/text.h"

namespace rvde {
namespace {

/// The name under which a table is kept, which is also the one that its definition has.
std::string plainName(std::string_view name) {
  std::string plain = lower(trim(name));
  // The lowering comes first, so " KES.DBF " also loses its ending and becomes "kes".
  if (plain.ends_with(".dbf")) plain.resize(plain.size() - 4);
  // Some names come from the data, and none may lead out of the folder.
  if (plain.find_first_of("/\\") != std::string::npos) throw TableError(TableError::Kind::Missing, plain);
  return plain;
}

// Tries the name as given first, which spares a caller with the plain form the conversion, and
// then the plain name. `open` runs only when both miss, and if it throws, the map is left as it
// was.
template <class Tables, class Opener>
Table& foundOrOpened(Tables& tables, std::string_view name, const Opener& open) {
  if (const auto found = tables.find(name); found != tables.end()) return *found->second;
  const std::string plain = plainName(name);
  if (!tables.contains(plain)) tables.emplace(plain, std::make_shared<Table>(open()));
  return *tables.at(plain);
}

}  // namespace

void DataDirectory::setFolder(std::filesystem::path folder) {
  closeAll();
  folder_ = std::move(folder);
}

bool DataDirectory::has(std::string_view name) const {
  const std::string plain = plainName(name);
  return shared_.contains(plain) || references_.contains(plain) || Table::exists(folder_ / plain);
}

// Each call makes a separate opening that the caller owns and that `close` does not reach.
Table DataDirectory::open(std::string_view name, OpenOptions options) const {
  if (options.clock == nullptr) options.clock = &clock_;
  return Table::open(folder_ / plainName(name), options);
}

Table& DataDirectory::table(std::string_view name) {
  return foundOrOpened(shared_, name, [&] { return open(name); });
}

Table& DataDirectory::reference(std::string_view name) {
  return foundOrOpened(references_, name, [&] { return open(name).snapshot(); });
}

Table* DataDirectory::tableIfOpen(std::string_view name) {
  const auto found = shared_.find(plainName(name));
  return found == shared_.end() ? nullptr : found->second.get();
}

// Both maps get the same object, so a change made through `table` shows through `reference` too,
// unlike with a snapshot.
Table& DataDirectory::substitute(std::string_view name, Table replacement) {
  const auto table = std::make_shared<Table>(std::move(replacement));
  shared_[plainName(name)] = table;
  references_[plainName(name)] = table;
  return *table;
}

void DataDirectory::close(std::string_view name) {
  shared_.erase(plainName(name));
  references_.erase(plainName(name));
}

void DataDirectory::closeAll() {
  shared_.clear();
  references_.clear();
}

}  // namespace rvde
