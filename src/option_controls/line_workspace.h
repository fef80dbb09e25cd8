#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "option_controls/option_page.h"
#include "session/open_order.h"

namespace rvde {

/// The names of the entry fields across the top of the line form, on `LineWorkspace::entries`.
namespace entry {
inline constexpr std::string_view kModel = "txtFmodelno";
inline constexpr std::string_view kPackage = "cmbFpackname";
inline constexpr std::string_view kColour = "cmbFcolor";
inline constexpr std::string_view kQuantity = "txtFqty";
inline constexpr std::string_view kWidth = "txtFhorsize";
inline constexpr std::string_view kHeight = "txtFversize";
inline constexpr std::string_view kMeasureType = "cmbFmeasurety";
inline constexpr std::string_view kLocation = "txtFlocation";
inline constexpr std::string_view kUnits = "optFnumunits";
}  // namespace entry

/// The line form as its prompts see it: the line in hand, its pages, and what a prompt can ask of the form.
/// It holds no widget, so options are worked and tested without a screen.
class LineWorkspace {
 public:
  /// The order must outlive it. It starts on a blank detached line, with one empty page.
  explicit LineWorkspace(OpenOrder& order);
  virtual ~LineWorkspace();
  LineWorkspace(const LineWorkspace&) = delete;
  LineWorkspace& operator=(const LineWorkspace&) = delete;

  OpenOrder& order() const { return order_; }
  Session& session() const { return order_.session(); }
  virtual bool isEditing() const;

  /// Whether some line of the order is batched, so that changes to price or configuration are refused.
  bool isBatched() const;

  /// The line in hand: a window or door, or an accessory line.
  Row& line() const { return entries_->line(); }
  bool onAccessory() const;

  /// Takes another line in hand, and drops the pages of the last one.
  void setLine(Row line);

  // Pages.

  /// The entry fields that every line has. Their record is always the line in hand.
  OptionPage& entries() const { return *entries_; }

  /// Pages count from 1, and there is always a first. `findPage` is null for a page that is not there.
  int pageCount() const { return static_cast<int>(pages_.size()); }
  OptionPage* findPage(int number) const;
  OptionPage& linePage() const { return *pages_.front(); }
  OptionPage& activePage() const { return *pages_[activePage_ - 1]; }

  /// Leaves one empty page.
  void clearoptions();

  /// Captions the first page, and adds an empty one for each of the line's units.
  void createoptionpages();

  /// Runs the handlers of a page that is not built yet.
  virtual void displayoptions(int page) = 0;

  /// Clears, creates, and builds the first page.
  void rebuildPages();

  /// Turns to a page, which builds a unit's page the first time, and shows the sizes of its record.
  void showPage(int number);

  /// Ends the suspension of every prompt. Called when the order has gone into or out of edit mode.
  void followEditMode();

  /// Prices the line in hand, and shows the price.
  void reprice();

  // The rest of the form. Where there is none, these do nothing.

  virtual void showoptiontext() {}
  virtual void refreshPricing() {}
  virtual void drawWindow() {}
  virtual void displaycadheadertext() {}
  virtual void updatemodeltext() {}

  /// Shows the line in the entry fields again, and then its sizes.
  virtual void refreshmainwindow() {}

  /// Shows the sizes, the drawing and the option text of the active page's record.
  virtual void refreshmfsizesonly() {}

  /// Shows the line list again; and reads it anew from the order, renumbering where that is allowed.
  virtual void refreshdetailindex() {}
  virtual void justrebuilddetailindex() {}

  /// As a click on the current row of the line list.
  virtual void reselectLine() { rebuildPages(); }

  /// Applies the quantity box, and the measure type.
  virtual void updateqty() {}
  virtual void updatemeasurety() {}

  /// Offers the frame colours that the line's model and package allow.
  virtual void setframecolors() {}

  /// As a click on the "Sz" button.
  virtual void offerStockDoorSizes() {}

  /// Shows the order's weighted energy ratings, worked out anew.
  virtual void refreshRatings() {}

  /// Gives the focus to a prompt, and to the first prompt of the active page, once the event is over.
  virtual void focusOn(Prompt&) {}
  virtual void focusOnActivePage() {}

  /// Takes the options window back to its top.
  virtual void scrollOptionsHome() {}

  // A prompt can remove itself, or all pages, in the middle of its own event.

  void keepUntilSettled(std::shared_ptr<void> removed) { removed_.push_back(std::move(removed)); }

  /// Lets go of what was removed. Called when no event is running.
  void settle() { removed_.clear(); }

 private:
  OptionPage& addPage(std::string caption);
  void enterUnitPage(OptionPage& page);

  OpenOrder& order_;
  std::shared_ptr<OptionPage> entries_;
  std::vector<std::shared_ptr<OptionPage>> pages_;
  int activePage_ = 1;
  std::vector<std::shared_ptr<void>> removed_;
};

/// The line's sub-unit of that number, counting from 1.
std::optional<Row> unitNumbered(const OpenOrder& order, const Row& line, int number);

/// "(2) Picture": a unit's number with the short name of its model, or else with the model's number. A model
/// listed without a short name is named by its number too, since "(2) " alone would tell the user nothing.
std::string unitCaption(const OptionPage& page);

}  // namespace rvde
