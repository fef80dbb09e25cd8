/*
 * Shows the standard bays of a group in a list and copies the chosen one into the current line.
 * combayworks fetches the bays and runs a BayDialog, which returns one BayConfiguration by value,
 * so the answer outlives the dialog. All seven values are written whether a bay was picked or not,
 * which replaces what an earlier pick left there.
 */
#include "geometry/ui/bay_dialog.h"

#include <algorithm>

#include "geometry/bay_configurations.h"
#include "geometry/size_notation.h"
#include "platform/base/number_text.h"
#include "platform/forms/buttons.h"
#include "platform/forms/form.h"
#include "platform/forms/lists.h"
#include "schema/order_fields.h"
#include "session/current_line.h"
#include "session/open_order.h"

namespace rvde {
namespace {

using namespace forms;

constexpr const char* kHowToChoose =
    "Find the desired \"Projection\" , \"Jamb\"  and \"Angle\", then choose\r"
    "the best \"Center Percentage\" for your particular application.";

constexpr const char* kNotes =
    "(Note: The \"Center Percentage\" indicates the Center Window's percentage of the bay's overall width.\r"
    "You can change the Projection, Jamb, or Center Window's width (to a dimension not shown below)\r"
    "in the center window's Option's detail tab. However, additional layout charges will be applied.";

constexpr const char* kDesignPending =
    "Individual window sizes for bays and bows are approximate!\r\r"
    "Using your selected Projection, Jamb Thickness and Flanker Angle,\r"
    "The Quellmont Window Company will design the exact bay\r"
    "window configuration measurements and provide you with a copy\r"
    "of that information.\r\r"
    "Upon receipt of the bay design informaton, please verify it for\r"
    "accuracy and communicate your acceptance by fax or email to\r"
    "The Quellmont Window Company.\r\r"
    "The bay window will enter production upon receipt of your \r"
    "acceptance of the bay window design information.\r\r";

std::string sizeText(Decimal width, Decimal height) {
  return comtofraction(width) + "   x   " + comtofraction(height);
}

// Row n of the list is bay n of the vector; ask() and fillList() rely on that to go from one to
// the other.
TextRows listed(const std::vector<BayConfiguration>& bays) {
  TextRows rows;
  for (const BayConfiguration& bay : bays) {
    rows.push_back({comtofraction(bay.jamb), comtofraction(bay.projection), str(bay.angle, 2),
                    str(bay.centrePercent, 2) + "%", sizeText(bay.flankerWidth, bay.flankerHeight),
                    sizeText(bay.centreWidth, bay.centreHeight)});
  }
  return rows;
}

class BayDialog : public Form {
 public:
  BayDialog(std::vector<BayConfiguration> bays, const Row& line)
      : Form(" Bay Window Configuration"), bays_(std::move(bays)), line_(line) {
    layOut(Column{kHowToChoose, Element{kNotes, TextStyle::Hint}, list_, Buttons{accept_, cancel_}});
    fillList();
    accept_.key(Key::F4).accessKey('A').primary().onRun([this] { accept(); });
    // Cancel works only when the line already has a bay angle; this is settled once, as the dialog
    // opens.
    cancel_.accessKey('C').enabled(line_[fbaydegree] > 0).onRun([this] { close(); });
    onKey([this](KeyStroke stroke) { return takeKey(stroke); });
    // A close button in the title bar would be a way round a disabled Cancel.
    withoutControlBox();
  }

  // Without a selected row the index would fall outside bays_, so that case gives the same zeros
  // as a cancel.
  BayConfiguration ask() {
    return run() && list_.index() != kNoRow ? bays_[list_.index()] : BayConfiguration{};
  }

 private:
  void fillList() {
    list_.lines(12).columns({{"Jamb", 8, Align::Centre},
                             {"Proj.", 8, Align::Centre},
                             {"Angle", 7, Align::Centre},
                             {"Center Percentage", 18, Align::Centre},
                             {"Flanker Sizes", 23, Align::Centre},
                             {"Center Size", 23, Align::Centre}});
    list_.setRows(listed(bays_));
    const auto own = std::ranges::find_if(bays_, [this](const auto& bay) { return bay.matches(line_); });
    // A line whose bay is not in the list starts on the first row, so accepting at once takes that
    // bay.
    list_.setIndex(own == bays_.end() ? 0 : static_cast<int>(own - bays_.begin()));
  }

  /// A bay that has no layout yet cannot be left without one.
  bool takeKey(KeyStroke stroke) {
    // Escape cancels only when angle, projection and jamb are all above 0. Otherwise it accepts
    // the selected row.
    if (stroke == Key::Escape) {
      const bool laidOut = line_[fbaydegree] > 0 && line_[fproject] > 0 && line_[fbayjamb] > 0;
      laidOut ? close() : accept();
      return true;
    }
    // F12 counts as handled even while Cancel is off; keys other than these two are left to the
    // form.
    if (stroke.key != Key::F12) return false;
    if (cancel_.isEnabled()) close();
    return true;
  }

  // The list knows its bays by position alone, so their order must not change while it is open.
  const std::vector<BayConfiguration> bays_;
  // Held by reference, so the row must outlive the dialog.
  const Row& line_;
  ListBox list_;
  Button accept_{"[F4]   Accept"};
  Button cancel_{"[F12]   Cancel"};
};

}  // namespace

void combayworks(const OpenOrder& order, const Row& line, std::string_view bayGroup) {
  const BayConfiguration bay = BayDialog(standardBays(order.session(), bayGroup), line).ask();

  CurrentLine& current = order.currentLine();
  current.gproject = bay.projection;
  current.gbayjamb = bay.jamb;
  current.gbaydegree = bay.angle;
  current.ghorflank = bay.flankerWidth;
  current.gverflank = bay.flankerHeight;
  current.ghorcenter = bay.centreWidth;
  current.gvercenter = bay.centreHeight;
  order.session().prompts().tell("Bay Design Pending", kDesignPending);
}

}  // namespace rvde
