#pragma once

#include "session/key_code.h"

namespace rvde {

namespace forms {
class Form;
}

/// Runs " Modify KTR Tables", in which support staff browse, restructure and re-index any table. It closes
/// the session's tables.
void comedittables(Session& session);

/// The hidden way there: double-clicks on a form's background, and then the Key Code.
class TableMaintenanceEntry {
 public:
  TableMaintenanceEntry(Session& session, forms::Form& host,
                        KeyCodeGate::Count count = KeyCodeGate::Count::Shared);
  TableMaintenanceEntry(const TableMaintenanceEntry&) = delete;
  TableMaintenanceEntry& operator=(const TableMaintenanceEntry&) = delete;

 private:
  KeyCodeGate gate_;
};

}  // namespace rvde
