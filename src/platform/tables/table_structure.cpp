/*
 * Creates, copies, restructures and deletes whole tables. Changes to fields or to the set of rows
 * go through remake, which copies the rows into a TableBuilder and swaps the result in for the old
 * files. Changes to tags go through retag, which replaces the index and leaves the rows alone.
 * Both demand exclusive use and no pending changes before they touch anything. create, copyTo and
 * erase work on a path and hold a claim on the table there until they are done.
 */
#include <algorithm>

#include "platform/tables/table.h"
#include "platform/tables/table_state.h"

namespace rvde {
namespace {

namespace fs = std::filesystem;
using storage::Durability;
using storage::LockMode;
using storage::TableBuilder;
using storage::TagDescription;
using Kind = TableError::Kind;

std::vector<TagDescription> described(std::span<const Tag> tags) {
  std::vector<TagDescription> descriptions;
  for (const Tag& tag : tags) descriptions.push_back(TagDescription::of(tag));
  return descriptions;
}

// A copy, because callers edit the list while the table's own layout must go on describing the old
// rows.
std::vector<Field> fieldsOf(const Layout& layout) {
  return {layout.fields().begin(), layout.fields().end()};
}

// Answers a usable index or throws, so callers index with it unchecked.
int columnOf(const Table::State& table, FieldName name) {
  const std::optional<int> column = table.layout.columnOf(name);
  if (!column) table.fail(Kind::NoSuchField, name.name());
  return *column;
}

void requireSoleUse(const Table::State& table) {
  if (!table.options.exclusive) table.fail(Kind::Misuse, "it must be opened for exclusive use");
  // remake ends in attach, which closes the old store and reverts whatever is pending.
  if (!table.pending.empty()) table.fail(Kind::Misuse, "it has changes pending");
}

enum class Keep { All, Undeleted, None };

/// What a table is to become.
struct Remake {
  Layout layout;
  std::vector<TagDescription> tags;
  Keep keep = Keep::All;

