#pragma once

#include <string>
#include <string_view>

#include "platform/base/decimal.h"

namespace rvde {

class Session;

/// What a plant changes without a new program, in `configpro`. Other databases keep these presets.
struct PlantSwitches {
  /// Print units that have no test rating.
  bool gprintnontested = false;
  bool gexposecustomercommentstoplant = false;

  /// Cost an order when it is saved.
  bool gdocostinginorderentry = false;

  /// The price a square foot of one dealer's upgrade package.
  Decimal gashmeadowr4pricepersf;

  /// Mirror work orders into the reporting database.
  bool gusesqlktr = false;

  /// In working days; a part of a day counts as a whole one.
  Decimal gdeferredscreenleadtime;

  /// The code that unlocks a dealer's EDT restrictions and frozen orders. When empty, none does.
  std::string gedtrestrictedlist;
  std::string glockdownunlockcode;
};

/// The code that the key/value settings table holds for `keyword` in `setting2`, without its line breaks.
/// Empty where the table, the row or the code is missing. Read afresh at each call.
std::string configprocode(const Session& session, std::string_view keyword);

/// Reads the switches of the profile `program`, of which this program has one, "RVDE". Without the table
/// they stay as they are.
void applyconfigpro(Session& session, std::string_view program);

}  // namespace rvde
