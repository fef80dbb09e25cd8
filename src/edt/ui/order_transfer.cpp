#include "edt/ui/order_transfer.h"

#include <fmt/core.h>

#include "edt/transfer_report.h"
#include "platform/base/number_text.h"
#include "platform/base/prompts.h"
#include "platform/base/text.h"
#include "platform/forms/forms.h"
#include "platform/os/paths.h"
#include "schema/order_fields.h"
#include "session/installation.h"
#include "session/order_tables.h"
#include "session/session.h"
#include "widgets/small_dialogs.h"

namespace rvde {
namespace {

namespace fs = std::filesystem;
using namespace forms;

constexpr int kColumnSelect = 0;
constexpr int kColumnNumber = 2;

/// Asks for the name of the transfer file; empty when cancelled.
class TransferFileNameDialog : public Form {
 public:
  TransferFileNameDialog(const Session& session, const fs::path& proposed)
      : Form(session.caption("Export/Import Transfer File Name")) {
    name_.named("The name of the Transfer File will be:").setText(textOfPath(proposed.filename()));
    folder_.named("The Transfer File will be located in:")
        .readOnly()
        .setText(textOfPath(proposed.parent_path() / ""));
    accept_.accessKey('A').byDefault().onRun([this] {
      chosen_ = name_.text();
      accept();
    });
    cancel_.accessKey('C').cancels().onRun([this] { close(); });
    layOut(Column{
        Fields{{"The name of the Transfer File will be:", name_},
               {"", Element(" ( No spaces or Special Characters )", TextStyle::Hint)},
               {"The Transfer File will be located in:", folder_}},
        Buttons{accept_, cancel_},
    });
    setSize(620);
  }

  std::string chosen() const { return chosen_; }

 private:
  TextBox name_;
  TextBox folder_;
  Button accept_{"Accept"};
  Button cancel_{"Cancel"};
  std::string chosen_;
};

std::string transferfiletextname(const Session& session, const fs::path& proposed) {
  TransferFileNameDialog dialog(session, proposed);
  dialog.run();
  return dialog.chosen();
}

class OrderTransferForm : public Form {
 public:
  OrderTransferForm(const OrderTables& orders, TransferDirection direction)
      : Form(captionOf(orders)), session_(orders.session()), run_(orders), doc_(run_.document()) {
    mode_.captions({"EXPORT " + doc_ + "s", "IMPORT " + doc_ + "s"}).named("Mode").onChange([this] {
      switchMode();
    });
    location_.named("Location").readOnly().onDoubleClick([this] { showImportFiles(); });
    onlyThisKind_.named("Show only").onChange([this] { filterChanged(); });
    list_.named("Orders").onHeadingClick([this](int column) { headingClicked(column); });
    locate_.key(Key::F2).accessKey('S').onRun([this] { chooseLocation(); });
    accept_.key(Key::F4).accessKey('T').primary().onRun([this] { transfer(); });
    direct_.key(Key::F8).onRun([this] { directExport(); });
    exit_.key(Key::F12).accessKey('E').cancels().onRun([this] { close(); });
    closeOnEscape();

    layOut(Column{
        Across{
            mode_,
            Column{Element("( Select " + doc_ + "s in the Order Entry System to Export )", TextStyle::Hint),
                   Element("( Select " + doc_ + "s in a Transfer File to Import )", TextStyle::Hint)}},
        Across{Element("1", TextStyle::Heading), locate_, Grow{location_}},
        Across{Element("2", TextStyle::Heading), listTitle_, Space(), onlyThisKind_},
        Grow{list_},
        Hint("Use the Arrow Keys, [Page Up] or [Page Down] to move inside the grid."),
        Hint("Press [Esc], [F12] ,click on the [F12 Exit] button or the Close Box [X] to escape."),
        Hint("Use the Mouse or [ Space Bar ] to select items. Then press the [F4] key or click the [F4 "
             "EXPORT/IMPORT] "
             "button."),
        Buttons{Element("3", TextStyle::Heading), accept_, direct_, exit_},
    });
    setSize(1200, 760);
    mode_.setChoice(direction == TransferDirection::In ? 2 : 1);
    showMode();
    // The opening caption is spaced apart from the one that choosing a mode gives.
    if (exporting()) accept_.setCaption("[F4]   EXPORT");
  }

