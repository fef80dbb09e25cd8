/*
 * Does exact decimal arithmetic on 128-bit integers that count trillionths, so 1 is held as
 * 1000000000000 units. Sums work on the units directly, while products, quotients and named
 * rounding pass through `roundedQuotient`, the one place that decides a half. Operators end in
 * `checked` or in a value already known to be small, which keeps results below `kLimit`. Roots,
 * powers with unusual exponents and trigonometry leave for long double and come back through the
 * floating-point constructor, which keeps about 15 digits and throws on infinity or NaN.
 */
#include "platform/base/decimal.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <ostream>

#include "platform/base/text.h"

namespace rvde {
namespace {

using Units = Decimal::Units;
constexpr Units kOne = Decimal::kUnitsInOne;
constexpr int kMostWholeDigits = 24;
constexpr long double kRadiansInDegree = std::numbers::pi_v<long double> / 180;

constexpr Units tenTo(int exponent) {
  Units result = 1;
  for (int i = 0; i < exponent; ++i) result *= 10;
  return result;
}

// 10 to the 36th units. Units reaches about 1.7 times 10 to the 38th, so two values below the
// limit can be added before the sum is checked.
constexpr Units kLimit = tenTo(kMostWholeDigits + Decimal::kDecimals);

[[noreturn]] void overflow() {
  throw ArithmeticError("Numeric overflow.");
}

Units magnitude(Units units) {
  return units < 0 ? -units : units;
}

/// Every result stays far enough below the range of Units that a sum of two cannot wrap.
Decimal checked(Units units) {
  if (magnitude(units) >= kLimit) overflow();
  return Decimal::fromUnits(units);
}

Units multiplied(Units a, Units b) {
  Units product = 0;
  if (__builtin_mul_overflow(a, b, &product)) overflow();
  return product;
}

// Integer division cuts toward zero, so a remainder of at least half the divisor moves the
// quotient one step outward: 7 / 2 gives 3, then 4. The direction comes from the operands' signs
// because a quotient of 0 has lost its own: -1 / 2 must become -1.
Units roundedQuotient(Units dividend, Units divisor) {
  const Units quotient = dividend / divisor;
  if (magnitude(dividend % divisor) * 2 < magnitude(divisor)) return quotient;
  return (dividend < 0) == (divisor < 0) ? quotient + 1 : quotient - 1;
}

/// The units in the last of that many decimals.
Units stepOf(int decimals) {
  // Two decimals give a step of 10 to the 10th units. The clamp keeps the exponent from 0 to 36,
  // which Units can hold.
  return tenTo(Decimal::kDecimals - std::clamp(decimals, -kMostWholeDigits, Decimal::kDecimals));
}

// std::to_string takes no 128-bit integer, so last digits are split off until the rest fits 64
// bits. Expects no negative number; callers pass a magnitude.
std::string digitsOf(Units units) {
  if (units <= std::numeric_limits<std::int64_t>::max())
    return std::to_string(static_cast<std::int64_t>(units));
  return digitsOf(units / 10) + static_cast<char>('0' + static_cast<int>(units % 10));
}

template <class Integer>
Integer wholePart(Decimal number) {
  const Units whole = number.units() / kOne;
  if (whole < std::numeric_limits<Integer>::min() || whole > std::numeric_limits<Integer>::max()) overflow();
  return static_cast<Integer>(whole);
}

long double precise(Decimal number) {
  return static_cast<long double>(number.units()) / Decimal::kUnitsInOne;
}

void requireDivisor(Decimal divisor) {
  if (divisor == 0) throw ArithmeticError("Division by zero.");
}

}  // namespace

std::optional<Decimal> Decimal::parse(std::string_view text) {
  text = trimmedView(text);
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);

  // Without a point this is the text's size, and the cap two lines below then keeps substr from
  // starting past the end, which would throw.
  const size_t point = std::min(text.find('.'), text.size());
  const std::string_view whole = text.substr(0, point);
  const std::string_view decimals = text.substr(std::min(point + 1, text.size()));
  // Turns down "", "-" and "."; "5." and ".5" are accepted.
  if (whole.empty() && decimals.empty()) return std::nullopt;
  if (whole.size() > kMostWholeDigits) return std::nullopt;
  if (!std::ranges::all_of(whole, isDigit) || !std::ranges::all_of(decimals, isDigit)) return std::nullopt;

  Units units = 0;
  for (const char digit : whole) units = units * 10 + (digit - '0');
  // Takes exactly twelve decimals, with zeros for those not written: "12.5" becomes 125 followed
  // by eleven zeros.
  for (size_t i = 0; i < kDecimals; ++i) units = units * 10 + (i < decimals.size() ? decimals[i] - '0' : 0);
  // The thirteenth decimal alone decides. The sign is applied later, so this rounds away from zero
  // for negative numbers too.
  if (decimals.size() > kDecimals && decimals[kDecimals] >= '5') ++units;
  // Rounding may carry into a twenty-fifth whole digit, which no other operation accepts.
  if (units >= kLimit) return std::nullopt;
  return fromUnits(negative ? -units : units);
}

