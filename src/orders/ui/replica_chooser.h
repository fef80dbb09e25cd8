#pragma once

#include <optional>

#include "orders/quote_replication.h"

namespace rvde {

namespace forms {
class Control;
}

class OpenOrder;

struct ReplicaChoice {
  /// The quote to replicate, or else the one to show: the double-clicked one, or after Esc the family's base.
  Row header;

  /// Nothing when the user wants no replica.
  std::optional<ReplicaNumber> numbering;
};

/// Runs the window "Quote Replication" on the quote's family, opened just under `below` where there is one.
/// Without a family it answers the quote itself.
ReplicaChoice combrowreplica(const OpenOrder& quote, const forms::Control* below = nullptr);

}  // namespace rvde
