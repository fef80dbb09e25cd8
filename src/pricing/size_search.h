#pragma once

// Finding the row of a price book that prices a size.

#include <optional>
#include <string>
#include <string_view>

#include "platform/tables/table.h"

namespace rvde::pricing {

struct Size {
  Decimal width;
  Decimal height;

  Size turned() const { return {height, width}; }
};

/// A row of a price book, or nothing past its end.
using BookPlace = std::optional<Row>;

/// The price grid of one model in one book.
///
/// The searches walk on from a place and answer where they stopped, which may be a row of the next model.
class PriceGrid {
 public:
  PriceGrid(const Table& book, std::string_view model);

  bool holds(const BookPlace& place) const;

  /// The grid's first row.
  BookPlace first() const;

  /// The row of exactly that size.
  BookPlace exact(Size size) const;

  /// Of the two rows that a size falls between, the one nearer in united inches; the lower on a tie.
  BookPlace nearest(Size size) const;

  /// The first row whose breakpoint reaches the united inches, or else the last breakpoint's.
  Row byBreakpoint(const Row& start, Decimal unitedInches) const;

  /// The first row that is high enough and, at that height, wide enough; nothing for a unit too large.
  BookPlace byHeightThenWidth(const Row& start, Size size) const;

  /// The first column that is wide enough and, down that column, the first row that is high enough.
  struct Stop {
    BookPlace place;
    Decimal columnWidth;
  };
  Stop byWidthThenHeight(const BookPlace& start, Size size) const;

  /// The first of the grid's rows with at least the united inches of that size.
  BookPlace byUnitedInches(Size size) const;

  /// The first row that is wide enough, or else the grid's last.
  BookPlace byWidth(Decimal width) const;

  /// Whether the place is in the grid and at least that large.
  bool covers(const BookPlace& place, Size size) const;

 private:
  std::string key(Size size) const;
  BookPlace ifHeld(BookPlace place) const;
  BookPlace walkWhile(const Tag& order, const BookPlace& start, const Rows::Filter& tooSmall) const;

  const Table& book_;
  std::string model_;
};

}  // namespace rvde::pricing
