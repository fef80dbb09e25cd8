#pragma once

// A stock insulated unit in the plant's list of stock glass, for the tests of the glass cost.

#include <string_view>
#include <utility>

#include "schema/glass_tables.h"
#include "support/workstation.h"

namespace rvde {

/// Lists a 25 by 40 unit of clear glass coated 366N, of the given strength (blank: listed without one), as
/// part IG2540.
inline Row listStockUnit(Workstation& desk, std::string_view strength = "") {
  namespace z = ztstkglass;
  Row stock = desk.changeReference(z::table).append();
  for (const auto& [field, value] : {std::pair{z::fmanuf, "CARDINAL"},
                                     {z::fglassty, "CL"},
                                     {z::fglspacer, "SS"},
                                     {z::flowe, "366N"},
                                     {z::fargon, "F"},
                                     {z::fkargon, "F"},
                                     {z::fpreserve, "T"},
                                     {z::fbreather, "F"},
                                     {z::ftmprd, "F"},
                                     {z::filt, "F"},
                                     {z::fpartno, "IG2540"}})
    stock.set(field, value);
  stock.set(z::fglstr, strength);
  stock.set(z::fwidth, 25);
  stock.set(z::fheight, 40);
  return stock;
}

}  // namespace rvde
