/*
 * Fills the frame colour list for the window in hand and carries a picked colour through
 * everything that depends on it. Opening a line goes through offerFrameColours, which stores a
 * colour on the line directly, with no cascade to units or price. A pick by the user goes through
 * pickColour, which may put the old colour back before updatecolor runs. updatecolor compares the
 * list with the line's stored colour, so the line must keep its old colour until then: that
 * difference is what starts the recolouring of line, units, grids and discount.
 */
#include "line_form/frame_colour_field.h"

#include <fmt/core.h>

#include "line_form/entry_fields.h"
#include "option_controls/entry_controls.h"
#include "option_controls/grids/grid_list.h"
#include "option_controls/line_workspace.h"
#include "orders/new_line.h"
#include "packages/grid_colour_conversion.h"
#include "platform/base/text.h"
#include "pricing/line_discount.h"
#include "schema/finish_codes.h"
#include "schema/kxwin.h"
#include "schema/option_tables.h"
#include "schema/order_fields.h"
#include "session/last_chosen.h"

namespace rvde {
namespace {

Prompt& colourList(const LineWorkspace& form) {
  return *form.entries().find(entry::kColour);
}

Choice colourChoice(const std::string& code, std::string name) {
  return {.caption = code, .code = code, .remark = std::move(name)};
}

ChoiceList frameColours(const Prompt& list) {
  const std::string excluded = list.win()[kxwin::fclr.emsk];
  ChoiceList colours;
  for (const Row& colour : list.session().reference(rvcolors::table).rows(rvcolors::FCOLOR)) {
    const std::string code = colour[rvcolors::fcolor];
    // Only colours of type "V" are offered, less those named in the model's own exclusion text.
    if (colour[rvcolors::fcolortype] != "V" || occursIn(code, excluded)) continue;
    if (list.line()[fpackname] == "CR" && contains(code, "BC")) continue;
    colours.push_back(colourChoice(code, colour[rvcolors::fdesc]));
  }
  return colours;
}

// The line's own colour comes first, then the one last chosen on this order, then the model's
// default. Only the default is logged. The result need not be on offer; the caller checks that.
std::string wantedColour(const Prompt& list) {
  if (!isBlank(list.line()[fcolor])) return list.line()[fcolor];
  const std::string last = list.order().lastChosen().text("color");
  if (!isBlank(last)) return last;
  const std::string models = list.win()[kxwin::fclr.dflt];
  list.log(fmt::format("System selected default Color {}.", models));
  return models;
}

// What follows a change.

/// A black frame is not painted, and has a black screen.
void dressInBlack(Row& row) {
  setDecor(row, "NONO");
  // Only operating codes 1 to 8 take the black screen; with others the screen colour stays as it
  // was.
  if (between(row[foperate], 1, 8)) row.set(fscreenclr, "KS");
}

/// The screen of a casement or awning is on the inside, and matches the paint there.
void dropScreenColourUnlessPainted(Row& row) {
  // The paint text holds two codes of two characters each. With "KCNO", a model beginning "34"
  // reads "NO" and loses its screen colour, while a "31" model reads "KC" and keeps it.
  const int paint = beginsWithOneOf(row[fmodelno], {"34", "35"}) ? 3 : 1;
  if (sameAsOneOf(charsAt(row[faccy], paint, 2), {"NO", "NE", "--", ""})) row.setBlank(fscreenclr);
}

void matchGrids(const OpenOrder& order, Row& row) {
  if (!sameAsOneOf(row[fgrid], {"N", ""}) && row[fgridclr] != "??") comgridcolorcodeconversion(order, row);
}

void recolourLine(LineWorkspace& form, const std::string& colour) {
  Row& line = form.line();
  OptionPage& page = form.linePage();
  // Kept for the log entry below, since the next statement overwrites it.
  const std::string before = line[fcolor];
  line.set(fcolor, colour);
  if (sameTextAnyCase(colour, "BC")) {
    dressInBlack(line);
  } else {
    dropScreenColourUnlessPainted(line);
  }
  page.init({"optDecor", "optFscreen"});
  // The grid colour is converted on the row before the grid list is set up again.
  if (page.has(gridListName(page))) matchGrids(form.order(), line);
  page.init({gridListName(page)});
  colourList(form).log(fmt::format("Changed color for Model # {} Serial # {} from {} to {}.", line[fmodelno],
                                   line[fserialno], before, colour));
  page.init({"optFcaclr", "optFvntl", "optFaccy", "optFsflange"});
}

void recolourUnitHardware(OptionPage& page, Row& unit) {
  const bool isLight = sameAsOneOf(upper(unit[fcolor]), {"AD", "WH"});
  // On a frame coded AD or WH, in either case of letters, BK hardware becomes CO, but only where
  // the page has that list.
  if (page.has("optFlckclr") && isLight && unit[flckclr] == "BK") unit.set(flckclr, "CO");
  for (const std::string_view list : {"optFlckclr", "optFcaclr"}) {
    page.init({list});
    page.change({list});
  }
}

void recolourUnit(LineWorkspace& form, Row& unit) {
  // A unit's page number is one above its unit number. Without a page the row is still recoloured
  // and only the lists are skipped.
  OptionPage* page = form.findPage(unit[funitno] + 1);
  unit.set(fcolor, form.line()[fcolor]);
  if (page != nullptr) recolourUnitHardware(*page, unit);
  if (sameAsOneOf(unit[fcolor], {"BW", "BA", "bW", "bA", "BK", "bk", "mW", "mA", "mv"})) {
    dressInBlack(unit);
  } else {
    dropScreenColourUnlessPainted(unit);
  }
  matchGrids(form.order(), unit);
  if (page != nullptr) page->init({gridListName(*page), "optFvntl"});
}

/// Takes the special option discount and the dealer's pricing rules again, whatever was adjusted by hand.
void reviseDiscountByRule(const OpenOrder& order, Row& line) {
  comspecialoptiondiscount(order, line);
  const Decimal byRule = checkpricingdiscounts(order, line[fline], line[fmodelno]);
  // A result of zero leaves the discount already on the line.
  if (byRule > 0) line.set(fdiscount, byRule);
  if (line[fpackname] == "NP") validatenpdiscount(order, line);
}

// What the user may pick.

void refuseBlackUnits(Prompt& list, const std::string& before) {
  // BC itself cannot be kept here, so a line that was already BC falls back to WH.
  const std::string kept = before == "BC" ? "WH" : before;
  list.select(kept);
  // List and line now agree, so updatecolor will skip its recolouring; the units are therefore
  // given the colour in the loop below.
  list.line().set(fcolor, kept);
  list.order().lastChosen().set("color", before);
  for (Row& unit : list.order().unitsOf(list.line())) {
    unit.set(fcolor, kept);
    // Only the first four characters change, so any suffix of the model number survives.
    if (beginsWith(unit[fmodelno], "3310")) unit.set(fmodelno, "3010" + restFrom(unit[fmodelno], 5));
  }
  list.session().prompts().tell("Color BC Restriction",
                                "Black Frame Color (BC) is not available for Mulled models if one or more of "
                                "the sub-models are a model "
                                "\"3310\".\r\rSud-Models \"3310\" will be replaced with model \"3010\", or "
                                "you choose to paint the entire "
                                "mulled unit black and keep sub-models 3310 in black.");
}

void refuseBlackTripleGlazing(Prompt& list, const std::string& before) {
  list.session().prompts().tell(
      "Triple Glaze Restriction",
      "Triple Glaze IGU's are currently unavailable for the Casement/Awning Black Frame Color (BC)\r\r"
      "Please change the Color to White and select the \"KC Black\" Decor paint color for both sides.\"\r\r"
      "Or, you can change the Glazing Upgrade to a Dual Glaze option, then change the frame color selecton "
      "to "
      "\"BC\"");
  list.order().lastChosen().set("color", before);
  list.select(before);
}

void pickColour(Prompt& list) {
  LineWorkspace& form = list.form();
  LastChosen& last = list.order().lastChosen();
  const std::string before = list.line()[fcolor];
  // A batched order keeps its colour: the list goes back to the line's value and nothing is
  // remembered.
  if (form.isBatched()) {
    list.select(before);
    return;
  }
  last.set("color", list.value());
  last.set("fcolor", list.value());
  turnToLinePage(list);
  if (!validatesubmodelbccolors(list.order(), list.line(), list.value())) refuseBlackUnits(list, before);
  form.linePage().init({"optFmfstiff", "optFlckclr", "optFblind"});

  // The remembered colour is tested, not the pick. A refusal just above has put the earlier colour
  // back there, so WH changed to BC and refused does not bring up this second message.
  if (form.linePage().has("optFglovride1") && last.text("color") == "BC" && list.line()[fig_lites] == 3) {
    refuseBlackTripleGlazing(list, before);
  } else {
    updatecolor(form);
    form.linePage().init({"optFglovride1"});
  }
  checkandupdateblindcontrols(form);
}

/// The models that a unit can be go by the colour.
void leaveColour(Prompt& list) {
  if (list.form().isBatched()) return;
  // Units count from 1, so a line of three units refreshes optFmodelno1 to optFmodelno3.
  for (int unit = 1; unit <= list.line()[fnumunits]; ++unit) {
    list.form().linePage().init({fmt::format("optFmodelno{}", unit)});
  }
}

}  // namespace

const OptionControl cmbfcolor{.change = pickColour, .focus = enterAfresh, .leave = leaveColour};

void offerFrameColours(LineWorkspace& form) {
  Prompt& list = colourList(form);
  Row& line = form.line();
  list.choices = frameColours(list);
  std::string colour = wantedColour(list);
  if (!list.offers(colour)) {
    // The series that were once made in bronze keep it on the lines that have it.
    const bool staysBronze = beginsWithOneOf(line[fmodelno], {"4", "A"}) && line[fcolor] == "BR";
    if (staysBronze) list.choices.push_back(colourChoice("BR", "Bronze"));
    // Any other colour not on offer becomes WH.
    colour = staysBronze ? "BR" : "WH";
  }
  list.select(colour);
  // Loose glass shows a colour in the list, but none is stored on its line.
  if (!isLooseGlass(line[fmodelno])) line.set(fcolor, colour);
}

void updatecolor(LineWorkspace& form) {
  Prompt& list = colourList(form);
  Row& line = form.line();
  // Accessories, lines with no colour yet and an unchanged colour skip the recolouring, yet still
  // get the refresh and repricing at the end.
  if (!form.onAccessory() && !isBlank(line[fcolor]) && list.value() != line[fcolor]) {
    if (form.isBatched()) {
      // On a batched order a differing list value is put back and logged, and the function ends
      // without repricing.
      list.select(line[fcolor]);
      list.log(
          fmt::format("Attempted to change Color for Model # {} Serial # {}. System rejected request because "
                      "some/all items are batched.",
                      line[fmodelno], line[fserialno]));
      return;
    }
    recolourLine(form, list.value());
    // The units copy their colour from the line, so the line has to be recoloured first.
    for (Row& unit : form.order().unitsOf(line).toVector()) recolourUnit(form, unit);
    form.activePage().init({"optFlckclr", "optFcaclr"});
    form.activePage().change({"optFlcktyp"});
    reviseDiscountByRule(form.order(), line);
    form.refreshmainwindow();
  }
  form.refreshdetailindex();
  form.reprice();
  form.showoptiontext();
}

}  // namespace rvde