  /// The names that the old rows' columns go by, when these are not their own.
  std::optional<Layout> readAs;
};

/// A detached row knows no file to name in its errors.
Row converted(const Row& old, const Layout& layout, const fs::path& file) try {
  return old.copyAs(layout);
} catch (const TableError& error) {
  // Other errors pass through unchanged.
  if (error.kind() != Kind::NumberTooWide) throw;
  throw TableError(Kind::NumberTooWide, file, "a stored number does not fit its field's new width");
}

void addRow(TableBuilder& builder, const Row& old, const Layout& layout) {
  const Row row = converted(old, layout, builder.table());
  std::string& bytes = row.state().bytes;
  if (old.isDeleted()) bytes[0] = storage::kDeletedMark;
  // Comes before addRow, since it works on the very bytes that the builder is then given.
  row.state().storeMemos(builder.memos(), bytes);
  builder.addRow(bytes);
}

void remake(Table::State& table, const Remake& remake) {
  requireSoleUse(table);
  storage::TableStore& store = table.store();
  store.settle();
  TableBuilder builder(table.file, remake.layout, remake.tags);

  // One detached row serves for all records, its bytes replaced each time. With readAs the same
  // bytes are read under other field names.
  const Row old(remake.readAs.value_or(table.layout));
  // Lets the copy fetch memos from the old table.
  old.state().memoFile = store.memos();
  // A count of 0 gives forEach nothing to visit, so the new table starts empty.
  const std::uint32_t count = remake.keep == Keep::None ? 0 : store.rowCount();
  store.rows().forEach(1, count, [&](std::string_view bytes, std::uint32_t) {
    old.state().bytes = bytes;
    if (remake.keep == Keep::All || !old.isDeleted()) addRow(builder, old, remake.layout);
  });

  try {
    // swapIn runs before attach is entered, so if it fails the old store is still open. Once
    // attach has begun, `store` refers to an object that is gone.
    table.attach(builder.swapIn(Durability::Synced));
  } catch (const TableError&) {
    // Once the new table has taken the name, whatever was written to the old one would be lost.
    if (!table.isOpenAt(table.file)) table.close();
    throw;
  }
}

void retag(Table::State& table, const std::vector<TagDescription>& tags) {
  requireSoleUse(table);
  table.store().replaceIndex(tags);
  // Refreshes the tag list and raises the structure count. Rows in hand stay attached, unlike
  // after remake.
  table.listTags();
}

auto isNamed(std::string_view name) {
  // Tag names are compared as field names are, by FieldName's rules.
  return [wanted = FieldName(name)](const TagDescription& tag) { return FieldName(tag.name) == wanted; };
}

/// Keeps others away from a table that is about to be replaced or deleted; nothing when there is none.
std::unique_ptr<storage::ByteFile> claim(const fs::path& table) {
  return storage::claimFile(table, table, LockMode::Alone);
}

}  // namespace

Table Table::create(const fs::path& file, const Layout& layout, std::span<const Tag> tags,
                    const OpenOptions& options) {
  const fs::path table = storage::tablePathOf(file);
  auto replaced = claim(table);
  TableBuilder builder(table, layout, described(tags));
  // Another workstation may have made the table before the builder kept it from doing so.
  if (!replaced) replaced = claim(table);
  // Synced when an existing table gives way, Cached when the name was free.
  return Table(
      std::make_shared<State>(builder.swapIn(replaced ? Durability::Synced : Durability::Cached), options));
}

Table Table::inMemory(const Layout& layout, std::span<const Tag> tags, const OpenOptions& options) {
  // The empty path is what marks a table as in memory.
  return Table(
      std::make_shared<State>(TableBuilder({}, layout, described(tags)).swapIn(Durability::Cached), options));
}

Table Table::inMemory(const TableDefinition& definition, const OpenOptions& options) {
  return inMemory(definition.layout(), definition.tags, options);
}

void Table::copyTo(const fs::path& file) const {
  const fs::path table = storage::tablePathOf(file);
  const auto replaced = claim(table);
  TableBuilder builder(table, layout(), described(tags()));
  for (const Row& row : rows()) addRow(builder, row, layout());
  // The files answered are let go at once, so the copy is not left open.
  builder.swapIn(Durability::Synced);
}

void Table::erase(const fs::path& file) {
  const fs::path table = storage::tablePathOf(file);
  const auto claimed = claim(table);
  // The table goes first: a stop after this leaves stray memo and index files, not a table without
  // its memos.
  storage::removeFile(table, table);
  storage::removeFile(storage::companionOf(table, storage::kMemoExtension), table);
  storage::removeFile(storage::companionOf(table, storage::kIndexExtension), table);
}

void Table::dropIndex(const fs::path& file) {
  storage::RowFile rows = storage::openRowFile(storage::tablePathOf(file), LockMode::Alone);
  storage::TableHeader header = rows.readHeader();
  // Cleared before the file is removed, so that a stop in between does not leave a header
  // promising an index that is gone.
  header.hasIndex = false;
  rows.writeHeader(header);
  storage::removeFile(storage::companionOf(rows.table(), storage::kIndexExtension), rows.table());
}

void Table::addFields(std::span<const Field> fields) {
  std::vector<Field> all = fieldsOf(layout());
  for (const Field& field : fields) {
    // Fails before remake has built anything.
    if (layout().has(field)) state_->fail(Kind::Misuse, "it already has a field " + field.name());
    all.push_back(field);
  }
  remake(*state_, {all, described(tags())});
}

void Table::retypeField(const Field& field) {
  std::vector<Field> all = fieldsOf(layout());
  // Found by the field's own name, so the column keeps its name and place. A stored number that no
  // longer fits, say 123456 in a width of 4, stops remake before the swap, and the old table
  // stays.
  all[columnOf(*state_, field)] = field;
  remake(*state_, {all, described(tags())});
}

void Table::renameField(FieldName from, FieldName to) {
  std::vector<Field> all = fieldsOf(layout());
  Field& field = all[columnOf(*state_, from)];
  field = Field(to, field.type, field.width, field.decimals, field.nullable);

  Remake renamed{all, described(tags())};
  // Only the name differs, so the old bytes fit the new layout. Reading them under the new names
  // lets the renamed column find its values.
  renamed.readAs = renamed.layout;
  for (TagDescription& tag : renamed.tags) {
    // Keys and filters refer to fields by name and would otherwise still ask for the old one.
    tag.key = storage::withFieldRenamed(tag.key, from, to);
    tag.filter = storage::withFieldRenamed(tag.filter, from, to);
  }
  remake(*state_, renamed);
}

void Table::pack() {
  // Later rows move up: if record 2 of 4 is deleted, the old record 3 is the second row added.
  remake(*state_, {layout(), described(tags()), Keep::Undeleted});
}

void Table::zap() {
  remake(*state_, {layout(), described(tags()), Keep::None});
}

void Table::addTag(const Tag& tag) {
  std::vector<TagDescription> all = described(tags());
  auto place = std::ranges::find_if(all, isNamed(tag.name));
  // A tag of the same name is replaced where it stands, and a new one goes to the end. place is
  // set again because growing the vector invalidates it.
  if (place == all.end()) place = all.emplace(place);
  *place = TagDescription::of(tag);
  retag(*state_, all);
}

void Table::removeTag(const Tag& tag) {
  std::vector<TagDescription> all = described(tags());
  // When no tag has the name nothing happens, not even the check for exclusive use.
  if (std::erase_if(all, isNamed(tag.name)) > 0) retag(*state_, all);
}

void Table::reindex() {
  // Passing the same descriptions has the index replaced from them without changing the set of
  // tags.
  retag(*state_, described(tags()));
}

}  // namespace rvde
