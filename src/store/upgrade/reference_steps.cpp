// The steps of the tables that hold no orders: settings, models, dealers, logins and print templates.

#include "platform/base/text.h"
#include "schema/accounts.h"
#include "schema/kes.h"
#include "schema/kxdlr.h"
#include "schema/kxwin.h"
#include "schema/prtorder.h"
#include "schema/sibling_tables.h"
#include "store/upgrade/step_lists.h"

namespace rvde::upgrade {
namespace {

using enum Retype;

// Writes through `field` rather than `fspecscrn`, because the column still has its working name
// here and is renamed only after the fill.
void fillWithNoSpecialScreens(Table& dealers, const Field& field) {
  for (Row& dealer : dealers.rows()) dealer.setValue(field, "N");
}

/// The key that once chose 256 colours now says whether net add-ons are marked up, and starts switched off.
void renameColourDefault(Row& login) {
  const std::string defaults = login[rvaccount::fdefaults];
  // Once the key is renamed this test fails, so later passes leave the login untouched.
  if (!containsAnyCase(defaults, "256colors")) return;
  // Lower case and no blanks let both replacements match one exact spelling: `256Colors = T`
  // becomes `256colors=t`, then `netaddoninmarkup=t`, and finally `netaddoninmarkup=f`. The rest
  // of the text is lower-cased and stripped of blanks with it.
  const std::string renamed = replaceAll(withoutChars(lower(defaults), " "), "256colors", "netaddoninmarkup");
  login.set(rvaccount::fdefaults, replaceAll(renamed, "netaddoninmarkup=t", "netaddoninmarkup=f"));
}

Step accountSettingsStep() {
  using namespace rvdeini;
  return {"rvdeini", {dealerNumberWidth(), flinemu2, fwomu2, fwomudesc2}};
}

Step printTemplateStep() {
  using namespace prtorder;
  return {"prtorder",
          {dealerNumberWidth(), ftaxable, fwpsubacct, ftbarsub, fcustpo,
           retype(flocation, UnlessSameTypeAndWidth)}};
}

}  // namespace

Step settingsStep() {
  // An UpgradeRun opens this table exclusively without a shared look, yet each field is still
  // added only where it is missing.
  return {"kes", {kes::faqu, kes::fplantcode}, Arming::LeavesAsItIs, Opening::AloneAtOnce};
}

Steps modelSteps() {
  // The first change is due only while its field is logical, so a table without that field passes;
  // a missing `fcornersiz` counts as due and then faults. Disarming follows only changes that
  // succeeded, and a look that finds nothing due leaves the arming as it was.
  return {{"kxwin",
           {retype(kxwin::frfin.dflt, IfLogical), retype(kxwin::fcornersiz, UnlessSameTypeAndWidth)},
           Arming::ArmsThenDisarms}};
}

Steps productSteps() {
  return {{"kxpnf", {kxpnf::fprodser, kxpnf::fcpd}}};
}

Steps dealerSteps() {
  using namespace kxdlr;
  // Kept in a step ahead of the account list, so a fault among the account fields leaves these
  // columns made.
  const Changes deliveryCharges{fdelchg, fdelchgamt, fdelchgtax, fdeltaxamt, fdelchgreq, fdelchgmup};
  // clang-format off
  const Changes account{
      dealerNumberWidth(), fwpsubacct, fedbeg, fedterm, fedend, feddvbt, feddvat, fdocallout,
      filled(fspecscrn, {fillWithNoSpecialScreens}), retype(fshplab, UnlessSameType), fshpflat, fshpmile,
      fdefscramt, fdsdcnotax, fprodrestr, fqarn1dis, fqarn1who, fqarn6dis, fqarn6who, fqarn68dis, fqarn68who,
      fnopresv, fqarn5dis, fqarn5who, ffieldinst, fclass, fslidelock, ffaxcon, femailcon, fallow, fmstracct, rc};
  // clang-format on
  return {
      {"kxdlr", deliveryCharges},
      {"kxdlr", account},
      {"kxdlr", {tag(FCOMPANY)}, Arming::LeavesAsItIs},
  };
}

Steps loginSteps() {
  using namespace rvaccount;
  return {
      // Each name and each of the two added fields is made in an exclusive open of its own.
      {"rvaccount", {retype(facctname, UnlessSameTypeAndWidth)}},
      {"rvaccount", {retype(fusername, UnlessSameTypeAndWidth)}},
      {"rvaccount", {fthemes}},
      {"rvaccount", {ffixqarn3}},
      {"rvaccount", {fccemail, fbcemail, fvaq, fvaw, femclient, fclientdir}},
      {.table = "rvaccount", .migrate = renameColourDefault},
      {"rvaccount", {fsmtp, fsmtpport, fusessl, fproxyport}},
  };
}

Step loginPasswordWidthStep() {
  // Width alone is compared: a wider field is due as much as a narrower one, and a different type
  // of the right width is not.
  return {"rvaccount", {retype(rvaccount::fpassword, UnlessSameWidth)}, Arming::LeavesAsItIs};
}

Steps accountAndReportSteps() {
  return {
      accountSettingsStep(),
      printTemplateStep(),
      {"kxclm", {dealerNumberWidth()}},
      {"kxrptj", {dealerNumberWidth()}},
      {"kxrptk", {dealerNumberWidth()}},
  };
}

}  // namespace rvde::upgrade