 private:
  static std::string captionOf(const OrderTables& orders) {
    const Session& session = orders.session();
    std::string caption = "Transfer " + std::string(orders.isQuotes() ? "Quote" : "Work Order") + "s";
    const std::string& selection = session.installation().gdatadirsel;
    if (!selection.empty()) caption += " - " + properCase(selection);
    return session.caption(caption);
  }

  bool exporting() const { return mode_.choice() != 2; }
  TransferDirection direction() const { return exporting() ? TransferDirection::Out : TransferDirection::In; }

  void switchMode() { showMode(); }

  void showMode() {
    const Installation& installation = session_.installation();
    if (exporting()) {
      locate_.setCaption("[F2]  Select the Location for the Export File");
      accept_.setCaption("[F4]  EXPORT");
      location_.setText(exportLocation());
      direct_.enabled(installation.gprimaryavailable && !installation.gprimarydbf);
    } else {
      locate_.setCaption("[F2]  Select the Import File Location and Name");
      accept_.setCaption("[F4]  IMPORT");
      showImportLocation();
      direct_.enabled(false);
    }
    onlyThisKind_.setCaption("Show " + doc_ + "s only");
    onlyThisKind_.visible(!exporting()).enabled(!exporting());
    showList();
  }

  /// The export folder with its trailing separator, or nothing until one is chosen.
  std::string exportLocation() const { return exportFolder_.empty() ? "" : textOfPath(exportFolder_ / ""); }

  void showImportLocation() {
    if (importFiles_.size() > 1) {
      location_.setText(
          fmt::format("{} Import Files Selected for Processing - Double-Click here to review the filenames.",
                      importFiles_.size()));
    } else {
      location_.setText(importFiles_.empty() ? "" : textOfPath(importFiles_.front()));
    }
  }

  std::vector<DataColumn> columns() {
    const bool out = exporting();
    std::vector<DataColumn> columns{
        {.heading = "Select", .field = fprinted, .editable = true},
        {.heading = "Dealer #", .field = fdealerno},
        {.heading = run_.orders().isQuotes() ? "Quote #" : "Order #", .field = fwkorderno},
        {.heading = out ? "" : "Doc Type",
         .field = frefno,
         .value = [out](const Row& row) -> Value { return out ? Value(std::string()) : Value(row[frefno]); }},
        {.heading = "P.O. #", .field = fpono, .editable = true},
        {.heading = "Job Name", .field = fjobname, .editable = true},
        {.heading = "Last Saved By", .field = fmachuser},
    };
    columns[3].width = 12;
    return columns;
  }

  std::vector<Row> shownRows() const {
    return exporting() ? run_.exportRows() : run_.importRows(onlyThisKind_.isChecked());
  }

  void showList() {
    listTitle_.setText(exporting() ? doc_ + "s available in the Order Entry System"
                       : onlyThisKind_.isChecked()
                           ? doc_ + "s available in the Transfer DataBase"
                           : "Quotes and Work Orders available in the Transfer DataBase");
    list_.columns(columns());
    const std::vector<Row> rows = shownRows();
    list_.setRows(rows);
    if (!rows.empty()) list_.setCurrentRow(rows.back());
  }

  void filterChanged() { showList(); }

  void showImportFiles() {
    std::string text;
    for (const fs::path& file : importFiles_) text += textOfPath(file) + "\r";
    session_.prompts().tell("Import Files", text);
  }

  void headingClicked(int column) {
    if (column == kColumnSelect) return toggleAll();
    if (column == kColumnNumber) search();
  }

  void toggleAll() {
    selectedAll_ = !selectedAll_;
    for (Row row : shownRows()) row.set(fprinted, selectedAll_);
    list_.refresh();
  }

  void search() {
    if (!exporting()) {
      session_.prompts().tell("Search for...", "You can only search in the KTR database tables.");
      return;
    }
    const std::optional<Value> typed = comget1data(
        session_, {.title = "Search for...", .start = std::string(), .length = 15, .format = "!"});
    if (!typed) return;
    // The numeric value of what was typed: "200000 A" looks for order 200000.
    const Decimal wanted = val(typed->text());
    if (wanted <= 0) return;
    const std::vector<Row> rows = shownRows();
    for (const Row& row : rows) {
      if (val(row[fwkorderno]) >= wanted) {
        list_.setCurrentRow(row);
        return;
      }
    }
    // A number beyond them all leaves the list past its last row, with no row current.
    list_.setIndex(list_.rowCount() - 1);
    list_.setIndex(kNoRow);
  }

