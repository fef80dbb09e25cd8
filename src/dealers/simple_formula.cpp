/*
 * Writes a percentage markup as formula text, and appends formulas to a CR-separated list.
 */
#include "dealers/simple_formula.h"

#include "platform/base/number_text.h"
#include "platform/base/text.h"

namespace rvde {

std::string simpleFormula(std::string_view alias, std::string_view base, Decimal percent) {
  // The point and four digits of the fraction: 25 gives ".2500".
  const std::string fraction = str(round(percent / 100, 5), 5, 4);
  // The "1" before the fraction keeps the price itself: 25 percent multiplies by 1.2500. A blank
  // alias leaves the first part empty.
  return lower(trim(alias)) + "," + lower(trim(base)) + ",$*1" + trim(fraction) + ",,";
}

std::string withFormula(std::string_view formulas, std::string_view formula) {
  std::string result(formulas);
  if (!result.empty() && !result.ends_with('\r') && !result.ends_with('\0')) result += '\r';
  return result + trim(formula) + "\r";
}

}  // namespace rvde
