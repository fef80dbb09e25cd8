/*
 * Edits the structure of one table in a form: a list of its fields, and boxes that describe the
 * selected one. The open table is the only store: list and boxes are filled from its layout. A
 * button reads the boxes through `entered`, applies the result to the table and calls
 * `listFields`, which shows what the table then holds.
 */
#include "app/maintenance/structure_designer.h"

#include "platform/base/text.h"
#include "platform/forms/forms.h"
#include "platform/os/paths.h"
#include "platform/tables/table.h"

namespace rvde {
namespace {

using namespace forms;

struct TypeChoice {
  const char* name;
  FieldType type;

  /// 0 where the user gives it.
  int fixedWidth;
};

// The drop-down is filled from this array in its order, and `entered` uses the chosen index on it,
// so both must keep to the same array.
constexpr TypeChoice kTypes[] = {
    {"Character", FieldType::Text, 0},    {"Numeric", FieldType::Number, 0},
    {"Logical", FieldType::Logical, 1},   {"Date", FieldType::Date, 8},
    {"DateTime", FieldType::DateTime, 8}, {"Memo", FieldType::Memo, 4},
};

std::string nameOf(FieldType type) {
  for (const TypeChoice& choice : kTypes) {
    if (choice.type == type) return choice.name;
  }
  // A type missing from `kTypes` shows as its one-character code.
  return {static_cast<char>(type)};
}

class StructureDesigner : public Form {
 public:
  explicit StructureDesigner(const std::filesystem::path& file)
      : Form("Structure of " + textOfPath(file.filename())), table_(Table::open(file, {.exclusive = true})) {
    setSize(640, 600);
    layOut(Column{
        fields_,
        Across{Captioned{"Name", name_}, Captioned{"Type", type_}, Captioned{"Width", width_},
               Captioned{"Decimals", decimals_}},
        Buttons{add_, change_, close_},
    });
    fields_.named("fields").onChange([this] { showField(); });
    fields_.columns({{"Name"}, {"Type", 14}, {"Width", 8, Align::Right}, {"Decimals", 10, Align::Right}});
    name_.upperCase().only("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_").maxLength(FieldName::kLongest);
    std::vector<std::string> types;
    for (const TypeChoice& choice : kTypes) types.emplace_back(choice.name);
    type_.choices(types);
    width_.digits(3);
    decimals_.digits(2);
    add_.onRun([this] { add(); });
    change_.onRun([this] { change(); });
    close_.cancels().onRun([this] { close(); });
    listFields(0);
  }

 private:
  // Row n of the list is field n of the layout, since `listFields` adds one row for each field in
  // layout order. Sorting or filtering the list would make this return the wrong field.
  Field current() const { return table_.layout().fields()[fields_.index()]; }

  void listFields(int index) {
    TextRows rows;
    for (const Field& field : table_.layout().fields()) {
      rows.push_back({upper(field.name()), nameOf(field.type), std::to_string(field.width),
                      std::to_string(field.decimals)});
    }
    fields_.setRows(std::move(rows));
    fields_.setIndex(index);
    // Called directly because, after a change to a field, the same row stays selected while its
    // contents differ.
    showField();
  }

  void showField() {
    name_.setText(upper(current().name()));
    type_.setText(nameOf(current().type));
    width_.setNumber(current().width);
    decimals_.setNumber(current().decimals);
  }

  /// Nothing until it has a name and a type.
  std::optional<Field> entered() const {
    if (isBlank(name_.text()) || type_.index() == kNoRow) return std::nullopt;
    const TypeChoice& choice = kTypes[type_.index()];
    // A fixed width wins over the box: a Date is 8 wide even if 12 was entered, while a Numeric
    // with 10 and 2 gets width 10 and 2 decimals.
    const int width = choice.fixedWidth > 0 ? choice.fixedWidth : width_.number().toInt();
    const int decimals = choice.type == FieldType::Number ? decimals_.number().toInt() : 0;
    return Field(name_.text(), choice.type, width, decimals);
  }

  void add() {
    const std::optional<Field> field = entered();
    if (!field) return;
    table_.addFields(std::span(&*field, 1));
    listFields(table_.layout().columnOf(*field).value());
  }

  void change() {
    std::optional<Field> field = entered();
    if (!field) return;
    // The form has no box for this, so it is carried over from the existing field.
    field->nullable = current().nullable;
    // The rename comes first: `retypeField` is given only the new description, so the table must
    // already know the field by its new name.
    if (field->name() != current().name()) table_.renameField(current(), *field);
    table_.retypeField(*field);
    listFields(fields_.index());
  }

  Table table_;
  ListBox fields_;
  TextBox name_;
  DropDown type_;
  NumberBox width_;
  NumberBox decimals_;
  Button add_{"Add as New Field"};
  Button change_{"Change This Field"};
  Button close_{"Close"};
};

}  // namespace

void modifyStructure(const std::filesystem::path& file) {
  StructureDesigner(file).run();
}

}  // namespace rvde
