// The page of a hinged door, or of one of its units.

#include "option_controls/frame/decor_button.h"
#include "option_controls/frame/trim_lists.h"
#include "option_controls/glass/door_lite_and_frost.h"
#include "option_controls/locks/lock_controls.h"
#include "option_controls/remarks/comment_box.h"
#include "options/masked_option.h"
#include "options/page_conditions.h"
#include "options/special_pages.h"
#include "platform/base/text.h"
#include "schema/finish_codes.h"
#include "schema/order_fields.h"
#include "session/last_chosen.h"

namespace rvde {
namespace {

/// 4 9/16 inches, packed.
constexpr Decimal kUsualJamb = 4.09;
constexpr int kLongestComment = 35;

void addList(OptionPage& page, const std::string& name, std::string caption, const OptionControl& list,
             PromptLook look = {}) {
  page.addCaption("lbld" + name, std::move(caption));
  page.add("optd" + name, list, std::move(look));
}

/// A door takes the paint last chosen as it is, and can be painted whatever its colour.
void offerDecor(PageBuild& build, Row& door) {
  const ResolvedOption decor = resolveOption(build, {.field = faccy, .masks = kxwin::faccy, .tag = "FDECOR"});
  if (decor.offer == Offer::None) return;
  const bool prompted = decor.offer == Offer::Prompted;
  const std::string last = prompted ? build.order.lastChosen().text("faccy") : "";
  if (isBlank(FinishCodes::of(door).decor()))
    setDecor(door, firstChars(isBlank(last) ? decor.preset : last, 4));
  if (!prompted) return;
  build.page.addGlobalCaption("lblDecor", "Decor Option: ");
  build.page.add("optDecor", cmddecor);
}

/// Neither a dealer nor an account has a say in these. True when the option is prompted.
bool fillFromModel(const PageBuild& build, Row& door, FieldName field, const kxwin::CodeOption& option) {
  const Offer offer = offerOf(build.win[option.emsk]);
  if (offer != Offer::None) fillBlank(door, field, trim(build.win[option.dflt]));
  return offer == Offer::Prompted;
}

/// A line of the page left empty where a prompt would have stood, so that the prompts below keep their rows.
void leaveEmptyLine(PageBuild& build, std::string name) {
  build.page.addCaption(std::move(name), "");
}

/// A door with lites keeps the row of its lite whether or not the lite is prompted.
void offerLite(PageBuild& build, Row& door) {
  if (build.win[kxwin::flccl.pamt] <= 0) return;
  const bool prompted = build.page.isLinePage() && fillFromModel(build, door, fglselect1, kxwin::flccl);
  if (prompted) {
    addList(build.page, "Fglselect1", "Door Lite: ", lstdfglselec, {.pixels = 200});
  } else {
    leaveEmptyLine(build, "lbldNoDoorLite");
  }
}

bool hasHingeSide(const PageBuild& build) {
  const int units = build.page.isLinePage() ? build.line[fnumunits] : 0;
  return units == 0 || (units > 1 && build.line[fsashes] == units);
}

/// The row of the hinge side stays too where the door has none to choose.
void offerHingeSide(PageBuild& build, Row& door) {
  if (!hasHingeSide(build)) return leaveEmptyLine(build, "lbldNoHingeSide");
  fillBlank(door, forientn, "1");
  addList(build.page, "Forientn", "Hinge Side: ", lstdforientn);
}

void offerSwing(PageBuild& build, Row& door) {
  // Mends: a new door takes its model's count of operating sashes, 0, so a swing filled only where blank
  // would leave it swinging neither way and its swing list showing nothing. The list stores only 1 and 2,
  // so a 0 is never a swing that the user chose.
  if (door[foperate] == 0) door.set(foperate, 1);
  addList(build.page, "Foperate", "Swing In/Out: ", lstdfoperate);
}

void offerJambWidth(PageBuild& build, Row& line) {
  if (line.isBlank(fbayjamb)) line.set(fbayjamb, kUsualJamb);
  addList(build.page, "Fbayjamb", "Jamb Width: ", lstdfbayjamb);
}

void offerBrickMould(PageBuild& build, Row& door) {
  if (fillFromModel(build, door, fbrickclr, kxwin::fclr)) {
    addList(build.page, "Fbrickclr", "Brick Mold: ", lstdfbrickclr);
  }
}

void offerComment(PageBuild& build, Row& door) {
  if (contains(door[fmodelno], "SO")) {
    leaveEmptyLine(build, "lbldSoGap1");
    leaveEmptyLine(build, "lbldSoGap2");
  }
  build.page.addCaption("lblFcomment", "Comments: ");
  build.page.add("optFcomment", txtfcomment, {.maxLength = kLongestComment});
}

constexpr PageStep kDoorPage[] = {
    {offerDecor, when::onLinePage},
    {offerLite},
    {offerHingeSide},
    {offerSwing},
    {offerJambWidth, nullptr, Target::Line},
    {offerBrickMould, when::onLinePage},
    {offerComment},
};

}  // namespace

void displaydooroptions(PageBuild& build) {
  runSteps(build, kDoorPage);
}

}  // namespace rvde
