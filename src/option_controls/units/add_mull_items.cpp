#include "option_controls/units/add_mull_items.h"

#include "option_controls/captions.h"
#include "option_controls/line_workspace.h"
#include "platform/base/number_text.h"
#include "platform/base/text.h"
#include "schema/order_fields.h"

namespace rvde {
namespace {

/// Where an ADDMULL line keeps one of the two lines that it joins.
struct JoinedSide {
  const char* spinner;
  const NumberField& item;
  const NumberField& itemBeingTyped;
  const TextField& model;
  const TextField& serial;
};
constexpr JoinedSide kFrom{"spnFromItem", fhorsash2, fhorgl2, fgldesc1, fglselecb1};
constexpr JoinedSide kTo{"spnToItem", fversash2, fvergl2, fgldesc2, fglselecb2};

const JoinedSide& sideOf(const Prompt& spinner) {
  return spinner.name() == kFrom.spinner ? kFrom : kTo;
}

/// A blank row when no line has that number.
Row getunit(const OpenOrder& order, Decimal item) {
  for (const Row& line : order.lines()) {
    if (line[fitemno] == item) return line;
  }
  return Row(order.tables().lines().layout());
}

/// Answers the line that the side now names.
Row postSide(OptionPage& page, const JoinedSide& side) {
  Row& mull = page.line();
  if (const Prompt* spinner = page.find(side.spinner)) mull.set(side.item, val(spinner->text));
  const Row joined = getunit(page.form().order(), mull[side.item]);
  mull.set(side.model, trim(joined[fmodelno]));
  mull.set(side.serial, trim(joined[fserialno]));
  return joined;
}

/// Item numbers run from 1 to 999; a spinner that was never set can still be left at 0.
const OptionControl addmullitems{
    .kind = PromptKind::Spinner,
    .whenBatched = WhenBatched::Allow,
    .show = [](Prompt& spinner) { spinner.text = trimmedStr(spinner.line()[sideOf(spinner).item]); },
    .typed = [](Prompt& spinner) { spinner.line().set(sideOf(spinner).itemBeingTyped, val(spinner.text)); },
    .spinLimits = std::pair{1, 999},
    // The pair is read as one entry: going from one spinner to the other posts nothing.
    .leaveGroup = [](Prompt& spinner) { postAddMullItems(spinner.page()); },
};

/// The two spinners and their words, one entry 298 pixels wide.
constexpr const char* kEntry = "optAddMullItems";
constexpr int kEntryPixels = 298;

}  // namespace

void addAddMullItems(OptionPage& page) {
  // Three digits, with their arrows beside them: narrow enough that both words and both spinners stand
  // whole in the entry.
  const PromptLook threeDigits{.pixels = 56, .maxLength = 3, .group = kEntry};
  page.add("lblFromItem", labeloption,
           {.place = Place::FullWidth,
            .caption = "Mull Line Item # ",
            .group = kEntry,
            .groupPixels = kEntryPixels});
  page.add(kFrom.spinner, addmullitems, threeDigits);
  page.addLabel("lblToItem", "to Line Item # ").look.group = kEntry;
  page.add(kTo.spinner, addmullitems, threeDigits);
}

void postAddMullItems(OptionPage& page) {
  Row& mull = page.line();
  const Row first = postSide(page, kFrom);
  postSide(page, kTo);

  const Decimal before = mull[fspcsize];
  mull.set(fspcsize, first[mull[forient] == "O" ? fhormfsize : fvermfsize]);
  LineWorkspace& form = page.form();
  form.refreshmfsizesonly();
  if (mull[fspcsize] != before) form.reprice();
  form.refreshPricing();
}

}  // namespace rvde
