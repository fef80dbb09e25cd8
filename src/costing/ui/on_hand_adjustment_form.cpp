/*
 * Finds the material of a line or batch, lets the user tick parts and set counts, and adds the
 * amounts to on hand or takes them off. The rows exist twice: in the adjustment object, which does
 * the work, and in an in-memory table, which the grid edits. showList copies the first into the
 * second, and adjust copies the edits back before the rule runs. The two are matched by position
 * alone, so both must keep the same rows in the same order.
 */
#include "costing/ui/on_hand_adjustment_form.h"

#include "costing/on_hand_adjustment.h"
#include "platform/base/prompts.h"
#include "platform/base/text.h"
#include "platform/forms/forms.h"
#include "schema/kxitm.h"
#include "session/session.h"

namespace rvde {
namespace {

using namespace forms;

// The working list, one row for each of the line's transactions.
constexpr LogicalField kTicked{"fcheck"};
constexpr TextField kPart{"fpartno", 20};
constexpr TextField kDescription{"fdescript", 120};
constexpr NumberField kUsage{"fuseper", 14, 4};
constexpr TextField kUnit{"fusageai", 10};
constexpr IntegerField kUnits{"funitcnt", 3};
constexpr NumberField kAdjusted{"fadjamt", 14, 4};

constexpr Colour kTickedGreen{185, 255, 185};

class AdjustmentForm : public Form {
 public:
  explicit AdjustmentForm(const Session& session)
      : Form("Auto Adjustment to Inventory On Hand"),
        session_(session),
        adjustment_(session),
        list_(Table::inMemory({kTicked, kPart, kDescription, kUsage, kUnit, kUnits, kAdjusted})) {
    setSize(1000, 620);
    layOut(Column{
        Across{Fields{{"WorkOrder # . Item #", orderItem_}},
               Fields{{"Batch Date", batchDate_}, {"No.", batch_}, {"Bin", bin_}}},
        grid_,
        Buttons{search_, add_, remove_, clear_, view_, quit_},
    });
    orderItem_.maxLength(16).width(16);
    // The batch number and the bin show 0 as an empty box, which is also how a search by order and
    // item leaves them.
    for (NumberBox* box : {&batch_, &bin_}) box->digits(3).blankWhenZero().width(4);
    // The colour is worked out from the row's tick, so a tick that changes needs the grid
    // refreshed before it shows.
    grid_.named("parts").rowColours([](const Row& row) {
      return row[kTicked] ? CellColours{.background = kTickedGreen} : CellColours{};
    });
    grid_.columns({{.heading = "\x95",
                    .field = kTicked,
                    .width = 3,
                    .editable = true,
                    .onEdited = [this](Row&) { grid_.refresh(); }},
                   {.heading = "Part #", .field = kPart},
                   {.heading = "Description", .field = kDescription, .width = 50},
                   {.heading = "Usage", .field = kUsage},
                   {.heading = "U/I", .field = kUnit},
                   {.heading = "Units",
                    .field = kUnits,
                    .editable = true,
                    .validate = [this](Row& row, const Value& value) { return acceptUnits(row, value); }},
                   {.heading = "Net Adjustment", .field = kAdjusted, .editable = true}});
    search_.accessKey('S').onRun([this] { search(); });
    add_.accessKey('A').onRun([this] { adjust(OnHandAdjustment::Direction::Add); });
    remove_.accessKey('R').onRun([this] { adjust(OnHandAdjustment::Direction::Remove); });
    clear_.accessKey('C').onRun([this] { clearTicks(); });
    view_.accessKey('V').onRun([this] { viewAdjustments(); });
    quit_.accessKey('Q').cancels().onRun([this] { close(); });
    closeOnEscape();
    showList();
  }

 private:
  /// A count below 1 is refused and becomes 1, and the cell stays open on it.
  bool acceptUnits(Row& row, const Value& value) {
    // For example, 0 is refused: the message appears, the row gets 1, and so does the cell editor
    // if one is open. A count of exactly 1 passes.
    if (value.number() >= 1) return true;
    session_.prompts().tell("Unit Count", "Quantity must be greater than 0.");
    row.set(kUnits, 1);
    if (grid_.editor()) grid_.editor()->setValue(Decimal(1));
    return false;
  }

  // An order and item, when typed, wins over the batch: the batch boxes are emptied so that they
  // do not suggest a search that was not made. With that box blank, the date, number and bin are
  // used instead.
  void search() {
    bool searched = false;
    if (!trim(orderItem_.text()).empty()) {
      batchDate_.setDate(Date());
      batch_.setNumber(0);
      bin_.setNumber(0);
      searched = adjustment_.searchByLine(orderItem_.text());
    } else {
      searched = adjustment_.searchByBatch(batchDate_.date(), batch_.number().toInt(), bin_.number().toInt());
    }
    // A search that reports failure leaves the caption and the list on screen as they were.
    if (!searched) return;
    setCaption(adjustment_.caption());
    showList();
  }

