/*
 * Lets the user pick a table file and then browse, restructure or re-index it. Picking opens the
 * file shared and remembers its path; the tools that need it exclusively run through `aloneWith`,
 * which closes and reopens it around them, while browsing opens it a second time, also shared. The
 * session's own tables are closed beforehand, since they would stand in the way of exclusive use.
 */
#include "app/maintenance/table_maintenance.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "app/maintenance/structure_designer.h"
#include "platform/base/on_leaving.h"
#include "platform/forms/forms.h"
#include "platform/os/paths.h"
#include "session/data_directory.h"
#include "session/session.h"
#include "widgets/small_dialogs.h"
#include "widgets/while_hidden.h"

namespace rvde {
namespace {

using namespace forms;

DataColumn columnFor(const Field& field) {
  constexpr int kWidestColumn = 30;
  const std::string name = field.name();
  const bool isMemo = field.type == FieldType::Memo;
  // Wide enough for the heading, but capped: a 3-wide field with a 9-letter name gives 9 + 2 = 11,
  // a 60-wide one 30 + 2 = 32. The name may not exceed 30 characters, as `std::clamp` needs its
  // lower bound to be no higher than the upper.
  const int width = std::clamp<int>(field.width, name.size(), kWidestColumn);
  return {.heading = name, .field = field, .width = isMemo ? kWidestColumn : width + 2, .editable = true};
}

/// Every change is written at once.
void browseTable(const std::filesystem::path& file) {
  // Declared before the grid that shows its rows, so that it is destroyed after it.
  const Table table = Table::open(file);
  std::vector<DataColumn> columns;
  for (const Field& field : table.layout().fields()) columns.push_back(columnFor(field));

  Form form(textOfPath(file), Placement::Screen);
  DataGrid grid;
  Button close("[F12]  Close");
  form.layOut(Column{grid.columns(std::move(columns)), Buttons{close}});
  grid.setRows(table, table.rows());
  close.key(Key::F12).onRun([&] { form.close(); });
  form.closeOnEscape();
  form.run();
}

/// The chosen table stays open, shared, for as long as it is chosen, so that no other workstation takes it
/// for itself meanwhile. The structure designer and the re-indexing need it to themselves: the dialog lets go
/// of it while they run and takes it back afterwards.
class TableMaintenanceForm : public Form {
 public:
  explicit TableMaintenanceForm(Session& session)
      : Form(session.caption(" Modify KTR Tables")), session_(session) {
    setSize(720);
    layOut(Column{Across{select_, Grow{path_}}, Buttons{structure_, browse_, reindex_, exit_}});
    path_.readOnly().tabStop(false).named("table");
    select_.primary().onRun([this] { select(); });
    structure_.onRun([this] {
      if (chosen_) aloneWith([this] { modifyStructure(gtablename_); });
    });
    browse_.onRun([this] {
      if (chosen_) whileHidden(*this, [this] { browseTable(gtablename_); });
    });
    reindex_.onRun([this] { reindex(); });
    exit_.cancels().onRun([this] { close(); });
  }

 private:
  // `chosen_` and `gtablename_` are cleared before the file dialog and set together after a
  // successful open. Cancelling, or a table that cannot be opened, therefore leaves nothing chosen
  // and the path box empty.
  void select() {
    Prompts& prompts = session_.prompts();
    session_.data().closeAll();
    chosen_.reset();
    gtablename_.clear();
    try {
      const auto chosen = prompts.chooseFile({.title = "Modify KTR Tables",
                                              .start = session_.gdatadir(),
                                              .extensions = {"dbf"},
                                              .prompt = "KTR Table Name",
                                              .takeCaption = "Select"});
      if (chosen) {
        chosen_ = Table::open(*chosen);
        gtablename_ = chosen_->file();
      }
    } catch (const TableError& fault) {
      prompts.log(fault.what());
      prompts.tell("Table Maintenance", "Make sure all tables are closed.", Icon::None);
    }
    path_.setText(textOfPath(gtablename_));
  }

  void reindex() {
    session_.prompts().notice("re-Indexing " + textOfPath(gtablename_) + "...");
    const OnLeaving clearNotice([this] { session_.prompts().clearNotice(); });
    // The exclusive table is a temporary, gone at the end of the statement and so before
    // `aloneWith` opens the file shared again.
    if (chosen_) aloneWith([this] { Table::open(gtablename_, {.exclusive = true}).reindex(); });
  }

  // Needs a chosen table, which its callers check. `gtablename_` keeps the path while `chosen_` is
  // empty. If the reopening itself throws, `chosen_` stays empty and the tools do nothing until a
  // table is selected again.
  void aloneWith(const std::function<void()>& tool) {
    chosen_.reset();
    try {
      tool();
    } catch (...) {
      chosen_ = Table::open(gtablename_);
      throw;
    }
    chosen_ = Table::open(gtablename_);
  }

  Session& session_;
  std::filesystem::path gtablename_;
  std::optional<Table> chosen_;
  TextBox path_;
  Button select_{"Select KTR Table"};
  Button structure_{"Modify Structure"};
  Button browse_{"Browse Table Data"};
  Button reindex_{"Re-Index Table"};
  Button exit_{"Exit"};
};

}  // namespace

void comedittables(Session& session) {
  session.data().closeAll();
  TableMaintenanceForm(session).run();
  // The caller finds no table open, and opens again what it needs.
  session.data().closeAll();
}

TableMaintenanceEntry::TableMaintenanceEntry(Session& session, Form& host, KeyCodeGate::Count count)
    : gate_(
          session, [&session] { return fastpass(session); }, count) {
  // The handler keeps `this` and references to the session and the host, so the entry must live as
  // long as the host can be double-clicked.
  host.body().onDoubleClick([this, &session, &host] {
    if (gate_.doubleClicked()) whileHidden(host, [&] { comedittables(session); });
  });
}

}  // namespace rvde
