#pragma once

// The text of a dealer's item file, as a spreadsheet saves it: a header line, then "category,code,
// description,price" a line, values in double quotes where they hold a comma.

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/decimal.h"

namespace rvde {

inline constexpr std::string_view kItemFileHeader = "FCATEGORY,FCODE,FDESC,FPRICE";

struct DealerItemLine {
  std::string category;
  std::string code;
  std::string description;
  Decimal price;
};

struct DealerItemFile {
  bool hasHeader = false;
  std::vector<DealerItemLine> items;
};

/// Reads any text without throwing. A missing value is empty, and a price that is no number is 0.
DealerItemFile readDealerItemFile(std::string_view content);

}  // namespace rvde
