#pragma once

namespace rvde {

class Row;
class Session;

/// Shows a summary of one dealer, read-only, until Esc.
void quickdealerdisplay(Session& session, const Row& dealer);

}  // namespace rvde
