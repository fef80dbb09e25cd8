#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "session/groups.h"
#include "session/order_tables.h"
#include "session/session.h"

namespace rvde {

class LastChosen;
struct CurrentLine;
struct OneTimeAlerts;
struct OrderOutput;
struct OrderState;

/// What lives as long as one order is open: its header, its tables and the values that its rules share.
///
/// Making one reads nothing and shows nothing, so any order of any set can have one, with or without a
/// screen. Each starts from the opening values: nothing of an earlier order survives in it. Like the Session,
/// it is a handle whose `const` does not reach what it hands out.
class OpenOrder {
 public:
  /// `tables` must outlive it.
  OpenOrder(const OrderTables& tables, Row header);
  OpenOrder(const OpenOrder&) = delete;
  OpenOrder& operator=(const OpenOrder&) = delete;
  OpenOrder(OpenOrder&&) = default;

  Session& session() const { return tables_.session(); }
  const OrderTables& tables() const { return tables_; }
  Row& header() const { return header_; }

  /// Without trailing blanks.
  std::string number() const;
  std::string dealerNumber() const;

  bool isQuote() const { return tables_.isQuotes(); }
  bool isWorkOrder() const { return !isQuote(); }

  /// "QUOTE" or "WORK ORDER".
  std::string_view gdoctype() const { return doctypeOf(tables_.kind()); }

  /// The row of the header's dealer, as it is stored now.
  std::optional<Row> dealer() const;

  Rows lines() const { return tables_.linesOf(header_); }
  Rows accessories() const { return tables_.accessoriesOf(header_); }
  Rows unitsOf(const Row& line) const { return tables_.unitsOf(line); }

  /// Of this order alone: another order, such as the same one sent again, may carry the same serial.
  std::optional<Row> line(std::string_view serial) const;
  std::optional<Row> accessory(std::string_view serial) const;

  OrderState& state() const;         // session/order_state.h
  OneTimeAlerts& alerts() const;     // session/one_time_alerts.h
  CurrentLine& currentLine() const;  // session/current_line.h
  LastChosen& lastChosen() const;    // session/last_chosen.h
  OrderOutput& output() const;       // session/order_output.h

  /// Any further values that last as long as the order is open, such as the dealer's discount rules and
  /// markups or the costing's lists: any default-constructible type, made on first use.
  template <class Group>
  Group& group() const {
    return groups_.get<Group>();
  }

 private:
  const OrderTables& tables_;
  mutable Row header_;
  mutable Groups groups_;
};

}  // namespace rvde
