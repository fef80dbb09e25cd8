// The pages of the extras that stand among an order's windows: added mulls, trim and screen boxes.

#include "option_controls/captions.h"
#include "option_controls/remarks/warranty_button.h"
#include "option_controls/units/add_mull_items.h"
#include "options/handlers.h"
#include "options/masked_option.h"
#include "options/page_conditions.h"
#include "options/special_pages.h"
#include "platform/base/not_built.h"
#include "platform/base/text.h"
#include "schema/order_fields.h"

namespace rvde {
namespace {

constexpr std::pair<std::string_view, const char*> kHeadings[] = {
    {"JAMBEXT", "Jamb Extender - 13' length per piece"},
    {"FLATTRIM", "1.75 Wide Flat Trim - 12' length per piece"},
    {"BX/HOLD", "BOX and HOLD Screens"},
    {"BX/SHIP", "BOX and SHIP Screens"},
};

void addHeading(PageBuild& build, const char* name, const char* text) {
  build.page.add(name, labeloption, {.place = Place::FullWidth, .caption = text});
}

void do_addmullpretext(PageBuild& build, Row&) {
  build.page.add("edtAddMullPreText", plainNote, {.place = Place::FullWidth, .colour = kPromptBlue}).text =
      "Line Item Numbers and the Mulled Orientation is assumed to be stated from \"Outside Looking In\", and "
      "\"Top to Bottom\" or \"Left to Right\".";
}

void do_add_mull(PageBuild& build, Row& line) {
  fillBlank(line, fspcsize, "0");
  addAddMullItems(build.page);
}

void do_addmulltext(PageBuild& build, Row&) {
  notBuilt(build.session.prompts(), "the notes on mull gaps", Missing::BackgroundStep);
}

void do_add_misc(PageBuild& build, Row& line) {
  const char* heading = "";
  for (const auto& [model, text] : kHeadings) {
    if (trim(line[fmodelno]) == model) heading = text;
  }
  addHeading(build, "lblAddAccy", heading);
}

void do_add_accy(PageBuild& build, Row& line) {
  fillBlank(line, fspcsize, "0");
  do_add_misc(build, line);
  addHeading(build, "lblAddAccy2", "");
}

constexpr PageStep kAddMullPage[] = {
    {do_addmullpretext}, {do_add_mull, when::onLinePage},
    {do_fcomment},       {do_fqcomment, when::takesCustomerComment},
    {do_addmulltext},
};

constexpr PageStep kTrimPage[] = {
    {do_add_accy, when::onLinePage},
    {do_fcomment},
    {do_fqcomment, when::takesCustomerComment},
};

constexpr PageStep kBoxPage[] = {
    {do_add_misc, when::onLinePage},
    {do_fcomment},
    {do_fqcomment, when::takesCustomerComment},
};

}  // namespace

void display_add_mull(PageBuild& build) {
  runSteps(build, kAddMullPage);
}

void display_add_accy(PageBuild& build) {
  runSteps(build, kTrimPage);
}

void display_add_misc(PageBuild& build) {
  runSteps(build, kBoxPage);
}

void addWarrantyButton(PageBuild& build) {
  build.page.add("optWarranty", cmdwarranty, {.place = Place::NewLine});
}

}  // namespace rvde
