/*
 * Writes an order's lines into a new table file, one row or more for each line. ashmedow_callout
 * creates the file and passes the lines one by one to Sheet, which picks the row layout by the
 * kind of line. The small functions before it turn stored codes and sizes into the words and
 * figures of the sheet.
 */
#include "packages/call_out_table.h"

#include <fmt/core.h>

#include "platform/base/number_text.h"
#include "platform/base/text.h"
#include "platform/tables/table.h"
#include "schema/order_fields.h"
#include "session/file_utilities.h"
#include "session/installation.h"
#include "session/open_order.h"

namespace rvde {
namespace {

// The sheet's own fields.
constexpr NumberField kItem{"fitemno", 3, 0};
constexpr TextField kLocation{"flocation", 35};
constexpr TextField kModel{"fmodelno", 15};
constexpr NumberField kUnit{"funitno", 1, 0};
constexpr TextField kCallOut{"fcallout", 10};
constexpr NumberField kWidth{"fhorsize", 8, 4};
constexpr NumberField kHeight{"fversize", 8, 4};
constexpr TextField kOperation{"foperation", 75};
constexpr TextField kColour{"fcolor", 15};
constexpr TextField kLowE{"flowe", 10};
constexpr TextField kTempered{"ftempered", 25};
constexpr TextField kGrid{"fgrid", 25};

Layout sheetLayout() {
  return {kItem,   kLocation,  kModel,  kUnit, kCallOut,  kWidth,
          kHeight, kOperation, kColour, kLowE, kTempered, kGrid};
}

// Whole feet are cut off first and the rest is rounded to whole inches, with nothing between the
// two: 38.25 gives 3 feet and 2.25 inches, so "32".
std::string feetAndInches(Decimal size) {
  const Decimal feet = truncate(size / 12);
  return fmt::format("{}{}", feet.toInt(), round(size - feet * 12, 0).toInt());
}

/// "None", "Full", or the share in four decimals.
std::string shareText(Decimal share) {
  if (share <= 0) return "None";
  if (share >= 1) return "Full";
  return share.text(4);
}

/// A code of the row, trimmed and in capitals: the sheet reads its codes in any case.
std::string codeOf(const Row& row, const TextField& field) {
  return upper(trim(row[field]));
}

/// How much of a unit's glass is tempered: its second lite counts less in a unit of three where only one
/// sash of the two is.
Decimal temperedShare(const Row& row) {
  // A unit with fglass 2 and both flags set gets 0.5 + 0.5 = 1, shown as "Full". With fglass 3 and
  // fsashtmprd "LS" it gets 0.5 + 0.25 = 0.75, shown as "0.7500".
  Decimal share = 0;
  if (row[fgltmprd1]) share += row[fglass] > 1 ? Decimal(0.5) : Decimal(1);
  if (row[fgltmprd2])
    share += row[fglass] == 3 && sameAsOneOf(codeOf(row, fsashtmprd), {"LS", "RS"}) ? 0.25 : 0.5;
  return share;
}

// A side with no wording here leaves the operation empty.
std::string operationOf(const Row& row) {
  const std::string side = codeOf(row, fventopn);
  if (side == "R") return "Right";
  if (side == "L") return "Left";
  if (side == "1") return "Center to Left";
  if (side == "2") return "Center to Right";
  return "";
}

std::string colourOf(const Row& row) {
  const std::string colour = codeOf(row, fcolor);
  if (colour == "WH") return "White";
  return colour == "AD" ? "Adobe" : "";
}

/// Whether the unit has the 366 coating, plain or Neat.
std::string lowEOf(const Row& row) {
  for (const TextField& coating : {flowe, flowe1, flowe2}) {
    if (codeIn(row[coating], "366N")) return "Yes";
  }
  return "No";
}

std::string arrangementOf(const Row& line) {
  return codeOf(line, forientn) == "S" ? "Side by Side" : "Over Under";
}

// Turns one line into rows. A T-bar line becomes a single row that sums up its units, a mulled
// line a row of its own followed by one for each unit, and any other line a single row. The order
// and the table are held by reference and must outlive it.
class Sheet {
 public:
  Sheet(const OpenOrder& order, Table& table) : order_(order), table_(table) {}

