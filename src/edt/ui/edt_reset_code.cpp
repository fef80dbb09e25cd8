#include "edt/ui/edt_reset_code.h"

#include "platform/base/not_built.h"
#include "session/session.h"

namespace rvde {

void comgetedtresetcode(Session& session, std::string_view) {
  notBuilt(session.prompts(), "generating an EDT reset code");
}

}  // namespace rvde
