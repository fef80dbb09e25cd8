#include "dealers/edt_discount.h"

#include "platform/base/not_built.h"
#include "session/session.h"

namespace rvde {

std::string setedtdiscount(const Session& session, Date, std::string_view) {
  notBuilt(session.prompts(), "finding a dealer's EDT discount", Missing::BackgroundStep);
  return {};
}

}  // namespace rvde
