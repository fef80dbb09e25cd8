#pragma once

namespace rvde {

class Session;

/// Runs the form that assigns the lines of work orders to the plants that make them.
void assignmanufacturing(Session& session);

}  // namespace rvde
