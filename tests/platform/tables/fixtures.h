#pragma once

// A small table of order lines with one tag of each kind, shared by the tests of this folder.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>

#include "platform/tables/table.h"
#include "support/project_folders.h"

namespace rvde::fixtures {

constexpr TextField forder{"forder", 10};
constexpr TextField fname{"fname", 60};
constexpr IntegerField fquantity{"fquantity", 6};
constexpr NumberField fprice{"fprice", 8, 2};
constexpr LogicalField frush{"frush"};
constexpr DateField fdue{"fdue"};
constexpr DateTimeField fsaved{"fsaved"};
constexpr MemoField fnotes{"fnotes"};

constexpr Tag kByOrder{"FORDER", "forder"};
constexpr Tag kByName{"FNAME", "UPPER(fname)+forder"};
constexpr Tag kByPrice{"FPRICE", "fprice"};
constexpr Tag kRushByDue{.name = "RUSH", .key = "DTOS(fdue)+STR(fquantity,6)", .filter = "frush"};
constexpr Tag kFirstOfOrder{.name = "FIRST", .key = "forder", .oneRowAKey = true};
constexpr Tag kNewestOrder{.name = "NEWEST", .key = "forder", .descending = true};
inline constexpr std::array kTags{kByOrder, kByName, kByPrice, kRushByDue, kFirstOfOrder, kNewestOrder};

inline Layout lineLayout() {
  return {forder, fname, fquantity, fprice, frush.orNull(), fdue, fsaved, fnotes};
}

inline Row addLine(Table& table, std::string_view order, std::string_view name = "") {
  Row values(table.layout());
  values.set(forder, order);
  values.set(fname, name);
  return table.append(values);
}

/// The rows' names, run together.
inline std::string namesOf(const Rows& rows) {
  std::string names;
  for (const Row& row : rows) names += row[fname];
  return names;
}

/// Matches a callable that throws a TableError of that kind.
inline auto failsWith(TableError::Kind kind) {
  return testing::Throws<TableError>(testing::Property(&TableError::kind, kind));
}

}  // namespace rvde::fixtures
