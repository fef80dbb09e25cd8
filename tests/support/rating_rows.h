#pragma once

// Rows of the rating table for the glass of a test's units.

#include <string>
#include <utility>
#include <vector>

#include "platform/base/text.h"
#include "ratings/rating_key.h"
#include "schema/glass_tables.h"
#include "schema/order_fields.h"
#include "support/workstation.h"

namespace rvde {

using RatingFields = std::vector<std::pair<const char*, Value>>;

/// One lite of clear 270 glass with argon, but for `changes`.
inline Row glazed(Row unit, const RatingFields& changes = {}) {
  const RatingFields usual{{"fglass", 1},           {"fglsqinch1", 100}, {"fglselecta", "22-270"},
                           {"fglselect1", "22-CL"}, {"fglassty1", "CL"}, {"fglselectb", "22-270"},
                           {"fglselect2", "22-CL"}, {"fglassty2", "CL"}, {"flowe", "270N"},
                           {"fargon", true},        {"ffoam", "F"},      {"fmfstiff", "N"}};
  for (const RatingFields* fields : {&usual, &changes}) {
    for (const auto& [name, value] : *fields) unit.setValue(name, value);
  }
  return unit;
}

/// Rates the glass of one lite of the unit.
inline void rate(Workstation& desk, Table& ratings, const Row& unit, Decimal uValue, Decimal heatGain = 0.3,
                 std::string_view foam = "F", Lite lite = Lite::Fixed) {
  const std::string key = RatedLite(desk.session, unit, lite).key(foam);
  Row row = ratings.append();
  int position = 1;
  using namespace kxnfrc;
  for (const TextField& field : {kxnfrc::fmodelno, fouter, fcoating, kxnfrc::ffoam, kxnfrc::fargon,
                                 kxnfrc::fgrid, fpanetail, fstiffener}) {
    row.set(field, middle(key, position, field.width));
    position += field.width;
  }
  row.set(fuvalres, uValue);
  row.set(fshgres, heatGain);
}

}  // namespace rvde
