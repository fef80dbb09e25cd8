#pragma once

// The paint order of one work order: its painted lines and units, then the screens that go with them,
// totalled by their colour, written as the "Simplified Paint PO" for the paint line.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/decimal.h"
#include "platform/tables/table.h"
#include "session/order_tables.h"

namespace rvde {

class Session;

struct PaintedItem {
  std::string order;
  /// "3", or "3.1" for the first unit of line 3.
  std::string itemText;
  /// 3, 3.1, or 999 on a row of screens.
  Decimal itemNumber;
  std::string model;
  std::string frameColour;
  /// The line's; on a row of screens the number of screens.
  int quantity = 0;
  /// Width plus height with two decimals; empty on a line's summary and on screens.
  std::string unitedInches;
  std::string outsideText;
  std::string insideText;
  std::string outsideCode;
  std::string insideCode;
  bool stockScreen = false;
  std::string screenColour;
  int screensPerUnit = 0;
};

/// The screens of one window or door of the model, by its class.
int paintScreensPerUnit(std::string_view model, int operating);

/// The painted lines and units of the order, in the order of its lines: a line with units gives a row for
/// each unit and then the line's summary. Empty when the order or its painted lines are missing.
std::vector<PaintedItem> paintedItems(const Session& session, const OrderTables& set, const Row& header);

/// Appends the rows of screens, totalled by their text in the order the texts first occur: window screens,
/// then patio-door screens that are painted. A fresh list is read by item text (1, 10, 11, 2), one whose
/// file was written by item number.
void addPaintScreens(std::vector<PaintedItem>& list, bool byItemText);

/// Writes the list under "PAINT PO 123456.csv", or the first free "PAINT PO 123456(1).csv", in item-number
/// order with the screens last. Nothing for an empty list. Throws FileError, naming the file, when it cannot
/// be written.
std::optional<std::filesystem::path> writePaintOrder(const std::filesystem::path& folder,
                                                     const std::vector<PaintedItem>& list);

}  // namespace rvde
