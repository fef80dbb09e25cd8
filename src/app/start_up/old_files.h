#pragma once

namespace rvde {

class Session;

/// Empties TEMP, and removes temporary tables and aged EDT files from the installation. What cannot be
/// deleted stays.
void checkanddeleteoldfiles(const Session& session);

}  // namespace rvde
