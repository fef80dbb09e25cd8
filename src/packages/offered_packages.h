#pragma once

#include <optional>
#include <string>
#include <vector>

#include "pricing/restrictions.h"
#include "session/settings.h"

namespace rvde {

class OpenOrder;
class Row;

/// The dealers who sell the tiers TORVA, ZELKA and PAVEN.
inline constexpr AccountList kTorvaTierDealers{"gtorvatierdealers"};

/// The dealers who sell the packages XV1 to XV4.
inline constexpr AccountList kXvPackageDealers{"gxvpackagedealers"};

struct PackageOffer {
  std::vector<OfferedPackage> packages;

  /// The code of the one that the line is to have: its own when that is offered, else a default.
  std::optional<std::string> chosen;
};

/// The packages that a window line may take, by its model, its dealer and that dealer's restrictions.
/// `win` is its model's row, all blank for an unknown model.
PackageOffer offeredPackages(const OpenOrder& order, const Row& line, const Row& win);

}  // namespace rvde
