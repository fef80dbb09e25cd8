#pragma once

#include <optional>

#include "orders/quote_replication.h"

namespace rvde {

class OpenOrder;

struct ReplicaChoice {
  /// The quote to replicate, or else the one to show: the double-clicked one, or after Esc the family's base.
  Row header;

  /// Nothing when the user wants no replica.
  std::optional<ReplicaNumber> numbering;
};

/// Runs the window "Quote Replication" on the quote's family. Without a family it answers the quote itself.
ReplicaChoice combrowreplica(const OpenOrder& quote);

}  // namespace rvde
