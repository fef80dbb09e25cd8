/*
 * Sets up columns and event handlers on data grids, and on a message button, that the caller owns.
 * Apart from the batch grid, which loads and reloads its own rows from the chosen table, the rows
 * are left to the caller. The handlers run long after the set-up call has returned: they hold the
 * host's functions by copy but the grid, the chosen table and the answer string by reference, so
 * those must outlive the handlers. Several handlers rely on a column's number, which has to follow
 * any change in the column list.
 */
#include "plant/ui/reporting_grids.h"

#include <memory>
#include <set>
#include <utility>

#include "platform/base/text.h"

namespace rvde {
namespace {

using namespace forms;

// The fields of the hosts' sources, by the names the grids bind them.
inline constexpr TextField fdealerno{"fdealerno", 12};
inline constexpr TextField fwkorderno{"fwkorderno", 10};
inline constexpr IntegerField fitemno{"fitemno", 4};
inline constexpr TextField fmodelno{"fmodelno", 15};
inline constexpr IntegerField fqty{"fqty", 4};
inline constexpr TextField fpono{"fpono", 15};
inline constexpr TextField fjobname{"fjobname", 35};

/// Format "Z": a zero shows as an empty cell.
/// Each column takes the host's field at its own place, in the order the columns are listed.
std::vector<DataColumn> byFieldPlace(std::vector<DataColumn> columns) {
  // The first column listed gets place 0, the next 1, so inserting or moving a column in a list
  // passed here also changes which host field the later ones read.
  for (std::size_t place = 0; place < columns.size(); ++place) columns[place].place = place;
  return columns;
}

// Only the display changes: the row keeps its zero, and any other amount comes from the row's own
// value of the field.
DataColumn blankWhenZero(std::string heading, const NumberField& field, bool editable = false) {
  return {.heading = std::move(heading),
          .field = field,
          .value = [field](const Row& row) { return row[field] == 0 ? Value() : row.value(field); },
          .editable = editable};
}

// The number is padded to three characters, as in the MULTIB expression, so batch 7 and batch 12
// of one date give keys of equal length.
std::string batchKeyOf(const Row& row) {
  return row[tmlinopt::fbatchdate].digits() + padLeft(std::to_string(row[tmlinopt::fbatchno]), 3);
}

/// The first live row of each batch, in batch order.
std::vector<Row> batchesOf(const Table& chosen) {
  std::set<std::string> seen;
  std::vector<Row> batches;
  for (const Row& row : chosen.rows(tmlinopt::MULTIB)) {
    // The deleted test comes first, so a deleted row never enters its key in the set. If the first
    // row of a batch is deleted and the next two are live, the second one stands for the batch.
    if (!row.isDeleted() && seen.insert(batchKeyOf(row)).second) batches.push_back(row);
  }
  return batches;
}

}  // namespace

namespace tmlinopt {

Table make() {
  // The table is made with MULTIB because batchesOf and deleteBatch both read the rows by that
  // tag.
  return Table::inMemory({fbatchdate, fbatchno}, std::array{MULTIB});
}

}  // namespace tmlinopt

int deleteBatch(Table& chosen, const Row& row) {
  const std::string key = batchKeyOf(row);
  int deleted = 0;
  // The rows are gathered into a vector before the first removal, so the loop does not walk the
  // tag while it deletes.
  for (Row each : chosen.rows(tmlinopt::MULTIB).toVector()) {
    // Rows deleted earlier are not counted again: a batch of three with one already deleted
    // answers 2, and a second call answers 0.
    if (each.isDeleted() || batchKeyOf(each) != key) continue;
    each.remove();
    ++deleted;
  }
  return deleted;
}

void optgrid(DataGrid& grid, Table& chosen, const OptGridHost& host) {
  // Shared by the tick and the Delete key. The host hears of each deleted row first, then the grid
  // is reloaded, and batchDeleted comes last, when the grid no longer shows the batch.
  const auto remove = [&grid, &chosen, host](const Row& row) {
    const int deleted = deleteBatch(chosen, row);
    for (int each = 0; each < deleted && host.recordDeleted; ++each) host.recordDeleted();
    grid.setRows(batchesOf(chosen));
    if (host.batchDeleted) host.batchDeleted();
  };
  // The leading box has no state of its own. It reads false each time, and storing a tick runs the
  // deletion instead of writing to the row.
  grid.columns({
      {.heading = "",
       .value = [](const Row&) { return Value(false); },
       .width = 2,
       .kind = CellKind::Check,
       .editable = true,
       .store = [remove](Row& row, const Value&) { remove(row); }},
      {.heading = "Batch Date", .field = tmlinopt::fbatchdate},
      {.heading = "Batch No.", .field = tmlinopt::fbatchno},
  });
  grid.onKey([&grid, remove](KeyStroke stroke) {
    // Delete is answered with true even when no row is current; other keys get false.
    if (stroke != Key::Delete) return false;
    if (const std::optional<Row> row = grid.currentRow()) remove(*row);
    return true;
  });
  grid.onFocusGained([host] {
    if (host.setCurrentControl) host.setCurrentControl("GRID");
  });
  grid.marksRowWithoutFocus(false);
  grid.setRows(batchesOf(chosen));
}

void drilldowngrid1(DataGrid& grid, const DrillDownHost& host) {
  // Counted from zero, this is the place of "W/O #" in the list below and must move with it.
  constexpr int kOrderColumn = 1;
  grid.columns(byFieldPlace({
      {.heading = "Dealer #", .field = fdealerno},
      {.heading = "W/O #", .field = fwkorderno},
      {.heading = "Line #", .field = fitemno},
      {.heading = "Model #", .field = fmodelno},
      {.heading = "Qty", .field = fqty},
      {.heading = "PO #", .field = fpono},
      {.heading = "Job Name", .field = fjobname},
  }));
  grid.onDoubleClick([&grid, host] {
    const std::optional<Row> row = grid.currentRow();
    if (!row || grid.currentColumn() != kOrderColumn) return;
    // The old view is closed before the lookup, so an order without a header leaves no status view
    // open. findHeader and openStatusView are called without a test, so the host has to supply
    // both.
    if (host.closeStatusView) host.closeStatusView();
    const Value cell = row->value(grid.column(kOrderColumn).field.value_or(fwkorderno));
    // A cell that holds anything but text is looked up as an empty number.
    const std::string number = cell.type() == Value::Type::Text ? trim(cell.text()) : std::string();
    const std::optional<Row> header = host.findHeader(number);
    if (header) host.openStatusView(*header);
  });
}

void backloggrid(DataGrid& grid, const Table& source) {
  std::vector<DataColumn> columns;
  for (const Field& field : source.layout().fields())
    columns.push_back({.heading = field.name(), .field = field});
  grid.columns(std::move(columns));
}

void bomkeywordsgrid(DataGrid& grid, const Table& source, const KeywordsHost& host) {
  // The source needs at least two fields, since the first two are taken by index.
  const std::span<const Field> fields = source.layout().fields();
  grid.columns({
      {.heading = "", .field = fields[0], .editable = true},
      {.heading = "", .field = fields[1], .editable = true, .upperCase = true},
  });
  grid.onCellChange([host] {
    if (host.refreshEditBox) host.refreshEditBox();
  });
  grid.onDoubleClick([host] {
    if (host.exit) host.exit();
  });
  grid.marksRowWithoutFocus(false);
}

void linealusagegrid(DataGrid& grid) {
  static constexpr NumberField fprodqty{"fprodqty", 12, 4};
  static constexpr NumberField fprojqty{"fprojqty", 12, 4};
  static constexpr NumberField fwastefac{"fwastefac", 8, 4};
  static constexpr NumberField fcombined{"fcombined", 12, 4};
  static constexpr NumberField fpartlen{"fpartlen", 10, 4};
  static constexpr NumberField fpartpcs{"fpartpcs", 10, 2};
  DataColumn length = blankWhenZero("Length\rPer Pc", fpartlen, true);
  length.onLeave = [](Row& row) {
    // A total usage of 120 with a length of 2.5 gives 48 pieces. A length of zero or less gives 0,
    // which avoids the division and shows as an empty cell.
    const Decimal each = row[fpartlen];
    row.set(fpartpcs, each > 0 ? row[fcombined] / each : Decimal(0));
  };
  grid.columns({
      {.heading = "VADI  Part #", .field = TextField{"fpartno", 20}},
      {.heading = "Color", .field = TextField{"fcolor", 2}},
      {.heading = "WG", .field = TextField{"fwoodgrain", 2}},
      {.heading = "Part Description", .field = TextField{"fdescript", 40}},
      blankWhenZero("Production\rUsage", fprodqty),
      blankWhenZero("Projection\rUsage", fprojqty),
      blankWhenZero("Waste\rFactor", fwastefac),
      blankWhenZero("Total\rUsage", fcombined),
      length,
      blankWhenZero("# of Pcs", fpartpcs),
  });
}

void prodmanifestgrid(DataGrid& grid) {
  // The host's source must hold its fields in this order, from the batch date at place 0 to the
  // route at place 14.
  grid.columns(byFieldPlace({
      {.heading = "Batch Date", .field = DateField{"fbatchdate"}},
      {.heading = "Batch #", .field = IntegerField{"fbatchno", 3}},
      {.heading = "Bin\r#", .field = IntegerField{"fbinno", 3}},
      {.heading = "W/O #", .field = fwkorderno},
      {.heading = "Item #", .field = fitemno},
      {.heading = "Model #", .field = fmodelno},
      {.heading = "Color", .field = TextField{"fcolor", 2}},
      {.heading = "Width", .field = NumberField{"fhormfsize", 8, 4}},
      {.heading = "Height", .field = NumberField{"fvermfsize", 8, 4}},
      {.heading = "Qty", .field = fqty},
      {.heading = "Dealer #", .field = fdealerno},
      {.heading = "Ship To City", .field = TextField{"fcity", 20}},
      {.heading = "Ship to State", .field = TextField{"fstate", 15}},
      {.heading = "Ship to Zip", .field = TextField{"fzip", 10}},
      {.heading = "Route #", .field = TextField{"fshipfname", 13}},
  }));
}

// Two handlers work as a pair: leaving the glass cell works out the total and notes the row, and
// the cell change that follows moves on. The note sits in a shared pointer because both handlers
// outlive this call.
void balancegrid(DataGrid& grid) {
  static constexpr NumberField fweight{"fweight", 10, 4};
  static constexpr NumberField fglweight{"fglweight", 10, 4};
  static constexpr NumberField fsashtot{"fsashtot", 10, 4};
  constexpr int kGlassColumn = 6;
  // The row whose glass weight was just left, which the move that follows takes on to the next row.
  auto leftRow = std::make_shared<int>(kNoRow);
  grid.columns({
      {.heading = "Model #", .field = fmodelno},
      {.heading = "Batch Info", .field = TextField{"fbatchinfo", 20}},
      {.heading = "W/O #", .field = fwkorderno},
      {.heading = "Sash Width", .field = NumberField{"fsashw", 10, 4}},
      {.heading = "Sash Height", .field = NumberField{"fsashh", 10, 4}},
      {.heading = "Sash Frame #", .field = fweight},
      {.heading = "Sash IGU #",
       .field = fglweight,
       .editable = true,
       .onLeave =
           [&grid, leftRow](Row& row) {
             // A glass weight of 12.5 on a frame of 8.25 gives 20.75. Without a glass weight the
             // total is 0, not the frame's weight alone.
             row.set(fsashtot, row[fglweight] > 0 ? row[fweight] + row[fglweight] : Decimal(0));
             *leftRow = grid.index();
           }},
      {.heading = "Sash Total #", .field = fsashtot},
  });
  grid.onCellChange([&grid, leftRow] {
    // Past the last row no entry is taken, so the grid stays on it.
    const bool goesOn = grid.index() == std::exchange(*leftRow, kNoRow) && grid.index() + 1 < grid.rowCount();
    // With five rows, leaving the glass cell of row 2 while still on it leads to row 3. If a click
    // has already gone to another row, the noted row differs and the grid stays there. The note is
    // cleared as it is read, so one entry moves the grid once.
    if (goesOn) grid.setIndex(grid.index() + 1);
    grid.setCurrentColumn(kGlassColumn);
  });
}

void msgbox_button(Button& button, const std::string& name, std::string& gReturnButtonSelection,
                   const std::function<void()>& releaseForm) {
  button.named(name);
  // A caption set beforehand is kept.
  if (button.caption().empty()) button.setCaption("Command1");
  button.onRun([name, &gReturnButtonSelection, releaseForm] {
    // "Command2" answers "2" and an empty name answers an empty string, so the buttons of one form
    // need names with different last characters. The answer is written before the form is
    // released.
    gReturnButtonSelection = name.empty() ? "" : name.substr(name.size() - 1);
    if (releaseForm) releaseForm();
  });
}

}  // namespace rvde
