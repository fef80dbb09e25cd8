// The steps of the tables that hold what is ordered: lines, their sub-units, accessories, and the pieces of
// their screens.

#include "platform/base/text.h"
#include "schema/kxwds.h"
#include "schema/model_kinds.h"
#include "schema/order_fields.h"
#include "store/upgrade/step_lists.h"

namespace rvde::upgrade {
namespace {

using enum Retype;

std::string_view tableOf(OrderSet set, std::string_view workOrders, std::string_view quotes,
                         std::string_view edt) {
  if (set == OrderSet::WorkOrders) return workOrders;
  return set == OrderSet::Quotes ? quotes : edt;
}

IfMissing optionalForEdt(OrderSet set) {
  return set == OrderSet::EdtCopies ? IfMissing::PassOver : IfMissing::Fault;
}

Change flushFinCode() {
  return retype(fsflange, IfLogical);
}

Change unansweredBreather() {
  return retype(fbreather.orNull(), UnlessNullable);
}

/// On a window the plunge lock is one of the vent stops. Patio doors keep it as a flag of its own.
void movePlungeLockToVentStop(Row& unit) {
  const bool isPatioDoor = isDoorModel(unit[fmodelno]);
  if (isPatioDoor) return;
  if (unit[fplunglock]) unit.set(fvstop, "H");
  unit.set(fplunglock, false);
}

}  // namespace

Steps lineSteps(OrderSet set) {
  // clang-format off
  Changes finishes{plantCodes(), fgridclr, fgridcode, fvcb, fvcbqty, fscrn_po, retype(ffoam, IfLogical), filt,
                   fgridhght, fjchannel, fpresvcost, fscreenclr, fadalck, fblind, fblindhnd};
  Changes frame{retype(frfin, IfLogical), flushFinCode(), retype(fvstop, IfLogical),
                retype(fcomment, UnlessSameWidth), fqcomment, retype(flocation, UnlessSameWidth),
                unansweredBreather(), ffrost, fkframe, fflattrim};
  Changes hardware{fcatyp, flcktyp1, fcaclr, fplunglock, fnocostrsn, retype(fmfstiff, UnlessSameType), fcdnlabel,
                   ftmplabel, fpoolabel, figusub1, figusub2, fcoastal, fuscrnroll};
  // clang-format on
  const Changes pricing{fdiscadj, fpricebd};
  Changes packages{fubrace, fppackage, fpackname, fgnotch, fautocad};

  if (set != OrderSet::WorkOrders) {
    finishes = finishes.with(flushFinCode(), fadalck);
    frame = frame.without({fsflange, fbreather});
    hardware = hardware.with(unansweredBreather(), fplunglock);
    packages = packages.with(fpackname, fautocad);
  }
  if (set == OrderSet::EdtCopies) {
    finishes = finishes.without({fmfgplant, fscreenclr, fblind, fblindhnd});
    frame = frame.with(fscreenclr, flocation).without({fflattrim});
    hardware = hardware.without({fuscrnroll});
  }

  const std::string_view table = tableOf(set, "kxwot", "kxqtt", "edtwot");
  return {
      {table, finishes}, {table, frame, Arming::ArmsThenDisarms},
      {table, hardware}, {.table = table, .changes = pricing, .ifMissing = optionalForEdt(set)},
      {table, packages},
  };
}

Steps subUnitSteps(OrderSet set) {
  // clang-format off
  Changes finishes{fgridclr, fgridcode, fubrace, fppackage, fpackname, fscrn_po,
                   retype(ffoam, IfLogicalExpectingText), filt, fgridhght, fjchannel, fpresvcost, fscreenclr,
                   fadalck, flushFinCode()};
  Changes frame{retype(frfin, IfLogical), retype(fvstop, IfLogical), retype(fcomment, UnlessSameWidth), fqcomment,
                ffrost, fkframe, fuscrnroll};
  const Changes hardware{fcatyp, flcktyp1, fcaclr, fplunglock, fgnotch, unansweredBreather(),
                         retype(fmfstiff, UnlessSameType), figusub1, figusub2};
  // clang-format on

  if (set == OrderSet::EdtCopies) {
    finishes = finishes.without({fscreenclr});
    frame = frame.with(fscreenclr, fqcomment).without({fuscrnroll});
  }

  const std::string_view table = tableOf(set, "kxwow", "kxqtw", "edtwow");
  return {{table, finishes}, {table, frame, Arming::ArmsThenDisarms}, {table, hardware}};
}

Steps accessorySteps(OrderSet set) {
  // clang-format off
  Changes screens{fscreenclr, fscreentyp, fscreenhnd, fuscrnroll, fscreensiz, fmeshtype, fscreenbar, fhorscrn,
                  fverscrn, fbatchdate, fbatchno, fbinnostr, fwinmod, fnocostrsn};
  // Settles: the accessory line's layout names its item-master flag ffromkxitm, and model entry writes it and
  // the accessory page and print read it by that name.
  Changes parts{plantCodes(), fdiscadj, ftaxable, retype(fcomment, UnlessSameWidth), fqcomment,
                fincorder.orNull(), retype(fpartno, UnlessSameTypeAndWidth),
                retype(fdescript, UnlessSameTypeAndWidth), ffromkxitm};
  const Changes pricing{fupchgamt, fnetaddon, faccy};
  const Changes scanTimes{retype(fbccomp, UnlessSameType), retype(fbctoship, UnlessSameType),
                          retype(fbcatship, UnlessSameType), retype(fbcshipped, UnlessSameType)};
  // clang-format on

  if (set == OrderSet::EdtCopies) {
    screens = screens.without({fuscrnroll});
    parts = parts.without({fmfgplant});
  }

  const std::string_view table = tableOf(set, "kxwac", "kxqac", "edtwac");
  Steps steps{{table, screens}};
  for (const Changes& changes : {parts, pricing, scanTimes}) {
    steps.push_back({.table = table, .changes = changes, .ifMissing = optionalForEdt(set)});
  }
  return steps;
}

Steps plungeLockSteps() {
  Steps steps;
  for (const char* table : {"kxwot", "kxwow", "kxqtt", "kxqtw", "edtwot", "edtwow"}) {
    steps.push_back({.table = table, .ifMissing = IfMissing::PassOver, .migrate = movePlungeLockToVentStop});
  }
  return steps;
}

Step screenColourWidthStep() {
  return {"kxwds", {retype(kxwds::fscreenclr, IfNarrower)}, Arming::LeavesAsItIs};
}

}  // namespace rvde::upgrade
