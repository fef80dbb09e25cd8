#include "option_controls/accessories/description_box.h"

#include "dealers/ui/dealer_items_form.h"
#include "option_controls/line_workspace.h"
#include "platform/base/text.h"
#include "schema/order_fields.h"

namespace rvde {
namespace {

using namespace std::string_view_literals;

void showDescription(Prompt& box) {
  box.text = trim(box.row()[fdescript]);
}

/// A part such as "SCN" or a typed "defscn" is taken for the charge too, but keeps a description of its own.
/// Mends: writing the charge's description over that of such a part at every showing of the page would lose
/// the description that the user typed for it.
void initDescription(Prompt& box) {
  Row& accessory = box.row();
  const std::string part = trim(accessory[fpartno]);
  if (part == "DEFSCN" || (occursInAnyCase(part, "DEFSCN") && isBlank(accessory[fdescript])))
    accessory.set(fdescript, "Deferred Screen Charge");
  showDescription(box);
}

void storeDescription(Prompt& box) {
  box.row().set(fdescript, trim(withoutChars(box.text, "\r\0"sv)));
  showDescription(box);
  box.form().refreshdetailindex();
}

// Mends: a box that the user may not edit offers no dealer item, as the item picked would write the
// description that the user's authority, or its coming from the parts table, keeps read-only. The line list
// and the option text take the item's description when the box is left, as they take a typed one.
void offerDealerItems(Prompt& box) {
  if (!box.isEnabled() || box.readOnly) return;
  const DealerItemOffer offer = pickDealerItem(box.session(), box.row());
  if (offer == DealerItemOffer::NoItems) return;
  // Mends: a list closed without a pick leaves the box as the user left it, since showing the stored
  // description again would lose what the user typed there and has not yet stored by leaving the box.
  if (offer == DealerItemOffer::Picked) showDescription(box);
  followUp(box, Then::ShowPrice);
}

}  // namespace

const OptionControl txtfdescript{
    .kind = PromptKind::Comment,
    .whenBatched = WhenBatched::Allow,
    .init = initDescription,
    .update = storeDescription,
    .leave = [](Prompt& box) { box.form().showoptiontext(); },
    .doubleClick = offerDealerItems,
    .rightClick = offerDealerItems,
};

}  // namespace rvde
