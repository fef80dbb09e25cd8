#pragma once

// The screens of one work order as the tracking form shows them: the order's header, a working copy of its
// pieces and the handling views. The form holds the widgets; all that it does to the order happens here.

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/text.h"
#include "platform/tables/table.h"
#include "session/order_tables.h"

namespace rvde {

/// How the tracking form is opened. All is empty when it is to start without an order.
struct ScreenTrackingStart {
  std::string orderNumber;
  /// "RVDLRPROF" (the order header form and the order list), "DEFORMSET" (the line form) or "RVKTR".
  std::string callingProgram;
  /// "OE-EDIT" hides the deferred-screen dates.
  std::string displayMode;
};

/// What a view of the handling shows and lets the user touch. `linked`: the order already has its screen
/// order.
struct TrackingView {
  std::string status;
  bool handlingEnabled = true;
  bool datesShown = false;
  bool requestedEnabled = false;
  bool datesEnabled = false;
  bool paintShown = false;
  bool paintEnabled = false;
  /// Boxed and no screens leave the captions of the paint and required dates as the last view left them.
  bool dateCaptionsKept = false;
  /// Empty where the view leaves the route list as it was.
  std::optional<bool> routeEnabled = false;
  bool addressShown = false;
  bool addressEnabled = false;
  bool gridShown = true;
  bool createShown = false;
};

/// The paint, required and delivery dates with their captions, as the requested date leaves them.
struct RefreshedDates {
  bool shown = false;
  bool enabled = false;
};

/// Whether a view is applied to an order just opened, or because the user chose another handling.
enum class ViewCause { Opening, Change };

/// Whether an order is loaded as the form opens, or because the user entered its number.
enum class LoadCause { Opening, Entry };

class TrackedScreens {
 public:
  /// Works on the caller's tables and moves no row of theirs.
  TrackedScreens(const OrderTables& tables, ScreenTrackingStart start);

  const ScreenTrackingStart& start() const { return start_; }
  const OrderTables& tables() const { return tables_; }

  /// The order shown; none while no order is loaded.
  const std::optional<Row>& header() const { return header_; }
  bool isLoaded() const { return header_.has_value() && copy_.has_value(); }
  bool isLinked() const;

  /// The order's pieces as the form shows and ticks them; nothing in it is written back to `kxwds`.
  Table& workingCopy() { return *copy_; }
  Rows shownPieces() const;

  /// Finds the order, checks its pieces (and repairs them when the form opens), copies them and applies its
  /// handling's view. False, with nothing loaded, when the order is missing, or as the form opens its lines;
  /// the caller says so.
  bool load(std::string_view orderNumber, LoadCause cause = LoadCause::Opening);

  /// The number last passed or entered, found or not; empty until one is.
  const std::string& orderNumber() const { return lastLoaded_; }
  /// Makes a number entered in the form the current one, blank or not found included.
  void setOrderNumber(std::string_view number) { lastLoaded_ = trim(number); }
  void unload();

  /// Writes what the view of a handling code writes into the header and the working copy.
  void setcontrolview(std::string_view code, ViewCause cause);
  TrackingView view() const;

  /// Leaving the requested date settles the dates and leaves the route to the plant's scheduling.
  /// The paint, required and delivery dates once the requested date is left.
  RefreshedDates refreshdeferredscreencontrols() const;

  /// The user chose another handling. False when the user kept "Deferred".
  bool changeHandling(std::string_view code);
  void chooseRoute(std::string_view code);

  /// The heading of the tick column: ticks every piece, then clears every tick.
  void tickAll();
  /// Clears the purchase-order file names and dates of the order's pieces, here and in `kxwds`, once the
  /// user agrees. False when nothing was cleared.
  bool clearEdiData();

  /// The two create actions. Each says what it did.
  void createDeferredOrder();
  void createSelectedOrder();

  /// Before printing: the pieces checked and the order still there. False after saying so.
  bool readyToPrint();

  /// Carries the header's delivery fields over to the pieces, stores both and checks the pieces again.
  void closeDown();

 private:
  bool alignkxwomkxwot(std::string_view orderNumber);
  void checkPieces() const;
  void repairPieces() const;
  void createtempcursor();
  bool prepareToCreate();

  const OrderTables& tables_;
  ScreenTrackingStart start_;
  std::optional<Row> header_;
  std::optional<Table> copy_;
  std::string lastLoaded_;
  bool allTicked_ = false;
};

}  // namespace rvde
