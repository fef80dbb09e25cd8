#pragma once

// Posting a package clears a line's foam, and the glass strength of a door for which no strength was
// chosen, and the line's pages write them again as they are built. A package given to the whole order
// reaches lines that no page shows before the order is saved, so it writes them itself by the same rules,
// and what is stored is what the user sees.

#include <optional>
#include <string>
#include <string_view>

namespace rvde {

class OpenOrder;
class Row;

// Foam fill: "F" none, "M" main frame, "T" frame and sash.

/// The foams that a record's list offers, the one taken first where its own is not among them.
std::string_view foamsListed(const Row& record);

/// What the list makes of a record's foam: a blank one is "M" on the 46 and 47 models, which always have
/// some, and "F" elsewhere; one that the list lacks is its first.
std::string foamListed(const Row& record);

struct FoamDefault {
  /// What a blank foam becomes. Empty leaves it to the list.
  std::string code;
  bool prompted = false;
};

/// The foam that a record's page writes where it has none, from the dealer's rule for its model, the
/// account's default or the model's, and the foam last chosen. Nothing where the model offers no foam.
/// `win` is the record's model.
std::optional<FoamDefault> foamDefault(const OpenOrder& order, const Row& win, const Row& record);

/// Gives a line without foam what its page would show, so that a line given a package, which clears its
/// foam, is stored with the foam that the user sees on it. The push-down gives it to the line's units, and
/// the page of a 68 model shows no foam.
void fillFoam(const OpenOrder& order, const Row& win, Row& line);

/// The glass strength that a record's page writes: where it has none, the one last chosen for a door or for
/// a window, else the account's default or the model's. While a line `isBeingSetUp` a door's default and an
/// account's replace the one it has, unless one was chosen. Nothing where the page keeps what it has.
std::optional<std::string> strengthDefault(const OpenOrder& order, const Row& win, const Row& record,
                                           bool isBeingSetUp);

/// Gives a record without glass strength the one that its page would give it.
void fillStrength(const OpenOrder& order, const Row& win, Row& record);

}  // namespace rvde
