#pragma once

#include <string>

namespace rvde {

/// The command line, with which one plant starts the other's program to show a transferred order.
struct StartParameters {
  /// The work order to show at once after the login.
  std::string gautodisplaydocument;
  std::string gcallingaccount = "PLANT";
  std::string gcallinguser;
  std::string gcallingpassword;
  std::string gcallingdealerno;
};

}  // namespace rvde
