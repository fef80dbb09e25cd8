/*
 * Builds the changes that steps are made of, and derives one table's list from another's. The
 * builders only record what is wanted and how to test for it; no table is touched until the list
 * is carried out. The list operations work on a copy, so a shared list stays as it was for the
 * tables that use it unchanged.
 */
#include "store/upgrade/step.h"

#include <algorithm>
#include <stdexcept>

namespace rvde::upgrade {
namespace {

// Throws on an unknown name, so a misspelt one stops the building of the list instead of yielding
// a wrong one.
auto placeOf(std::vector<Change>& changes, FieldName name) {
  const auto place = std::ranges::find(changes, name, &Change::name);
  if (place == changes.end()) throw std::logic_error("The list has no change of " + name.name());
  return place;
}

}  // namespace

Change together(std::vector<Field> fields, FieldName judgedBy) {
  Change change(Change::Kind::AddFields, judgedBy);
  change.fields = std::move(fields);
  return change;
}

Change filled(const Field& field, Fill fill) {
  Change change(field);
  change.fill = fill;
  return change;
}

Change retype(const Field& field, Retype test) {
  Change change(field);
  change.kind = Change::Kind::RetypeField;
  change.retypeTest = test;
  return change;
}

Change tag(const Tag& tag, TagTest test) {
  Change change(Change::Kind::AddTag, tag.name);
  change.tag = tag;
  change.tagTest = test;
  return change;
}

Change renamed(const Field& field, FieldName former) {
  Change change(field);
  change.kind = Change::Kind::RenameField;
  change.formerName = former;
  return change;
}

Changes Changes::without(std::initializer_list<FieldName> names) const {
  Changes list = *this;
  for (const FieldName name : names) list.changes_.erase(placeOf(list.changes_, name));
  return list;
}

Changes Changes::with(const Change& change, FieldName previous) const {
  Changes list = *this;
  // Removed before `previous` is looked up, because removal shifts positions. Moving c after a in
  // {a, b, c} gives {a, c, b}; naming the change itself as `previous` throws.
  std::erase_if(list.changes_, [&](const Change& other) { return other.name == change.name; });
  list.changes_.insert(placeOf(list.changes_, previous) + 1, change);
  return list;
}

Changes Changes::replacing(const Change& change) const {
  Changes list = *this;
  *placeOf(list.changes_, change.name) = change;
  return list;
}

Changes Changes::followedBy(const Changes& more) const {
  Changes list = *this;
  list.changes_.insert(list.changes_.end(), more.begin(), more.end());
  return list;
}

}  // namespace rvde::upgrade
