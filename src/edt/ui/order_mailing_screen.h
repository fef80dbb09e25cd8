#pragma once

namespace rvde {

class OpenOrder;

/// Sends a selected order by e-mail, or makes the file for the user to send, as the installation's EDT
/// method says. Any other method does nothing.
void calledtemailtransmit(const OpenOrder& order);

}  // namespace rvde
