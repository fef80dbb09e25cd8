#include "price_books/ui/pricing_calculator.h"

#include "platform/base/not_built.h"
#include "session/open_order.h"

namespace rvde {

void compricecalculator(const OpenOrder& order) {
  notBuilt(order.session().prompts(), "the pricing calculator");
}

}  // namespace rvde
