#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace rvde {

/// An overflow or a division by zero.
class ArithmeticError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// An exact number with twelve decimals, for every size and every amount.
///
/// Sums are exact. Products and quotients are rounded at the twelfth decimal; any other rounding is asked
/// for by name. All rounding goes half away from zero. Overflow and division by zero throw ArithmeticError.
class Decimal {
 public:
  __extension__ using Units = __int128;
  static constexpr int kDecimals = 12;
  static constexpr std::int64_t kUnitsInOne = 1'000'000'000'000;

  constexpr Decimal() = default;

  template <std::integral Integer>
  requires(!std::same_as<Integer, bool> && !std::same_as<Integer, char>) constexpr Decimal(Integer whole)
      : units_(static_cast<Units>(whole) * kUnitsInOne) {}

  /// A literal of up to 15 significant digits, such as 0.6875 or 566.75, converts exactly.
  template <std::floating_point Literal>
  constexpr Decimal(Literal literal) : units_(unitsOfLiteral(literal)) {}

  /// Reads a whole text such as "-12.50", blanks around it allowed. Anything else gives nothing.
  static std::optional<Decimal> parse(std::string_view text);

  /// The number as a count of its smallest steps, for storage.
  constexpr Units units() const { return units_; }
  static constexpr Decimal fromUnits(Units units) {
    Decimal number;
    number.units_ = units;
    return number;
  }

  /// The whole part. Throws when it does not fit.
  int toInt() const;
  std::int64_t toInt64() const;

  /// For drawing coordinates and index keys only.
  double toDouble() const;

  /// With the decimals it has: "3", "0.5", "-12.625".
  std::string text() const;

  /// Rounded to exactly that many decimals: "3.00".
  std::string text(int decimals) const;

  friend constexpr bool operator==(Decimal, Decimal) = default;
  friend constexpr std::strong_ordering operator<=>(Decimal a, Decimal b) { return a.units_ <=> b.units_; }

  constexpr Decimal operator-() const { return fromUnits(-units_); }
  friend Decimal operator+(Decimal a, Decimal b);
  friend Decimal operator-(Decimal a, Decimal b);
  friend Decimal operator*(Decimal a, Decimal b);
  friend Decimal operator/(Decimal a, Decimal b);
  Decimal& operator+=(Decimal other) { return *this = *this + other; }
  Decimal& operator-=(Decimal other) { return *this = *this - other; }
  Decimal& operator*=(Decimal other) { return *this = *this * other; }
  Decimal& operator/=(Decimal other) { return *this = *this / other; }

 private:
  static constexpr Units unitsOfLiteral(long double literal) {
    const long double size = literal < 0 ? -literal : literal;
    if (!(size < 1e24L)) throw ArithmeticError("Numeric overflow.");
    // What lies past the fifteenth significant digit is the noise of binary floating point.
    Units step = 1;
    for (long double limit = 1000; size >= limit; limit *= 10) step *= 10;
    const auto units = static_cast<Units>(size * kUnitsInOne / static_cast<long double>(step) + 0.5L) * step;
    return literal < 0 ? -units : units;
  }

  Units units_ = 0;
};

/// To that many decimals, half away from zero. Negative counts round to tens, hundreds and so on.
Decimal round(Decimal number, int decimals);
inline Decimal roundToCents(Decimal amount) {
  return round(amount, 2);
}

/// Drops all past that many decimals, toward zero.
Decimal truncate(Decimal number, int decimals = 0);
Decimal floor(Decimal number);
Decimal ceiling(Decimal number);

/// What `truncate` drops: 0.5 for 35.5, and -0.5 for -35.5.
Decimal fraction(Decimal number);

/// The remainder, which has the sign of the divisor.
Decimal mod(Decimal number, Decimal divisor);

constexpr Decimal abs(Decimal number) {
  return number < 0 ? -number : number;
}
constexpr Decimal min(Decimal a, Decimal b) {
  return b < a ? b : a;
}
constexpr Decimal max(Decimal a, Decimal b) {
  return a < b ? b : a;
}

/// Whether `number` lies from `low` to `high`, both included.
constexpr bool between(Decimal number, Decimal low, Decimal high) {
  return low <= number && number <= high;
}

/// A whole exponent multiplies out; any other is good to 15 digits. Throws where there is no real result.
Decimal power(Decimal base, Decimal exponent);
Decimal squareRoot(Decimal number);

/// Trigonometry for shapes and bays, in degrees and good to the twelfth decimal.
Decimal sine(Decimal degrees);
Decimal cosine(Decimal degrees);
Decimal tangent(Decimal degrees);
Decimal arcTangent(Decimal ratio);

std::ostream& operator<<(std::ostream& stream, Decimal number);

}  // namespace rvde
