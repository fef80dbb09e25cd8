/*
 * Builds the option pages of windows, patio doors, glass units and door lites from constant tables
 * of steps. packagePageOf turns a package's code into a display function, which posts the
 * package's glass where that is due and then hands its table to runSteps. The order of a table is
 * both the order of the prompts on the page and the order in which values are written, so moving a
 * step can change the results of later ones. Packages that fix their glass also write their set
 * values on each build and post again midway through the table.
 */
#include "options/window_pages.h"

#include "geometry/dual_glaze.h"
#include "geometry/insulated_glass.h"
#include "option_controls/captions.h"
#include "options/handlers.h"
#include "options/page_conditions.h"
#include "packages/keldrowan_packages.h"
#include "packages/package_posting.h"
#include "packages/valtis.h"
#include "platform/base/text.h"
#include "schema/kxwin.h"
#include "schema/order_fields.h"
#include "session/current_line.h"
#include "session/last_chosen.h"
#include "session/plant_side.h"

namespace rvde {
namespace {

using namespace when;
constexpr Target kLine = Target::Line;

// Shaped as a handler so that it can stand in a table as well as be called directly after a
// posting. It works on the page's unit and ignores the record it is handed.
void configurePanes(PageBuild& build, Row&) {
  comglasstrength(build.session, build.order.header(), build.page.lineUnit());
}

void addMeasuringNote(PageBuild& build, Row&) {
  Prompt& note = build.page.add("edtAddMullText", plainNote,
                                {.place = Place::FullWidth,
                                 .pixels = 296,
                                 .pixelsHigh = 38,
                                 .rowsTaken = 2,
                                 .rowShortBy = 3,
                                 .colour = kPromptRed,
                                 .background = kWhite,
                                 .bold = true,
                                 .italic = true});
  // The carriage return parts the note into two lines, matching the two rows it takes.
  note.text = "All IGU's should be measured Tip-to-Tip\rSelect the IGU Overall (OA Thickness)";
}

bool takesDecor(const PageBuild& build) {
  // Only the standard page asks this; the package pages offer decor on each line page.
  return onLinePage(build) && !isGlassOnly(build) && !containsAnyCase(build.line[fmodelno], "LITE");
}

/// The model tests on which the package pages read apart (see the conditions).
struct ModelTests {
  // Passed to the tables as a template argument, so one table can serve both readings of the
  // models and stay a compile-time constant.
  bool (*accessories)(const PageBuild&);
  bool (*ventStops)(const PageBuild&);
  bool (*ventSide)(const PageBuild&);
  bool (*screenRollers)(const PageBuild&);
  bool (*blinds)(const PageBuild&);
  OptionHandler baseWidth;
  OptionHandler shortLeg;
};

// The values are matched to the members by position. The first five share one type, so two of them
// swapped would still compile and quietly put the wrong test on a step.
constexpr ModelTests kByStart{takesAccessories,       takesVentStops, takesVentSide,
                              takesScreenRollers,     takesBlinds,    do_fhorshelf_specshapes,
                              do_fvershelf_specshapes};
constexpr ModelTests kByList{
    takesListedAccessories,        takesListedVentStops, takesListedVentSide,
    takesListedScreenRollers,      takesListedBlinds,    do_fhorshelf_specshapes_listed,
    do_fvershelf_specshapes_listed};

template <const ModelTests& Tests>
bool takesAccessoriesInQm(const PageBuild& build) {
  // The line code is looked for inside "QARN1", so "QARN1" itself is refused and so is a piece of
  // it such as "QARN".
  return Tests.accessories(build) && !occursInAnyCase(build.line[fline], "QARN1");
}

bool takesBentTrim(const PageBuild& build) {
  // The class is looked for in the list, so "SHAPE2" and "SHAPE3" both pass.
  return onLinePage(build) && occursInAnyCase(trim(build.win[kxwin::fssclass]), "SHAPE2,SHAPE3");
}

bool isNoGardenWindow(const PageBuild& build) {
  return !codeIn(build.row[fline], "GRDN");
}

bool setsAnyGlass(const PageBuild& build) {
  // Lets a glass-only model take the pane defaults even when its record counts no lites.
  return isGlassOnly(build) || setsGlass(build);
}

// Runs of steps that several pages share.

constexpr PageStep kMakeUp[] = {
    {do_baysbows, bayOrBow, kLine}, {do_fvcb, onLinePage, kLine},  {do_forient_mulls, mulled, kLine},
    {do_mulls, mulled, kLine},      {do_bay_unitsize, onUnitPage}, {do_fsflange, onLinePage, kLine},
};

// The sash test and the model tests are separate arguments because the package pages share one
// sash test while they differ in how they read the models.
template <bool (*SashHardware)(const PageBuild&), const ModelTests& Tests>
constexpr PageStep kHardwareAndScreenBy[] = {
    {do_fopening, takesOpening},
    {do_fventopn, Tests.ventSide},
    {do_fhardware},
    {do_flcktyp_flckclr, SashHardware},
    {do_fcatyp_fcaclr, SashHardware},
    {do_flock_fkeylock, takesDoorLock},
    {do_fscreen_fscreensiz},
    {do_fuscrnroll, Tests.screenRollers},
    {do_filt, onLinePage, kLine},
};
// Names one instance of the table by reference, so that it can be handed to run as a template
// argument.
constexpr const auto& kHardwareAndScreen = kHardwareAndScreenBy<takesSashHardware, kByStart>;
template <const ModelTests& Tests>
constexpr const auto& kPackageHardwareAndScreen = kHardwareAndScreenBy<takesPackageSashHardware, Tests>;

// Defaults and prompts are kept in separate runs because configurePanes has to come between them:
// it needs the glass types filled in, and the prompts follow its result.
constexpr PageStep kLiteDefaults[] = {
    {do_fgltmprd_default, hasGlass},
    {do_fglassty1_default, hasGlass},
    {do_fglassty2_default, hasTwoLites},
};

// These steps carry no condition of their own. The table that includes them sets it: setsAnyGlass
// on the standard page, setsGlass on package pages, and none for a glass unit.
constexpr PageStep kPaneDefaults[] = {{do_flowe_default}, {do_fglstr_default}, {do_fgloa_default}};

constexpr PageStep kLitePrompts[] = {
    {do_fglassty1_object, hasGlass},
    {do_fgltmprd1_object, hasGlass},
    {do_fglassty2_object, hasTwoLites},
    {do_fgltmprd2_object, hasTwoLites},
};

// do_fglovride_default must stay ahead of do_fglovride_object, since glazingIsPrompted reads the
// flag that the default sets and is asked only when its step is reached.
constexpr PageStep kPanePrompts[] = {
    {do_fglstr_object, onLinePage, kLine},
    {do_flowe_object, onLinePage},
    {do_fglovride_default, onLinePage},
    {do_fglovride_object, glazingIsPrompted, kLine},
};

// Kept apart from the spacer and film because QM's table puts those first and 27's leaves them
// out.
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
  // A condition on the outer step is tested once for the whole run, while each inner step still
  // tests its own and picks its own record. With {run<kPaneDefaults>, setsGlass}, a record without
  // glass skips all three defaults at once. The outer step's target has no effect on the inner
  // ones.
  runSteps(build, Steps);
}

// QM's table has the same steps written out, because there the ventilator follows the plunge lock.
template <const ModelTests& Tests>
constexpr PageStep kVentsAndShapes[] = {
    {do_fmfstiff},
    {do_fvntl, takesVentilator, kLine},
    {do_fvstop, Tests.ventStops},
    {do_fplunglock, takesPackagePlungeLock},
    {Tests.baseWidth},
    {Tests.shortLeg},
};

// hasGlassType is asked after the defaults have run, so a type that they have just filled in
// already counts and the panes are configured in the same build.
template <const ModelTests& Tests>
constexpr PageStep kPackageGlass[] = {
    {run<kLiteDefaults>},
    {run<kPaneDefaults>, setsGlass},
    {configurePanes, hasGlassType},
    {run<kLitePrompts>},
    {run<kPanePrompts>},
    {do_fblind, Tests.blinds},
};

// Differs from the package pages in several conditions: the ventilator is asked of each record, a
// GRDN record skips do_fhorshelf_specshapes, and do_fgloa_object is offered to a glass-only model.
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

/// QM's page; STRIP, CPLUS, ZELKA and PAVEN take it with their own reading of the models.
template <const ModelTests& Tests>
constexpr PageStep kQmPage[] = {
    {do_decor, onLinePage, kLine},
    {run<kMakeUp>},
    {do_faccy, takesAccessoriesInQm<Tests>, kLine},
    {do_frfin, onLinePage, kLine},
    {do_ffoam, takesFoam, kLine},
    {do_fmfstiff},
    {do_fvstop, Tests.ventStops},
    {do_fplunglock, takesPackagePlungeLock},
    {do_fvntl, takesVentilator, kLine},
    {Tests.baseWidth},
    {Tests.shortLeg},
    {run<kPackageHardwareAndScreen<Tests>>},
    {run<kPackageGlass<Tests>>},
    {run<kSpacerAndFilm>},
    {run<kGas>},
    {run<kClosing>},
};

// The steps are those of kPackagePage with the models read by their start, and with do_fflattrim
// added ahead of the foam.
constexpr PageStep kMrPage[] = {
    {do_decor, onLinePage, kLine},
    {run<kMakeUp>},
    {do_faccy, takesAccessories, kLine},
    {do_frfin, onLinePage, kLine},
    {do_fflattrim, takesBentTrim},
    {do_ffoam, takesFoam, kLine},
    {run<kVentsAndShapes<kByStart>>},
    {run<kPackageHardwareAndScreen<kByStart>>},
    {run<kPackageGlass<kByStart>>},
    {run<kGas>},
    {run<kSpacerAndFilm>},
    {run<kClosing>},
};

// A second lite still gets its default through kLiteDefaults, but only the first lite's prompts
// are offered. The pane defaults run without a condition, as the page is for glass alone.
constexpr PageStep kGlassUnitPage[] = {
    {addMeasuringNote},
    {do_fgloa_object, isGlassOnly},
    {do_filt, onLinePage, kLine},
    {do_fventopn, takesGlassUnitVentSide},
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
bool postsOnEntry(const PageBuild& build) {
  // The coating counts on the line's page only. On a unit's page the posting hangs on the package
  // choice alone, which stays set while the line has units.
  const bool withoutGlass = onLinePage(build) && isBlank(build.line[flowe]);
  return withoutGlass || build.order.currentLine().ginitialpackageselection;
}

void postOnEntry(PageBuild& build, std::string_view identifier) {
  // Runs ahead of the page's table, so that its steps meet the package's glass in place of blanks.
  // The panes are configured anew because the glass may just have changed; when nothing is posted,
  // they are left to the table's own step.
  if (!postsOnEntry(build)) return;
  postspecialglasspackage(build.order, build.line, identifier);
  configurePanes(build, build.row);
}

// The pages of the packages that leave the glass open.

constexpr PageStep kPackagePage[] = {
    {do_decor, onLinePage, kLine},
    {run<kMakeUp>},
    {do_faccy, takesListedAccessories, kLine},
    {do_frfin, onLinePage, kLine},
    {do_ffoam, takesFoam, kLine},
    {run<kVentsAndShapes<kByList>>},
    {run<kPackageHardwareAndScreen<kByList>>},
    {run<kPackageGlass<kByList>>},
    {run<kGas>},
    {run<kSpacerAndFilm>},
    {run<kClosing>},
};

/// 27 offers flat trim to a shaped frame, judged by the line's own model on a mull too, and no spacer or
/// film.
constexpr PageStep k27Page[] = {
    {do_decor, onLinePage, kLine},
    {run<kMakeUp>},
    {do_faccy, takesAccessoriesInQm<kByList>, kLine},
    {do_frfin, onLinePage, kLine},
    {do_fflattrim, takesBentTrim},
    {do_ffoam, takesFoam, kLine},
    {run<kVentsAndShapes<kByList>>},
    {run<kPackageHardwareAndScreen<kByList>>},
    {run<kPackageGlass<kByList>>},
    {run<kGas>},
    {run<kClosing>},
};

/// NP has no bays or bows, jamb extensions or accessories.
constexpr PageStep kNpPage[] = {
    {do_decor, onLinePage, kLine},   {do_forient_mulls, mulled, kLine},
    {do_mulls, mulled, kLine},       {do_fsflange, onLinePage, kLine},
    {do_frfin, onLinePage, kLine},   {do_ffoam, takesFoam, kLine},
    {run<kVentsAndShapes<kByList>>}, {run<kPackageHardwareAndScreen<kByList>>},
    {run<kPackageGlass<kByList>>},   {run<kGas>},
    {run<kSpacerAndFilm>},           {run<kClosing>},
};

// The identifier and the table are independent: CR, GOOD and TORVA share a single table and differ
// only in what is posted.
template <const auto& Steps>
void displayPackage(PageBuild& build, std::string_view identifier) {
  postOnEntry(build, identifier);
  runSteps(build, Steps);
}

void display_cr_options(PageBuild& build) {
  displayPackage<kPackagePage>(build, "CR_PACKAGE");
}

void display_good_options(PageBuild& build) {
  displayPackage<kPackagePage>(build, "GOOD_PACKAGE");
}

void display_torva_options(PageBuild& build) {
  displayPackage<kPackagePage>(build, "TORVA_PACKAGE");
}

void display_zelka_options(PageBuild& build) {
  displayPackage<kQmPage<kByList>>(build, "ZELKA_PACKAGE");
}

void display_paven_options(PageBuild& build) {
  displayPackage<kQmPage<kByList>>(build, "PAVEN_PACKAGE");
}

void display_270_options(PageBuild& build) {
  displayPackage<k27Page>(build, "27_PACKAGE");
}

void display_np_options(PageBuild& build) {
  displayPackage<kNpPage>(build, "NP_PACKAGE");
}

/// STRIP and CPLUS are KELDROWAN's own, and posted by its program whoever the dealer is.
void postKeldrowanOnEntry(PageBuild& build, std::string_view identifier, bool showsColour) {
  // When nothing is posted the colour list is left alone too, since the package has given the line
  // no new colour.
  if (!postsOnEntry(build)) return;
  postspecialglasspackage_keldrowan(build.order, build.line, identifier);
  // The colour list is bound to no field: it only shows the colour that the package gave the line.
  const bool colourChosen = !isBlank(build.order.lastChosen().text("fcolor"));
  // A colour the user has chosen is not replaced in the list. CPLUS passes false for showsColour,
  // because its colour is preset and selected before its page is opened.
  if (showsColour && !colourChosen) {
    if (Prompt* colour = build.form.entries().find(entry::kColour)) colour->select(build.row[fcolor]);
  }
  configurePanes(build, build.row);
}

void display_strip_options(PageBuild& build) {
  postKeldrowanOnEntry(build, "STRIP_PACKAGE", true);
  runSteps(build, kQmPage<kByList>);
}

void display_cplus_options(PageBuild& build) {
  postKeldrowanOnEntry(build, "CPLUS_PACKAGE", false);
  runSteps(build, kQmPage<kByList>);
}

// The pages of the packages that fix their glass. The package's values are written on every build, and its
// glass is posted once more after the package's mark.

/// The action of P1N or XV4 on the line's page: the dual-glazed form where the size of the unit asks for it.
std::string onLineOrDual(const PageBuild& build, std::string_view code) {
  // For P1N this gives "P1N_ALTERNATE" when dual glazing is required and "P1N_PACKAGE" otherwise.
  // The posting on entry uses the plain form, so the later one has to make this choice.
  const bool dual = dualglazerequired(build.order.tables(), build.line);
  return std::string(code) + (dual ? "_ALTERNATE" : "_PACKAGE");
}

template <const FixedGlassPackage& Package>
void postOnLinePage(PageBuild& build) {
  // A unit's page posts nothing here, since the choice of form is made from the line.
  if (!onLinePage(build)) return;
  postspecialglasspackage(build.order, build.line, onLineOrDual(build, Package.code));
}

template <const FixedGlassPackage& Package>
void postOnEveryPage(PageBuild& build) {
  // Posts to the line even from a unit's page, and with no test for dual glazing.
  postspecialglasspackage(build.order, build.line, std::string(Package.code) + "_PACKAGE");
}

extern const FixedGlassPackage kP1n;
extern const FixedGlassPackage kSs1;
extern const FixedGlassPackage kXv4;
extern const FixedGlassPackage kR4;
extern const FixedGlassPackage kBest;
extern const FixedGlassPackage kBettr;

constexpr FixedGlassPackage kP1n{"P1N", true, false, true, postOnLinePage<kP1n>};
constexpr FixedGlassPackage kSs1{"SS1", true, false, false, postOnEveryPage<kSs1>};
// std::nullopt leaves fkargon as the record has it, whereas false would write over it on each
// build; R4 does the same.
constexpr FixedGlassPackage kXv4{"XV4", true, std::nullopt, true, postOnLinePage<kXv4>};
constexpr FixedGlassPackage kR4{"R4", true, std::nullopt, false, postOnEveryPage<kR4>};
constexpr FixedGlassPackage kBest{"BEST", true, false, false, postOnEveryPage<kBest>};
constexpr FixedGlassPackage kBettr{"BETTR", true, false, false, postOnEveryPage<kBettr>};

// Lets a package's fixed glass stand as one step in the middle of a table, bound to its package at
// compile time.
template <const FixedGlassPackage& Package>
void fixedGlass(PageBuild& build, Row&) {
  displayFixedGlass(build, Package);
}

template <const FixedGlassPackage& Package>
void displayFixedGlassPackage(PageBuild& build, std::span<const PageStep> steps) {
  // The fixed values go in after the posting on entry and before the steps, so the table starts
  // from them even when nothing was posted. The table given must contain fixedGlass for this same
  // package, or the record would be marked with another one.
  postOnEntry(build, std::string(Package.code) + "_PACKAGE");
  writeFixedValues(build, Package);
  runSteps(build, steps);
}

// There is no argon prompt here, because the package has written that value itself.
constexpr PageStep kFixedGlassEnd[] = {
    {do_fbreather, onLinePage},
    {run<kSpacerAndFilm>},
    {run<kClosing>},
};

// Leaves the screen to a run of its own, so that XV1 can write its regular screen between the
// locks and the screen's step.
constexpr PageStep kLocksAndScreen[] = {
    {do_flcktyp_flckclr, takesPackageSashHardware},
    {do_fcatyp_fcaclr, takesPackageSashHardware},
    {do_flock_fkeylock, takesDoorLock},
};

template <const ModelTests& Tests>
constexpr PageStep kScreenAndLiteInTheLine[] = {
    {do_fscreen_fscreensiz},
    {do_fuscrnroll, Tests.screenRollers},
    {do_filt, onLinePage, kLine},
};

constexpr PageStep kMullUnits[] = {
    {do_forient_mulls, mulled, kLine},
    {do_mulls, mulled, kLine},
    {do_bay_unitsize, onUnitPage},
};

/// P1N and SS1 put the ventilator and shapes before the frame.
constexpr PageStep kTripleVents[] = {
    {do_fvntl, takesVentilator, kLine}, {do_fplunglock, takesPackagePlungeLock}, {do_fhorshelf_specshapes},
    {do_fvershelf_specshapes},          {do_fsflange, onLinePage, kLine},
};

// Takes the package as an argument so that P1N and SS1 share the steps while each marks the record
// with its own code and posts its own glass.
template <const FixedGlassPackage& Package>
constexpr PageStep kTripleFrameAndGlass[] = {
    {do_frfin, onLinePage, kLine},
    {do_ffoam, takesFoam, kLine},
    {do_fmfstiff},
    {do_fvstop, takesVentStops},
    {do_fopening, takesOpening},
    {do_fventopn, takesVentSide},
    {do_fhardware},
    {run<kLocksAndScreen>},
    {run<kScreenAndLiteInTheLine<kByStart>>},
    {fixedGlass<Package>},
    {run<kFixedGlassEnd>},
};

constexpr PageStep kP1nPage[] = {
    {do_decor, onLinePage, kLine},
    {do_baysbows, bayOrBow, kLine},
    {do_fvcb, onLinePage, kLine},
    {run<kMullUnits>},
    {run<kTripleVents>},
    {do_faccy, onLinePage, kLine},
    {run<kTripleFrameAndGlass<kP1n>>},
};

/// SS1 differs from P1N in offering no jamb extension, and accessories by the model.
constexpr PageStep kSs1Page[] = {
    {do_decor, onLinePage, kLine}, {do_baysbows, bayOrBow, kLine},      {run<kMullUnits>},
    {run<kTripleVents>},           {do_faccy, takesAccessories, kLine}, {run<kTripleFrameAndGlass<kSs1>>},
};

void display_p1n_options(PageBuild& build) {
  displayFixedGlassPackage<kP1n>(build, kP1nPage);
}

void display_ss1_options(PageBuild& build) {
  displayFixedGlassPackage<kSs1>(build, kSs1Page);
}

// R4, BEST and BETTR.

bool takesFixedGlassFlange(const PageBuild& build) {
  // The first two characters are looked up in the list: a "4022" passes by its "40", and a "3410"
  // is refused. BEST and BETTR offer the flange on each line page instead.
  return onLinePage(build) && occursIn(firstChars(trim(build.row[fmodelno]), 2), "40 41 42 46 47");
}

/// The vent side, without the retractable screen doors' own alternative.
bool takesFixedGlassVentSide(const PageBuild& build) {
  // More than one window is refused even at the plant. For a single window with fglass 4 the plant
  // is offered the choice and a dealer is not.
  if (build.row[fwindows] > 1) return false;
  return isAtPlant(build.session) || (build.row[fglass] != 4 && build.row[foperate] != 2);
}

constexpr PageStep kFixedGlassHardware[] = {
    {do_fopening, takesOpening}, {do_fventopn, takesFixedGlassVentSide},  {do_fhardware},
    {run<kLocksAndScreen>},      {run<kScreenAndLiteInTheLine<kByList>>},
};

// fixedGlass stands ahead of the remaining glass prompts, so that they start from the package's
// values. kGas follows it, so argon can still be changed on the page, but the next build writes
// the package's value again.
constexpr PageStep kR4Page[] = {
    {do_decor, onLinePage, kLine},
    {do_fsflange, takesFixedGlassFlange, kLine},
    {do_faccy, takesListedAccessories, kLine},
    {do_baysbows, bayOrBow, kLine},
    {do_forient_mulls, mulled, kLine},
    {do_mulls, mulled, kLine},
    {do_bay_unitsize, onUnitPage},
    {do_fplunglock, takesPackagePlungeLock},
    {do_fhorshelf_specshapes_listed},
    {do_fvershelf_specshapes_listed},
    {do_frfin, onLinePage, kLine},
    {do_ffoam, takesFoam, kLine},
    {do_fmfstiff},
    {do_fvntl, takesVentilator, kLine},
    {do_fvstop, takesListedVentStops},
    {run<kFixedGlassHardware>},
    {fixedGlass<kR4>},
    {do_ffrost, takesPackageSashHardware},
    {do_fglstr_object, onLinePage, kLine},
    {run<kGas>},
    {run<kSpacerAndFilm>},
    {run<kClosing>},
};

/// BEST and BETTR keep the coating, upgrade and blinds that R4 drops, and leave the gas to their package.
template <const FixedGlassPackage& Package>
constexpr PageStep kNorthluxPage[] = {
    {do_decor, onLinePage, kLine},
    {do_fsflange, onLinePage, kLine},
    {do_faccy, takesListedAccessories, kLine},
    {do_baysbows, bayOrBow, kLine},
    {do_forient_mulls, mulled, kLine},
    {do_mulls, mulled, kLine},
    {do_bay_unitsize, onUnitPage},
    {do_fhorshelf_specshapes_listed},
    {do_fvershelf_specshapes_listed},
    {do_frfin, onLinePage, kLine},
    {do_ffoam, takesFoam, kLine},
    {do_fmfstiff},
    {do_fvntl, takesVentilator, kLine},
    {do_fvstop, takesListedVentStops},
    {do_fplunglock, takesPackagePlungeLock},
    {run<kFixedGlassHardware>},
    {fixedGlass<Package>},
    {do_ffrost, takesPackageSashHardware},
    {do_fglstr_object, onLinePage, kLine},
    {do_flowe_object, onLinePage},
    {do_fglovride_default, onLinePage},
    {do_fglovride_object, glazingIsPrompted, kLine},
    {do_fblind, takesListedBlinds},
    {do_fbreather, onLinePage},
    {run<kSpacerAndFilm>},
    {run<kClosing>},
};

void display_r4_options(PageBuild& build) {
  displayFixedGlassPackage<kR4>(build, kR4Page);
}

void display_best_options(PageBuild& build) {
  displayFixedGlassPackage<kBest>(build, kNorthluxPage<kBest>);
}

void display_bettr_options(PageBuild& build) {
  displayFixedGlassPackage<kBettr>(build, kNorthluxPage<kBettr>);
}

// Glorand's XV packages.

/// The sash locks that a window of that size takes: a second past 23 1/2 inches across a hung sash, or up
/// any other. Where the lock list is then made, it settles the second lock again by its own rule of sizes,
/// dealer and package, as it does whenever it is built.
void prefillLocksBySize(PageBuild& build, Row& row) {
  // A lock type already present keeps both lock fields as they are, whatever the size has become
  // since.
  if (!isBlank(row[flcktyp])) return;
  const bool hung = sameAsOneOf(trim(build.win[kxwin::fclass]), {"SINGLEH", "DOUBLEH"});
  const Decimal size = hung ? row[fhormfsize] : row[fvermfsize];
  row.set(flcktyp, "CM1");
  // The limit itself is included: a size of 23.5 gives "CM2", and 23.25 leaves the second lock
  // empty. The width decides for a hung sash and the height for any other class.
  row.set(flcktyp1, size >= 23.5 ? "CM2" : "");
}

void prefillOneLock(PageBuild&, Row& row) {
  // Sets a single lock at any size, and clears the second only when it has just written the first.
  if (!isBlank(row[flcktyp])) return;
  row.set(flcktyp, "CM1");
  row.setBlank(flcktyp1);
}

void writeNoFoam(PageBuild&, Row& row) {
  // Written on each build ahead of do_ffoam, so that step finds the field filled, whatever it held
  // before.
  row.set(ffoam, "F");
}

/// XV2 and XV3 put foam in the main frame, whatever was chosen since.
void writeFrameFoam(PageBuild&, Row& row) {
  row.set(ffoam, "M");
}

bool lineIsNot68(const PageBuild& build) {
  // Unlike takesFoam, this does not ask for the line's page, so the records of units get their
  // foam written too.
  return !beginsWith(trim(build.line[fmodelno]), "68");
}

void writeRegularScreen(PageBuild&, Row& row) {
  // Touches only a blank screen on a record whose foperate is above 0; a screen already chosen
  // stays.
  if (row[foperate] > 0 && isBlank(row[fscreen])) row.set(fscreen, "R");
}

/// XV3 takes its glass type from the coating it had before it writes its own; so 270N gives 87 once, and
/// the next build 81.
void writeXv3GlassType1(PageBuild&, Row& row) {
  row.set(fglassty1, coupledGlassType("270", row[flowe]));
}

void writeXv3GlassType2(PageBuild&, Row& row) {
  // Reads the same old coating as the first type did, which works only because writeXv3Coating
  // comes after both.
  row.set(fglassty2, coupledGlassType("270", row[flowe]));
}

void writeXv3Coating(PageBuild&, Row& row) {
  row.set(flowe, "366N");
}

void clearGlazingFlag(PageBuild& build, Row&) {
  // Drops whatever an earlier step left in the flag, so that only the glazing default that follows
  // can bring up the prompt.
  build.lCreateFglovride = false;
}

void writeSoundGlass(PageBuild&, Row& row) {
  // One lite gets "TS" in the first field only, two or more get it in both, and none leaves both
  // alone. Earlier values are overwritten on each build.
  if (row[fglass] > 0) row.set(fglovride1, "TS");
  if (row[fglass] > 1) row.set(fglovride2, "TS");
}

// Holds the steps of kMakeUp with decor in front, but leaves the flange to kXvFrame, because XV4
// puts the shapes between the two.
constexpr PageStep kXvMakeUp[] = {
    {do_decor, onLinePage, kLine},     {do_baysbows, bayOrBow, kLine}, {do_fvcb, onLinePage, kLine},
    {do_forient_mulls, mulled, kLine}, {do_mulls, mulled, kLine},      {do_bay_unitsize, onUnitPage},
};

constexpr PageStep kXvFrame[] = {
    {do_fsflange, onLinePage, kLine},
    {do_faccy, onLinePage, kLine},
    {do_frfin, onLinePage, kLine},
};

constexpr PageStep kXvVents[] = {
    {do_fmfstiff},
    {do_fvntl, takesVentilator, kLine},
    {do_fvstop, takesVentStops},
    {do_fplunglock, takesPackagePlungeLock},
};

// A run of its own because XV4 asks for it earlier in the page than the other XV packages do.
constexpr PageStep kShapes[] = {{do_fhorshelf_specshapes}, {do_fvershelf_specshapes}};

// The prefill has to come before kLocksAndScreen, whose lock step would otherwise meet a blank
// lock type. Both go by the same condition, so a record that is not offered sash locks gets none
// written.
template <OptionHandler PrefillLocks>
constexpr PageStep kXvHardware[] = {
    {do_fopening, takesOpening},
    {do_fventopn, takesVentSide},
    {do_fhardware},
    {PrefillLocks, takesPackageSashHardware},
    {run<kLocksAndScreen>},
};

// Ends by clearing the glazing flag and stops short of the glazing default, which leaves XV3 room
// to write its own glazing in between.
constexpr PageStep kXvGlassPrompts[] = {
    {configurePanes, hasGlassType},        {run<kLitePrompts>},
    {do_fglstr_object, onLinePage, kLine}, {do_flowe_object, onLinePage},
    {clearGlazingFlag, onLinePage},
};

// The default again precedes the prompt that depends on its flag. Spacer and film are not offered
// on these pages.
constexpr PageStep kXvGlazingAndEnd[] = {
    {do_fglovride_default, onLinePage}, {do_fglovride_object, glazingIsPrompted, kLine},
    {do_fblind, takesBlinds},           {do_fargon, onLinePage},
    {do_fbreather, onLinePage},         {run<kClosing>},
};

// XV3 does not use this run, because it has to slip its own values in between these steps.
constexpr PageStep kXvDefaults[] = {
    {do_fgltmprd_default, hasGlass},
    {do_fglassty1_default, hasGlass},
    {do_fglassty2_default, hasTwoLites},
    {run<kPaneDefaults>, setsGlass},
};

// The three writes, for foam, locks and screen, each stand just before the step that offers the
// same field, so the page opens with the package's value in place.
constexpr PageStep kXv1Page[] = {
    {run<kXvMakeUp>},
    {run<kXvFrame>},
    {writeNoFoam},
    {do_ffoam, takesFoam, kLine},
    {run<kXvVents>},
    {run<kShapes>},
    {run<kXvHardware<prefillOneLock>>},
    {writeRegularScreen},
    {run<kScreenAndLiteInTheLine<kByStart>>},
    {run<kXvDefaults>},
    {run<kXvGlassPrompts>},
    {run<kXvGlazingAndEnd>},
};

// Follows XV1 except that foam is written as "M", the locks go by size, and a blank screen is left
// to its own step.
constexpr PageStep kXv2Page[] = {
    {run<kXvMakeUp>},
    {run<kXvFrame>},
    {writeFrameFoam, lineIsNot68},
    {do_ffoam, takesFoam, kLine},
    {run<kXvVents>},
    {run<kShapes>},
    {run<kXvHardware<prefillLocksBySize>>},
    {run<kScreenAndLiteInTheLine<kByStart>>},
    {run<kXvDefaults>},
    {run<kXvGlassPrompts>},
    {run<kXvGlazingAndEnd>},
};

// The order of the glass steps matters. Each type is derived from the old coating before its
// default step runs, and "366N" is written only after both; moved up, it would make the types
// follow the new coating at once. The coating then precedes the pane defaults, so that they find
// it filled.
constexpr PageStep kXv3Page[] = {
    {run<kXvMakeUp>},
    {run<kXvFrame>},
    {writeFrameFoam, lineIsNot68},
    {do_ffoam, takesFoam, kLine},
    {run<kXvVents>},
    {run<kShapes>},
    {run<kXvHardware<prefillLocksBySize>>},
    {run<kScreenAndLiteInTheLine<kByStart>>},
    {do_fgltmprd_default, hasGlass},
    {writeXv3GlassType1, hasGlass},
    {do_fglassty1_default, hasGlass},
    {writeXv3GlassType2, hasTwoLites},
    {do_fglassty2_default, hasTwoLites},
    {writeXv3Coating, setsGlass},
    {run<kPaneDefaults>, setsGlass},
    {run<kXvGlassPrompts>},
    {writeSoundGlass, onLinePage},
    {run<kXvGlazingAndEnd>},
};

/// XV4 asks for a shape's sizes straight after the unit's, and leaves all of the glass but the lites to its
/// package.
constexpr PageStep kXv4Page[] = {
    {run<kXvMakeUp>},
    {run<kShapes>},
    {run<kXvFrame>},
    {do_ffoam, takesFoam, kLine},
    {run<kXvVents>},
    {run<kXvHardware<prefillLocksBySize>>},
    {run<kScreenAndLiteInTheLine<kByStart>>},
    {fixedGlass<kXv4>},
    {do_fbreather, onLinePage},
    {run<kClosing>},
};

void display_xv1_options(PageBuild& build) {
  displayPackage<kXv1Page>(build, "XV1_PACKAGE");
}

void display_xv2_options(PageBuild& build) {
  displayPackage<kXv2Page>(build, "XV2_PACKAGE");
}

void display_xv3_options(PageBuild& build) {
  displayPackage<kXv3Page>(build, "XV3_PACKAGE");
}

void display_xv4_options(PageBuild& build) {
  displayFixedGlassPackage<kXv4>(build, kXv4Page);
}

// A door lite.

constexpr PageStep kLitePage[] = {
    {do_fgltmprd_default, hasGlass},
    {do_fglassty1_default, hasGlass},
    {do_fglstr_default},
    {do_fglassty1_object, hasGlass},
    {do_fgltmprd1_object, hasGlass},
    {do_fglstr_object, onLinePage, kLine},
    {do_fcomment},
    {do_fqcomment, takesCustomerComment},
    {do_fcdnlabel, onLinePage},
    {do_ftmplabel, atPlantOnLinePage},
    {do_fpoolabel, atPlantOnLinePage},
};

struct PackagePageOf {
  std::string_view code;
  PackagePage page;
};

// Codes are compared exactly with one already trimmed and in capitals, so a row must be written
// that way to be found. The first match wins, and a second row with the same code would not be
// reached.
constexpr PackagePageOf kPackagePages[] = {
    {"QM", display_qmt_options},      {"MR", display_mrd_options},      {"CR", display_cr_options},
    {"GOOD", display_good_options},   {"27", display_270_options},      {"NP", display_np_options},
    {"STRIP", display_strip_options}, {"CPLUS", display_cplus_options}, {"TORVA", display_torva_options},
    {"ZELKA", display_zelka_options}, {"PAVEN", display_paven_options}, {"P1N", display_p1n_options},
    {"SS1", display_ss1_options},     {"R4", display_r4_options},       {"BEST", display_best_options},
    {"BETTR", display_bettr_options}, {"XV1", display_xv1_options},     {"XV2", display_xv2_options},
    {"XV3", display_xv3_options},     {"XV4", display_xv4_options},
};

}  // namespace

void displayStandardOptions(PageBuild& build) {
  runSteps(build, kStandardPage);
}

void display_qmt_options(PageBuild& build) {
  postOnEntry(build, "QM_PACKAGE");
  runSteps(build, kQmPage<kByStart>);
}

void display_mrd_options(PageBuild& build) {
  postOnEntry(build, "MR_PACKAGE");
  runSteps(build, kMrPage);
}

void display_igu_options(PageBuild& build) {
  // No package glass is posted for a glass unit, even when the line carries a package mark.
  runSteps(build, kGlassUnitPage);
}

void display_lite_options(PageBuild& build) {
  runSteps(build, kLitePage);
}

PackagePage packagePageOf(std::string_view code) {
  // Settles: the page builder picks a package's page by its whole code, trimmed and in capitals, as each
  // package's own page is run when the row's code is that package's; no code opens a page by its start.
  for (const PackagePageOf& known : kPackagePages) {
    if (known.code == code) return known.page;
  }
  // A code without a row, such as "SD" or a blank one, gives null, and the caller decides what to
  // show instead.
  return nullptr;
}

void writeFixedValues(PageBuild& build, const FixedGlassPackage& package) {
  build.row.set(fargon, package.argon);
  // A package that does not settle krypton leaves the field as it was.
  if (package.krypton) build.row.set(fkargon, *package.krypton);
  build.row.set(fubrace, package.brace);
}

void displayFixedGlass(PageBuild& build, const FixedGlassPackage& package) {
  // The condition is tested by hand, since the handler is called here outside a table.
  if (hasGlass(build)) do_fgltmprd_default(build, build.row);
  // The mark goes in before the second posting, and on the next build it sends the record back to
  // its package's page.
  build.row.set(fppackage, true);
  build.row.set(fpackname, package.code);
  if (package.postAgain != nullptr) package.postAgain(build);
  // Comes after the second posting, which may have changed the glass types, and before the
  // prompts, so that they show the settled glass.
  if (hasGlassType(build)) configurePanes(build, build.row);
  runSteps(build, kLitePrompts);
}

}  // namespace rvde
