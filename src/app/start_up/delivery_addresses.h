#pragma once

// Two start-up fixes of where a dealer's orders are delivered. A table that cannot be had throws TableError.

namespace rvde {

class Session;

/// Rebuilds the addresses without a delivery fee from `xxdelivfee`, which comes with a program update,
/// keeping those of this installation's dealers. Then it removes that file.
void validatenodelivfee(Session& session);

/// At an installation of the Vorhand group, makes every account ship to the installation's own address.
void fixvorhandshiptoaddresses(Session& session);

}  // namespace rvde
