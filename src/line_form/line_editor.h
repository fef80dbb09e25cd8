#pragma once

#include <optional>
#include <string>
#include <vector>

#include "options/option_workspace.h"
#include "orders/line_list.h"

namespace rvde {

/// What an event wants of the screen, once it is over.
struct ScreenRequests {
  enum class Focus { Stay, Prompt, ActivePage, LineList };
  Focus focus = Focus::Stay;

  /// For `Focus::Prompt`. It is an entry field, or stands on the active page.
  std::string promptName;

  bool redraw = false;
  bool showPricing = false;
  bool revealNetAddOn = false;

  /// The options window goes back to its top left corner.
  bool scrollOptionsHome = false;
  bool close = false;
};

/// What becomes of a window's package as the line is taken in hand.
enum class PackageStep {
  /// The list that is there suits it.
  None,
  Offer,
  /// A line without a package first gets the one that it is entitled to.
  EntitleAndOffer,
};

/// The line form without its widgets: the order's lines, the one in hand, its entry fields and its pages.
///
/// The commands that work on it are in line_commands.h. Between [F7] and an accepted model there is no line
/// in hand, only a blank detached row.
class LineEditor : public OptionWorkspace {
 public:
  explicit LineEditor(OpenOrder& order);

  /// Decides the mode, and takes the order's first window in hand, or else its first accessory.
  void open();

  /// Takes a new line that was never priced off the order.
  void finish();

  // The line in hand.

  bool hasLine() const { return !line().isDetached(); }
  bool onWindow() const { return hasLine() && !onAccessory(); }

  /// The model of a new line is awaited.
  bool isStartingLine() const { return isEditing() && !hasLine(); }

  /// False for a new line until it has been priced. Till then the user cannot turn to anything else.
  bool isPriced() const;

  /// Shows a line of the order, with its pages and its figures.
  void makeCurrent(Row line, PackageStep packageStep);

  /// Takes a line in hand that model entry has just made. It has no pages yet.
  void takeNewLine(const Row& line);

  /// Leaves no line in hand. The list stays on the row that it was on.
  void dropLine();

  /// Arms the size and pricing alerts that are shown once for each line.
  void armAlerts() const;

  /// Logs about the line in hand.
  void log(std::string_view text) const;

  Prompt& field(std::string_view name) const { return *entries().find(name); }

  // The line list.

  std::vector<ListedLine> listedLines() const;
  int lineCount() const { return static_cast<int>(lines_.size()); }
  const Row& lineAt(int row) const { return lines_.at(row); }

  /// The row of the line in hand, from 0, or of the one before it while there is none.
  std::optional<int> currentRow() const;

  /// As a click on that row: numbers the lines as they stand, and takes that one in hand.
  void selectRow(int row);

  /// Only changes their order, which the click that follows makes last. False when it is refused.
  bool moveRow(int from, int to);

  // The edit mode.

  /// False too while a line that the other plant makes is in hand.
  bool isEditing() const override;

  /// A PLANT or VIEW user only looks.
  bool isOnlooker() const;

  /// A plant's work order whose prices are locked, or that is scheduled and out of the staff's hands.
  bool isReadOnlyOrder() const;

  /// Whether the commands are locked because the line in hand, or the whole order, is the other plant's.
  bool isLockedToOtherPlant() const;

  /// Saves the edit so far when the line in hand is the other plant's, and locks the commands while it is.
  void interplantrecordlock();

  /// Lets every field and prompt follow, once the order has gone into or out of edit mode.
  void rvwindetailreadedit();

  /// For the log.
  std::string endOfEditLine() const;

  /// The window line last taken in hand: the one that the edit toggle logs even while an accessory is in
  /// hand, and by whose model a line being started is shown. Detached on an order without one.
  const Row& lineTableRow() const { return lineTableRow_ ? *lineTableRow_ : line(); }

  /// Whether the pricing panel stays out of sight unless it is asked for.
  bool hidesPricing() const;

  // The screen.

  ScreenRequests& requests() { return requests_; }
  void focusOnField(std::string_view name) { focusOn(field(name)); }
  void focusOnLineList() { requests_.focus = ScreenRequests::Focus::LineList; }

  void showoptiontext() override { requests_.redraw = true; }
  void drawWindow() override { requests_.redraw = true; }
  void displaycadheadertext() override { requests_.redraw = true; }
  void updatemodeltext() override { requests_.redraw = true; }
  void refreshmfsizesonly() override { requests_.redraw = true; }
  void refreshPricing() override;
  void refreshmainwindow() override;
  void refreshdetailindex() override;
  void justrebuilddetailindex() override;
  void reselectLine() override;
  void updateqty() override;
  void updatemeasurety() override;
  void setframecolors() override;
  void offerStockDoorSizes() override;
  void refreshRatings() override;
  void focusOn(Prompt& prompt) override;
  void focusOnActivePage() override { requests_.focus = ScreenRequests::Focus::ActivePage; }
  void scrollOptionsHome() override { requests_.scrollOptionsHome = true; }

 private:
  void openOnWindow(Row first);
  void recalculateReceivedOrder();
  void renumber();
  void fillBlankPackage();
  bool answersToPlantLock() const;

  std::vector<Row> lines_;
  int currentRow_ = 0;

  /// The row that model entry made last.
  std::optional<Row> newLine_;
  std::optional<Row> lineTableRow_;
  bool showsOtherPlantsLine_ = false;
  ScreenRequests requests_;
};

/// For the entry fields, which are only ever placed on a LineEditor.
LineEditor& editorOf(const Prompt& field);

/// The serial number that the edit toggle logs: the line table's, even while an accessory is in hand.
std::string lineTableSerialOf(const LineEditor& editor);

}  // namespace rvde
