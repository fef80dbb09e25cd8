/*
 * Fills a grid from plain rows and lets the user reassign the plant that makes a line.
 * assignmentTable copies the rows into an in-memory table, mfggrid gives the grid its columns and
 * handlers, and takePlants carries the two plant codes back to a plain row. A pick changes the
 * table's row first and is then reported through the host's `changed`, so the source rows stay as
 * they were until takePlants is called on them.
 */
#include "plant/ui/assignment_grid.h"

#include "platform/base/prompts.h"
#include "platform/base/text.h"
#include "schema/order_fields.h"

namespace rvde {
namespace {

using namespace forms;

// The table holds these fields and no others, so a field set in assignmentTable or named by a
// column has to be listed here. fpriplant, finvplant and fserialno travel with the row without a
// column of their own.
const std::vector<Field> kFields{fmfgplant,
                                 fpriplant,
                                 finvplant,
                                 fwkorderno,
                                 fitemno,
                                 assignmentgrid::fmodelno,
                                 fserialno,
                                 assignmentgrid::fdescript,
                                 fqty,
                                 fcolor,
                                 assignmentgrid::faccy,
                                 fhormfsize,
                                 fvermfsize,
                                 fcomment};

/// The plant cell of each row holds what it showed when the user entered it, to go back to on a refusal.
struct RememberedPlant {
  // One slot serves the whole grid: entering another row's plant cell overwrites it.
  std::string ginitFmfgplant;
};

// Both handlers share `remembered`, which keeps it alive as long as the column. `prompts` is held
// by reference and must outlive the grid's columns, while `host` is copied.
DataColumn plantColumn(Prompts& prompts, const AssignmentGridHost& host, bool editable,
                       const std::shared_ptr<RememberedPlant>& remembered) {
  return {
      .heading = "Mfg",
      .field = fmfgplant,
      .width = 5,
      .editable = editable,
      .choices = editable ? TextRows{{"CRV", "Corvane", "CRV"}, {"VLM", "Velmora", "VLM"}} : TextRows{},
      .store =
          [&prompts, host, remembered](Row& row, const Value& value) {
            // The header is asked for at each pick, so a transfer made after the grid was built
            // counts too. With no callback or no header the pick goes through.
            const std::optional<Row> header = host.currentHeader ? host.currentHeader() : std::nullopt;
            if (header && isTransferred(*header)) {
              // The refused pick is undone before the message shows. Returning here leaves
              // finvplant alone and `changed` uncalled.
              row.set(fmfgplant, remembered->ginitFmfgplant);
              prompts.tell("Interplant Transfer",
                           "Work Order " + trim((*header)[fwkorderno]) +
                               " has already been transfered. The manufacturing plant assignment cannot be "
                               "modified.");
              return;
            }
            // Picking "VLM" sets both fmfgplant and finvplant to "VLM" and leaves fpriplant as it
            // was. The host is called last, so it sees both codes.
            const std::string plant = trim(value.text());
            row.set(fmfgplant, plant);
            row.set(finvplant, plant);
            if (host.changed) host.changed(row);
          },
      .onEnter = [remembered](Row& row) { remembered->ginitFmfgplant = row[fmfgplant]; },
  };
}

}  // namespace

Table assignmentTable(const std::vector<PlantAssignmentRow>& rows) {
  Table table = Table::inMemory(kFields);
  for (const PlantAssignmentRow& row : rows) {
    // `shown` writes through to the appended row, so nothing has to be stored back after the sets.
    Row shown = table.append();
    shown.set(fmfgplant, row.fmfgplant);
    shown.set(fpriplant, row.fpriplant);
    shown.set(finvplant, row.finvplant);
    shown.set(fwkorderno, row.fwkorderno);
    shown.set(fitemno, row.fitemno);
    shown.set(assignmentgrid::fmodelno, row.fmodelno);
    shown.set(fserialno, row.fserialno);
    shown.set(assignmentgrid::fdescript, row.fdescript);
    shown.set(fqty, row.fqty);
    shown.set(fcolor, row.fcolor);
    shown.set(assignmentgrid::faccy, row.faccy);
    shown.set(fhormfsize, row.fhormfsize);
    shown.set(fvermfsize, row.fvermfsize);
    shown.set(fcomment, row.fcomment);
  }
  return table;
}

// Nothing here checks that the two rows belong together; the caller has to pair them.
void takePlants(const Row& shown, PlantAssignmentRow& row) {
  row.fmfgplant = shown[fmfgplant];
  row.finvplant = shown[finvplant];
}

void mfggrid(DataGrid& grid, Prompts& prompts, const AssignmentGridHost& host, bool plantsEditable) {
  auto remembered = std::make_shared<RememberedPlant>();
  // Every column but the plant's passes its double-click on to the order number; Enter only moves on.
  const auto editBatches = [host](Row& row) {
    if (host.editBatches) host.editBatches(trim(row[fwkorderno]));
  };
  std::vector<DataColumn> columns{
      {.heading = "W/O #", .field = fwkorderno},
      {.heading = "Itm", .field = fitemno, .width = 4},
      {.heading = "Mod/Part", .field = assignmentgrid::fmodelno, .width = 14},
      {.heading = "Description", .field = assignmentgrid::fdescript, .width = 24},
      {.heading = "Qty", .field = fqty, .width = 4},
      {.heading = "Clr", .field = fcolor, .width = 4},
      {.heading = "Paint", .field = assignmentgrid::faccy, .width = 6},
      {.heading = "Width", .field = fhormfsize, .width = 9},
      {.heading = "Height", .field = fvermfsize, .width = 9},
      {.heading = "Comment", .field = fcomment, .width = 24},
  };
  // This runs before the plant column is inserted, which is what keeps the double-click off that
  // column.
  for (DataColumn& column : columns) column.onDoubleClick = editBatches;
  columns.insert(columns.begin(), plantColumn(prompts, host, plantsEditable, remembered));
  grid.columns(std::move(columns));
}

}  // namespace rvde
