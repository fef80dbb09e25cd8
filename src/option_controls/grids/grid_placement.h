#pragma once

// Which lites of a unit carry its grids: the code in `fsashgrid`.

#include <optional>
#include <string_view>

#include "option_controls/prompt.h"
#include "schema/model_kinds.h"

namespace rvde {

/// Custom measures: bars placed by hand, on glass alone (`namesIguInCapitals`).
bool hasCustomMeasure(const Row& unit);

/// Single or double.
bool hasValance(const Row& unit);

/// A valance, or one of the older vertical codes that the pattern list turns into one.
bool hangsFromHead(const Row& unit);

/// The placements that the unit's lites allow. None where its layout is not known.
ChoiceList placementsFor(const Row& unit);

/// Where the stored placement stands in its list, from 0. A code of another layout stands where it would in
/// its own, but custom measures only on glass alone.
std::optional<int> placementPosition(const Row& unit);

/// The code that the list's entry, from 1, stands for: read from the unit's lites by the entry's number
/// alone, so a garden model whose lites are not three side by side can take a code of another layout, or
/// none, whatever caption the entry showed.
std::string_view placementOfEntry(const Row& unit, int entry);

/// Grids in every lite. Empty where the layout is not known.
std::string_view usualPlacement(const Row& unit);

/// The caption of bar set 1 or 2, or nothing when the unit's placement does not use that set.
std::string_view barSetCaption(const Row& unit, int set);

/// Zeroes the bars of both sets and the share of the glass that has grids.
void clearBarCounts(Row& unit);

}  // namespace rvde