  void addLine(const Row& line) {
    // The T-bar test must come first, since a T-bar line with units also meets the mull test.
    // Requiring units here also keeps TbarWindow from dividing by zero.
    if (line[ftbar] && line[fnumunits] > 0) return addTbar(line);
    if (line[fnumunits] > 0) return addMull(line);
    SingleWindow(line, false);
  }

 private:
  // Fills what line rows and unit rows share. lineRow adds the item number and location, which
  // unit rows go without; they carry their unit number instead.
  Row sized(const Row& row) {
    Row added = table_.append();
    added.set(kModel, row[fmodelno]);
    added.set(kCallOut, BuildCallOut(row[fhorsize], row[fversize]));
    added.set(kWidth, row[fhorsize]);
    added.set(kHeight, row[fversize]);
    return added;
  }

  Row lineRow(const Row& line) {
    Row added = sized(line);
    added.set(kItem, line[fitemno]);
    added.set(kLocation, line[flocation]);
    return added;
  }

  void SingleWindow(const Row& row, bool isUnit) {
    Row added = isUnit ? sized(row) : lineRow(row);
    if (isUnit) added.set(kUnit, row[funitno]);
    added.set(kOperation, operationOf(row));
    added.set(kColour, colourOf(row));
    added.set(kLowE, lowEOf(row));
    added.set(kTempered, shareText(temperedShare(row)));
    added.set(kGrid, shareText(row[fgridcount]));
  }

  void addMull(const Row& line) {
    Row added = lineRow(line);
    const bool sideBySide = codeOf(line, forientn) == "S";
    // The bar runs between the units, so its length is the vertical size when they stand side by
    // side and the horizontal one when they are stacked. The price is 18 up to and including a
    // length of 50, and 30 above: a bar of 60 reads "60.0000" and "$30.00".
    const Decimal bar = sideBySide ? line[fvermfsize] : line[fhormfsize];
    added.set(kOperation,
              fmt::format("{} Windows Mulled {} - {}\" Mull Bar Length (${} Net)", line[fnumunits] % 10,
                          arrangementOf(line), bar.text(4), Decimal(bar <= 50 ? 18 : 30).text(2)));
    for (const Row& unit : order_.unitsOf(line)) SingleWindow(unit, true);
  }

  // Averages the units' shares over fnumunits: shares of 1 and 0.5 in a line of two give 0.75.
  // Rounding to four places comes before shareText chooses between "None", "Full" and a figure.
  void TbarWindow(const Row& line, Row& added) {
    Decimal tempered = 0;
    Decimal grids = 0;
    for (const Row& unit : order_.unitsOf(line)) {
      tempered += temperedShare(unit);
      grids += unit[fgridcount];
    }
    added.set(kTempered, shareText(round(tempered / line[fnumunits], 4)));
    added.set(kGrid, shareText(round(grids / line[fnumunits], 4)));
  }

  void addTbar(const Row& line) {
    Row added = lineRow(line);
    added.set(kOperation, fmt::format("{} T-Bar Window Units {}", line[fnumunits] % 10, arrangementOf(line)));
    added.set(kColour, line[fcolor]);
    added.set(kLowE, lowEOf(line));
    TbarWindow(line, added);
  }

  const OpenOrder& order_;
  Table& table_;
};

}  // namespace

// Cut to the width of the fcallout field, so the text fits the column it is stored in.
std::string BuildCallOut(Decimal width, Decimal height) {
  return left(feetAndInches(width) + feetAndInches(height), kCallOut.width);
}

std::filesystem::path ashmedow_callout(const OpenOrder& order) {
  const Session& session = order.session();
  const std::filesystem::path file = session.installation().gkesdir / (uniqueName(session) + ".dbf");
  Table table = Table::create(file, sheetLayout());
  Sheet sheet(order, table);
  for (const Row& line : order.lines()) sheet.addLine(line);
  return file;
}

}  // namespace rvde
