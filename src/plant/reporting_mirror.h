#pragma once

#include <string_view>

namespace rvde {

class OpenOrder;

/// A plant's work order in the reporting database. Changes gather in one transaction until `commit`.
/// For any other order, and while `gusesqlktr` is off, every operation does nothing.
class ReportingMirror {
 public:
  explicit ReportingMirror(const OpenOrder& order) : order_(order) {}

  void postWorkOrder() const;
  void deleteWorkOrder() const;
  void deleteRecord(std::string_view lineSerial) const;

  void commit() const;
  void rollBack() const;

 private:
  void ifInUse(std::string_view step) const;

  const OpenOrder& order_;
};

}  // namespace rvde
