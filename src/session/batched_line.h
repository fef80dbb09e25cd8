#pragma once

// The one test of whether the plant has put a line into a production batch. The shop floor dates a line as it
// batches it and counts its available quantity down, so a line is batched when less than all is available.

namespace rvde {

class Row;

/// The screens differ in how strictly they read that.
struct BatchTest {
  /// A line without a batch date is not batched, whatever its counters say.
  bool needsBatchDate = true;

  /// A T-bar line goes by its quantity, as the one frame that it is, and not by its count of units.
  bool tbarAsOneFrame = false;

  /// Add-mull items count like windows. Otherwise they are never batched.
  bool countsAddMulls = false;

  /// Only a model whose letters are capitals is known for an add-mull, so a small-letter "addm" is tested as
  /// any window is. Otherwise the letter case is not looked at.
  bool addMullsInCapitalsOnly = false;
};

/// A mull that is added between two windows on site: a model that begins "ADDM" or "MULL".
bool isAddMull(const Row& unit);

/// The same with the letter case as written: "addm" is no add-mull to the deletion of an order, nor to the
/// batched test of a plant's work order as it opens.
bool isAddMullInCapitals(const Row& unit);

/// `unit` is a line, or a sub-unit. A sub-unit has no batch date, and is tested without.
bool isBatched(const Row& unit, const BatchTest& test = {});

}  // namespace rvde
