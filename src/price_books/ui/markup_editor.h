#pragma once

namespace rvde {

class Session;

/// Runs the dialog "Mark Up Formulas for Quotes".
void commarkup(Session& session);

}  // namespace rvde
