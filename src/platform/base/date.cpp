/*
 * Keeps a date as a Julian day number and a time as a date plus seconds into the day, so that
 * arithmetic is done on whole numbers and the calendar is consulted only to split or show a date.
 * Input that names no real day gives a blank date, and blanks carry through: sums stay blank,
 * differences are 0 and texts are mostly spaces.
 */
#include "platform/base/date.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <ostream>

#include "platform/base/text.h"

namespace rvde {
namespace {

constexpr int kJulianDayOf1970 = 2'440'588;
// The first and last day are January 1 of year 1 and December 31 of year 9999, the same span that
// the constructor accepts.
constexpr int kFirstJulianDay = 1'721'426;
constexpr int kLastJulianDay = 5'373'484;

std::chrono::year_month_day calendarDay(int julianDay) {
  return std::chrono::sys_days(std::chrono::days(julianDay - kJulianDayOf1970));
}

/// The value of one to four digits; -1 for any other text.
int smallNumber(std::string_view digits) {
  // The limit of four digits also keeps std::stoi from overflowing. Callers pass the -1 on to the
  // Date constructor, which turns it into a blank date.
  if (digits.empty() || digits.size() > 4 || !std::ranges::all_of(digits, isDigit)) return -1;
  return std::stoi(std::string(digits));
}

}  // namespace

Date::Date(int year, int month, int day) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return;
  const std::chrono::year_month_day date = std::chrono::year(year) / month / day;
  // The ranges above let February 30 through; the calendar check leaves it blank.
  if (!date.ok()) return;
  julianDay_ = static_cast<int>(std::chrono::sys_days(date).time_since_epoch().count()) + kJulianDayOf1970;
}

Date Date::fromJulianDay(std::int64_t julianDay) {
  Date date;
  if (julianDay >= kFirstJulianDay && julianDay <= kLastJulianDay)
    date.julianDay_ = static_cast<int>(julianDay);
  return date;
}

Date Date::fromDigits(std::string_view digits) {
  if (digits.size() != 8) return {};
  return {smallNumber(digits.substr(0, 4)), smallNumber(digits.substr(4, 2)), smallNumber(digits.substr(6))};
}

std::optional<Date> Date::parse(std::string_view text) {
  const std::vector<std::string> parts = words(text, "/-. ");
  // Empty text is a valid blank date, while text that cannot be read gives nullopt, so callers can
  // tell the two apart.
  if (parts.empty()) return Date();
  if (parts.size() != 3) return std::nullopt;

  int year = smallNumber(parts[2]);
  // Years of one or two digits fall in the 2000s: "3/5/24" is March 5, 2024, and "99" is 2099. A
  // year of three digits is taken as it stands.
  if (year >= 0 && parts[2].size() <= 2) year += 2000;
  const Date date(year, smallNumber(parts[0]), smallNumber(parts[1]));
  if (date.isBlank()) return std::nullopt;
  return date;
}

int Date::year() const {
  return isBlank() ? 0 : static_cast<int>(calendarDay(julianDay_).year());
}

int Date::month() const {
  return isBlank() ? 0 : static_cast<int>(unsigned{calendarDay(julianDay_).month()});
}

int Date::day() const {
  return isBlank() ? 0 : static_cast<int>(unsigned{calendarDay(julianDay_).day()});
}

Weekday Date::weekday() const {
  // Sunday is 1. For January 1, 1970, (2440588 + 1) % 7 + 1 is 5, a Thursday. A blank date is not
  // caught here, so weekdayName() tests for it first.
  return static_cast<Weekday>((julianDay_ + 1) % 7 + 1);
}

std::string Date::weekdayName() const {
  static constexpr std::array kNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                     "Thursday", "Friday", "Saturday"};
  return isBlank() ? "" : kNames[static_cast<int>(weekday()) - 1];
}

std::string Date::monthName() const {
  static constexpr std::array kNames{"January", "February", "March",     "April",   "May",      "June",
                                     "July",    "August",   "September", "October", "November", "December"};
  return isBlank() ? "" : kNames[month() - 1];
}

std::string Date::text() const {
  return isBlank() ? "  /  /    " : fmt::format("{:02}/{:02}/{:04}", month(), day(), year());
}

std::string Date::digits() const {
  return isBlank() ? std::string(8, ' ') : fmt::format("{:04}{:02}{:02}", year(), month(), day());
}

Date operator+(Date date, int days) {
  // Added in 64 bits, so a large count of days cannot overflow; a result outside the years 1 to
  // 9999 is blank.
  return date.isBlank() ? date : Date::fromJulianDay(std::int64_t{date.julianDay_} + days);
}

int operator-(Date later, Date earlier) {
  return later.isBlank() || earlier.isBlank() ? 0 : later.julianDay_ - earlier.julianDay_;
}

DateTime::DateTime(Date date, int hour, int minute, int second) : date_(date) {
  *this = *this + ((std::int64_t{hour} * 60 + minute) * 60 + second);
}

std::string DateTime::text() const {
  return isBlank() ? "  /  /       :  :     " : date_.text() + " " + timeText();
}

std::string DateTime::timeText() const {
  // Hours 0 and 12 both show as 12, and hour 13 as 01.
  return fmt::format("{:02}:{:02}:{:02} {}", (hour() + 11) % 12 + 1, minute(), second(),
                     hour() < 12 ? "AM" : "PM");
}

std::string DateTime::timeText24() const {
  return fmt::format("{:02}:{:02}:{:02}", hour(), minute(), second());
}

std::string DateTime::digits() const {
  return isBlank() ? std::string(14, ' ') : date_.digits() + withoutChars(timeText24(), ":");
}

std::string DateTime::sortableText() const {
  const std::string all = digits();
  return fmt::format("{}-{}-{} {}", all.substr(0, 4), all.substr(4, 2), all.substr(6, 2), timeText24());
}

DateTime operator+(DateTime time, std::int64_t seconds) {
  if (time.isBlank()) return time;
  // Counting in seconds from day 0 makes negative steps borrow from the day: 00:00:10 less 20
  // seconds is 23:59:50 the day before.
  const std::int64_t total =
      std::int64_t{time.date_.julianDay()} * DateTime::kSecondsInDay + time.secondOfDay_ + seconds;
  DateTime result;
  result.date_ = Date::fromJulianDay(total / DateTime::kSecondsInDay);
  if (!result.isBlank()) result.secondOfDay_ = static_cast<int>(total % DateTime::kSecondsInDay);
  return result;
}

std::int64_t operator-(DateTime later, DateTime earlier) {
  if (later.isBlank() || earlier.isBlank()) return 0;
  const std::int64_t days = later.date_ - earlier.date_;
  // From 23:00 to 01:00 the next day is 86400 + 3600 - 82800 = 7200 seconds.
  return days * DateTime::kSecondsInDay + later.secondOfDay_ - earlier.secondOfDay_;
}

std::ostream& operator<<(std::ostream& stream, Date date) {
  return stream << date.text();
}

std::ostream& operator<<(std::ostream& stream, DateTime time) {
  return stream << time.text();
}

}  // namespace rvde
