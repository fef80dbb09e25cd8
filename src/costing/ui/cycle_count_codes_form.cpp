/*
 * Shows the cycle count codes in a grid bound to the table itself, with a check box on each row
 * that deletes or recalls the code. Adding, deleting and the hide box all end in showRows, which
 * hands the grid a new set of rows. The form holds the table by reference only, so whoever runs it
 * must keep the table open until it closes.
 */
#include "costing/ui/cycle_count_codes_form.h"

#include "platform/forms/forms.h"
#include "schema/kxitm.h"
#include "session/session.h"

namespace rvde {
namespace {

using namespace forms;

class CycleCountCodes : public Form {
 public:
  CycleCountCodes(const Session& session, Table& codes)
      : Form(session.caption("Cycle Count Codes"), Placement::OwnWindow), codes_(codes) {
    setSize(700, 520);
    staysOnTop();
    centredOnScreen();
    // The grid from the top left corner; the "^" under it points up at the deletion boxes.
    layOut(Column{
        grid_,
        Across{"^", "Click small box to delete (Black inidcates line is deleted)"},
        hideDeleted_,
        Buttons{add_, exit_},
    });
    grid_.named("codes").columns(
        {{.heading = "",
          .value = [](const Row& row) { return Value(row.isDeleted()); },
          .width = 3,
          .kind = CellKind::Check,
          .editable = true,
          .store = [this](Row& row, const Value&) { toggleDeleted(row); }},
         {.heading = "Code", .field = rvcyclecount::fcyclecode, .editable = true, .upperCase = true},
         {.heading = "Description", .field = rvcyclecount::fcycledesc, .width = 40, .editable = true}});
    hideDeleted_.onChange([this] { showRows(); });
    add_.accessKey('A').onRun([this] { addNew(); });
    exit_.accessKey('E').cancels().onRun([this] { close(); });
    closeOnEscape();
    showRows();
  }

 private:
  /// Deleted codes stay until the table is packed; the form shows them unless asked not to.
  void showRows() {
    const Rows rows = codes_.rows(rvcyclecount::FCYCLECODE);
    // Both row sets come in code order; the box decides only whether rows marked deleted are left
    // in.
    grid_.setRows(codes_, hideDeleted_.isChecked() ? rows : rows.includingDeleted());
  }

  void toggleDeleted(Row& row) {
    if (row.isDeleted()) {
      row.recall();
    } else {
      row.remove();
    }
    showRows();
  }

  void addNew() {
    const Row added = codes_.append();
    showRows();
    // The rows are shown again first, so that the new one is in the grid before it is made
    // current.
    grid_.setCurrentRow(added);
    grid_.setCurrentColumn(2);
    grid_.focus();
  }

  Table& codes_;
  DataGrid grid_;
  CheckBox hideDeleted_{"Hide Deleted Records"};
  Button add_{"Add New"};
  Button exit_{"Exit"};
};

}  // namespace

void rveditcyclecount(const Session& session, Table* codes) {
  // Declared outside the choice below, so that a table opened here outlives the form that refers
  // to it.
  std::optional<Table> own;
  Table& table = codes ? *codes : own.emplace(session.open(rvcyclecount::table));
  CycleCountCodes form(session, table);
  form.run();
}

}  // namespace rvde
