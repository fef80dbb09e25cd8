#pragma once

namespace rvde {

class Row;
class Session;

/// Runs "Dealer EDT Discount Parameters" on the editor's working copy. Done copies the five terms into it,
/// as typed; Cancel leaves it as it was.
void setdealeredtdiscount(Session& session, Row& working);

}  // namespace rvde
