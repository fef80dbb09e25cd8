/*
 * Works out which paints and screen colours a line can have, and what each choice does to the
 * others. An outside paint settles the outside screen, then the inside list, then the inside
 * screen; comparing it with the previous code tells a real change from a reopened dialog. screen_
 * is the result both screen groups share, while lineScreen_ starts as the colour the line came
 * with. accept hands the outcome to the row.
 */
#include "option_controls/finish/decor_selection.h"

#include <fmt/core.h>

#include <algorithm>

#include "option_controls/finish/decor_acceptance.h"
#include "orders/fixed_units.h"
#include "platform/base/prompts.h"
#include "platform/base/text.h"
#include "schema/kxwin.h"
#include "schema/option_tables.h"
#include "schema/order_fields.h"
#include "session/database.h"
#include "session/last_chosen.h"
#include "session/open_order.h"

namespace rvde {
namespace {

constexpr const char* kNoPaint = "NO";

// Mends: the decor prompt itself writes "--" for each side of a line without paint, so telling that marker as
// a discontinued paint would greet every unpainted line's first decor dialog with "The color unknown is no
// longer a standard color"; it opens as "None", as a blank does. The older markers NN and NE are told.
std::string paintOrNone(std::string_view code) {
  return sameAsOneOf(code, {"", "--"}) ? kNoPaint : std::string(code);
}

bool isBlack(std::string_view paint) {
  return occursInAnyCase(paint, "BK,bc");
}

std::string screenCode(bool black) {
  return black ? "KS" : "ZS";
}

}  // namespace

DecorSelection::DecorSelection(const OpenOrder& order, Row& row, std::string_view outside,
                               std::string_view inside)
    : order_(order),
      row_(row),
      isLine_(row.has(fmodelno)),
      model_(isLine_ ? upper(row[fmodelno]) : ""),
      someUnitOperates_(isLine_ && !tbarmullnonoperate(order.tables(), row)),
      previousOutside_(paintOrNone(outside)),
      previousInside_(paintOrNone(inside)),
      screen_(isLine_ ? row[fscreenclr] : ""),
      lineScreen_(screen_) {
  // The list must exist before the stored paint can be looked up in it. That paint then goes
  // through chooseOutside as both the previous and the new code, so it counts as unchanged and the
  // stored inside paint can be kept.
  listOutsidePaints();
  if (std::ranges::count(outsideChoices_, previousOutside_, &Choice::code) == 0) dropDiscontinuedPaint();
  chooseOutside(previousOutside_);
}

void DecorSelection::listOutsidePaints() {
  Session& session = order_.session();
  const std::optional<Row> win =
      isLine_ ? session.reference(kxwin::table).find(kxwin::FMODELNO, model_) : std::nullopt;
  const std::string barredTypes = win ? upper((*win)[kxwin::faccy.pmsk]) : "";

  outsideChoices_ = {{"None", kNoPaint}};
  for (const Row& colour : session.reference(rvcolors::table).rows(rvcolors::SELECTONLY)) {
    const std::string type = trim(colour[rvcolors::fcolortype]);
    if (occursInAnyCase(type, "VXWA") || occursInAnyCase(type, barredTypes)) continue;
    if (!occursInAnyCase(colour[rvcolors::fsurface], "OB")) continue;
    outsideChoices_.push_back({colour[rvcolors::fdesc], colour[rvcolors::fcolor]});
  }
  if (outsideChoices_.size() > 1) outsideChoices_.push_back({"CUSTOM", "??"});
}

void DecorSelection::dropDiscontinuedPaint() {
  order_.session().prompts().tell(
      "Discontinued Paint Color",
      fmt::format(
          "The color {} is no longer a standard color.  Please use CUSTOM or select another paint color.",
          nameOf(previousOutside_, "unknown")),
      Icon::Stop);
  previousOutside_ = previousInside_ = kNoPaint;
  screen_.clear();
}

std::string DecorSelection::nameOf(std::string_view code, std::string_view ifUnknown) const {
  const std::optional<Row> colour = order_.session().reference(rvcolors::table).find(rvcolors::FCOLOR, code);
  return colour ? trim((*colour)[rvcolors::fdesc]) : std::string(ifUnknown);
}

bool DecorSelection::isCrankSeries() const {
  return beginsWithOneOf(model_, {"34", "35", "44", "45", "RM"});
}

bool DecorSelection::isPatioDoorBySeries() const {
  return beginsWithOneOf(model_, {"38", "48", "SM"});
}

// previousOutside_ is overwritten last, because the steps before it still compare with the former
// paint. refreshoptiongroup2 must follow refreshcmbcolorin, which sets the inside paint it depends
// on.
void DecorSelection::chooseOutside(std::string code) {
  outside_ = std::move(code);
  refreshoptiongroup1(outside_ != kNoPaint);
  if (outsideScreen_.shown) chooseOutsideScreen();
  refreshcmbcolorin();
  refreshoptiongroup2();
  previousOutside_ = outside_;
}

void DecorSelection::refreshoptiongroup1(bool painted) {
  const bool hasOutsideScreen =
      isLine_ && row_[foperate] > 0 && !occursIn(charsAt(model_, 2, 1), "03") && !isCrankSeries();
  outsideScreen_.shown = painted && hasOutsideScreen;

  // These doors start with one screen colour, taken from the paint before the change: bronze after
  // "BZ", black after "BK". chooseOutsideScreen adds the colour it picks, so going from "BZ" to
  // "BK" offers both, with black chosen.
  const bool offersOne = outsideScreen_.shown && isPatioDoorBySeries();
  const bool wasBronze = occursInAnyCase(previousOutside_, "MV,BZ");
  outsideScreen_.offersBronze = !offersOne || wasBronze;
  outsideScreen_.offersBlack = !offersOne || !wasBronze;
}

void DecorSelection::chooseOutsideScreen() {
  // Except on these doors, a stored colour outlasts an unchanged paint: "BK" with "ZS" stored
  // stays bronze. A change from "BZ" to "BK" gives "KS" whatever was stored.
  if (isPatioDoorBySeries() || outside_ != previousOutside_ || isBlank(screen_)) {
    outsideScreen_.black = isBlack(outside_);
    (outsideScreen_.black ? outsideScreen_.offersBlack : outsideScreen_.offersBronze) = true;
  } else if (sameAsOneOf(screen_, {"ZS", "KS"})) {
    outsideScreen_.black = screen_ == "KS";
  }
  screen_ = screenCode(outsideScreen_.black);
}

void DecorSelection::refreshcmbcolorin() {
  inside_ = kNoPaint;
  insideChoices_ = {{"None", kNoPaint}};
  if (outside_ == kNoPaint) {
    insideList_ = InsideList::Hidden;
    return;
  }
  if (outside_ == "bc" && beginsWithOneOf(model_, {"30", "31", "32", "34", "35"}) &&
      !order_.session().database().gplantdatabase) {
    insideList_ = InsideList::Advice;
    insideChoices_.front().caption = "Select frame color \"BC\" for smooth black on both sides";
    return;
  }

  insideList_ = InsideList::Open;
  // Relies on the outside paint being one of outsideChoices_; the constructor sees to that for the
  // opening paint.
  insideChoices_.push_back(*std::ranges::find(outsideChoices_, outside_, &Choice::code));
  // A new outside paint leaves the inside at none. With an unchanged one the stored inside comes
  // back, and if it differs from the outside it gets a row of its own, so that the list can show
  // it.
  if (outside_ != previousOutside_) return;
  inside_ = previousInside_;
  if (inside_ != kNoPaint && inside_ != outside_)
    insideChoices_.push_back({nameOf(inside_, "Unknown color type"), inside_});
}

bool DecorSelection::hasInsideScreen() const {
  if (!isLine_) return false;
  const bool cranks = occursIn(charsAt(model_, 2, 1), "45");
  if (row_[fnumunits] == 0) return cranks && row_[foperate] > 0;
  return someUnitOperates_ && (beginsWithOneOf(model_, {"AMULL", "RMULL"}) || (row_[ftbar] && cranks));
}

void DecorSelection::refreshoptiongroup2() {
  insideScreen_.shown = inside_ != kNoPaint && hasInsideScreen();
  if (!insideScreen_.shown) return;
  // The line's own colour outranks the paint: with "ZS" on the line, a "BK" inside still shows
  // bronze. Only a blank one lets the paint decide.
  insideScreen_.black = isBlank(lineScreen_) ? isBlack(inside_) : lineScreen_ == "KS";
  screen_ = screenCode(insideScreen_.black);
  refreshoptiongroup1(false);
}

void DecorSelection::chooseInside(std::string code) {
  inside_ = std::move(code);
  // Mends: cleared at once, the screen colour of a casement would be lost when the user cancels, also on a
  // single casement that opens and has its screen, as a line without units counts as one whose units do not
  // open; it is cleared on Accept only.
  if (isCrankSeries() && !someUnitOperates_) lineScreen_.clear();

  // insideScreen_.shown still tells the state before this choice. The refresh below updates it,
  // and may replace screen_ by the line's own colour.
  const bool takesScreen = insideScreen_.shown || (isCrankSeries() && someUnitOperates_);
  screen_ = inside_ != kNoPaint && takesScreen ? screenCode(isBlack(inside_)) : "";
  refreshoptiongroup2();
  previousInside_ = inside_;
}

void DecorSelection::chooseScreen(bool black) {
  (insideScreen_.shown ? insideScreen_ : outsideScreen_).black = black;
  screen_ = screenCode(black);
}

void DecorSelection::clearAll() {
  previousOutside_ = previousInside_ = kNoPaint;
  order_.lastChosen().set("fscreenclr", "");
  // chooseInside has to run as well: without a paint, chooseOutside leaves screen_ as it was, and
  // chooseInside blanks it.
  chooseOutside(kNoPaint);
  chooseInside(kNoPaint);
}

void DecorSelection::accept() {
  if (isLine_) row_.set(fscreenclr, lineScreen_);
  acceptDecor(order_, row_, {outside_, inside_, screen_});
}

}  // namespace rvde
