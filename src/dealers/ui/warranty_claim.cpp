/*
 * Shows one line's warranty claim as tick boxes and remarks by group, and stores it again in edit
 * mode. The constructor reads the claim through readClaim and builds a box for each item of
 * claimGroups. Ticks go into claim_ as they change, and finish collects the texts before
 * writeClaim replaces the stored rows. Typing another work-order number opens a list of stored
 * lines, from which the failed unit's number and serial number are taken.
 */
#include "dealers/ui/warranty_claim.h"

#include <list>

#include "dealers/warranty_claims.h"
#include "platform/base/text.h"
#include "platform/forms/forms.h"
#include "schema/order_fields.h"
#include "schema/order_layouts.h"
#include "session/open_order.h"
#include "session/order_state.h"
#include "session/session.h"

namespace rvde {
namespace {

using namespace forms;

class WarrantyForm : public Form {
 public:
  WarrantyForm(const OpenOrder& order, const Row& line)
      : Form(order.session().caption("Warranty Claim")),
        order_(order),
        line_(line),
        editing_(order.state().geditmode),
        claim_(readClaim(order, line[fserialno])),
        openedWith_(trim(claim_.originalOrder)) {
    std::vector<Element> groups;
    // groupOf also fills inputs_, so it must run before the loop below that makes the boxes
    // read-only outside edit mode.
    for (size_t group = 0; group < claimGroups().size(); ++group) groups.push_back(groupOf(group));
    layOut(Column{
        Fields{{"Original W/O Number:", original_}, {"Serial Number:", serial_}},
        originalLines(),
        Across(std::move(groups)),
        Buttons{done_},
    });
    original_.upperCase()
        .maxLength(fwkorderno.width)
        .named("Original W/O Number")
        .setText(claim_.originalOrder);
    serial_.upperCase().maxLength(fserialno.width).named("Serial Number").setText(claim_.failedSerial);
    original_.onFocusLost([this] { pickOriginalLine(); });
    done_.setCaption(editing_ ? "[F8]    Done" : "[F8]    Exit");
    done_.key(Key::F8).primary().onRun([this] { finish(); });
    key(Key::Escape, [this] { escape(); });
    // The close box leaves writing nothing: the way out of a line that has no serial number to claim for.
    onCloseRequest([this] { close(); });
    for (Control* control : inputs_) control->setReadOnly(!editing_);
    original_.readOnly(!editing_);
    serial_.readOnly(!editing_);
    original_.focus();
  }

 private:
  Element groupOf(size_t group) {
    const ClaimGroup& kind = claimGroups()[group];
    std::vector<Element> rows;
    for (size_t index = 0; index < kind.items.size(); ++index) {
      CheckBox& box = checks_.emplace_back(std::string(kind.items[index]));
      box.setChecked(claim_.ticked[group][index]);
      // The flags in claim_ have the same shape as claimGroups, so group and index lead straight
      // to this box's flag.
      box.onChange([this, &box, group, index] { claim_.ticked[group][index] = box.isChecked(); });
      inputs_.push_back(&box);
      rows.emplace_back(box);
    }
    TextBox& remark = remarks_.emplace_back();
    remark.named(trim(kind.caption) + " remark").setText(claim_.remarks[group]);
    remark.onFocusLost([this, &remark, group] { claim_.remarks[group] = remark.text(); });
    inputs_.push_back(&remark);
    rows.emplace_back(Captioned{"Remark:", remark});
    return Group{std::string(kind.caption), Column(std::move(rows))};
  }

  /// The stored work-order lines from a number on, read-only, to pick the failed unit; shown only meanwhile.
  Element originalLines() {
    originalLines_.named("original lines")
        .columns({{.heading = "W/O Number", .field = fwkorderno, .width = 12},
                  {.heading = "Serial Number", .field = fserialno, .width = 12},
                  {.heading = "Model", .field = fmodelno, .width = 16},
                  {.heading = "Width", .field = fhormfsize, .width = 10},
                  {.heading = "Height", .field = fvermfsize, .width = 10}});
    originalLines_.onActivate([this] { closeOriginalLines(); });
    originalLines_.setVisible(false);
    return originalLines_;
  }

  // Opens the list only for a number that is not blank and differs from the one the form opened
  // with, so passing through an unchanged field disturbs nothing.
  void pickOriginalLine() {
    const std::string typed = trim(original_.text());
    if (typed.empty() || typed == openedWith_) return;
    if (!storedLines_) storedLines_.emplace(order_.session().open(kxwot::table));
    originalLines_.setRows(*storedLines_, storedLines_->rowsFrom(kxwot::FWKOSERNO, typed));
    originalLines_.setVisible(true);
    originalLines_.focus();
  }

  /// The line in hand when the list closes is the failed unit.
  void closeOriginalLines() {
    // Without a current row both fields keep what was typed.
    if (const std::optional<Row> chosen = originalLines_.currentRow()) {
      original_.setText((*chosen)[fwkorderno]);
      serial_.setText((*chosen)[fserialno]);
    }
    originalLines_.setVisible(false);
    serial_.focus();
  }

  // Esc does not discard: with the list open it takes the current row, and otherwise it does the
  // same as F8, which writes the claim in edit mode.
  void escape() {
    if (originalLines_.isVisible()) return closeOriginalLines();
    finish();
  }

  void finish() {
    // Claim rows are found by the line's serial number, so without one there is nothing to store
    // them under, and the form stays open.
    if (isBlank(line_[fserialno])) return;
    if (editing_) {
      claim_.originalOrder = original_.text();
      claim_.failedSerial = serial_.text();
      // The remarks are read from their boxes again, so that the result does not depend on the
      // last one having lost the focus.
      for (size_t group = 0; group < remarks_.size(); ++group)
        claim_.remarks[group] = std::next(remarks_.begin(), group)->text();
      writeClaim(order_, line_, claim_);
    }
    close();
  }

  const OpenOrder& order_;
  const Row& line_;
  const bool editing_;
  WarrantyClaim claim_;
  // Must stay declared after claim_: members are initialised in this order, and this one reads
  // claim_.originalOrder.
  const std::string openedWith_;
  std::vector<Control*> inputs_;
  // A list keeps its elements in place as it grows. inputs_ and the handlers hold the addresses of
  // these boxes, which a growing vector would leave dangling.
  std::list<CheckBox> checks_;
  std::list<TextBox> remarks_;
  TextBox original_;
  TextBox serial_;
  std::optional<Table> storedLines_;
  DataGrid originalLines_;
  Button done_{"[F8]    Done"};
};

}  // namespace

void comwarranty(const OpenOrder& order, const Row& line) {
  WarrantyForm(order, line).run();
}

}  // namespace rvde