  // Builds the list anew from the adjustment's rows, in their order, so edits in the grid that
  // adjust has not yet copied back are lost. It also runs from the constructor, before the first
  // search.
  void showList() {
    list_ = Table::inMemory({kTicked, kPart, kDescription, kUsage, kUnit, kUnits, kAdjusted});
    for (const AdjustmentRow& each : adjustment_.rows()) {
      Row row = list_.append();
      row.set(kTicked, each.ticked);
      row.set(kPart, each.part);
      row.set(kDescription, each.description);
      row.set(kUsage, each.usage);
      row.set(kUnit, each.unit);
      row.set(kUnits, each.units);
      row.set(kAdjusted, each.netAdjustment);
    }
    // The table was replaced above, so the grid has to be given the new one; rows it held from the
    // old table no longer belong to the list.
    grid_.setRows(list_, list_.rows());
  }

  /// The ticks, counts and net adjustments of the screen go to the rule, typed ones too, and the amounts it
  /// made come back.
  void adjust(OnHandAdjustment::Direction direction) {
    // Kept as a reference, so that the amounts read after the adjustment are those the rule has
    // just written into the same rows.
    std::vector<AdjustmentRow>& rows = adjustment_.rows();
    int index = 0;
    for (const Row& row : list_.rows()) {
      // Row 0 of the list is row 0 of the adjustment, and so on. Sorting, filtering or adding to
      // either side alone would give one part the count of another, and too few rows here makes
      // at() throw.
      AdjustmentRow& each = rows.at(index++);
      each.ticked = row[kTicked];
      each.units = row[kUnits];
      each.netAdjustment = row[kAdjusted];
    }
    const OnHandAdjustment::Outcome outcome = adjustment_.adjust(direction);
    index = 0;
    // Only the net adjustment comes back. The ticks and counts in the list are left alone, so they
    // still stand for a further adjustment.
    for (Row row : list_.rows()) row.set(kAdjusted, rows.at(index++).netAdjustment);
    grid_.refresh();
    session_.prompts().tell("On Hand Adjustments", adjustmentOutcomeText(direction, outcome));
  }

  // Clears the ticks in both copies, the list for the grid and the adjustment's rows for the rule.
  // Counts and net adjustments keep their values.
  void clearTicks() {
    for (Row row : list_.rows()) row.set(kTicked, false);
    for (AdjustmentRow& row : adjustment_.rows()) row.ticked = false;
    // An empty list has no first row to go to, hence the test.
    if (list_.rows().first()) grid_.setCurrentRow(*list_.rows().first());
    grid_.refresh();
  }

  // The grid is declared after the form that lays it out, and both are locals, so they last just
  // as long as the view runs.
  void viewAdjustments() {
    Form view("Inventory Adjustments");
    DataGrid log;
    view.setSize(1300, 600);
    view.layOut(Column{log});
    log.named("adjustments")
        .columns({{.heading = "Computer - User", .field = rvitxn::fmacuser, .width = 24},
                  {.heading = "Mfg Part Number", .field = rvitxn::fpartno},
                  {.heading = "QMT Part Number", .field = rvitxn::faltcode},
                  {.heading = "Descripton", .field = rvitxn::fdesc, .width = 30},
                  {.heading = "On Hand Adjustment", .field = rvitxn::fonhand},
                  {.heading = "On Hand Description", .field = rvitxn::fonhanddes, .width = 30},
                  {.heading = "On Order Adjustment", .field = rvitxn::fonorder},
                  {.heading = "On Order Description", .field = rvitxn::fonorderde, .width = 20},
                  {.heading = "Committed", .field = rvitxn::fcommitted},
                  {.heading = "Cost", .field = rvitxn::fcost},
                  {.heading = "Usage U/I", .field = rvitxn::fusageai},
                  {.heading = "Order U/I", .field = rvitxn::forderui},
                  {.heading = "Usage to Order Qty", .field = rvitxn::fusetoord},
                  {.heading = "Issue U/I", .field = rvitxn::fissueunit},
                  {.heading = "Issue Factor", .field = rvitxn::fissuefctr},
                  {.heading = "Primary Vendor", .field = rvitxn::fprivendor},
                  {.heading = "Transaction Date", .field = rvitxn::findate}});
    const Table& entries = adjustment_.log();
    log.setRows(entries, entries.rows());
    // Opens on the last entry of the log: with 12 entries that is row 11, as rows count from 0. An
    // empty log would ask for row -1, so it is left without a current row.
    if (log.rowCount() > 0) log.setCurrentRow(log.rowAt(log.rowCount() - 1));
    view.closeOnEscape();
    view.run();
  }

  const Session& session_;
  OnHandAdjustment adjustment_;
  // What the grid shows and edits. Its values reach the adjustment's rows only when adjust copies
  // them.
  Table list_;
  TextBox orderItem_;
  DateBox batchDate_;
  NumberBox batch_;
  NumberBox bin_;
  DataGrid grid_;
  Button search_{"Search"};
  Button add_{"Add to On Hand"};
  Button remove_{"Remove from On Hand"};
  Button clear_{"Clear"};
  Button view_{"View Adjustments"};
  Button quit_{"Quit"};
};

}  // namespace

void adjustOnHand(const Session& session) {
  AdjustmentForm form(session);
  form.run();
}

}  // namespace rvde
