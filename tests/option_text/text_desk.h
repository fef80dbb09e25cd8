/*
 * Gives the option-text tests a desk with one quote and short calls for the four texts of its
 * rows.
 */
#pragma once

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "option_text/option_text.h"
#include "schema/order_fields.h"
#include "session/preferences.h"
#include "support/workstation.h"

namespace rvde {

using Options = std::vector<std::pair<FieldName, Value>>;

// A Row is a handle, so the options also reach the row that was passed in; later pairs override
// earlier ones.
inline Row with(Row row, const Options& options) {
  for (const auto& [field, value] : options) row.setValue(field, value);
  return row;
}

/// A quote, and the four texts of its rows.
class OptionText : public testing::Test {
 protected:
  Row line(const std::string& model, const Options& options = {}) {
    return with(desk.addLine(quote, {model}), options);
  }

  std::string document(const LineUnit& row) { return comwinoptl(quote, row); }
  std::string plant(const LineUnit& row) { return comwinopts(quote, row); }
  std::string summary(const LineUnit& row) { return comoewinopts(quote, row); }
  std::string sentence(const LineUnit& row) { return comoewinoptl(quote, row); }

  void wrapWords() { desk.session.preferences().gwordwrapoeoptions = true; }

  Workstation desk;
  // Must stay below desk, which is initialised first and makes the order.
  OpenOrder& quote = desk.newOrder();
};

}  // namespace rvde
