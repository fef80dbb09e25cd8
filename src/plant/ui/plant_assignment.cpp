#include "plant/ui/plant_assignment.h"

#include "platform/base/not_built.h"
#include "session/session.h"

namespace rvde {

void assignmanufacturing(Session& session) {
  notBuilt(session.prompts(), "assigning orders to a plant");
}

}  // namespace rvde
