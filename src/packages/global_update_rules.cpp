/*
 * Decides which frame colours, paints and ventilator bars a record can take, and writes the frame
 * colour together with the parts that depend on it. A colour change sets the lock and screen
 * colours, clears paint and converts the grid colour, while the paint and bar checks only read and
 * answer. Pricing and pushing down are left to the caller.
 */
#include "packages/global_update_rules.h"

#include "packages/grid_colour_conversion.h"
#include "platform/base/text.h"
#include "schema/option_tables.h"
#include "schema/order_fields.h"
#include "schema/size_tables.h"
#include "session/open_order.h"

namespace rvde {
namespace {

/// The product lines that are made in more than their standard colour.
constexpr std::string_view kColouredLines = "TEVR2 QARN1 QARN3 QARN5 QARN6 TEVR4";

struct DarkFrame {
  /// Separated by blanks; letter case counts.
  std::string_view colours;
  std::string_view lock;
  /// Of the patio doors and their kin, 38, 58 and 68.
  std::string_view doorLock;
};

// The rows together must cover every code of `isDarkExterior`; a dark colour missing here would
// leave an operating record with its former lock and screen colours.
const DarkFrame kDarkFrames[] = {
    {"BW bW mW", "WH", "WH"},
    {"BA bA mA", "AD", "AD"},
    {"BK bk", "BK", "BK"},
    {"mv", "BZ", "BK"},
};

// A record that does not operate gets no screen colour and the lock "CO", as under a lighter
// frame. Otherwise the table decides: "mv" gives lock "BZ", or "BK" on a model beginning with 38,
// and screen "KS" in both cases.
void setDarkHardware(Row& record, std::string_view colour) {
  if (record[foperate] <= 0) {
    record.setBlank(fscreenclr);
    record.set(flckclr, "CO");
    return;
  }
  const bool isDoorKin = beginsWithOneOf(record[fmodelno], {"38", "58", "68"});
  for (const DarkFrame& frame : kDarkFrames) {
    // The search is for a piece of text, so without the length check a lone "B" would match
    // several rows.
    if (colour.size() != 2 || !occursIn(colour, frame.colours)) continue;
    record.set(flckclr, isDoorKin ? frame.doorLock : frame.lock);
    record.set(fscreenclr, "KS");
  }
}

/// Puts `paint` over the first paint codes of the decor, and leaves what follows them as it stands, blanks
/// too.
void paintOver(Row& record, std::string_view paint) {
  // Positions count from 1 and the padded field keeps its blanks: "NO" over "ABCD" takes the rest
  // from position 3 and gives "NOCD".
  record.set(faccy, std::string(paint) + restFrom(record.padded(faccy), static_cast<int>(paint.size()) + 1));
}

// The product line is checked before anything is written, so a refusal leaves the record as it
// was. Only the outside paint gives way to "NO"; the inside paint stays.
bool takesBronze(Row& record, std::string_view colour) {
  if (trim(record[fline]) != "TEVR4") return false;
  if (!occursInAnyCase(firstChars(record.padded(faccy), 2), "NO--  ")) paintOver(record, "NO");
  record.set(fcolor, colour);
  return true;
}

bool hasGrids(const Row& record) {
  const std::string grid = trim(record[fgrid]);
  return !grid.empty() && grid != "N";
}

// A code may have several rows, and one that counts is enough. A code with no row fails.
bool foundColour(const Session& session, std::string_view code, auto counts) {
  for (const Row& colour : session.reference(rvcolors::table).rowsWith(rvcolors::FCOLOR, code)) {
    if (counts(colour)) return true;
  }
  return false;
}

// A dark frame refuses outside paint whatever the code, before the table is read.
char outsideVerdict(const Session& session, const Row& line, std::string_view code) {
  if (isDarkExterior(line[fcolor])) return 'N';
  return foundColour(session, code,
                     [](const Row& colour) {
                       return !occursInAnyCase(colour[rvcolors::fcolortype], "VXW") &&
                              occursInAnyCase(colour[rvcolors::fsurface], "OB");
                     })
             ? 'Y'
             : 'N';
}

char insideVerdict(const Session& session, const Row& record, std::string_view code) {
  const std::string family = firstChars(trim(record[fmodelno]), 2);
  return foundColour(
             session, code,
             [&](const Row& colour) {
               const std::string type = colour[rvcolors::fcolortype];
               if (!occursInAnyCase(type, "VXTW") && occursInAnyCase(colour[rvcolors::fsurface], "IB"))
                 return true;
               // The second way in, for types T and W, which the first test shuts out. It asks
               // nothing of the surface, but the model's family must not be in the colour's mask
               // and the frame must not be "BR" or "AD".
               return occursInAnyCase(type, "TW") && !occursInAnyCase(family, colour[rvcolors::fmodemsk]) &&
                      !occursInAnyCase(record[fcolor], "BR AD");
             })
             ? 'Y'
             : 'N';
}

}  // namespace

bool isDarkExterior(std::string_view colour) {
  return sameAsOneOf(colour, {"BW", "BA", "bW", "bA", "BK", "bk", "mW", "mA", "mv"});
}

// False means nothing was written. "BR" and "BZ" are settled early and leave lock, screen and grid
// alone.
bool ChangedWindowColor(const OpenOrder& order, Row& record, std::string_view colour,
                        std::string_view gridMarker, std::vector<Row>& regridded) {
  if (!occursInAnyCase(trim(record[fline]), kColouredLines)) return false;
  if (occursInAnyCase(colour, "BR BZ")) return takesBronze(record, colour);

  record.set(fcolor, colour);
  if (isDarkExterior(colour)) {
    setDarkHardware(record, colour);
    paintOver(record, "NONO");
  } else {
    record.setBlank(fscreenclr);
    record.set(flckclr, "CO");
  }
  // The marker is the word "NULL", not a null value, and it skips the grid step. A grid without a
  // colour is not converted but is still listed.
  if (trim(gridMarker) != "NULL" && hasGrids(record)) {
    if (!isBlank(record[fgridclr])) comgridcolorcodeconversion(order, record);
    regridded.push_back(record);
  }
  return true;
}

// Gives two letters, outside then inside, each 'Y' or 'N'. "NOAB" becomes blanks and "AB", so the
// inside check gets "AB". Padding to 4 keeps both cuts within the text when the decor is short or
// empty.
std::string FoundValidColor(const Session& session, const Row& line, const Row& record,
                            std::string_view decor) {
  const std::string codes = padRight(replaceAll(decor, "NO", "  "), 4);
  return {outsideVerdict(session, line, codes.substr(0, 2)),
          insideVerdict(session, record, codes.substr(2, 2))};
}

// The limit is found by the model's first four characters. A model without one takes no bar, and a
// height equal to the limit fits.
bool BarFits(const Session& session, const Row& record) {
  const std::optional<Row> least =
      session.reference(rvminsize::table).find(rvminsize::FMODELNO, firstChars(record[fmodelno], 4));
  return least && record[fhorgl1] >= (*least)[rvminsize::favglsmin];
}

}  // namespace rvde
