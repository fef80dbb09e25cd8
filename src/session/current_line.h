#pragma once

#include <string>
#include <vector>

#include "platform/base/decimal.h"

namespace rvde {

/// What is known of the line being edited beyond its row. Its model, package, colour, quantity, location,
/// measure type and sizes are read from the row itself, where they cannot go stale.
struct CurrentLine {
  /// Its serial number.
  std::string gcurrentlineitem;

  /// The serial number of the window line last taken in hand. The line table stays on it while an accessory
  /// is in hand, and a zero-price reason there holds the accessory's price too.
  std::string windowLineItem;

  // Left by its last pricing.

  bool gpriced = false;

  /// The net price of one, and of the whole quantity.
  Decimal gpriceperwindow;
  Decimal gextendedprice;
  Decimal ggrossprofit;
  Decimal gretail;
  Decimal gdiscount;

  /// The add-ons at net and at list.
  Decimal gnetaddon;
  Decimal gupchgamt;
  Decimal gsupp_cost;
  Decimal gmat_cost;

  /// The discount that an option's price override set, and the one finally applied.
  Decimal goptiondiscountoverride;
  Decimal gfinaldiscount;

  /// Typed by the user; it wins over every other.
  Decimal gdiscountmanualoverride;

  // A bay or bow: projection, jamb depth, angle, and the sizes of its flanking and centre units.

  Decimal gproject;
  Decimal gbayjamb;
  Decimal gbaydegree;
  Decimal ghorflank;
  Decimal gverflank;
  Decimal ghorcenter;
  Decimal gvercenter;

  /// The order of its T-bar units.
  std::string gtbarord;

  /// The colours of its drawing.
  std::string gcadcolor;
  std::string gaccentcolor = "RGB(0,0,0)";
  std::string gcadtextcolor = "rgb(0,0,255)";
  bool gnoblackpic = false;

  // While a new line is set up.

  /// Its row has just been appended.
  bool ginitialappend = false;

  /// Its options are getting their first defaults.
  bool gfirstpass = true;

  /// Its package has just been chosen, whose glass defaults are posted once.
  bool ginitialpackageselection = false;
};

}  // namespace rvde
