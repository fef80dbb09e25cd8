#include "edt/ui/send_method.h"

#include "platform/base/not_built.h"
#include "session/session.h"

namespace rvde {

void comsetedtdefault(Session& session) {
  notBuilt(session.prompts(), "choosing how EDT files are sent");
}

}  // namespace rvde
