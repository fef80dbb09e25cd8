/*
 * Supplies the shorthand in which the geometry tests write rows: lists of field values that are
 * joined with + and poured into line, unit or model rows, and lists of sizes read back for
 * comparison. Later values win, since + appends and filled writes from front to back.
 */
#pragma once

// Rows written as lists of values, so that a table of cases can hold them.

#include <gtest/gtest.h>

#include <vector>

#include "schema/kxwin.h"
#include "schema/order_layouts.h"
#include "support/workstation.h"

namespace rvde {

struct FieldValue {
  FieldName field;
  Value value;
};
using FieldValues = std::vector<FieldValue>;
using Sizes = std::vector<Decimal>;

inline FieldValues operator+(FieldValues values, const FieldValues& more) {
  values.insert(values.end(), more.begin(), more.end());
  return values;
}

// Row is a handle, so the values also reach the row that the caller still holds; several callers
// ignore the result.
inline Row filled(Row row, const FieldValues& values) {
  for (const auto& [field, value] : values) row.setValue(field, value);
  return row;
}

inline Row lineWith(const FieldValues& values) {
  return filled(Row(kxwot::table.layout()), values);
}

inline Row unitWith(const FieldValues& values) {
  return filled(Row(kxwow::table.layout()), values);
}

inline Sizes sizesOf(const Row& row, std::initializer_list<FieldName> fields) {
  Sizes sizes;
  for (const FieldName field : fields) sizes.push_back(row.value(field).number());
  return sizes;
}

inline FieldValues litesOf(const char* model, int kind, int lites, int operating, const char* orientation,
                           int sashes) {
  return {{fmodelno, model},     {fwindows, kind},        {fglass, lites},
          {foperate, operating}, {forientn, orientation}, {fsashes, sashes}};
}

/// A workstation whose model table holds only what the test puts there.
class WithOwnModels : public testing::Test {
 protected:
  void setModel(const std::string& model, const FieldValues& values) {
    // A known row is changed in place and keeps the fields that are not named, so values from one
    // case can last into the next case of the same model.
    const std::optional<Row> known = models.find(kxwin::FMODELNO, model);
    filled(known ? *known : models.append(), values + FieldValues{{fmodelno, model}});
  }

  Workstation desk;
  Table& models = desk.emptyTable(kxwin::table);
};

}  // namespace rvde