int Decimal::toInt() const {
  return wholePart<int>(*this);
}

std::int64_t Decimal::toInt64() const {
  return wholePart<std::int64_t>(*this);
}

double Decimal::toDouble() const {
  return static_cast<double>(precise(*this));
}

std::string Decimal::text() const {
  std::string result = text(kDecimals);
  // The text still has its point here, which stops the erasing: "100.000000000000" shrinks to
  // "100." and keeps its whole zeros.
  result.erase(result.find_last_not_of('0') + 1);
  if (result.ends_with('.')) result.pop_back();
  return result;
}

std::string Decimal::text(int decimals) const {
  // Rounding comes before the sign is read, so -0.004 at two decimals is "0.00" without a minus.
  const Units units = round(*this, decimals).units_;
  std::string result = (units < 0 ? "-" : "") + digitsOf(magnitude(units) / kOne);
  if (decimals <= 0) return result;
  // The units of a fraction lack its leading zeros: 0.05 gives 50000000000, eleven digits, and
  // needs one zero in front.
  const std::string allDecimals = padLeft(digitsOf(magnitude(units) % kOne), kDecimals, '0');
  return result + '.' + padRight(allDecimals, decimals, '0');
}

Decimal operator+(Decimal a, Decimal b) {
  return checked(a.units_ + b.units_);
}

Decimal operator-(Decimal a, Decimal b) {
  return checked(a.units_ - b.units_);
}

Decimal operator*(Decimal a, Decimal b) {
  Units product = 0;
  if (!__builtin_mul_overflow(a.units_, b.units_, &product)) return checked(roundedQuotient(product, kOne));
  // Large factors are taken apart, so that only a result that is itself too large overflows.
  const Decimal ofWholePart = checked(multiplied(a.units_ / kOne, b.units_));
  // This term and the one above are exact; only the product of the fractions is rounded, and it is
  // small enough for the direct path. The three terms share one sign, so no partial sum exceeds
  // the result.
  const Decimal ofWholeOther = checked(multiplied(a.units_ % kOne, b.units_ / kOne));
  return ofWholePart + ofWholeOther + fraction(a) * fraction(b);
}

Decimal operator/(Decimal a, Decimal b) {
  requireDivisor(b);
  // Dividing first and scaling the remainder afterwards keeps the numbers small. For 7 / 2 the
  // whole part is 3, and the remainder of 1 gives 0.5.
  const Decimal whole = checked(multiplied(a.units_ / b.units_, kOne));
  return whole + Decimal::fromUnits(roundedQuotient(multiplied(a.units_ % b.units_, kOne), b.units_));
}

Decimal round(Decimal number, int decimals) {
  const Units step = stepOf(decimals);
  return checked(roundedQuotient(number.units(), step) * step);
}

Decimal truncate(Decimal number, int decimals) {
  return Decimal::fromUnits(number.units() - number.units() % stepOf(decimals));
}

Decimal floor(Decimal number) {
  // `mod` by 1 is never negative, so subtracting it moves down: -2.5 has 0.5 and becomes -3.
  return number - mod(number, 1);
}

Decimal ceiling(Decimal number) {
  return -floor(-number);
}

Decimal fraction(Decimal number) {
  return Decimal::fromUnits(number.units() % kOne);
}

Decimal mod(Decimal number, Decimal divisor) {
  requireDivisor(divisor);
  const Decimal rest = Decimal::fromUnits(number.units() % divisor.units());
  // The % operator follows the sign of the dividend. For -7 and 3 it leaves -1, and adding the
  // divisor gives 2.
  return rest != 0 && (rest < 0) != (divisor < 0) ? rest + divisor : rest;
}

Decimal power(Decimal base, Decimal exponent) {
  constexpr int kMostMultiplications = 64;
  // Negative, fractional or larger exponents go to std::pow; its NaN or infinity makes the
  // conversion to Decimal throw.
  if (fraction(exponent) != 0 || !between(exponent, 0, kMostMultiplications)) {
    return std::pow(precise(base), precise(exponent));
  }
  Decimal result = 1;
  for (int i = exponent.toInt(); i > 0; --i) result *= base;
  return result;
}

Decimal squareRoot(Decimal number) {
  if (number < 0) throw ArithmeticError("Square root of a negative number.");
  return std::sqrt(precise(number));
}

Decimal sine(Decimal degrees) {
  return std::sin(precise(degrees) * kRadiansInDegree);
}

Decimal cosine(Decimal degrees) {
  return std::cos(precise(degrees) * kRadiansInDegree);
}

Decimal tangent(Decimal degrees) {
  // In binary the cosine of 90 degrees is a tiny number, not 0. As a Decimal it rounds to 0, so
  // the check catches it.
  requireDivisor(cosine(degrees));
  return std::tan(precise(degrees) * kRadiansInDegree);
}

Decimal arcTangent(Decimal ratio) {
  return std::atan(precise(ratio)) / kRadiansInDegree;
}

std::ostream& operator<<(std::ostream& stream, Decimal number) {
  return stream << number.text();
}

}  // namespace rvde
