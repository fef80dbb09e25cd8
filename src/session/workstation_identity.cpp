#include "session/workstation_identity.h"

#include "platform/os/machine.h"

namespace rvde {

std::string workstationIdentity() {
  return machineName() + " # " + systemUserName();
}

}  // namespace rvde
