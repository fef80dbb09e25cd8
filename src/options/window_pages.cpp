#include "options/window_pages.h"

#include "geometry/insulated_glass.h"
#include "option_controls/captions.h"
#include "options/handlers.h"
#include "options/page_conditions.h"
#include "packages/package_posting.h"
#include "platform/base/text.h"
#include "schema/kxwin.h"
#include "schema/order_fields.h"
#include "session/current_line.h"

namespace rvde {
namespace {

using namespace when;
constexpr Target kLine = Target::Line;

void configurePanes(PageBuild& build, Row&) {
  comglasstrength(build.session, build.order.header(), build.page.lineUnit());
}

void addMeasuringNote(PageBuild& build, Row&) {
  Prompt& note =
      build.page.add("edtAddMullText", plainNote,
                     {.place = Place::FullWidth, .colour = kPromptRed, .bold = true, .italic = true});
  note.text = "All IGU's should be measured Tip-to-Tip\rSelect the IGU Overall (OA Thickness)";
}

bool takesDecor(const PageBuild& build) {
  return onLinePage(build) && !isGlassOnly(build) && !containsAnyCase(build.line[fmodelno], "LITE");
}

bool takesAccessoriesInQm(const PageBuild& build) {
  return takesAccessories(build) && !occursInAnyCase(build.line[fline], "QARN1");
}

bool takesBentTrim(const PageBuild& build) {
  return onLinePage(build) && occursInAnyCase(trim(build.win[kxwin::fssclass]), "SHAPE2,SHAPE3");
}

bool isNoGardenWindow(const PageBuild& build) {
  return !occursIn(build.row[fline], "GRDN");
}

bool setsAnyGlass(const PageBuild& build) {
  return isGlassOnly(build) || setsGlass(build);
}

// Runs of steps that several pages share.

constexpr PageStep kMakeUp[] = {
    {do_baysbows, bayOrBow, kLine}, {do_fvcb, onLinePage, kLine},  {do_forient_mulls, mulled, kLine},
    {do_mulls, mulled, kLine},      {do_bay_unitsize, onUnitPage}, {do_fsflange, onLinePage, kLine},
};

constexpr PageStep kHardwareAndScreen[] = {
    {do_fopening, takesOpening},
    {do_fventopn, takesVentSide},
    {do_fhardware},
    {do_flcktyp_flckclr, takesSashHardware},
    {do_fcatyp_fcaclr, takesSashHardware},
    {do_flock_fkeylock, takesDoorLock},
    {do_fscreen_fscreensiz},
    {do_fuscrnroll, takesScreenRollers},
    {do_filt, onLinePage, kLine},
};

constexpr PageStep kLiteDefaults[] = {
    {do_fgltmprd_default, hasGlass},
    {do_fglassty1_default, hasGlass},
    {do_fglassty2_default, hasTwoLites},
};

constexpr PageStep kPaneDefaults[] = {{do_flowe_default}, {do_fglstr_default}, {do_fgloa_default}};

constexpr PageStep kLitePrompts[] = {
    {do_fglassty1_object, hasGlass},
    {do_fgltmprd1_object, hasGlass},
    {do_fglassty2_object, hasTwoLites},
    {do_fgltmprd2_object, hasTwoLites},
};

constexpr PageStep kPanePrompts[] = {
    {do_fglstr_object, onLinePage, kLine},
    {do_flowe_object, onLinePage},
    {do_fglovride_default, onLinePage},
    {do_fglovride_object, glazingIsPrompted, kLine},
};

constexpr PageStep kGas[] = {{do_fargon, onLinePage}, {do_fbreather, onLinePage}};
constexpr PageStep kSpacerAndFilm[] = {{do_fglspacer, onLinePage}, {do_fpreserve, onLinePage}};

constexpr PageStep kClosing[] = {
    {do_fcomment},
    {do_fqcomment, takesCustomerComment},
    {do_fcdnlabel, onLinePage},
    {do_ftmplabel, atPlantOnLinePage},
    {do_fpoolabel, atPlantOnLinePage},
    {do_fgrid},
};

/// One of those runs, as a step.
template <const auto& Steps>
void run(PageBuild& build, Row&) {
  runSteps(build, Steps);
}

constexpr PageStep kPackageGlass[] = {
    {run<kLiteDefaults>},
    {run<kPaneDefaults>, setsGlass},
    {configurePanes, hasGlassType},
    {run<kLitePrompts>},
    {run<kPanePrompts>},
    {do_fblind, takesBlinds},
};

constexpr PageStep kStandardPage[] = {
    {do_decor, takesDecor, kLine},
    {run<kMakeUp>},
    {do_faccy, takesAccessories, kLine},
    {do_frfin, onLinePage, kLine},
    {do_ffoam, takesFoam, kLine},
    {do_fmfstiff},
    {do_fvntl, always, kLine},
    {do_fvstop, takesVentStops},
    {do_fplunglock, takesPlungeLock},
    {do_fhorshelf_specshapes, isNoGardenWindow},
    {do_fvershelf_specshapes},
    {run<kHardwareAndScreen>},
    {run<kLiteDefaults>},
    {run<kPaneDefaults>, setsAnyGlass},
    {configurePanes, hasGlassType},
    {do_fgloa_object, isGlassOnly},
    {run<kLitePrompts>},
    {run<kPanePrompts>},
    {do_fblind, takesBlinds},
    {run<kGas>},
    {run<kSpacerAndFilm>},
    {run<kClosing>},
};

constexpr PageStep kQmPage[] = {
    {do_decor, onLinePage, kLine},
    {run<kMakeUp>},
    {do_faccy, takesAccessoriesInQm, kLine},
    {do_frfin, onLinePage, kLine},
    {do_ffoam, takesFoam, kLine},
    {do_fmfstiff},
    {do_fvstop, takesVentStops},
    {do_fplunglock, takesPlungeLock},
    {do_fvntl, takesVentilator, kLine},
    {do_fhorshelf_specshapes},
    {do_fvershelf_specshapes},
    {run<kHardwareAndScreen>},
    {run<kPackageGlass>},
    {run<kSpacerAndFilm>},
    {run<kGas>},
    {run<kClosing>},
};

constexpr PageStep kMrPage[] = {
    {do_decor, onLinePage, kLine},
    {run<kMakeUp>},
    {do_faccy, takesAccessories, kLine},
    {do_frfin, onLinePage, kLine},
    {do_fflattrim, takesBentTrim},
    {do_ffoam, takesFoam, kLine},
    {do_fmfstiff},
    {do_fvntl, takesVentilator, kLine},
    {do_fvstop, takesVentStops},
    {do_fplunglock, takesPlungeLock},
    {do_fhorshelf_specshapes},
    {do_fvershelf_specshapes},
    {run<kHardwareAndScreen>},
    {run<kPackageGlass>},
    {run<kGas>},
    {run<kSpacerAndFilm>},
    {run<kClosing>},
};

constexpr PageStep kGlassUnitPage[] = {
    {addMeasuringNote},
    {do_fgloa_object, isGlassOnly},
    {do_filt, onLinePage, kLine},
    {do_fventopn, takesVentSide},
    {do_fhorshelf_specshapes},
    {do_fvershelf_specshapes},
    {run<kLiteDefaults>},
    {run<kPaneDefaults>},
    {configurePanes, hasGlassType},
    {do_fglassty1_object, hasGlass},
    {do_fgltmprd1_object, hasGlass},
    {run<kPanePrompts>},
    {run<kGas>},
    {run<kSpacerAndFilm>},
    {do_fautocad, onLinePage},
    {run<kClosing>},
};

/// A line gets its package's glass once: while it has no coating yet, or as the package is being chosen.
void postOnEntry(PageBuild& build, std::string_view identifier) {
  const bool withoutGlass = onLinePage(build) && isBlank(build.line[flowe]);
  if (!withoutGlass && !build.order.currentLine().ginitialpackageselection) return;
  postspecialglasspackage(build.order, build.line, identifier);
  configurePanes(build, build.row);
}

}  // namespace

void displayStandardOptions(PageBuild& build) {
  runSteps(build, kStandardPage);
}

void display_qmt_options(PageBuild& build) {
  postOnEntry(build, "QM_PACKAGE");
  runSteps(build, kQmPage);
}

void display_mrd_options(PageBuild& build) {
  postOnEntry(build, "MR_PACKAGE");
  runSteps(build, kMrPage);
}

void display_igu_options(PageBuild& build) {
  runSteps(build, kGlassUnitPage);
}

void writeFixedValues(PageBuild& build, const FixedGlassPackage& package) {
  build.row.set(fargon, package.argon);
  build.row.set(fkargon, package.krypton);
  build.row.set(fubrace, package.brace);
}

void displayFixedGlass(PageBuild& build, const FixedGlassPackage& package) {
  if (hasGlass(build)) do_fgltmprd_default(build, build.row);
  build.row.set(fppackage, true);
  build.row.set(fpackname, package.code);
  if (package.postAgain != nullptr) package.postAgain(build);
  if (hasGlassType(build)) configurePanes(build, build.row);
  runSteps(build, kLitePrompts);
}

}  // namespace rvde
