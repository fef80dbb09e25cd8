#include "options/special_pages.h"

#include <fmt/core.h>

#include "option_controls/captions.h"
#include "option_controls/screens/screen_details.h"
#include "option_controls/screens/screen_type_list.h"
#include "options/handlers.h"
#include "options/page_conditions.h"
#include "platform/base/text.h"
#include "schema/order_fields.h"
#include "session/login.h"

namespace rvde {
namespace {

/// " DEFERRED SCREEN ", and once it is batched, where the screen is: "    3410  20260310-7  #12".
std::string screenHeading(const PageBuild& build, const Row& screen) {
  const bool deferred = trim(build.order.header()[fordercat]) == "D";
  std::string heading = deferred ? " DEFERRED SCREEN " : " NON-DEFERRED SCREEN ";
  if (screen[fbatchdate].isBlank()) return heading;
  return heading + fmt::format("    {}  {}-{}  #{}", trim(screen[fwinmod]), screen[fbatchdate].digits(),
                               screen[fbatchno], trim(screen[fbinnostr]));
}

/// A screen of an order of deferred screens is shown, never changed here; elsewhere only the office and the
/// plant's staff choose its lists.
void protect(const PageBuild& build, Prompt& prompt, bool isList) {
  if (trim(build.order.header()[fordercat]) == "D") prompt.locked = true;
  if (isList && !build.session.login().authorityIn("ADMIN DEALER SUPER STAFF")) prompt.readOnly = true;
}

/// The colour and handing lists and the rollers box are set after their own start: on any other order they
/// follow the edit mode, so a window's screen shows an empty handing list and an unticked rollers box that
/// open with the order's edit until its type is changed.
void protectSelfLockingControl(const PageBuild& build, Prompt& prompt) {
  protect(build, prompt, true);
  if (trim(build.order.header()[fordercat]) != "D") prompt.locked = false;
}

void addScreenPrompts(PageBuild& build, Row& screen) {
  OptionPage& page = build.page;
  page.add("lblDefScrn", labeloption,
           {.place = Place::NewLine,
            .caption = screenHeading(build, screen),
            .colour = kPromptBlue,
            .bold = true,
            .italic = true});
  page.addCaption("lblFhorscrn", "Screen Size");
  protect(build, page.add("optFhorscrn", txtfhorscrn, {.width = 9}), false);
  page.add("lblX", labeloption, {.caption = "x"});
  protect(build, page.add("optFverscrn", txtfverscrn, {.width = 9}), false);
  const struct {
    const char* caption;
    const char* name;
    const OptionControl& control;
    int width;
    int pixels = 0;
  } lists[] = {
      {"Bar Color", "optFscreenclr", lstfscreenclr, 12},
      {"Screen Type", "optFscreentyp", lstfscreentyp, 0, 165},
      {"Screen Handing", "optFscreenhnd", lstfscreenhnd, 20},
      {"Upgrade Rollers", "optFuscrnroll", chkfuscrnroll, 0},
      {"Screen Fit", "optFscreensiz", lstfscreensiz, 0, 55},
      {"Screen Bar", "optFscreenbar", lstfscreenbar, 26},
      {"Screen Mesh", "optFmeshtype", lstfmeshtype, 26},
  };
  for (const auto& list : lists) {
    page.addCaption(std::string("lbl") + (list.name + 3), list.caption);
    Prompt& prompt = page.add(list.name, list.control, {.width = list.width, .pixels = list.pixels});
    const bool locksItself =
        &list.control == &lstfscreenclr || &list.control == &lstfscreenhnd || &list.control == &chkfuscrnroll;
    locksItself ? protectSelfLockingControl(build, prompt) : protect(build, prompt, true);
  }
}

void addScreenPage(PageBuild& build, Row& screen) {
  // The page is built once for the line shown.
  if (build.page.find("optFhorscrn") != nullptr) return;
  addScreenPrompts(build, screen);
}

constexpr PageStep kScreenPage[] = {
    {addScreenPage},
    {do_fcomment},
    {do_fqcomment, when::takesCustomerComment},
};

}  // namespace

void displayds(PageBuild& build) {
  if (build.page.find("optFhorscrn") != nullptr) return;
  runSteps(build, kScreenPage);
}

}  // namespace rvde
