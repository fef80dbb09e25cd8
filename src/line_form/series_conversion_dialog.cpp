/*
 * Lists copies of the order's lines, lets the user tick some and converts the ticked ones in the
 * order itself. The copies have a layout of their own with a tick in it, so the conversion finds
 * the order's line again by serial number and then brings the new model number back into the list.
 * Whether a line may be converted is tested when its tick is edited and again on converting,
 * because ticking all the rows at once uses a looser test.
 */
#include "line_form/series_conversion_dialog.h"

#include <algorithm>

#include "packages/series_conversion.h"
#include "platform/base/text.h"
#include "platform/forms/forms.h"
#include "schema/order_fields.h"
#include "session/installation.h"
#include "session/open_order.h"

namespace rvde {
namespace {

using namespace forms;

constexpr LogicalField kTicked{"ticked"};

bool mayBeConverted(const Row& line) {
  const std::string model = upper(line[fmodelno]);
  return !beginsWithOneOf(model, {"38", "SM"}) &&
         !occursInAnyCase(trim(line[fline]), "ADDM,MISC,ACCY,GRDN,IGU,TEVR2,TEVR4,QARN6");
}

/// Unsaved lines too, as the conversion works on the lines as edited.
// Settles: the order line record, as its own field list lays it out, holds no flag for this list's tick, and
// that list governs what a line holds; so every row starts unticked and the tick lives only in the list.
std::vector<Row> listedLines(const OpenOrder& order) {
  // The serial number and fline have no column in the grid, but convert() finds the line by the
  // one and mayBeConverted() tests the other, so both must stay in the layout.
  const Layout layout{kTicked, fitemno, fmodelno, fcolor, fhormfsize, fvermfsize, fserialno, fline};
  std::vector<Row> rows;
  for (const Row& line : order.lines()) rows.push_back(line.copyAs(layout));
  // Being stable, the sort keeps lines with the same item number in the order's own sequence.
  std::ranges::stable_sort(rows, {}, [](const Row& row) { return row[fitemno]; });
  return rows;
}

class SeriesConversionForm : public Form {
 public:
  explicit SeriesConversionForm(const OpenOrder& order);

 private:
  void tickAll();
  void convert();

  // Held by reference, so the order must outlive the form; comconvertmodels() runs the form to its
  // end before it returns.
  const OpenOrder& order_;
  std::vector<Row> rows_;
  DataGrid lines_;
  CheckBox all_{"Check or un-check all line items"};
  Button convert_{"Convert"};
};

SeriesConversionForm::SeriesConversionForm(const OpenOrder& order)
    : Form("Conversion WIndow - Change Window Series"), order_(order), rows_(listedLines(order)) {
  layOut(Column{
      Hint{"Select the line items to convert. 1000 will convert to 3000 and 3000 will convert to 1000 "
           "series. 3000 series Patio Doors, Awnings, Casements, 4000, 6000, Some Specialy Glass Packages, "
           "IGU's, and other non-window models will not convert."},
      lines_,
      all_,
      Buttons{convert_},
  });
  setSize(560);
  closeOnEscape();
  staysOnTop();
  withIcon(order.session().installation().programPicture("images\\dizadad256.ico"));
  // Runs once the tick has been edited and takes it back where the line may not be converted.
  // Removing a tick passes through unchanged, as the first operand is then false.
  const auto refuseIneligible = [](Row& row) { row.set(kTicked, row[kTicked] && mayBeConverted(row)); };
  lines_.named("lines")
      .lines(12)
      .scrollBars(ScrollBars::DownOnly)
      .columns({
          {.heading = "Sel.", .field = kTicked, .editable = true, .onEdited = refuseIneligible},
          {.heading = "Line #", .field = fitemno},
          {.heading = "Model #", .field = fmodelno},
          {.heading = "Clr", .field = fcolor},
          {.heading = "Width", .field = fhormfsize},
          {.heading = "Height", .field = fvermfsize},
      });
  lines_.setRows(rows_);
  all_.onChange([this] { tickAll(); });
  convert_.accessKey('C').primary().onRun([this] { convert(); });
}

void SeriesConversionForm::tickAll() {
  for (Row& row : rows_) {
    // Unticking reaches every row, while ticking leaves models that begin with 38 or 6 as they
    // are. An SM model does get ticked here, and is held back only by the test in convert().
    if (!all_.isChecked() || !beginsWithOneOf(row[fmodelno], {"38", "6"})) row.set(kTicked, all_.isChecked());
  }
  lines_.refresh();
}

void SeriesConversionForm::convert() {
  for (Row& row : rows_) {
    std::optional<Row> line = order_.line(row[fserialno]);
    // A row is passed over where the order has no line with its serial number, where it is
    // unticked, or where its tick came from tickAll() and the line does not qualify.
    if (!line || !row[kTicked] || !mayBeConverted(row)) continue;
    convertashmeadowto3000(order_, *line);
    // Only the model number comes back to the list. The tick stays, so a second press takes the
    // row again if its new model still qualifies.
    row.copyField(fmodelno, *line);
  }
  lines_.setIndex(0);
  lines_.refresh();
  order_.session().prompts().tell("Model Conversion",
                                  "Model conversion has completed.\r\r"
                                  "(The detail screen will update once the Conversion Window is closed)");
}

}  // namespace

void comconvertmodels(const OpenOrder& order) {
  SeriesConversionForm(order).run();
}

}  // namespace rvde
