#pragma once

// Working a whole order out again.

#include <string>

namespace rvde {

class OpenOrder;

struct Recalculation {
  /// The serial number of the one line to work on; empty for all.
  std::string lineSerial;

  /// Who asks, for the transaction log.
  std::string caller;

  /// Gives the models that take foam their main frame foamed.
  bool forceFoam = false;
};

struct [[nodiscard]] Recalculated {
  /// "Pricing Exempt" when prices were left as they are; else empty.
  std::string note;

  /// False when the commit failed. The changes are then still pending, and the user has not been told.
  bool succeeded = true;
};

/// Brings lines back into step with their models, and recomputes sizes, prices and availability counters.
/// Accessories are left alone. Outside edit mode it commits the order; in edit mode all stays pending.
Recalculated validatecalcs(const OpenOrder& order, const Recalculation& request = {});

/// Passes the header's `fnopresv` down to every line and unit, and reprices. Nothing is committed.
void resetnopreserve(const OpenOrder& order);

}  // namespace rvde
