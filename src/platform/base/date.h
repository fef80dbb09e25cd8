#pragma once

#include <compare>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace rvde {

enum class Weekday { Sunday = 1, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A calendar day, or the blank date, which comes before all others and stays blank under arithmetic.
class Date {
 public:
  Date() = default;

  /// A day that does not exist, such as February 30, gives the blank date.
  Date(int year, int month, int day);

  /// Blank unless the day lies in the years 1 to 9999.
  static Date fromJulianDay(std::int64_t julianDay);

  /// Reads "20261226". Anything else gives the blank date.
  static Date fromDigits(std::string_view digits);

  /// Reads "12/26/2026" or "1-2-26". A text without digits is the blank date; a wrong one gives nothing.
  static std::optional<Date> parse(std::string_view text);

  bool isBlank() const { return julianDay_ == 0; }

  /// Each is 0 for the blank date.
  int julianDay() const { return julianDay_; }
  int year() const;
  int month() const;
  int day() const;

  Weekday weekday() const;

  /// "Saturday" and "December"; empty for the blank date.
  std::string weekdayName() const;
  std::string monthName() const;

  /// "12/26/2026"; blank is "  /  /    ".
  std::string text() const;

  /// "20261226"; blank is eight blanks.
  std::string digits() const;

  friend auto operator<=>(Date, Date) = default;
  friend Date operator+(Date date, int days);
  friend Date operator-(Date date, int days) { return date + -days; }

  /// The days from `earlier` to `later`; 0 when either is blank.
  friend int operator-(Date later, Date earlier);

 private:
  int julianDay_ = 0;
};

/// A local date and time to the second, or the blank one.
class DateTime {
 public:
  static constexpr int kSecondsInDay = 24 * 60 * 60;

  DateTime() = default;

  /// Blank when the date is. A time past midnight runs into the next day.
  explicit DateTime(Date date, int hour = 0, int minute = 0, int second = 0);

  bool isBlank() const { return date_.isBlank(); }
  Date date() const { return date_; }
  int secondOfDay() const { return secondOfDay_; }
  int hour() const { return secondOfDay_ / 3600; }
  int minute() const { return secondOfDay_ / 60 % 60; }
  int second() const { return secondOfDay_ % 60; }

  /// "12/26/2026 01:02:59 PM"; blank is "  /  /       :  :     ".
  std::string text() const;

  /// "01:02:59 PM" and "13:02:59".
  std::string timeText() const;
  std::string timeText24() const;

  /// "20261226130259"; blank is fourteen blanks.
  std::string digits() const;

  /// "2026-12-26 13:02:59", for logs that are read and sorted by people and programs alike.
  std::string sortableText() const;

  friend auto operator<=>(DateTime, DateTime) = default;
  friend DateTime operator+(DateTime time, std::int64_t seconds);
  friend DateTime operator-(DateTime time, std::int64_t seconds) { return time + -seconds; }

  /// The seconds from `earlier` to `later`; 0 when either is blank.
  friend std::int64_t operator-(DateTime later, DateTime earlier);

 private:
  Date date_;
  int secondOfDay_ = 0;
};

std::ostream& operator<<(std::ostream& stream, Date date);
std::ostream& operator<<(std::ostream& stream, DateTime time);

}  // namespace rvde
