#pragma once

namespace rvde {

class Session;

/// Gives the EDT settings the FTP account of the region in which the logged-in dealer lies.
void setedtregion(Session& session);

}  // namespace rvde