  void chooseLocation() {
    const fs::path start = run_.startingFolder(direction());
    if (exporting()) return chooseExportFolder(start);
    run_.readFiles({});
    // The platform's chooser shows the pattern beside the kind of file itself.
    const std::vector<fs::path> files = session_.prompts().chooseFiles({.title = "Select multiple files",
                                                                        .start = start,
                                                                        .extensions = {"txt"},
                                                                        .kindOfFiles = "Import Text Files"});
    if (files.empty()) return;
    run_.rememberFolder(TransferDirection::In, files.front().parent_path());
    importFiles_ = files;
    run_.readFiles(files);
    showImportLocation();
    showList();
  }

  void chooseExportFolder(const fs::path& start) {
    const std::optional<fs::path> folder = session_.prompts().chooseFolder(
        {.title = "Export Directory Location", .instruction = "Directory", .start = start});
    exportFolder_ = folder ? *folder : fs::path();
    if (!exportFolder_.empty()) run_.rememberFolder(TransferDirection::Out, exportFolder_ / "");
    location_.setText(exportLocation());
    showList();
  }

  bool hasLocation() {
    if (exporting() ? !exportFolder_.empty() : !importFiles_.empty()) return true;
    session_.prompts().tell(
        "Transfer File",
        fmt::format("Please select the location of the {} Transfer File.\r\rClick on the button in "
                    "Step 1, located at the top of this window",
                    exporting() ? "Export" : "Import"));
    return false;
  }

  std::optional<fs::path> exportFile() {
    const std::string proposed = run_.proposedName();
    std::string name = transferfiletextname(session_, exportFolder_ / proposed);
    if (name.empty()) {
      if (session_.prompts().confirm("Transfer File Data", "Do you want to cancel the Export?"))
        return std::nullopt;
      name = proposed;
    }
    return TransferRun::exportFile(exportFolder_, name);
  }

  void transfer() {
    if (!hasLocation()) return;
    TransferOutcome outcome;
    if (exporting()) {
      const std::optional<fs::path> file = exportFile();
      if (!file) return;
      // Mends: the summary would report the orders exported to the Transfer Database although their file was
      // never written; a file that could not be written is told instead.
      if (!run_.exportMarked(*file, outcome)) {
        session_.prompts().tell("Transfer File",
                                "The Transfer File could not be written:\r\r" + textOfPath(*file),
                                Icon::Warning);
        return;
      }
    } else {
      outcome = run_.importMarked(shownRows());
    }
    list_.refresh();
    offerReport(outcome);
  }

  void offerReport(const TransferOutcome& outcome) {
    if (!session_.prompts().confirm("Transfer Status", run_.summary(outcome, direction()))) return;
    const fs::path folder = exporting() ? exportFolder_ : importFiles_.back().parent_path();
    const std::optional<std::string> printer = session_.prompts().choosePrinter();
    if (!printer) return;
    const reports::Report report = ExportImportReport(outcome, folder, session_.clock().now().text());
    if (!reports::print(report, *printer)) {
      session_.prompts().tell("Transfer Status", "The list could not be printed on " + *printer + ".",
                              Icon::Warning);
    }
  }

  void directExport() {
    const bool wanted = session_.prompts().confirm(
        "Direct Transfer",
        "This procedure will copy all selected items from the \"Local\" database and post them directly to "
        "the "
        "\"Primary\" database. Once it has started it cannot be stopped.\r\rDo you want to continue?");
    if (wanted) static_cast<void>(run_.directTransfer());
  }

  const Session& session_;
  TransferRun run_;
  const std::string doc_;
  fs::path exportFolder_;
  std::vector<fs::path> importFiles_;
  bool selectedAll_ = false;

  RadioGroup mode_;
  Button locate_;
  TextBox location_;
  Label listTitle_{"", TextStyle::Caption};
  CheckBox onlyThisKind_;
  DataGrid list_;
  Button accept_;
  Button direct_{"[F8]  Direct Export to the Primary Database"};
  Button exit_{"[F12]   Exit"};
};

}  // namespace

void combrowimportstext(const OrderTables& tables, TransferDirection direction) {
  OrderTransferForm(tables, direction).run();
}

}  // namespace rvde
