#include "app/maintenance/table_maintenance.h"

#include <algorithm>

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
  const int width = std::clamp<int>(field.width, name.size(), kWidestColumn);
  return {.heading = name, .field = field, .width = isMemo ? kWidestColumn : width + 2, .editable = true};
}

/// Every change is written at once.
void browseTable(const std::filesystem::path& file) {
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

/// Each tool opens the table for itself, since two of them need exclusive use.
class TableMaintenanceForm : public Form {
 public:
  explicit TableMaintenanceForm(Session& session)
      : Form(session.caption(" Modify KTR Tables")), session_(session) {
    setSize(720);
    layOut(Column{Across{select_, Grow{path_}}, Buttons{structure_, browse_, reindex_, exit_}});
    path_.readOnly().tabStop(false).named("table");
    select_.primary().onRun([this] { select(); });
    structure_.onRun([this] {
      if (!gtablename_.empty()) modifyStructure(gtablename_);
    });
    browse_.onRun([this] {
      if (!gtablename_.empty()) whileHidden(*this, [this] { browseTable(gtablename_); });
    });
    reindex_.onRun([this] { reindex(); });
    exit_.cancels().onRun([this] { close(); });
  }

 private:
  void select() {
    Prompts& prompts = session_.prompts();
    session_.data().closeAll();
    gtablename_.clear();
    try {
      const auto chosen = prompts.chooseFile({.title = "Modify KTR Tables",
                                              .start = session_.gdatadir(),
                                              .extensions = {"dbf"},
                                              .prompt = "KTR Table Name",
                                              .takeCaption = "Select"});
      if (chosen) gtablename_ = Table::open(*chosen).file();
    } catch (const TableError& fault) {
      prompts.log(fault.what());
      prompts.tell("Table Maintenance", "Make sure all tables are closed.", Icon::None);
    }
    path_.setText(textOfPath(gtablename_));
  }

  void reindex() const {
    session_.prompts().notice("re-Indexing " + textOfPath(gtablename_) + "...");
    const OnLeaving clearNotice([this] { session_.prompts().clearNotice(); });
    if (!gtablename_.empty()) Table::open(gtablename_, {.exclusive = true}).reindex();
  }

  Session& session_;
  std::filesystem::path gtablename_;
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
  host.body().onDoubleClick([this, &session, &host] {
    if (gate_.doubleClicked()) whileHidden(host, [&] { comedittables(session); });
  });
}

}  // namespace rvde
