#pragma once

// The row writer of `kxwds`: one row per screen piece of a line or unit, made or brought in line with it.

#include <string>
#include <string_view>

#include "deferred_screens/screen_kinds.h"
#include "platform/tables/rows.h"
#include "platform/tables/table.h"

namespace rvde {

/// The line or unit whose screens are written, with its order. For a single window `unit` is the line.
struct ScreenSource {
  const Session& session;
  const Row& header;
  const Row& line;
  const Row& unit;
  bool isUnit = false;

  /// The dealer's zip, the last place a piece's delivery zip is taken from.
  std::string dealerZip;
};

/// Pieces per window: the unit's operating sashes, or one for the models that carry a single screen.
int piecesPerWindow(const Row& unit);

/// A unit's item number: the line's, with the unit number after the point, so unit 10 reads as unit 1.
Decimal pieceItemNumber(int lineItem, int unitNumber);

/// The route key: order, item and the handling's suffix. A new piece gets two decimals in six places, and a
/// checked one at most one in three, so routes rely only on the last three characters.
std::string pieceKey(std::string_view orderNumber, Decimal itemNumber, std::string_view handling,
                     PieceMode mode);

/// Appends the pieces numbered `from` to the last one (numbered from 1, window by window).
void addkxwdsrecord(Table& screens, const ScreenSource& source, int from = 1);

/// Brings the rows found for the source in line with it, adds the pieces that are missing after the last one
/// found and removes, from the end, surplus pieces that have neither shipped nor been invoiced.
void verifykxwdsrecord(Table& screens, const ScreenSource& source, const Rows& found);

}  // namespace rvde
