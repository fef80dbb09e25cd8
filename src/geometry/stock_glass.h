#pragma once

// The plant keeps insulated units of common sizes in stock. Sizing, purchasing and costing all ask here
// whether a lite is one of them.

#include <optional>
#include <string>

#include "geometry/lites.h"

namespace rvde {

class Session;

/// All that tells one insulated unit from another.
struct StockLite {
  std::string glassType;
  std::string spacer;
  std::string lowE;
  bool argon = false;
  bool krypton = false;

  /// Empty for a lite that the grid placement leaves bare.
  std::string gridPattern;
  bool breather = false;
  bool tempered = false;
  Decimal width;
  Decimal height;
  Decimal thickness;
  std::string strength;
  std::string override;
  bool innerTempered = false;

  /// A lite as its row describes it now.
  static StockLite of(const Row& unit, Lite lite);
};

/// The 64 characters by which the stock table lists the lite.
std::string stockKey(std::string_view vendor, const StockLite& lite);

/// The number of the stock part that supplies the lite, or nothing when the lite must be made.
std::optional<std::string> checkforstockglass(Session& session, const StockLite& lite);

}  // namespace rvde
