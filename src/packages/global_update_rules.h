#pragma once

// The rules of the whole-order update that more than a copy of one field: a frame colour with what hangs on
// it, paint that a frame may take, and room for a ventilator bar.

#include <string>
#include <string_view>
#include <vector>

namespace rvde {

class OpenOrder;
class Row;
class Session;

/// Whether a frame colour is one of the black and bronze exteriors, which take no paint.
bool isDarkExterior(std::string_view colour);

/// Gives a line or sub-unit the frame colour `colour`, with its lock and screen colours, paint and grid.
/// `gridMarker` is "NULL" where the record has that colour already, so that its grid stays. False, and
/// nothing changed, where its product line cannot have the colour. A record whose grid was converted is added
/// to `regridded`.
bool ChangedWindowColor(const OpenOrder& order, Row& record, std::string_view colour,
                        std::string_view gridMarker, std::vector<Row>& regridded);

/// "Y" or "N" for the outside and then the inside code of `decor` on `record`, a sub-unit of `line` or the
/// line itself.
std::string FoundValidColor(const Session& session, const Row& line, const Row& record,
                            std::string_view decor);

/// Whether the lite of a line or sub-unit is wide enough for a ventilator bar. A model without a minimum has
/// no room.
bool BarFits(const Session& session, const Row& record);

}  // namespace rvde
