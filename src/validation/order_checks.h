#pragma once

namespace rvde {

class OpenOrder;

/// The checks before an order is edited or saved. They correct its lines and show their advisories. False
/// when the user chooses not to go on.
[[nodiscard]] bool qa_check(const OpenOrder& order);

}  // namespace rvde
