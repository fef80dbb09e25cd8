/*
 * Both forms read one flag of the session's database; the order's form goes through its session.
 */
#include "session/plant_side.h"

#include "session/database.h"
#include "session/open_order.h"
#include "session/session.h"

namespace rvde {

bool isAtPlant(const Session& session) {
  return session.database().gplantdatabase;
}

bool isAtPlant(const OpenOrder& order) {
  return isAtPlant(order.session());
}

}  // namespace rvde
