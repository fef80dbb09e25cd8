#include "dealers/edt_discount.h"

#include "platform/base/number_text.h"
#include "platform/base/text.h"
#include "schema/kxdlr.h"
#include "session/plant_side.h"
#include "session/session.h"

namespace rvde {
namespace {

constexpr std::string_view kNoDiscount = "----0.00";

/// What a period text that is neither empty, DAYS nor DATE ends on.
const Date kOddPeriodEnd(1954, 8, 11);

enum class Period { First, Second };

/// The last day of a period: "DAYS90" counts from `after` (the first period includes its start), "DATE" and
/// YYYYMMDD names it.
Date periodEnd(std::string_view term, Date after, Period period) {
  const std::string text = trim(term);
  if (text.empty()) return {};
  const std::string kind = upper(left(text, 4));
  if (kind == "DATE") return Date::fromDigits(middle(text, 5, 8));
  if (kind != "DAYS") return kOddPeriodEnd;
  if (after.isBlank()) return {};
  const int days = val(restFrom(text, 5)).toInt();
  return period == Period::First ? after + (days - 1) : after + days;
}

/// "NPER3.0" as it stands; anything else is no discount. The letters count only in capitals.
std::string discountCode(std::string_view value) {
  const std::string text = trim(value);
  if (sameAsOneOf(left(text, 4), {"NPER", "LPER", "NFIX", "LFIX"}) && text.size() >= 4) return text;
  return std::string(kNoDiscount);
}

bool within(Date day, Date from, Date to) {
  return day >= from && day <= to;
}

}  // namespace

std::string setedtdiscount(const Session& session, Date day, std::string_view dealerNumber) {
  if (!isAtPlant(session) || day.isBlank() || isBlank(dealerNumber)) return std::string(kNoDiscount);
  const std::optional<Row> dealer =
      session.table(kxdlr::table).find(kxdlr::FDEALERNO, std::string(dealerNumber));
  if (!dealer || (*dealer)[kxdlr::fedbeg].isBlank()) return std::string(kNoDiscount);
  const Date start = (*dealer)[kxdlr::fedbeg];
  const Date firstEnd = periodEnd((*dealer)[kxdlr::fedterm], start, Period::First);
  const Date secondEnd = periodEnd((*dealer)[kxdlr::fedend], firstEnd, Period::Second);
  const std::string first = discountCode((*dealer)[kxdlr::feddvbt]);
  const std::string second = discountCode((*dealer)[kxdlr::feddvat]);
  if (firstEnd.isBlank() && secondEnd.isBlank() && day >= start) return first;
  if (!firstEnd.isBlank() && within(day, start, firstEnd)) return first;
  if (!firstEnd.isBlank() && !secondEnd.isBlank() && within(day, firstEnd + 1, secondEnd)) return second;
  if (firstEnd.isBlank() && !secondEnd.isBlank() && within(day, start, secondEnd)) return first;
  return std::string(kNoDiscount);
}

}  // namespace rvde
