#pragma once

// A unit's glazing as the keys of the rating table, one for each lite.

#include <string>
#include <string_view>

#include "geometry/lites.h"

namespace rvde {

class Session;

/// One lite of a line or sub-unit, as the rating table knows its glass.
class RatedLite {
 public:
  RatedLite(const Session& session, const Row& unit, Lite lite);

  /// Model, outer pane, coatings, foam, gas, grid, further panes and stiffener: 40 characters when every part
  /// is there. A part that comes out short is not padded, and the key is sought as a beginning.
  ///
  /// A pattern glass that is rated as clear stays so for the next key.
  std::string key(std::string_view foam);

 private:
  void upgradeInnerPane();
  void takeStockGlass(const Session& session);
  void classifyPanes();
  std::string paneClass(std::string_view spec, bool isMiddle = false) const;
  bool isRatedAsClear() const;
  std::string coatings() const;
  std::string packageCoatings() const;
  std::string tripleCoatings() const;
  char gasLetter() const;
  std::string paneTail() const;
  std::string stiffenerBySize() const;
  bool seriesIn(std::string_view list) const;

  struct Panes {
    std::string outer;
    std::string middle;
    std::string inner;
  };

  Row unit_;
  Lite lite_;
  std::string model_;
  Panes specs_;
  Panes classes_;
  std::string glassType_;
  std::string strength_;
  std::string lowE_;
  std::string lineLowE_;
};

}  // namespace rvde
