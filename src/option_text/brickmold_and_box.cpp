#include "option_text/brickmold_and_box.h"

#include <fmt/core.h>

#include <algorithm>
#include <vector>

#include "option_text/finish_items.h"
#include "platform/base/number_text.h"
#include "schema/kxwin.h"
#include "schema/option_tables.h"
#include "session/open_order.h"

namespace rvde {
namespace {

constexpr Decimal kFeetInAPiece = 12;
constexpr Decimal kUsualPriceOfAFoot = 2;
constexpr Decimal kBoxPriceOfAWindow = 1.25;

struct PiecesOfColour {
  std::string colour;
  int pieces = 0;
};

Rows brickmoldLines(const OpenOrder& order) {
  return order.lines().where(
      [](const Row& line) { return option_text::hasVinylBrickmold(line) && line[fvcbqty] > 0; });
}

std::optional<Row> brickmoldColour(const OpenOrder& order, const Row& line) {
  return order.session().reference(rvcolors::table).find(rvcolors::FCOLOR, line[fvcb]);
}

/// In the order of the lines. Two codes with one name are one colour.
std::vector<PiecesOfColour> piecesByColour(const OpenOrder& order) {
  std::vector<PiecesOfColour> colours;
  for (const Row& line : brickmoldLines(order)) {
    const std::optional<Row> colour = brickmoldColour(order, line);
    const std::string name = properCase(colour ? trim((*colour)[rvcolors::fdesc]) : line[fvcb]);
    auto same = std::ranges::find(colours, name, &PiecesOfColour::colour);
    if (same == colours.end()) same = colours.insert(same, {name});
    same->pieces += line[fvcbqty];
  }
  return colours;
}

/// A bay by the class of its model in `kxwin`; bows are not among them, though `isBayOrBow` counts both.
bool isBayByClass(const Session& session, const Row& line) {
  const std::optional<Row> model = session.reference(kxwin::table).find(kxwin::FMODELNO, line[fmodelno]);
  return model && containsAnyCase((*model)[kxwin::fclass], "BAY");
}

/// A window that keeps its nailing fin, of a layout that is boxed. The wood corners of the option texts ask
/// nearly the same, but take a small "g" as a layout of its own.
bool isChargedABox(const Session& session, const Row& line) {
  // A line whose kind of fin is blank gets its wood corners free.
  return !occursInAnyCase(line[frfin], "TS") && line[fsflange] == "F" && line[fwindows] != 0 &&
         !isBlank(line[forientn]) && !sameTextAnyCase(line[forientn], "G") && !isBayByClass(session, line);
}

}  // namespace

std::string combuildvcbstring(const OpenOrder& order) {
  const std::vector<PiecesOfColour> colours = piecesByColour(order);
  if (colours.empty()) return "";
  int total = 0;
  std::string list;
  for (const auto& [colour, pieces] : colours) {
    total += pieces;
    list += fmt::format("{}-{}  ", trimmedStr(pieces, 3), colour);
  }
  const std::string count = trimmedStr(total, 3);
  if (colours.size() == 1) return fmt::format("{} {} Vinyl Clad Brickmold", count, colours.front().colour);
  return fmt::format("{} Vinyl Clad Brickmold:\r{}", count, list);
}

Decimal combuildvcbprice(const OpenOrder& order) {
  Decimal price;
  for (const Row& line : brickmoldLines(order)) {
    const std::optional<Row> colour = brickmoldColour(order, line);
    const Decimal listed = colour ? (*colour)[rvcolors::fprvcb] : 0;
    price += line[fvcbqty] * kFeetInAPiece * (listed != 0 ? listed : kUsualPriceOfAFoot);
  }
  return price;
}

Decimal combuildboxprice(const OpenOrder& order) {
  Decimal charge;
  for (const Row& line : order.lines()) {
    if (isChargedABox(order.session(), line)) charge += line[fqty] * kBoxPriceOfAWindow;
  }
  return charge;
}

}  // namespace rvde
