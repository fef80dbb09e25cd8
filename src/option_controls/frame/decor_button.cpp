#include "option_controls/frame/decor_button.h"

#include <algorithm>

#include "option_controls/button_keys.h"
#include "option_controls/finish/decor_dialog.h"
#include "option_controls/frame/foam_and_stiffener.h"
#include "option_controls/grids/grid_list.h"
#include "option_controls/line_workspace.h"
#include "packages/grid_colour_conversion.h"
#include "platform/base/prompts.h"
#include "platform/base/text.h"
#include "pricing/initial_discount.h"
#include "schema/finish_codes.h"
#include "schema/model_kinds.h"
#include "schema/option_tables.h"
#include "schema/order_fields.h"
#include "session/last_chosen.h"
#include "session/session.h"

namespace rvde {
namespace {

constexpr const char* kUnpainted = "Deco&r Options";

constexpr const char* kLeadTimeNotice =
    "Selecting windows as painted using the \"Decor\" option will extend the completion lead time. The "
    "leadtime can vary depending on current backlog and current product being painted.\r\r"
    "Selecting painted windows using the \"Clr\" dropdown selection will result in lessor leadtimes.\r";

/// A code can be a frame colour's as well as a paint's.
std::string paintName(Session& session, const std::string& code) {
  for (const Row& colour : session.reference(rvcolors::table).rows()) {
    if (colour[rvcolors::fcolortype] == "P" && colour[rvcolors::fcolor] == code) {
      return trim(colour[rvcolors::fdesc]);
    }
  }
  return code == "MC" ? "Match Color" : "";
}

std::string captionOf(Session& session, const Row& row) {
  if (!isPainted(row, no_paint::kEveryForm)) return kUnpainted;
  const FinishCodes codes = FinishCodes::of(row);
  const std::string outside = paintName(session, codes.outside);
  const std::string inside = paintName(session, codes.inside);
  if (outside.empty()) return inside.empty() ? kUnpainted : inside + " (Int&r)";
  return outside + " (Ext&r)" + (inside.empty() ? "" : " / " + inside + " (Int&r)");
}

void initDecor(Prompt& button) {
  Row& line = button.line();
  const bool takesPaint =
      button.form().onAccessory() || sameAsOneOf(line[fcolor], {"WH", "AD"}) || isHingedDoor(line);
  button.locked = !takesPaint;
  if (!takesPaint) setDecor(line, "NONO");
  button.look.caption = takesPaint ? captionOf(button.session(), line) : "\"WHITE/ADOBE\" Frame Required";
}

/// A side that has no code yet has the one last chosen.
FinishCodes paintOf(const LineWorkspace& form) {
  const FinishCodes last = FinishCodes::read(form.order().lastChosen().text("faccy"));
  FinishCodes codes = FinishCodes::of(form.line());
  if (isBlank(codes.outside)) codes.outside = last.outside;
  if (isBlank(codes.inside)) codes.inside = last.inside;
  return codes;
}

bool isStockPaint(std::string_view code) {
  return !sameAsOneOf(code, {"--", "NN", "NO", "NE", "??", ""});
}

/// Unless the discount was adjusted by hand: the initial discount again, then any override for the decor. A
/// discount set by hand is left whole, the override too would undo it.
void reviseDiscountForDecor(const OpenOrder& order, Row& line) {
  if (line[fdiscadj] != 0) return;
  getinitialdiscount(order, line);
  optionpriceoverride(order, line, "faccy");
}

void matchOptionsToPaint(LineWorkspace& form) {
  matchfoamtodecor(form);
  form.order().lastChosen().set("faccy", form.line()[faccy]);
  form.order().lastChosen().set("ffoam", form.line()[ffoam]);
  for (int number = 1; number <= form.pageCount(); ++number) {
    OptionPage& page = *form.findPage(number);
    page.init({"optFlcktyp", "optFlckclr", "optFlock", "optFcaclr", "optFscreen"});
    if (page.isLinePage()) page.init({"optFpreserve"});
    page.init({"optFblind", gridListName(page)});
  }
}

void convertGrid(LineWorkspace& form, Row& row, int pageNumber) {
  if (!sameAsOneOf(row[fgrid], {"N", ""}) && !isBlank(row[fgridclr])) {
    comgridcolorcodeconversion(form.order(), row);
  }
  if (OptionPage* page = form.findPage(pageNumber)) page->init({gridListName(*page)});
}

void matchGridsToPaint(LineWorkspace& form) {
  Row& line = form.line();
  for (Row& unit : form.order().unitsOf(line)) convertGrid(form, unit, unit[funitno] + 1);
  if (line[fnumunits] == 0 && form.linePage().has(gridListName(form.linePage()))) convertGrid(form, line, 1);
}

void chooseDecor(Prompt& button) {
  LineWorkspace& form = button.form();
  if (form.isBatched()) return;

  Row& line = form.line();
  const FinishCodes before = paintOf(form);
  if (!isStockPaint(before.outside) && !isStockPaint(before.inside)) {
    form.session().prompts().tell("Painted Windows", kLeadTimeNotice);
  }
  comcolorselect(form.order(), line, before.outside, before.inside);
  button.init();
  if (form.onAccessory()) return;

  // Settles: the button's failure rule says a cancelled dialog reprices nothing, which a change judged after
  // the remembered paint is written back would break; the change is judged before that write.
  const bool changed = paintOf(form).decor() != before.decor();
  reviseDiscountForDecor(form.order(), line);
  if (!isHingedDoor(line)) matchOptionsToPaint(form);
  // Mends: priced before its grids take the new paint's colours, the line would be charged for the grids it
  // had, not for those it has; the grids are matched first.
  if (changed) {
    matchGridsToPaint(form);
    form.reprice();
  }
  followUp(button, Then::Reword);
  followUp(button, Then::ShowPrice);
  if (sameAsOneOf(line[fmodelno], {"SMULL", "3821T", "3831T", "3842T", "5821T", "5831T", "5842T"})) {
    form.reselectLine();
  }
}

}  // namespace

const OptionControl cmddecor{
    .kind = PromptKind::Button,
    .init = initDecor,
    .change = chooseDecor,
    .key = enterMovesOn,
};

}  // namespace rvde
