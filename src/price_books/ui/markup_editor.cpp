#include "price_books/ui/markup_editor.h"

#include "platform/base/not_built.h"
#include "session/session.h"

namespace rvde {

void commarkup(Session& session) {
  notBuilt(session.prompts(), "editing markup formulas");
}

}  // namespace rvde
