// The pages of the extras that stand among an order's windows: added mulls, trim and screen boxes.

#include "option_controls/captions.h"
#include "option_controls/remarks/help_controls.h"
#include "option_controls/remarks/warranty_button.h"
#include "option_controls/units/add_mull_items.h"
#include "option_controls/units/unit_controls.h"
#include "options/handlers.h"
#include "options/masked_option.h"
#include "options/page_conditions.h"
#include "options/special_pages.h"
#include "platform/base/text.h"
#include "schema/order_fields.h"

namespace rvde {
namespace {

// Keyed by the model number as do_add_misc compares it: trimmed, but with letter case counting.
constexpr std::pair<std::string_view, const char*> kHeadings[] = {
    {"JAMBEXT", "Jamb Extender - 13' length per piece"},
    {"FLATTRIM", "1.75 Wide Flat Trim - 12' length per piece"},
    {"BX/HOLD", "BOX and HOLD Screens"},
    {"BX/SHIP", "BOX and SHIP Screens"},
};

constexpr Colour kTeal{0, 112, 112};
// Each "\r" ends a line and a double one leaves a line empty; the blanks keep the sizes in a
// column.
constexpr const char* kGapSizes =
    "Allow for an ADDMULL gap between the mulled items as shown below: (Click here for help)\r\r"
    "  1000 Series  1/2\"\r"
    "  3000 Series  1/2\"\r"
    "  4000 Series  1/2\"\r"
    "  6000 Series  7/8\"\r\r"
    "The net size of each mulled item and the ADDMULL gap should equal the desired net size for your entire "
    "window opening.\r";

void addHeading(PageBuild& build, const char* name, const char* text) {
  build.page.add(name, labeloption, {.place = Place::FullWidth, .caption = text});
}

void do_addmullpretext(PageBuild& build, Row&) {
  build.page
      .add("edtAddMullPreText", plainNote, {.place = Place::FullWidth, .colour = kPromptBlue, .italic = true})
      .text =
      "Line Item Numbers and the Mulled Orientation is assumed to be stated from \"Outside Looking In\", and "
      "\"Top to Bottom\" or \"Left to Right\".\r\r";
}

// The size is filled before the prompts are added, and only where blank, so a gap already entered
// is kept. The option text prints this same field as the gap when the row does not name both
// mulled items.
void do_add_mull(PageBuild& build, Row& line) {
  fillBlank(line, fspcsize, "0");
  addAddMullItems(build.page);
  build.page.addCaption("lblAddMullOrient", "Orientation: ");
  build.page.add("optAddMullOrient", lstaddmullorient);
}

void do_addmulltext(PageBuild& build, Row&) {
  build.page
      .add("edtGapAlert", txtgapalert,
           {.place = Place::FullWidth, .colour = kPromptRed, .bold = true, .italic = true})
      .text = "The mull gap for 6000 series windows is 7/8\"";
  build.page.add("edtAddMullText", txtgapsizes, {.place = Place::FullWidth, .colour = kTeal}).text =
      kGapSizes;
}

// The codes in the list all differ, so at most one can match and the loop needs no early exit. A
// model that is not in the list, such as "flattrim" in small letters, still gets its full-width
// line, but with no words in it.
void do_add_misc(PageBuild& build, Row& line) {
  const char* heading = "";
  for (const auto& [model, text] : kHeadings) {
    if (trim(line[fmodelno]) == model) heading = text;
  }
  addHeading(build, "lblAddAccy", heading);
}

// Adds to the plain heading a zero size where none is stored, and a second heading line without
// text beneath it.
void do_add_accy(PageBuild& build, Row& line) {
  fillBlank(line, fspcsize, "0");
  do_add_misc(build, line);
  addHeading(build, "lblAddAccy2", "");
}

// Only the item numbers and orientation depend on being on the line page. The note on viewpoint
// comes first, because it tells how to read the items asked for next, and the gap sizes close the
// page.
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

// Differs from the trim page in its first step alone: boxed screens get the heading without a size
// being filled or an empty line added.
constexpr PageStep kBoxPage[] = {
    {do_add_misc, when::onLinePage},
    {do_fcomment},
    {do_fqcomment, when::takesCustomerComment},
};

}  // namespace

// The three pages share their comment steps through these tables, so a change to do_fcomment or
// do_fqcomment reaches all of them.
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
  // It is built enabled in either mode, and follows the mode once that changes.
  build.page.add("optWarranty", cmdwarranty, {.place = Place::NewLine}).heldOpen = true;
}

}  // namespace rvde
