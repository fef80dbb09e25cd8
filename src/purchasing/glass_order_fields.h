#pragma once

// The fields of the insulated-glass order file, each worked out from plain values so that the row writer
// and its tests read alike. The glass vendor reads these columns by position.

#include <string>
#include <string_view>
#include <vector>

#include "geometry/grid_notches.h"
#include "platform/base/date.h"
#include "platform/base/decimal.h"
#include "purchasing/supplier_file.h"

namespace rvde {

/// The 44 column names, as the vendor's import expects them: " GrBoxH" keeps its leading blank.
std::string glassOrderHeader();

/// The plant code and the day: "VLM20270312.csv" carries the order "VLM20270312-1"; the next file of the day
/// is "VLM20270312-2.csv" with the order of that name, and so on up to "-999"; there is no name after that.
SupplierFileName glassOrderName(std::string_view plantCode, Date today, int attempt);

/// "CustNum", "PO#", "PODate" and "DateNeeded", the same on every row of a file.
std::string glassStartText(std::string_view customerNumber, std::string_view orderNumber, Date today);

/// A pane spec such as "T-30-270N" read as its strength ("30") and its type ("270N").
struct PaneStrengthAndType {
  std::string strength;
  std::string type;
};
PaneStrengthAndType splitPaneSpec(std::string_view spec);

/// A unit's shape as far as the rack code asks.
struct RackQuestion {
  std::string model;
  std::string modelClass;
  bool sashRow = false;
  int lites = 0;
  int operating = 0;
};
std::string rackCode(const RackQuestion& unit);

/// Overall thickness in whole millimetres, rounded to a tenth first: 0.875 inch gives "22".
std::string overallThickness(std::string_view model, int panes, std::string_view strength, bool innerLite,
                             bool tempered, Decimal inches);

/// The vendor's spacer letters: "BK" is "BL", "DZ" "DB", "LZ" "LB", "GR" "G", any other "F".
std::string spacerCode(std::string_view spacer);

/// "A" for argon, empty without low-E, with breather tubes, or with no argon.
std::string gasCode(std::string_view lowE, bool breatherTubes, bool argon);

/// "3/2 - 7  #4    ( 123456 )" and the dealer's tag behind it.
std::string batchText(Date batchDate, int batch, int bin, std::string_view serial, std::string_view tag);

/// The dealer's tag behind the batch text: that of the two tagged accounts, else the dealer word when the
/// account holds it, else "SS" for an SS1 low-E.
struct DealerTags {
  std::vector<std::string> accounts;
  std::string tag;
  std::string word;
};
std::string dealerTag(const DealerTags& tags, std::string_view dealer, std::string_view lowE);

/// Preserve film of one pane, from the pane's spec and two characters of the accessory code.
std::string preserveCode(std::string_view spec, bool preserve, std::string_view accessoryChars, bool inside);

/// The diagonal with four decimals of a tempered lite under 14 inches across; else empty.
std::string temperedDiagonal(bool tempered, Decimal width, Decimal height);

/// The notches of the k-th row (1 first) of one glass position, in the table's order. A position with fewer
/// rows gives its last; one with none gives empty strings.
GridNotches notchesOfRow(const std::vector<GridNotches>& table, int position, int k);

// Mends: the file quotes nothing, so a comma or a line break in a value would shift the vendor's columns and
// order the wrong glass on every field after it; each becomes a blank.
inline std::string glassField(std::string_view value) {
  return plainField(value);
}

}  // namespace rvde
