/*
 * Turns the lines of a work order into rows for the paint line, totals their screens by colour
 * text and writes the result as a comma-separated file. The list is built by paintedItems first,
 * because addPaintScreens works from the colours, stock flag and screen counts left in each row;
 * writePaintOrder then sorts a copy and writes it. An empty list passes through as no screens and
 * no file.
 */
#include "purchasing/paint_order_list.h"

#include <algorithm>

#include "costing/stock_screens.h"
#include "costing/window_types.h"
#include "platform/base/text.h"
#include "purchasing/supplier_file.h"
#include "schema/option_tables.h"
#include "schema/order_fields.h"
#include "schema/order_layouts.h"
#include "session/session.h"

namespace rvde {
namespace {

// The product lines whose frames the plant paints, as a list that a bare "TEVR" or "QARN" also finds.
constexpr std::string_view kPaintedLines = "TEVR2,TEVR4,QARN1,QARN3,QARN5,QARN6";
constexpr int kColourTextWidth = 25;

/// Of a model number: "8" is a patio door, "4" and "5" casements and awnings.
char modelCharOf(std::string_view model) {
  // The second character decides, so "6400" gives '4'; a shorter model gives a blank, which
  // matches no kind.
  return model.size() > 1 ? model[1] : ' ';
}

bool isOneOf(std::string_view code, std::initializer_list<std::string_view> codes) {
  return std::ranges::find(codes, code) != codes.end();
}

// The finish field holds two-character codes side by side, the outside one at 0 and the inside one
// at 2. The length test is needed because substr throws when it starts past the end.
std::string codeAt(const Row& line, size_t start) {
  const std::string finish = line[faccy];
  return start < finish.size() ? trim(finish.substr(start, 2)) : "";
}

// "NE" means no outside paint only on a line with units; on a single line it counts as an outside
// colour.
bool paintsOutside(std::string_view code, bool withUnits) {
  return !(code.empty() || isOneOf(code, {"NN", "NO", "--"}) || (withUnits && code == "NE"));
}

bool paintsInside(std::string_view code) {
  return !(code.empty() || isOneOf(code, {"NN", "NO", "NE", "--", "LO", "CH", "MA"}));
}

std::string colourText(const Session& session, const std::string& code) {
  if (code.empty()) return "";
  // A code that the colour table lacks stands alone as the text, so its screens can still be
  // totalled.
  const std::optional<Row> colour = session.reference(rvcolors::table).find(rvcolors::FCOLOR, code);
  const std::string text = colour ? code + " - " + trim((*colour)[rvcolors::fdesc]) : code;
  return text.substr(0, std::min<size_t>(kColourTextWidth, text.size()));
}

std::string unitedInches(const Row& unit) {
  return (unit[fhormfsize] + unit[fvermfsize]).text(2);
}

bool isStockScreen(const Session& session, const Row& unit, const Row& line) {
  const std::string model = unit[fmodelno];
  const std::string code = unit.padded(fscreen);
  // The colour comes from the line even when a sub-unit is asked about.
  const std::string colour = line.padded(fcolor);
  return comscreenisstock(session, {model, unit[fhormfsize], unit[fvermfsize], code, colour});
}

/// What a line gives every row of its own: the order, colours, quantity and paint.
PaintedItem lineItem(const Session& session, const Row& line, bool withUnits) {
  const std::string outside = codeAt(line, 0);
  const std::string inside = codeAt(line, 2);
  PaintedItem item;
  item.order = line[fwkorderno];
  item.itemText = std::to_string(line[fitemno]);
  item.itemNumber = line[fitemno];
  item.model = trim(line[fmodelno]);
  item.frameColour = trim(line[fcolor]);
  item.quantity = line[fqty];
  item.outsideCode = paintsOutside(outside, withUnits) ? outside : "";
  item.insideCode = paintsInside(inside) ? inside : "";
  item.outsideText = colourText(session, item.outsideCode);
  item.insideText = colourText(session, item.insideCode);
  const std::string screen = trim(line[fscreenclr]);
  // A blank screen colour takes the frame's, so screenText sees no difference and counts such
  // screens as unpainted.
  item.screenColour = screen.empty() ? item.frameColour : screen;
  return item;
}

PaintedItem unitItem(const Session& session, const PaintedItem& ofLine, const Row& line, const Row& unit) {
  PaintedItem item = ofLine;
  const int number = unit[funitno];
  item.itemText = ofLine.itemText + "." + std::to_string(number);
  item.itemNumber = ofLine.itemNumber + Decimal(number) / Decimal(10);
  item.model = trim(unit[fmodelno]);
  item.unitedInches = unitedInches(unit);
  item.stockScreen = isStockScreen(session, unit, line);
  item.screensPerUnit = paintScreensPerUnit(item.model, unit[foperate]);
  return item;
}

void addLine(const Session& session, const OrderTables& set, const Row& line,
             std::vector<PaintedItem>& list) {
  if (!occursInAnyCase(trim(line[fline]), kPaintedLines)) return;
  const bool withUnits = line[fnumunits] > 0;
  const PaintedItem item = lineItem(session, line, withUnits);
  // A line painted on neither side gives no rows at all, so its screens are not counted either.
  if (item.outsideCode.empty() && item.insideCode.empty()) return;
  if (!withUnits) {
    PaintedItem single = item;
    single.unitedInches = unitedInches(line);
    single.stockScreen = isStockScreen(session, line, line);
    single.screensPerUnit = paintScreensPerUnit(item.model, line[foperate]);
    list.push_back(single);
    return;
  }
  const Rows units = set.units().rowsWith(kxwow::FSERIALNO2, line[fserialno]);
  if (units.empty()) return;
  for (const Row& unit : units) list.push_back(unitItem(session, item, line, unit));
  // The summary keeps zero screens per unit, so the screens already counted on the unit rows are
  // not counted twice.
  PaintedItem summary = item;
  summary.screenColour.clear();
  list.push_back(summary);
}

bool isGpOrBz(std::string_view colour) {
  return colour == "GP" || colour == "BZ";
}

/// The text that a row's screens are totalled under; empty for those that belong to no group.
std::string screenText(const PaintedItem& row) {
  const std::string& screen = row.screenColour;
  const bool differs = !screen.empty() && screen != row.frameColour;
  const char kind = modelCharOf(row.model);
  // On a patio door with outside paint, a differing stock screen in GP or BZ is totalled as
  // bronze, and one that is not stock as unpainted. Any other differing colour takes the outside
  // text, or no group when the outside is unpainted.
  if (kind == '8') {
    if (!row.outsideCode.empty() && differs && (row.stockScreen || !isGpOrBz(screen)))
      return isGpOrBz(screen) ? "BZ - Bronze" : row.outsideText;
    return !differs || isGpOrBz(screen) ? "Unpainted Screens" : "";
  }
  // Casements and awnings go by their inside paint, other windows by their outside paint. A
  // differing screen without paint on that side belongs to no group, unless it is GP.
  const bool inside = kind == '4' || kind == '5';
  const std::string& code = inside ? row.insideCode : row.outsideCode;
  if (!code.empty() && differs && screen != "GP") return inside ? row.insideText : row.outsideText;
  return !differs || screen == "GP" ? "Unpainted Screens" : "";
}

struct ScreenGroup {
  std::string text;
  int screens = 0;
};

void addTo(std::vector<ScreenGroup>& groups, const std::string& text, int screens) {
  // A linear search over a vector keeps the groups in the order their texts first occur, which a
  // sorted map would lose.
  const auto found = std::ranges::find(groups, text, &ScreenGroup::text);
  if (found == groups.end()) {
    groups.push_back({text, screens});
  } else {
    found->screens += screens;
  }
}

PaintedItem screenRow(const std::string& order, std::string_view model, const ScreenGroup& group) {
  PaintedItem row;
  row.order = order;
  // writePaintOrder knows a row of screens by this item text together with a model ending in
  // "Screens"; change them only together.
  row.itemText = "999";
  row.itemNumber = 999;
  row.model = model;
  row.quantity = group.screens;
  row.outsideText = group.text;
  return row;
}

std::string paintFileLine(const PaintedItem& row) {
  // The fields must keep the order of the column heading in writePaintOrder.
  return supplierLine({quotedField(trim(row.order)), row.itemNumber.text(2), quotedField(trim(row.model)),
                       quotedField(trim(row.frameColour)), std::to_string(row.quantity),
                       quotedField(trim(row.unitedInches)), quotedField(trim(row.outsideText)),
                       quotedField(trim(row.insideText))});
}

}  // namespace

int paintScreensPerUnit(std::string_view model, int operating) {
  const std::string type = windowTypeOf(model);
  // Characters three and four equal to "32" mean two screens; the padding keeps substr valid for a
  // short model.
  if (type == "doublehungdoubleslide") return padRight(model, 4).substr(2, 2) == "32" ? 2 : 1;
  if (type.empty() || type == "picture" || type == "gardenwindowwithglass") return 0;
  return operating;
}

std::vector<PaintedItem> paintedItems(const Session& session, const OrderTables& set, const Row& header) {
  std::vector<PaintedItem> list;
  for (const Row& line : set.lines().rowsWith(kxwot::FWKORDERNO, header[fwkorderno]))
    addLine(session, set, line, list);
  return list;
}

void addPaintScreens(std::vector<PaintedItem>& list, bool byItemText) {
  if (list.empty()) return;
  // These pointers reach into the list itself, so nothing may be appended until the totals are
  // complete: growing the vector could leave them dangling.
  std::vector<const PaintedItem*> rows;
  for (const PaintedItem& row : list) rows.push_back(&row);
  const auto byText = [](const PaintedItem* a, const PaintedItem* b) {
    // Padded text puts "10" before "2" and "3" before "3.1". The sort only decides which text
    // occurs first, and so the order of the groups; the list itself is not reordered.
    return padRight(a->itemText, 4) < padRight(b->itemText, 4);
  };
  const auto byNumber = [](const PaintedItem* a, const PaintedItem* b) {
    return a->itemNumber < b->itemNumber;
  };
  if (byItemText) {
    std::ranges::stable_sort(rows, byText);
  } else {
    std::ranges::stable_sort(rows, byNumber);
  }
  std::vector<ScreenGroup> windows;
  std::vector<ScreenGroup> doors;
  for (const PaintedItem* row : rows) {
    // Two screens per unit on a line of three make 6.
    const int screens = row->screensPerUnit * row->quantity;
    const std::string text = screenText(*row);
    // Screens that no group takes are left out of the order.
    if (screens <= 0 || text.empty()) continue;
    addTo(modelCharOf(row->model) == '8' ? doors : windows, text, screens);
  }
  // Copied, not referenced, because the appends below may move the first row.
  const std::string order = list.front().order;
  for (const ScreenGroup& group : windows) list.push_back(screenRow(order, "WIN Screens", group));
  for (const ScreenGroup& group : doors) {
    // Unpainted door screens are totalled but get no row, whereas unpainted window screens do.
    if (!contains(group.text, "Unpainted") && !isGpOrBz(group.text))
      list.push_back(screenRow(order, "PDR Screens", group));
  }
}

std::optional<std::filesystem::path> writePaintOrder(const std::filesystem::path& folder,
                                                     const std::vector<PaintedItem>& list) {
  if (list.empty()) return std::nullopt;
  std::vector<PaintedItem> rows = list;
  // Screens stay last whatever the item numbers of the lines.
  std::ranges::stable_sort(rows, [](const PaintedItem& a, const PaintedItem& b) {
    // Both tests are needed, so that a real line numbered 999 is not taken for screens.
    const bool aScreens = a.itemText == "999" && a.model.ends_with("Screens");
    const bool bScreens = b.itemText == "999" && b.model.ends_with("Screens");
    if (aScreens != bScreens) return bScreens;
    // Two rows of screens compare as equal, so the stable sort keeps their group order. A line's
    // summary, listed after its units, moves ahead of them here, since 3 is less than 3.1.
    return !aScreens && a.itemNumber < b.itemNumber;
  });
  std::string contents = "fwkorderno,fitemnon,fmodelno,fcolor,fqty,fui,fouttext,fintext\r\n";
  for (const PaintedItem& row : rows) contents += paintFileLine(row);
  const std::string stem = "PAINT PO " + trim(list.front().order);
  const auto naming = [&](int attempt) -> SupplierFileName {
    if (attempt == 0) return {stem + ".csv", ""};
    return {stem + "(" + std::to_string(attempt) + ").csv", ""};
  };
  return writeSupplierFile(folder, naming, [&](const std::string&) { return contents; }).path;
}

}  // namespace rvde
