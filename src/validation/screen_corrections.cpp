#include "geometry/screen_sizes.h"
#include "schema/finish_codes.h"
#include "schema/kxwin.h"
#include "schema/model_kinds.h"
#include "schema/order_fields.h"
#include "session/open_order.h"
#include "session/session.h"
#include "validation/row_rules.h"

namespace rvde {
namespace {

/// A screen code and its size: "F" full or "H" half.
struct Screen {
  std::string_view code;
  std::string_view size;
};

/// The digits are the codes of boxed screens. Only a double hung or a double slider takes a full screen.
struct WindowScreen {
  std::string_view outdated;
  Screen ofDoubleHung;
  Screen ofOther;
};

constexpr WindowScreen kWindowScreens[] = {
    {"V", {}, {"Y", "H"}},         {"0", {"F", "F"}, {"R", "H"}}, {"1", {"R", "H"}, {"R", "H"}},
    {"2", {"V", "F"}, {"Y", "H"}}, {"9", {"Y", "H"}, {"Y", "H"}},
};

/// By the model's class alone: a hung slider counts whether or not all its lites open, as the screen text
/// does not.
bool isDoubleHungClass(const CheckedRow& checked) {
  const std::optional<Row> model =
      checked.order.session().reference(kxwin::table).find(kxwin::FMODELNO, checked.model());
  return model && codeIn((*model)[kxwin::fclass], "DOUBLEH DHSLIDE");
}

void correctWindowScreen(const CheckedRow& checked) {
  for (const WindowScreen& rule : kWindowScreens) {
    if (checked.row[fscreen] != rule.outdated) continue;
    const Screen& screen = isDoubleHungClass(checked) ? rule.ofDoubleHung : rule.ofOther;
    if (screen.code.empty()) return;
    checked.row.set(fscreen, screen.code);
    checked.row.set(fscreensiz, screen.size);
    return;
  }
}

void correctDoorScreen(const CheckedRow& checked) {
  Row& row = checked.row;
  const bool isLightSeries = codeIn(left(checked.model(), 1), "123");
  row.set(fscreensiz, "H");
  if (sameAsOneOf(row[fscreen], {"F", "0", "R", "1"})) {
    row.set(fscreen, isLightSeries ? "R" : "E");
  } else if (sameAsOneOf(row[fscreen], {"V", "Y", "2", "9"})) {
    row.set(fscreen, isLightSeries ? "Y" : "H");
  }
}

bool isUnpainted(std::string_view paint) {
  return occursInAnyCase(paint, "  --NO,NE,NN");
}

/// Casements and awnings open outward, so their screens hang inside.
bool hasInsideScreen(std::string_view model) {
  return codeIn(charsAt(model, 2, 1), "4,5") || codeIn(left(model, 5), "AMULL,RMULL");
}

/// Empty for a paint that no stock screen frame matches.
std::string stockScreenColourFor(std::string_view paint) {
  if (sameAsOneOf(paint, {"BK", "bk"})) return "KS";
  return sameAsOneOf(paint, {"MV", "BZ", "mv", "bz"}) ? "ZS" : "";
}

}  // namespace

void correction::screenPurchaseFlag(const CheckedRow& checked) {
  checked.row.set(fscrn_po, false);
}

void correction::screenCode(const CheckedRow& checked) {
  if (checked.row[foperate] <= 0) return;
  if (isDoorModel(checked.model())) {
    correctDoorScreen(checked);
  } else {
    correctWindowScreen(checked);
  }
}

void correction::pullRailScreen(const CheckedRow& checked) {
  if (codeIn(left(checked.model(), 2), "34,35") && checked.row[fscreen] == "S") checked.row.set(fscreen, "R");
}

void correction::missingScreenSize(const CheckedRow& checked) {
  const Row& row = checked.row;
  if ((row[fhorscrn] <= 0 || row[fverscrn] <= 0) && row[fscreen] != "N" && row[foperate] > 0) {
    comcalcscreen(checked.order.session(), {checked.line, row});
  }
}

/// The paint is always the line's.
void correction::screenColourFromPaint(const CheckedRow& checked) {
  Row& row = checked.row;
  const FinishCodes paint = FinishCodes::of(checked.line);
  const bool hangsInside = hasInsideScreen(checked.model());
  if (!isBlank(row[fscreenclr])) {
    if (row[fcolor] != "BC" && isUnpainted(hangsInside ? paint.inside : paint.outside))
      row.set(fscreenclr, "");
    return;
  }
  if (isUnpainted(paint.outside) || row[foperate] <= 0 || hangsInside) return;

  const std::string stock = checked.line[foperate] > 0 ? stockScreenColourFor(paint.outside) : "";
  row.set(fscreenclr, stock.empty() && checked.isSubUnit() ? paint.outside : stock);
}

void correction::screenColourGp(const CheckedRow& checked) {
  Row& line = checked.line;
  if (line[fscreenclr] != "GP" || line[foperate] <= 0 || hasInsideScreen(checked.model())) return;
  const std::string paint = FinishCodes::of(line).outside;
  const std::string stock = stockScreenColourFor(paint);
  line.set(fscreenclr, stock.empty() ? paint : stock);
}

void correction::screenColourOfBlackFrame(const CheckedRow& checked) {
  if (checked.row[fcolor] == "BC") checked.row.set(fscreenclr, "");
}

}  // namespace rvde
