#include "store/upgrade/table_changes.h"

#include <algorithm>

#include "platform/base/prompts.h"
#include "platform/base/text.h"

namespace rvde::upgrade {
namespace {

/// Mends: a field filled under its own name and interrupted half way (a power cut, a closed program) would be
/// found present at the next start and its fill left half done; it is filled under this name and renamed
/// then.
constexpr FieldName kWorkingName = "upgrading";

bool hasType(const Layout& layout, FieldName name, FieldType type) {
  return layout.has(name) && layout.field(name).type == type;
}

bool needsRetyping(const Change& change, const Layout& layout) {
  const Field& wanted = change.fields.front();
  const Field* found = layout.has(wanted) ? &layout.field(wanted) : nullptr;
  switch (change.retypeTest) {
    case Retype::IfLogical:
    case Retype::IfLogicalExpectingText:
      return hasType(layout, wanted, FieldType::Logical);
    case Retype::UnlessSameType:
      return !found || found->type != wanted.type;
    case Retype::UnlessSameWidth:
      return !found || found->width != wanted.width;
    case Retype::IfNarrower:
      return !found || found->width < wanted.width;
    case Retype::UnlessSameTypeAndWidth:
      return !found || found->type != wanted.type || found->width != wanted.width;
    case Retype::UnlessNullable:
      return !found || !found->nullable;
  }
  return false;
}

/// Settles: a key is the wanted one when it begins with it, as any two texts are equal here. The searches
/// seek by the beginning of the lower-cased field, which a key such as lower(fmcompany)+fjobname serves as
/// well, so the tag stays.
bool hasTag(const Table& table, const Change& change) {
  return std::ranges::any_of(table.tags(), [&](const Tag& tag) {
    return FieldName(tag.name) == change.name &&
           (change.tagTest == TagTest::Name || beginsWithAnyCase(withoutChars(tag.key, " "), change.tag.key));
  });
}

bool isDue(const Change& change, const Table& table) {
  const Layout& layout = table.layout();
  if (change.kind == Change::Kind::AddFields) return !layout.has(change.name);
  if (change.kind == Change::Kind::AddTag) return !hasTag(table, change);
  if (change.kind == Change::Kind::RenameField)
    return !hasType(layout, change.name, change.fields.front().type);
  if (change.retypeTest == Retype::IfLogicalExpectingText)
    return !hasType(layout, change.name, FieldType::Text);
  return needsRetyping(change, layout);
}

void addAndFill(const Field& field, const Fill& fill, Table& table, Prompts& prompts) {
  const Field working(kWorkingName, field.type, field.width, field.decimals, field.nullable);
  if (table.layout().has(working)) {
    table.retypeField(working);
  } else {
    table.addFields({&working, 1});
  }
  if (!fill.notice.empty()) prompts.notice(fill.notice);
  fill.run(table, working);
  table.renameField(working, field);
  if (!fill.notice.empty()) prompts.clearNotice();
}

/// Mends: the fields that one change adds together (judged by one of them) go in at once, since a change
/// half made would be judged done by the next start: cut off after the manufacturing plant and before the
/// invoicing plant, a table would never get the invoicing plant. Each change is complete once made.
void addMissing(const std::vector<Field>& fields, Table& table) {
  std::vector<Field> missing;
  for (const Field& field : fields) {
    if (!table.layout().has(field)) missing.push_back(field);
  }
  if (!missing.empty()) table.addFields(missing);
}

void renameFormer(const Change& change, Table& table) {
  const Field& wanted = change.fields.front();
  if (table.layout().has(wanted)) return table.retypeField(wanted);
  if (!table.layout().has(*change.formerName)) return table.addFields({&wanted, 1});
  table.retypeField(Field(*change.formerName, wanted.type, wanted.width, wanted.decimals, wanted.nullable));
  table.renameField(*change.formerName, wanted);
}

}  // namespace

bool anyIsDue(const Changes& changes, const Table& table) {
  return std::ranges::any_of(changes, [&](const Change& change) { return isDue(change, table); });
}

void makeChanges(const Changes& changes, Table& table, Prompts& prompts) {
  for (const Change& change : changes) {
    if (!isDue(change, table)) continue;
    if (change.kind == Change::Kind::AddFields && !change.fill.run) {
      addMissing(change.fields, table);
    } else if (change.kind == Change::Kind::AddFields) {
      addAndFill(change.fields.front(), change.fill, table, prompts);
    } else if (change.kind == Change::Kind::AddTag) {
      table.addTag(change.tag);
    } else if (change.kind == Change::Kind::RenameField) {
      renameFormer(change, table);
    } else if (needsRetyping(change, table.layout())) {
      table.retypeField(change.fields.front());
    }
  }
}

}  // namespace rvde::upgrade
