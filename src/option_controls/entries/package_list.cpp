/*
 * Applies a package to a line and keeps the package list in step with it. whatsavailable fills the
 * list from the offer and fires its change, which leads through choosePackage and updatefpackname
 * to applyPackage, so refreshing the offer can itself alter the line. Accessories, batched orders
 * and a package that the line already holds stop before anything is applied.
 */
#include "geometry/glass_sizes.h"
#include "geometry/insulated_glass.h"
#include "geometry/sash_sizes.h"
#include "geometry/screen_sizes.h"
#include "geometry/size_chain.h"
#include "option_controls/entry_controls.h"
#include "option_controls/line_workspace.h"
#include "packages/offered_packages.h"
#include "packages/package_posting.h"
#include "platform/base/text.h"
#include "pricing/initial_discount.h"
#include "pricing/line_discount.h"
#include "schema/order_fields.h"
#include "session/current_line.h"
#include "session/last_chosen.h"

namespace rvde {
namespace {

void resize(LineWorkspace& form) {
  Session& session = form.session();
  const Row& header = form.order().header();
  const Row& line = form.line();
  if (line[fnumunits] > 0) {
    for (const Row& unit : form.order().unitsOf(line)) {
      // A unit whose fglass is 0 keeps its sizes. The line's own sizing below is for lines without
      // units.
      if (unit[fglass] > 0) sizeUnit(session, header, {line, unit});
    }
    return;
  }
  comsashsizes(session, line);
  comglassizes(session, line);
  comcalcscreen(session, line);
  comglasstrength(session, header, line);
  form.refreshmainwindow();
}

void resetDiscount(const OpenOrder& order, Row& line) {
  optionpriceoverride(order, line, "fpackname");
  comspecialoptiondiscount(order, line);
  // Only a discount above 0 replaces fdiscount; at 0 the line keeps what the two calls above left
  // there.
  const Decimal byRule = checkpricingdiscounts(order, line[fline], line[fmodelno]);
  if (byRule > 0) line.set(fdiscount, byRule);
}

/// The packages that come with settings of their own. Any other code, SD and none among them, posts nothing,
/// also where its name happens to match a dealer's own action or a variant such as "i81E_PACKAGE".
bool postsSettings(std::string_view code) {
  return sameAsOneOf(code,
                     {"STRIP", "CPLUS", "TORVA", "ZELKA", "PAVEN", "BEST", "BETTR", "GOOD", "P1N", "XV1",
                      "XV2",   "XV3",   "XV4",   "QM",    "CR",    "MR",   "NP",    "27",   "R4",  "SS1"});
}

// The code, settings, sizes and discount all go onto the line before its pages are rebuilt and
// priced, so that the prompts start from the finished line.
void applyPackage(LineWorkspace& form, const std::string& code) {
  Row& line = form.line();
  line.set(fppackage, true);
  line.set(fpackname, code);
  // R4 alone leaves ffrost as it was; an empty code sets it to N like the others.
  if (code != "R4") line.set(ffrost, "N");
  form.setframecolors();
  if (postsSettings(code)) postspecialglasspackage(form.order(), line, code + "_PACKAGE");
  resize(form);
  resetDiscount(form.order(), line);
  form.rebuildPages();
  comglasstrength(form.session(), form.order().header(), line);
  form.reprice();
  form.showoptiontext();
  form.updatemodeltext();
}

/// Where no row could be chosen the list shows none, and the line's package becomes empty with it.
bool isNewToLine(const Prompt& list) {
  const std::string stored = list.line()[fpackname];
  return stored.empty() || stored != list.value();
}

// Runs on leaving the list as well as on a change. A line holding CPLUS with CPLUS still chosen
// stops here, so moving through the list does not price it again.
void updatefpackname(Prompt& list) {
  if (list.form().onAccessory() || refusedWhenBatched(list) || !isNewToLine(list)) return;
  applyPackage(list.form(), list.value());
}

void choosePackage(Prompt& list) {
  const OpenOrder& order = list.order();
  order.lastChosen().set("fpackname", list.value());
  // Raised only while this choice is applied; an update that comes from leaving the list runs
  // without it.
  order.currentLine().ginitialpackageselection = true;
  updatefpackname(list);
  order.currentLine().ginitialpackageselection = false;
}

void showPackage(Prompt& list) {
  if (!list.form().onAccessory()) showStored(list);
}

void enterPackageList(Prompt& list) {
  list.session().prompts().discardTypeAhead();
  if (!list.form().activePage().isLinePage()) list.form().showPage(1);
}

}  // namespace

const OptionControl packageList{
    .field = fpackname,
    .show = showPackage,
    .update = updatefpackname,
    .change = choosePackage,
    .focus = enterPackageList,
    .leave = updatefpackname,
    .sideArrowsStayAfterDrop = true,
};

void whatsavailable(LineWorkspace& form) {
  Prompt* list = form.entries().find(entry::kPackage);
  if (list == nullptr || form.onAccessory()) return;

  const PackageOffer offer = offeredPackages(form.order(), form.line(), list->win());
  list->choices.clear();
  for (const OfferedPackage& package : offer.packages) list->choices.push_back({package.name, package.code});
  // An offer without a chosen package selects the empty code, and the change that follows treats
  // it like a user's choice.
  list->select(offer.chosen.value_or(""));
  list->change();
}

}  // namespace rvde
