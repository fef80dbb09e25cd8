#pragma once

// The rows of the reporting table `ReportPrimary`: one for each window or door line, one for each sub-unit
// of a line of several units, and one for each accessory line of a work order.

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/base/decimal.h"
#include "platform/base/value.h"
#include "platform/tables/row.h"

namespace rvde {

/// The columns, in the order in which an insert names them. The first three are the row's key.
inline constexpr std::array<std::string_view, 43> kReportColumns{
    "fwkorderno", "fdealerno",  "fcompany",   "fowner",     "forddate",   "fitemno",    "fmodelno",
    "fserialno",  "fserialno2", "favailbat",  "favailbat2", "favailcomp", "favailship", "favailinv",
    "fline",      "fwindows",   "fsashes",    "fglass",     "foperate",   "forientn",   "faccy",
    "ftbar",      "fqty",       "fhormfsize", "fvermfsize", "fnumunits",  "fretail",    "fdiscount",
    "fdiscadj",   "fupchgamt",  "fnetaddon",  "fnet",       "fextended",  "fmat_cos1",  "fmat_cost",
    "fpackname",  "fbatchdate", "fbatchno",   "fbinno",     "fcompdate",  "fshipdate",  "fshipfname",
    "finvno"};

/// Where the key trio stands among the columns: the order number, the serial and the parent serial.
inline constexpr std::array<std::size_t, 3> kReportKeyColumns{0, 7, 8};

/// The manual discount when it is above 0, else the discount percent.
Decimal discountInForce(Decimal discount, Decimal manualDiscount);

/// (list + upcharge) less the discount, plus the add-on, in cents.
Decimal reportNetPrice(Decimal list, Decimal upcharge, Decimal discount, Decimal addOn);

/// The material cost of one, to four places; 0 for a quantity of 0.
Decimal costPerUnit(Decimal materialCost, int quantity);

/// One row's values, in the order of `kReportColumns`. `production` is the unit's first row of `kxwowd`.
std::vector<Value> lineReportRow(const Row& header, const Row& line, const std::optional<Row>& production);
std::vector<Value> unitReportRow(const Row& header, const Row& line, const Row& unit,
                                 const std::optional<Row>& production);
std::vector<Value> accessoryReportRow(const Row& header, const Row& accessory);

}  // namespace rvde
