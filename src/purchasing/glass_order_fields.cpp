/*
 * Turns plain values into the texts of the glass order: its header, its file and order names, and
 * the codes that go into single columns. The functions keep no state between calls, so each result
 * follows from the arguments alone. A value that fits no rule gives an empty text or a fallback
 * code, not an error, so a new code in the data passes through here unnoticed.
 */
#include "purchasing/glass_order_fields.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/base/text.h"

namespace rvde {
namespace {

// glassStartText fills the first 4 columns, the line counter the fifth and glassOrderRow the other
// 39, so a change of order here needs the same change there. The assertion below checks the count,
// not the order.
constexpr std::string_view kColumns[] = {
    "CustNum",      "PO#",      "PODate",      "DateNeeded",   "PoLine",      "JobName",      "Part#",
    "Qty",          "Loc",      "Glass 1 thk", "Glass 1 type", "Glass 2 thk", "Glass 2 type", "Glass 3 thk",
    "Glass 3 type", "OA-Thick", "Base",        "Left",         "Right",       "Top",          "S1",
    "S2",           "Shape",    "BrTube",      "GrCode",       "GrBoxW",      " GrBoxH",      "Draw#",
    "GrPat",        "Spacer",   "Gas",         "Misc",         "Seq",         "V-Notch",      "H-Notch",
    "Pr-Out",       "Pr-In",    "Scr-Out",     "Scr-In",       "Cost",        "BarCode",      "Model",
    "Batch",        "PTR"};
static_assert(std::size(kColumns) == 44);

constexpr std::string_view kWideSixThousands = "6010,6020,6030,6040,6050,6310,6320,6330,6340,6350";
constexpr std::string_view kSliderRacks =
    "1010,1020,1030,1040,1050,3010,3020,3030,3040,3050,3310,3310T,3320,3330,3340,3350";

char secondChar(std::string_view model) {
  return model.size() > 1 ? model[1] : ' ';
}

bool isVent(const RackQuestion& unit) {
  return unit.sashRow && unit.operating >= 1 && unit.lites > 1;
}

bool isTripleSixThousand(std::string_view model, int panes) {
  return panes == 3 && beginsWithOneOf(model, {"60", "61", "62", "63"});
}

}  // namespace

std::string glassOrderHeader() {
  std::string header;
  for (const std::string_view column : kColumns) {
    if (!header.empty()) header += ',';
    header += column;
  }
  return header;
}

constexpr int kMostGlassOrdersADay = 999;

SupplierFileName glassOrderName(std::string_view plantCode, Date today, int attempt) {
  const std::string base = std::string(plantCode) + today.digits();
  if (attempt == 0) return {base + ".csv", base + "-1"};
  // The suffix has room for three digits: a day's 999th order is its last.
  if (attempt + 1 > kMostGlassOrdersADay) return {};
  // Attempts count from 0: attempt 1 is named "-2" and attempt 998 "-999".
  const std::string number = base + "-" + std::to_string(attempt + 1);
  return {number + ".csv", number};
}

std::string glassStartText(std::string_view customerNumber, std::string_view orderNumber, Date today) {
  return fmt::format("{},{},{},{}", glassField(customerNumber), glassField(orderNumber), supplierDate(today),
                     supplierDate(neededDate(today)));
}

PaneStrengthAndType splitPaneSpec(std::string_view spec) {
  // Doubled dashes are reduced first, so "T--30-270N" still loses its "T-" and then splits at the
  // first dash left. Without a dash the whole text is the strength.
  std::string text = trim(replaceAll(spec, "--", "-"));
  if (beginsWith(text, "T-")) text = text.substr(2);
  const size_t dash = text.find('-');
  if (dash == std::string::npos) return {trim(text), ""};
  return {trim(text.substr(0, dash)), trim(text.substr(dash + 1))};
}

// The first matching test wins, so their order matters: "4810" is taken by the 4K rack, while
// "6810" is kept out of the 6K branch by its second character and ends as "PD".
std::string rackCode(const RackQuestion& unit) {
  const std::string model = trim(unit.model);
  if (beginsWith(model, "4")) return "4K Rack Alone";
  if (beginsWith(model, "6") && secondChar(model) != '8') {
    if (isVent(unit)) return "6KV Rack Alone";
    // The model is sought inside the list, so "6010" is found but "6010A" is not.
    return occursInAnyCase(model, kWideSixThousands) ? "6KX Rack Alone" : "6K Rack Alone";
  }
  if (beginsWithOneOf(model, {"34", "35"})) return "C Rack Alone";
  if (occursInAnyCase(model, kSliderRacks)) return "X";
  if (secondChar(model) == '8') return "PD";
  if (isVent(unit)) return "V";
  const bool ventBeside = secondChar(model) == '4' || secondChar(model) == '5';
  // A fixed lite of a model such as "1410" also gets "V" once its unit has an operating lite.
  if (!unit.sashRow && ventBeside && unit.operating >= 1) return "V";
  if (beginsWith(model, "IGU")) return "IGU ONLY";
  if (sameText(unit.modelClass, "SPECIAL")) return "**SPEC SHAPE**";
  return "";
}

std::string overallThickness(std::string_view model, int panes, std::string_view strength, bool innerLite,
                             bool tempered, Decimal inches) {
  if (isTripleSixThousand(model, panes)) {
    // The inner lite is tested before tempering, so a tempered inner lite gives "29.6". Strengths
    // not named here go on to the measured thickness.
    if (sameAsOneOf(strength, {"30", "31"})) return innerLite ? "29.6" : tempered ? "29.7" : "29.5";
    if (sameText(strength, "22")) return "31.0";
  }
  // Rounding twice can differ from rounding once: 0.845 inch is 21.463 mm, which becomes 21.5 and
  // then 22, not 21.
  const Decimal millimetres = round(inches * Decimal(25.4), 1);
  return round(millimetres, 0).text(0);
}

std::string spacerCode(std::string_view spacer) {
  const std::string code = trim(spacer);
  if (code == "BK") return "BL";
  if (code == "DZ") return "DB";
  if (code == "LZ") return "LB";
  if (code == "GR") return "G";
  return "F";
}

std::string gasCode(std::string_view lowE, bool breatherTubes, bool argon) {
  if (occursInAnyCase(trim(lowE), "NO") || breatherTubes) return "";
  return argon ? "A" : "";
}

std::string batchText(Date batchDate, int batch, int bin, std::string_view serial, std::string_view tag) {
  // A blank date prints as "0/0" and is never asked for its month or day.
  const int month = batchDate.isBlank() ? 0 : batchDate.month();
  const int day = batchDate.isBlank() ? 0 : batchDate.day();
  return fmt::format("{}/{} - {}  #{}    ( {} ){}", month, day, batch, bin, trim(serial), tag);
}

std::string dealerTag(const DealerTags& tags, std::string_view dealer, std::string_view lowE) {
  const std::string account = trim(dealer);
  // A blank dealer matches no listed account, even if the list holds a blank entry.
  const auto tagged = [&](const std::string& one) {
    return !account.empty() && sameTextAnyCase(one, account);
  };
  if (std::any_of(tags.accounts.begin(), tags.accounts.end(), tagged)) return tags.tag;
  if (!tags.word.empty() && containsAnyCase(account, tags.word)) return tags.word;
  return containsAnyCase(lowE, "SS1") ? "SS" : "";
}

std::string preserveCode(std::string_view spec, bool preserve, std::string_view accessoryChars, bool inside) {
  const bool filmRefused = containsAnyCase(spec, "RN") || containsAnyCase(spec, "RD") || contains(spec, "42");
  if (filmRefused || !preserve) return "";
  const std::string chars = left(accessoryChars, 2);
  // "NE" counts as plain on the inside pane only: there it gives "P020", on the outside "P048".
  const bool plain = isBlank(chars) || sameAsOneOf(chars, {"--", "NN", "NO"}) || (inside && chars == "NE");
  return plain ? "P020" : "P048";
}

std::string temperedDiagonal(bool tempered, Decimal width, Decimal height) {
  if (!tempered) return "";
  const Decimal diagonal = squareRoot(width * width + height * height);
  // The limit is tested before rounding and excludes 14 itself: 6 by 8 gives "10.0000", 8.4 by
  // 11.2 gives nothing.
  return diagonal < Decimal(14) ? round(diagonal, 4).text(4) : "";
}

GridNotches notchesOfRow(const std::vector<GridNotches>& table, int position, int k) {
  std::vector<GridNotches> rows;
  std::copy_if(table.begin(), table.end(), std::back_inserter(rows),
               [&](const GridNotches& row) { return row.position == position; });
  // This return must come before the clamp, whose upper bound would otherwise be 0, below its
  // lower bound of 1. With two rows, a k of 3 takes the second.
  if (rows.empty()) return {position, "", ""};
  return rows[std::clamp(k, 1, static_cast<int>(rows.size())) - 1];
}

}  // namespace rvde
