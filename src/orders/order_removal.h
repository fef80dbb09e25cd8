#pragma once

#include <functional>
#include <vector>

#include "session/open_order.h"

namespace rvde {

/// Takes an order's rows out of its tables. A removal that is not kept puts them back, so that one which
/// fails halfway does not leave an order without its lines.
class OrderRemoval {
 public:
  using Commit = std::function<bool(Table&)>;

  OrderRemoval(const OpenOrder& order, Commit commit) : order_(order), commit_(std::move(commit)) {}
  ~OrderRemoval();
  OrderRemoval(const OrderRemoval&) = delete;
  OrderRemoval& operator=(const OrderRemoval&) = delete;

  // Each commits the tables from which it removed something, and answers false at the first that fails.

  /// The sub-units, the lines and the accessories.
  [[nodiscard]] bool removeDetails();
  [[nodiscard]] bool removeScreens();
  [[nodiscard]] bool removeHeader();

  void keep() { removed_.clear(); }

 private:
  struct Removed {
    Table* table;
    std::vector<Row> rows;
  };

  bool remove(Table& table, std::vector<Row> rows);

  const OpenOrder& order_;
  const Commit commit_;
  std::vector<Removed> removed_;
};

}  // namespace rvde
