#pragma once

#include <string>
#include <vector>

#include "platform/forms/data_grid.h"

namespace rvde {

class Session;

/// Edits an account's option defaults, which its host gives it as rows of `default_rows`.
class OptionDefaultsGrid : public forms::DataGrid {
 public:
  OptionDefaultsGrid(const Session& session, const std::vector<std::string>& linesAvailable);

  /// Set by any change. The host clears it once it has saved.
  bool gdirtyoptions = false;

 private:
  void setlistitems(const Row& row);
  bool store(Row& row, const TextField& field, const Value& entered);
  void storeOption(Row& row, const Value& entered);
  void clear(Row& row, const TextField& field);
  void storeLine(Row& row, const Value& entered);

  const Session& session_;
};

}  // namespace rvde
