#pragma once

// The two numbers of a part: the manufacturer's (`fpartno`), and the plant's own (`faltcode`), under which
// the bills of material name it, or under the manufacturer's while it has none of its own.

#include <string_view>

#include "platform/tables/row.h"

namespace rvde {

class Prompts;
class Table;
struct Tag;

enum class PartNumberCheck {
  Free = 0,
  /// Another part carries it.
  Taken = 1,
  Blank = 2,
};

/// Whether `number`, upper-cased and trimmed, is free in the field of `tag` ("FPARTNO" or "FALTCODE") for
/// the part `own` (`validatenewpartnumber`). A longer number that begins with it is no hit.
PartNumberCheck validatenewpartnumber(const Table& parts, std::string_view number, const Tag& tag,
                                      RowNumber own);

/// Renames the part in every bill of material: each line that names `current`, or `other` when that is
/// given, names `newNumber` instead, and keeps its unit, routing and formula. A blank new number takes the
/// other's place. Answers -1, doing nothing, without a current number, and 1 (true) otherwise; the grid
/// ignores the answer (`updatebompartnumber`).
int updatebompartnumber(Table& bills, std::string_view newNumber, std::string_view other,
                        std::string_view current, Prompts* progress = nullptr);

}  // namespace rvde
