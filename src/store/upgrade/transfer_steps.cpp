// The steps that bring a transfer database of an earlier version to the layout that every version since can
// read. Its tables are the order tables' twins, so the fields are the order tables' own.

#include "platform/base/text.h"
#include "schema/order_fields.h"
#include "store/upgrade/step_lists.h"

namespace rvde::upgrade {
namespace {

using enum Retype;

/// Earlier versions kept a replicated quote's reference here. Transfer databases still carry it, so that
/// those that older installations read keep one layout.
constexpr TextField frepquote{"frepquote", 10};

/// A T-bar's division took the place of a stored drawing.
Change tBarDivision() {
  return renamed(ftbardiv, "fcaddraw");
}

Change unansweredBreather() {
  return retype(fbreather.orNull(), UnlessNullable);
}

void defaultToNoSpecialScreens(Row& header) {
  if (isBlank(header[fspecscrn])) header.set(fspecscrn, "N");
}

// clang-format off
// Mends: a customer's PO added to an older transfer database narrower than the orders hold it (40 of 50
// characters) would lose its end on every order carried through that database.
Steps headerSteps() {
  return {
      {"trwom", {retype(fdealerno, UnlessSameTypeAndWidth), fdefscramt, fdsdcnotax, fcustpo, foever, flastedit,
                 frepquote, fqarn1dis, fnopresv, fmachuser, fqarn5dis, fpaintdate, flpntdate, fusemodsub,
                 ffieldinst, fslidelock}},
      {"trwom", {fshptyp, fshpqty, fshpamt, fshpmile, frepnotes, fmcompany, fservorder, ftaxcode, fglacct,
                 ffaxcon, femailcon, fallow}},
      {"trwom", {fwomu, fwomudesc, flinemu, fwomu2, fwomudesc2, flinemu2, fwpsubacct, fedtdate, fedtdisc,
                 fversion, fsizerestr, together({fspecscrn, fdelscrn}, fspecscrn)}},
  };
}

Steps lineSteps() {
  return {
      {"trwot", {fgridclr, fgridcode, fvcb, fvcbqty, fscrn_po, retype(ffoam, IfLogical), filt, fgridhght,
                 fjchannel, fpresvcost, fscreenclr}},
      {"trwot", {retype(frfin, IfLogical), retype(fcomment, UnlessSameWidth), fqcomment,
                 retype(flocation, UnlessSameWidth), unansweredBreather(), ffrost, fkframe, tBarDivision()}},
      {"trwot", {fcatyp, flcktyp1, fcaclr, fplunglock, fnocostrsn}},
      {"trwot", {fdiscadj, fpricebd}},
      {"trwot", {fubrace, fppackage, fgnotch, fautocad, fpackname}},
  };
}

Steps subUnitSteps() {
  return {
      {"trwow", {fgridclr, fgridcode, fubrace, fppackage, fpackname, fscrn_po, retype(ffoam, IfLogical), filt,
                 fgridhght, fjchannel, fpresvcost, fscreenclr}},
      {"trwow", {retype(frfin, IfLogical), retype(fcomment, UnlessSameWidth), fgnotch, fqcomment}},
      {"trwow", {fcatyp, flcktyp1, fcaclr, fplunglock, unansweredBreather(), ffrost, fkframe, tBarDivision()}},
  };
}

Steps accessorySteps() {
  return {
      {"trwac", {fdiscadj, ftaxable, retype(fcomment, UnlessSameWidth), fqcomment, fincorder.orNull()}},
      {"trwac", {fupchgamt, fnetaddon}},
      {"trwac", {retype(fbccomp, UnlessSameType), retype(fbctoship, UnlessSameType),
                 retype(fbcatship, UnlessSameType), retype(fbcshipped, UnlessSameType)}},
  };
}
// clang-format on

}  // namespace

Steps transferSteps() {
  Steps steps;
  for (const Steps& more : {headerSteps(), lineSteps(), subUnitSteps(), accessorySteps()}) {
    steps.insert(steps.end(), more.begin(), more.end());
  }
  // Taken on every pass, whether or not a step above had work to do.
  steps.push_back({.table = "trwom", .migrate = defaultToNoSpecialScreens});
  return steps;
}

}  // namespace rvde::upgrade
