/*
 * Stores the type chosen for a screen and carries it through to what depends on it: the dependent
 * prompts are initialised from the new type, then the line is priced, and its price and text are
 * shown last.
 */
#include "option_controls/screens/screen_type_list.h"

#include "option_controls/line_workspace.h"
#include "option_controls/option_page.h"
#include "option_controls/prompt.h"
#include "platform/base/text.h"
#include "pricing/line_price.h"
#include "schema/order_fields.h"

namespace rvde {
namespace {

ChoiceList screenTypes(Prompt&) {
  // The screen details test these codes by their beginnings or by search, "CSMT" through "CSM" for
  // instance, so a changed code must be changed there too.
  return {{"Single Hung", "SH"},         {"Slider", "SL"},
          {"Double Hung/Slide", "DH"},   {"Awning", "AWN"},
          {"Casement", "CSMT"},          {"1580 Patio Door", "PD1580"},
          {"1350 Patio Door", "PD1350"}, {"900 Patio Door", "PD900"},
          {"600 Patio Door", "PD600"}};
}

void showType(Prompt& list) {
  list.choices = screenTypes(list);
  list.select(trim(list.row()[fscreentyp]));
}

void updatefscreentyp(Prompt& list) {
  list.row().set(fscreentyp, list.value());
  // Their init also corrects the row: going from PD900 to SH empties the handing. A prompt that
  // the page lacks is skipped.
  for (const char* dependent : {"optFscreensiz", "optFscreenhnd", "optFuscrnroll", "optFscreenbar"}) {
    if (Prompt* prompt = list.page().find(dependent)) prompt->init();
  }
  comcalcprice(list.order(), list.line(), {.quiet = true, .fromSubUnit = !list.page().isLinePage()});
  followUp(list, Then::ShowPrice | Then::Reword);
}

constexpr int kTypeColumnPixels[] = {120, 45};

}  // namespace

const OptionControl lstfscreentyp{
    .field = fscreentyp,
    .columnPixels = kTypeColumnPixels,
    .whenBatched = WhenBatched::Allow,
    .init = showType,
    .update = updatefscreentyp,
};

}  // namespace rvde
