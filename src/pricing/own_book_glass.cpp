// Insulated glass that the dealer's own book sells by itself, by the square foot of its glass.

#include "platform/base/number_text.h"
#include "platform/base/text.h"
#include "pricing/own_book.h"
#include "schema/kxwin.h"
#include "schema/order_fields.h"
#include "schema/price_tables.h"

namespace rvde::pricing {

/// The row of the glass-only table that prices a unit, and what chooses its column.
struct GlassKey {
  Decimal area;
  std::string strength;
  bool tempered = false;
  bool grids = false;
  std::string glassType;
  std::string coating;
  int lites = 0;
  bool soundGlass = false;
  std::string spacer;

  std::string key() const {
    return padRight(strength, 2) + (tempered ? "Y" : "N") + "N" + (grids ? "Y" : "N");
  }
};

namespace {

/// Less than this is charged as this much.
constexpr Decimal kSmallestArea = 432;
constexpr Decimal kNeatGlassNet = 0.35;
constexpr Decimal kPreserveNet = 0.35;
constexpr Decimal kColouredSpacerShare = 0.05;

bool isValtis(std::string_view type) {
  return sameAsOneOf(trim(type), {"81", "87", "84", "85"});
}

/// As the unit's own test: a coating that holds an N, in either case, is neat glass unless it begins "NO".
bool isNeatGlass(std::string_view coating) {
  return containsAnyCase(coating, "N") && !beginsWith(coating, "NO");
}

/// The coating as entered, the sash lite's first.
std::string enteredCoating(const Row& line) {
  if (isBlank(line[flowe]) && isBlank(line[flowe1])) return {};
  return trim(isBlank(line[flowe1]) ? line[flowe] : line[flowe1]);
}

/// "270N" is priced as 270: Neat is an adder of its own.
std::string withoutNeat(std::string coating) {
  while (!coating.empty() && (coating.back() == 'N' || coating.back() == 'n')) coating.pop_back();
  return coating;
}

GlassKey glassKeyOf(const Row& line) {
  GlassKey key;
  key.area = line[fglsqinch1] / 144 < 3 ? kSmallestArea : line[fglsqinch1];
  const std::string entered = trim(isBlank(line[fglstr1]) ? line[fglstr] : line[fglstr1]);
  key.strength = isValtis(line[fglassty1]) ? (val(entered) > 31 ? "47" : "31") : entered;
  key.tempered = line[ftempered] || line[fgltmprd1];
  if (key.tempered && key.strength == "30") key.strength = "31";
  if (!key.tempered && key.strength == "31") key.strength = "30";
  key.grids = (!isBlank(line[fgrid]) && line[fgrid] != "N") || !isBlank(line[fgridpattn]);
  key.glassType = trim(line[fglassty1]);
  key.coating = withoutNeat(enteredCoating(line));
  key.lites = line[fig_lites];
  key.soundGlass = line[fglovride1] == "TS" || line[fglovride2] == "TS";
  key.spacer = trim(line[fglspacer]);
  return key;
}

/// "3.00 SF - TMPRD - GRIDS - CL - 270N TG - SG - 3.0mm", with the strength as entered.
std::string glassDescription(const Row& line, const GlassKey& key) {
  std::string text = (key.area / 144).text(2) + " SF";
  if (key.tempered) text += " - TMPRD";
  if (key.grids) text += " - GRIDS";
  text += " - " + key.glassType;
  if (!enteredCoating(line).empty()) text += " - " + enteredCoating(line);
  if (key.lites == 3) text += " TG";
  if (key.soundGlass) text += " - SG";
  const std::string strength = trim(isBlank(line[fglstr1]) ? line[fglstr] : line[fglstr1]);
  return text + " - " + firstChars(strength, 1) + "." + restFrom(strength, 2) + "mm";
}

/// The column of the glass-only table: "f", the coating, "_" and the glass.
std::string glassColumn(const GlassKey& key) {
  const std::string coating = upper(key.coating);
  std::string a = occursIn(coating, "340 240 270 366") ? coating : "CL";
  std::string b = "CL";
  const auto typeIn = [&](std::string_view list) { return occursInAnyCase(key.glassType, list); };
  if (typeIn("BR GR GN AZ BL")) {
    const bool uncoated = beginsWith(key.coating, "NO") || key.coating.empty();
    a = uncoated ? "TINT" : "270";
    b = uncoated ? "CL" : "TINT";
  } else if (typeIn("42")) {
    a = "270";
    b = "OBS";
  } else if (typeIn("RN RD GC")) {
    a = "270";
    b = "SPC";
  } else if (typeIn("LM")) {
    a = "270";
    b = "LAM";
  } else if (typeIn("81,84,85,87")) {
    b = "i81";
  }
  return "f" + a + "_" + b;
}

struct ShapeAdder {
  std::string_view shapeClass;
  std::string_view plain;
  std::string_view withGrids;
  std::string_view text;
};

constexpr ShapeAdder kShapeAdders[] = {
    {"SHAPE1", "fss_add", "fssg_add", "  Straight Line Shape"},
    {"SHAPE2", "fcs_add", "fcsg_add", "  Curved Shape"},
    {"SHAPE3", "fco_add", "fcog_add", "  Circle or Oval Shape"},
    {"SHAPE4", "fs4_add", "fs4g_add", ""},
};

}  // namespace

/// The square feet of Preserve film on a unit of loose glass: the glass of its first lite.
Decimal comgetpreservesf(const Row& line) {
  const Decimal width = line[fhorgl1];
  const Decimal height = line[fvergl1];
  return width == 0 || height == 0 ? Decimal() : width * height / 144;
}

void OwnBook::priceGlassOnlyLine() {
  WorkingUnit unit(run_, run_.line);
  const GlassKey key = glassKeyOf(run_.line);
  run_.show(glassDescription(run_.line, key), run_.line[fqty], 0);
  Decimal preserveCost;
  run_.price = priceIgu(unit, key, preserveCost);
  run_.post(run_.line, fpresvcost, preserveCost);
}

Decimal OwnBook::priceIgu(WorkingUnit& unit, const GlassKey& key, Decimal& preserveCost) {
  if (!run_.session.hasTable(kxmprigosf::table)) throw NotInOwnBook();
  const std::optional<Row> prices =
      run_.session.reference(kxmprigosf::table).find(kxmprigosf::PRICING, key.key());
  const std::string column = glassColumn(key);
  if (!prices || !prices->has(column)) throw NotInOwnBook();

  const std::optional<Row> model = run_.findModel(run_.line[fmodelno]);
  const Decimal perFoot = iguPricePerFoot(*prices, column, key, model);
  const Decimal glassPrice = iguListPrice(*prices, key, perFoot);
  return withIguExtras(unit, key, model, glassPrice, preserveCost);
}

/// The book's price a square foot, with the adders of a shape, a third pane and sound glass.
Decimal OwnBook::iguPricePerFoot(const Row& prices, const std::string& column, const GlassKey& key,
                                 const std::optional<Row>& model) {
  const int quantity = run_.line[fqty];
  const Decimal perFoot = prices.value(column).number();
  run_.note("   ");
  run_.show("  Book List Price per SF", quantity, perFoot);

  Decimal adjusted = perFoot;
  for (const ShapeAdder& shape : kShapeAdders) {
    if (!model || !beginsWith(trim((*model)[kxwin::fssclass]), shape.shapeClass)) continue;
    const Decimal adder = prices.value(key.grids ? shape.withGrids : shape.plain).number();
    if (adder <= 0) continue;
    run_.show(std::string(shape.text) + (key.grids && !shape.text.empty() ? " w/Grids" : ""), quantity,
              adder);
    adjusted += adder;
  }
  if (key.lites == 3) {
    adjusted += prices[kxmprigosf::ftrgl_add];
    run_.show("  Triple Glaze", quantity, prices[kxmprigosf::ftrgl_add]);
  }
  if (key.soundGlass) {
    adjusted += prices[kxmprigosf::ftdgl_add];
    run_.show("  Sound Glass", quantity, prices[kxmprigosf::ftdgl_add]);
  }
  return adjusted;
}

/// The square feet at that price, raised by the book's share when the lite is oversize.
Decimal OwnBook::iguListPrice(const Row& prices, const GlassKey& key, Decimal perFoot) {
  const int quantity = run_.line[fqty];
  const auto show = [&](std::string text, Decimal amount) { run_.show(std::move(text), quantity, amount); };
  const auto blank = [&] { run_.note("   "); };
  Decimal price;
  const Decimal squareFeet = key.area / 144;
  if (perFoot > 0) {
    show("  Adjusted List Price per SF ", perFoot);
    blank();
    price = roundToCents(perFoot * squareFeet);
    show(fmt::format("List Price ( {} x {} SF )", perFoot.text(2), squareFeet.text(0)), price);
    blank();
  }
  if (squareFeet > prices[kxmprigosf::fovrsize]) {
    const Decimal rate = prices[kxmprigosf::fovradd];
    const Decimal charge = roundToCents(price * rate);
    show(fmt::format("Oversize Charge ( {} x {}% )", price.text(2), (rate * 100).text(0)), charge);
    blank();
    const Decimal raised = roundToCents(price + price * rate);
    show(fmt::format("  Adjusted List Price ( {} + {} )", price.text(2), charge.text(2)), raised);
    price = raised;
  }
  return price;
}

/// The glass's list price with neat glass, breather tubes, a coloured spacer and Preserve film; the film's
/// net cost goes to `preserveCost`.
Decimal OwnBook::withIguExtras(WorkingUnit& unit, const GlassKey& key, const std::optional<Row>& model,
                               Decimal glassPrice, Decimal& preserveCost) {
  const Row& line = run_.line;
  const int quantity = line[fqty];
  const auto show = [&](std::string text, Decimal amount) { run_.show(std::move(text), quantity, amount); };
  Decimal price = glassPrice;
  if ((isNeatGlass(line[flowe]) || isNeatGlass(line[flowe1]) || isNeatGlass(line[flowe2])) &&
      contains(trim(line[fline]), "IGU")) {
    const Size size = unit.netFrame();
    const Decimal area = round(size.width * size.height / 144, 0);
    const Decimal net = roundToCents(area * kNeatGlassNet);
    const Decimal list = factor_.list(net);
    show(text("Neat Glass ( {sf} SF x .35 = {net} Net / {f4} )", fmt::arg("sf", area.text(2)),
              fmt::arg("net", net.text(4))),
         list);
    price += list;
  }
  if (line[fbreather] && model) {
    const Decimal tube = (*model)[kxwin::fbtub.pamt];
    const Decimal amount = roundToCents(factor_.exactList(tube) * line[fglass]);
    show(text(edition_.glassBreatherRow, fmt::arg("price", tube.text(2))), amount);
    price += amount;
  }
  if (key.spacer == "GR" || key.spacer == "BK") {
    const Decimal amount = roundToCents(price * kColouredSpacerShare);
    price += amount;
    show(fmt::format("{} Spacer ( IGU List Price: {} x .05 = {} )", key.spacer == "GR" ? "Gray" : "Black",
                     glassPrice.text(2), amount.text(2)),
         amount);
  }

  preserveCost = 0;
  const Decimal preserved = run_.header[fnopresv] ? Decimal() : comgetpreservesf(line);
  if (preserved > 0) {
    const Decimal area = roundToCents(preserved);
    const Decimal net = roundToCents(area * kPreserveNet);
    const Decimal list = factor_.list(net);
    price += list;
    show(text(edition_.glassPreserveRow, fmt::arg("sf", area.text(2)), fmt::arg("net", net.text(2)),
              fmt::arg("list", list.text(2))),
         list);
    preserveCost = net;
  }
  return price;
}

}  // namespace rvde::pricing
