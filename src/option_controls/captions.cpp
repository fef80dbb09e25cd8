/*
 * Gives the option captions their double-clicks: one kind applies an option to the whole order,
 * the other swaps the two units of a combination. A caption's name is matched to an update key,
 * the update runs on the order, and the pages are then rebuilt to show the result. Both kinds end
 * by refreshing the ratings, even where nothing was changed.
 */
#include "option_controls/captions.h"

#include <algorithm>

#include "option_controls/grids/grid_list.h"
#include "option_controls/line_workspace.h"
#include "option_controls/size_checks.h"
#include "packages/global_update.h"
#include "platform/base/text.h"
#include "schema/order_fields.h"

namespace rvde {
namespace {

// Names are matched by their beginning and without regard to case, so "lblFlowe1" finds
// "lblFlowe". The first match wins; no entry now begins another, and a new one should keep it so.
struct GlobalOption {
  /// How the name of its caption begins.
  std::string_view caption;
  // What comglobalupdate() is given. It need not follow from the caption: "lblFSashLock" stands
  // for "FLCKTYP".
  std::string_view key;
};

constexpr GlobalOption kGlobalOptions[] = {
    {"lblFlowe", "FLOWE"},         {"lblFgrid", "FGRID"},           {"lblFglstr", "FGLSTR"},
    {"lblFgloa", "FGLOA"},         {"lblFrfin", "FRFIN"},           {"lblFmfstiff", "FMFSTIFF"},
    {"lblFilt", "FILT"},           {"lblFvntl", "FVNTL"},           {"lblFhardware", "FHARDWARE"},
    {"lblCaLock", "CALOCK"},       {"lblFscreen", "FSCREEN"},       {"lblFsflange", "FSFLANGE"},
    {"lblFSashLock", "FLCKTYP"},   {"lblFargon", "FARGON"},         {"lblFbreather", "FBREATHER"},
    {"lblFglspacer", "FGLSPACER"}, {"lblFfoam", "FFOAM"},           {"lblFpreserve", "FPRESERVE"},
    {"lblFcoastal", "FCOASTAL"},   {"lblFglovride", "FGLOVRIDE"},   {"lblFvstop", "FVSTOP"},
    {"lblDecor", "DECOR"},         {"lblFplunglock", "FPLUNGLOCK"},
};

/// Their two units are alike.
constexpr std::string_view kTwinModels =
    "2020 2030 2040 2050 1020 1030 1040 1050 1320 1330 1340 1350 3020 3030 3040 3050 3320 3330 3340 3350 "
    "4020 4030 4040 4050 6020 6030 6040 6050 6320 6330 6340 6350";

bool mayChangeLine(const LineWorkspace& form) {
  return form.isEditing() && !form.isBatched();
}

std::string_view lowEWarning(const Row& row) {
  // The same test as in takesPerformanceGlass(), so the user is warned of a package change exactly
  // when the glass type is passed on; change the two together. It comes before the triple glaze
  // test, so a triple glazed unit with such glass gets this warning.
  if (codeIn(row[fglassty1], "81 84 85 87") && !codeIn(row[fpackname], "P1N SS1 R4 BEST")) {
    return "When globally changing Low-E the Product Package could change to the package selected when "
           "performing the global update. This is to ensure the new Low-E selection is available for as many "
           "lines as possible (Qualified Lines or Model Numbers only).\r\rDo you want to continue?";
  }
  if (row[fig_lites] == 3) {
    return "Doing a Global Change for Low-E, when Triple Glaze is selected, will only update other Triple "
           "Glaze units. Any remaining Dual Glaze units will need to be updated with another Global Update."
           "\r\rDo you want to continue?\r";
  }
  return "Doing a Global Change for Low-E, when Dual Glaze is selected, will only update other Dual Glaze "
         "units. Any remain Triple Glaze units will need to be updated with another Global Update."
         "\r\rDo you want to continue?\r";
}

/// The update then gives every line the performance glass of the caption's row.
bool takesPerformanceGlass(const Row& row) {
  return codeIn(row[fglassty1], "81 84 85 87") && !codeIn(row[fpackname], "P1N SS1 R4 BEST");
}

void applyToWholeOrder(Prompt& caption, std::string_view key) {
  LineWorkspace& form = caption.form();
  const Row row = caption.row();
  std::string glassType;
  if (key == "FLOWE") {
    // Low-E alone asks first, and a refusal leaves before anything is changed.
    if (!form.session().prompts().confirm("Global Updates", std::string(lowEWarning(row)))) return;
    if (takesPerformanceGlass(row)) glassType = row[fglassty1];
  }
  const GlobalUpdate update = comglobalupdate(form.order(), caption.lineUnit(), key, glassType);
  showWholeOrderUpdate(form, update);

  // Looked up only after the pages have been rebuilt, so that it is the list on the page as it now
  // stands.
  Prompt* glazing = form.linePage().find("optFglovride1");
  // Mends: the upgrade works its coating, discount and sizes out again even where its choice stands, so run
  // on an order only looked at, or on one with batched lines, it would rewrite a line that is not to change.
  if (key == "FGLOVRIDE" && glazing != nullptr && mayChangeLine(form)) glazing->update();
}

// Null where the caption has no global update, which is also how hasGlobalUpdate() answers. The
// pointer leads into a constant table, so it stays valid.
const GlobalOption* globalOptionOf(std::string_view captionName) {
  const auto* option = std::ranges::find_if(kGlobalOptions, [captionName](const GlobalOption& row) {
    return beginsWithAnyCase(captionName, row.caption);
  });
  return option == std::end(kGlobalOptions) ? nullptr : option;
}

void startGlobalUpdate(Prompt& caption) {
  if (const GlobalOption* option = globalOptionOf(caption.name())) applyToWholeOrder(caption, option->key);
  caption.form().refreshRatings();
}

// Only a line with a T-bar, fwindows 9 and exactly two units can be swapped. Twin models are left
// out because swapping them would change nothing, and so are models with an 8 in second place or a
// T anywhere: a 3020 fails as a twin, a 3840 on its 8.
bool hasUnitsToSwap(const Row& line) {
  if (line[fwindows] != 9 || !line[ftbar] || line[fnumunits] != 2) return false;
  const std::string model = line[fmodelno];
  return !occursIn(model, kTwinModels) && charAt(model, 2) != '8' && !containsAnyCase(model, "T");
}

void swapUnits(Prompt& caption) {
  LineWorkspace& form = caption.form();
  // Mends: a double-click would rewrite both units of an order opened only to view, without its edit lock, or
  // of a line already in a production batch; those keep their units where they are.
  if (!form.onAccessory() && mayChangeLine(form) && hasUnitsToSwap(form.line())) {
    // The swap comes first, so that the drawing shows the units in their new places.
    swapdualcombounits(form);
    form.drawWindow();
  }
  form.refreshRatings();
}

}  // namespace

const OptionControl labeloption{.kind = PromptKind::Label, .doubleClick = swapUnits};
// The caption's name must begin with an entry of kGlobalOptions, or a double-click only refreshes
// the ratings.
const OptionControl globalCaption{.kind = PromptKind::Label, .doubleClick = startGlobalUpdate};
const OptionControl plainNote{.kind = PromptKind::Note};
const OptionControl actionline{.kind = PromptKind::Rule};

void showWholeOrderUpdate(LineWorkspace& form, const GlobalUpdate& update) {
  if (!update.done) return;
  // Noted before the rebuild, so that the user can be brought back to the same page afterwards.
  const int shown = form.activePage().number();
  form.rebuildPages();
  if (shown > 1) form.showPage(shown);
  for (int number = 1; number <= form.pageCount(); ++number) {
    OptionPage* page = form.findPage(number);
    // Passes over pages that have not been built or have no row, as there is no list on them to
    // bring up to date.
    if (page == nullptr || !page->isBuilt() || !page->hasRow()) continue;
    const std::string serial = page->row()[fserialno];
    // Matched by serial number, so only pages whose own row had its grid changed build their grid
    // list again.
    const bool regridded =
        std::ranges::any_of(update.regridded, [&](const Row& row) { return row[fserialno] == serial; });
    if (regridded) page->init({gridListName(*page)});
  }
}

bool hasGlobalUpdate(std::string_view captionName) {
  return globalOptionOf(captionName) != nullptr;
}

bool isDrawnBlue(std::string_view captionName) {
  // The "lblFvcb" captions are blue as well, though the table has no global update for them.
  return hasGlobalUpdate(captionName) || beginsWithAnyCase(captionName, "lblFvcb");
}

}  // namespace rvde
