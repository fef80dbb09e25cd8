/*
 * Settles the paint codes of a line and adds the button for choosing them. On an accessory the
 * masks are passed over and the button goes up at once; elsewhere the offer resolved under the
 * FDECOR tag decides whether paint is filled and whether it is prompted. Missing paint is filled
 * before the button is added, from the last finish chosen or from the default.
 */
#include "option_controls/frame/decor_button.h"
#include "options/handlers.h"
#include "options/masked_option.h"
#include "platform/base/text.h"
#include "schema/finish_codes.h"
#include "schema/option_tables.h"
#include "schema/order_fields.h"
#include "session/last_chosen.h"

namespace rvde {
namespace {

constexpr MaskedOption kDecor{.field = faccy, .masks = kxwin::faccy, .tag = "FDECOR"};

/// The paint itself when the line's model can have it, and otherwise "--".
std::string paintFor(const PageBuild& build, const Row& line, const std::string& paint) {
  // The colour's mask names the models it is refused to: a paint whose mask contains "28" comes
  // back as "--" for a model number beginning 28.
  const std::optional<Row> colour = build.session.reference(rvcolors::table).find(rvcolors::FCOLOR, paint);
  const bool fits =
      !isBlank(paint) && colour && !contains((*colour)[rvcolors::fmodemsk], firstChars(line[fmodelno], 2));
  return fits ? paint : "--";
}

void carryDecorOver(const PageBuild& build, Row& line) {
  const LastChosen& last = build.order.lastChosen();
  const FinishCodes finish = FinishCodes::read(last.text("faccy"));
  setDecor(line, paintFor(build, line, finish.outside) + paintFor(build, line, finish.inside));
  // A line with `foperate` at zero has its screen colour blanked, not left as it was.
  line.set(fscreenclr, line[foperate] > 0 ? last.text("fscreenclr") : "");
}

Prompt& addDecorButton(OptionPage& page) {
  page.addGlobalCaption("lblDecor", "Decor Option: ");
  return page.add("optDecor", cmddecor);
}

}  // namespace

void do_decor(PageBuild& build, Row& record) {
  if (build.form.onAccessory()) {
    if (hasNoPaintCodes(record)) setDecor(record, "----");
    addDecorButton(build.page);
    return;
  }

  const ResolvedOption decor = resolveOption(build, kDecor);
  if (decor.offer == Offer::None) return;
  const bool prompted = decor.offer == Offer::Prompted;
  if (hasNoPaintCodes(record)) {
    // Models beginning 28, and lines filled silently, start from the default instead of the last
    // choice.
    const bool carriesOver = prompted && !beginsWith(record[fmodelno], "28");
    carriesOver ? carryDecorOver(build, record) : setDecor(record, firstChars(decor.preset, 4));
  }
  if (!prompted) return;

  Prompt& button = addDecorButton(build.page);
  button.suspended = !button.locked && !sameAsOneOf(record[fcolor], {"WH", "AD"});
}

}  // namespace rvde
