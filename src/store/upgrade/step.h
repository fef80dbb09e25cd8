#pragma once

// What the upgrade is written in. A step is a list of changes to one table, and each change knows from the
// table itself whether it is still due, so a step can be taken any number of times.

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/tables/table.h"

namespace rvde::upgrade {

/// Gives the rows that a table already has their values of a new field, or builds its tag. The field still
/// goes by a working name, which `field` has.
struct Fill {
  void (*run)(Table& table, const Field& field) = nullptr;

  /// Shown meanwhile, when there is one.
  std::string_view notice;
};

/// When a field is given its new type. With the `Unless` tests and `IfNarrower` a table that lacks the field
/// is at fault.
enum class Retype {
  IfLogical,

  /// As IfLogical, but a table in which it is not text is taken exclusively even when nothing can be done.
  IfLogicalExpectingText,
  UnlessSameType,
  UnlessSameWidth,

  /// Only ever widened: a text already as wide or wider keeps its width and its values.
  IfNarrower,
  UnlessSameTypeAndWidth,
  UnlessNullable,
};

/// What makes a tag count as present.
enum class TagTest { Name, NameAndKey };

/// One change of a table's structure. A field by itself stands for "add it when it is missing".
struct Change {
  enum class Kind { AddFields, RetypeField, AddTag, RenameField };

  Change(const Field& field) : kind(Kind::AddFields), name(field), fields{field} {}
  Change(Kind kind, FieldName name) : kind(kind), name(name) {}

  Kind kind;

  /// The field or tag that is tested.
  FieldName name;
  std::vector<Field> fields;
  Fill fill;
  Retype retypeTest = Retype::IfLogical;
  Tag tag;
  TagTest tagTest = TagTest::Name;

  /// What a renamed field was called.
  std::optional<FieldName> formerName;
};

/// Fields that come together when `judgedBy` is missing. The others are not looked for.
Change together(std::vector<Field> fields, FieldName judgedBy);
Change filled(const Field& field, Fill fill);
Change retype(const Field& field, Retype test);
Change tag(const Tag& tag, TagTest test = TagTest::Name);

/// Due while `field` is not there in its type: `former` is then given that type and the name of `field`. A
/// table that has neither gets `field`, empty.
Change renamed(const Field& field, FieldName former);

/// Changes in the order they are made, which is the order of the new columns. Tables of one family share a
/// list, and say with these operations how theirs differs.
class Changes {
 public:
  Changes() = default;
  Changes(std::initializer_list<Change> changes) : changes_(changes) {}

  [[nodiscard]] Changes without(std::initializer_list<FieldName> names) const;

  /// With `change` right after the one named `previous`, and no longer where it stood.
  [[nodiscard]] Changes with(const Change& change, FieldName previous) const;

  /// With `change` in the place of the one of its name.
  [[nodiscard]] Changes replacing(const Change& change) const;
  [[nodiscard]] Changes followedBy(const Changes& more) const;

  auto begin() const { return changes_.begin(); }
  auto end() const { return changes_.end(); }

 private:
  std::vector<Change> changes_;
};

/// What a step that has changes to make does to the failure routine. While that is armed, any fault ends the
/// program.
enum class Arming { Arms, ArmsThenDisarms, LeavesAsItIs };

enum class Opening {
  /// Shared to see whether a change is due, and exclusively only when one is.
  LookFirst,
  AloneAtOnce,
};

enum class IfMissing {
  Fault,
  PassOver,
};

struct Step {
  /// From the data folder.
  std::filesystem::path table;
  Changes changes;
  Arming arming = Arming::Arms;
  Opening opening = Opening::LookFirst;
  IfMissing ifMissing = IfMissing::Fault;

  /// In place of changes: corrects a row. It is given every row that is not deleted, with the table shared.
  void (*migrate)(Row& row) = nullptr;
};

using Steps = std::vector<Step>;

}  // namespace rvde::upgrade
