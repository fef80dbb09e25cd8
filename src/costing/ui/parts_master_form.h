#pragma once

namespace rvde {

class Session;

/// "Parts Master": every part in a grid, sorted by a click on a heading, with its two part numbers kept
/// unique and carried into the bills of material; Save stores the changes, Cancel drops them.
void partsMaster(const Session& session);

}  // namespace rvde
