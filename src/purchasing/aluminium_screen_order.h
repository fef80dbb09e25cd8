#pragma once

// The aluminium screen order from the screen schedule: the scheduled screen pieces that a few choices select
// and that are not yet ordered, written as one file for the screen vendor.

#include <string>
#include <vector>

#include "platform/base/date.h"
#include "purchasing/purchase_run.h"

namespace rvde {

/// The choices of the form, as its lists show them; empty takes all.
struct ScheduledScreenChoice {
  /// Blank: every piece scheduled from 1 January 2019 on.
  Date scheduled;
  /// "Window Screens" or "Patio Door Screens".
  std::string type;
  /// "Pull Rail" or "No Pull Rail".
  std::string pullRail;
  /// "BLACK CARBON", "BLACK", "WHITE", "ADOBE" or "BRONZE".
  std::string colour;
  /// "RUDUD IVOV" or "CHARCOAL FIBER".
  std::string mesh;
};

/// The pieces of `kxwds` in the run's set that match, by scheduled date, without those whose line is marked
/// as ordered: a single line's own mark, or that of any unit of a combination line.
std::vector<Row> scheduledScreens(const OrderTables& set, const ScheduledScreenChoice& choice);

/// The file's name and what the success message says of it.
struct AluminiumOrder {
  PurchaseRun run;
  /// "Alum122126", or "Alum122126-1" for the second file of the day.
  std::string shownName;
};

/// Writes one row for each piece, in order, then marks each piece's unit and stores the file's name and today
/// on every piece of those units, and commits them. When the file cannot be written, nothing is marked.
AluminiumOrder writeAluminiumOrder(const OrderTables& set, const std::vector<Row>& pieces);

}  // namespace rvde
