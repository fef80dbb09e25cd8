#pragma once

#include <string>

namespace rvde {

/// "MACHINE # user", as a save writes it into `fmachuser` and costing into its rows.
std::string workstationIdentity();

}  // namespace rvde
