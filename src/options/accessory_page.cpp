// The page of a part, a charge or a free-hand item.

#include "option_controls/accessories/description_box.h"
#include "option_controls/captions.h"
#include "option_controls/remarks/accessory_terms.h"
#include "options/handlers.h"
#include "options/page_conditions.h"
#include "options/special_pages.h"
#include "platform/base/text.h"
#include "schema/order_fields.h"
#include "session/database.h"
#include "session/login.h"

namespace rvde {
namespace {

constexpr int kYesNoWidth = 6;

// Splits the page in two: isPart is the exact opposite, so a row gets either the charge's prompts
// or the part's description, never both.
bool isCharge(const PageBuild& build) {
  return codeIn(build.row[fpartno], "LABOR INSTALL SURCHARGE MATERIAL");
}

bool isPart(const PageBuild& build) {
  return !isCharge(build);
}

bool isPartAtPlant(const PageBuild& build) {
  return isPart(build) && build.session.database().gplantdatabase;
}

/// Other users can read the prompt, but neither change it nor tab to it.
void reserve(Prompt& prompt, std::string_view authorities = "ADMIN DEALER SUPER STAFF") {
  // The tab stop is derived from readOnly, so this line has to come first.
  prompt.readOnly = !prompt.session().login().authorityIn(authorities);
  prompt.look.tabStop = !prompt.readOnly;
}

void addCarryOver(OptionPage& page, Row& charge) {
  const char* tooltip =
      "This must be set to \"Yes\" if you want this item to carry over to a Work Order when converting a "
      "Quote to "
      "a Work Order.";
  // Only a null is filled, so a Yes or No already stored survives each rebuild of the page. Until
  // someone answers, the charge is marked as not included.
  if (charge.isNull(fincorder)) charge.set(fincorder, false);
  page.add("lblFincorder", labeloption,
           {.place = Place::Caption,
            .caption = "Include on Order: ",
            .colour = kPromptRed,
            .bold = true,
            .tooltip = tooltip,
            .italic = true});
  reserve(page.add("optFincorder", lstfincorder, {.width = kYesNoWidth, .tooltip = tooltip}));
}

void addCharge(PageBuild& build, Row& charge) {
  OptionPage& page = build.page;
  const std::string part = trim(charge[fpartno]);
  page.add("lblFpartno", labeloption,
           {.place = Place::NewLine, .caption = properCase(part) + " Charge ", .italic = true});
  // The question concerns turning a quote into an order, so for anything but a quote neither the
  // prompt nor its default is set.
  if (build.order.isQuote()) addCarryOver(page, charge);
  page.addCaption("lblFtaxable", "Taxable: ");
  reserve(page.add("optFtaxable", lstftaxable, {.width = kYesNoWidth}));
  page.addCaption("lblfdescript", beginsWith(part, "LABOR") ? "Description: " : "Comments: ");
  // The limit is the field's own width, so what is typed fits the column.
  page.add("optfdescript", txtfdescript, {.maxLength = fdescript.width});
}

void addPartDescription(PageBuild& build, Row& part) {
  build.page.addCaption("lblFdescript", "Description: ");
  Prompt& description =
      build.page.add("optFdescript", txtfdescript, {.halfLines = 5, .maxLength = fdescript.width});
  // Two separate limits: the lock follows the part's own flag whoever is logged in, while reserve
  // goes by the user's authority.
  description.locked = part[ffromkxitm];
  reserve(description);
}

// Cost is read-only for everyone. The two prompts below it are shown to "SUPER", "STAFF" and
// "PLANT", but the narrower list given to reserve leaves "PLANT" only reading them.
void addPlantTerms(PageBuild& build, Row& part) {
  OptionPage& page = build.page;
  page.addCaption("lblFcost", "Cost: ");
  page.add("optFcost", txtfcost, {.width = 10}).readOnly = true;
  // Both defaults are set before the authority check, so the row gets them even when the user is
  // not shown the prompts. Returning earlier would leave them blank for such users.
  if (part.isBlank(fincpo)) part.set(fincpo, false);
  if (part.isBlank(fshipincl)) part.set(fshipincl, true);
  if (!build.session.login().authorityIn("SUPER STAFF PLANT")) return;

  page.addCaption("lblFincpo", "Include on P.O.: ");
  reserve(page.add("optFincpo", lstfincpo, {.width = kYesNoWidth}), "SUPER STAFF");
  page.addCaption("lblFshipincl", "Shipping List: ");
  reserve(page.add("optFshipincl", lstfshipincl, {.width = kYesNoWidth}), "SUPER STAFF");
}

// Steps are listed in page order. The comment has no condition, so charges and parts both get it;
// decor is for parts in a plant database only.
constexpr PageStep kAccessoryPage[] = {
    {addCharge, isCharge},
    {addPartDescription, isPart},
    {addPlantTerms, isPartAtPlant},
    {do_decor, isPartAtPlant},
    {do_fcomment},
    {do_fqcomment, when::takesCustomerComment},
};

}  // namespace

void displaymisc(PageBuild& build) {
  runSteps(build, kAccessoryPage);
}

}  // namespace rvde
