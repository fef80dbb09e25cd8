#include "option_text/remark_items.h"

#include "platform/base/number_text.h"
#include "platform/base/text.h"
#include "schema/option_tables.h"
#include "session/database.h"
#include "session/open_order.h"
#include "session/settings.h"

namespace rvde::option_text {
namespace {

constexpr AccountList kXvPackageDealers{"gxvpackagedealers"};

constexpr Phrase kPromotion{"{}% Disc Applied - {}", "", "{}% Disc Applied", "{}% Disc Applied"};

// clang-format off
constexpr Term kDealerPackages[] = {
    {"XV1", {"Standard Package",     "", "STANDARD PACKAGE",     ""}},
    {"XV2", {"Advanced Package",     "", "ADVANCED PACKAGE",     ""}},
    {"XV3", {"Premium Package",      "", "PREMIUM PACKAGE",      ""}},
    {"XV4", {"Premium Plus Package", "", "PREMIUM PLUS PACKAGE", ""}},
};
// clang-format on

constexpr Phrase kOriginLabel{.document = "Point of Origin Label", .sentence = "Point Of Origin Label"};

std::optional<std::string> promotionName(const Session& session, const std::string& id) {
  try {
    const Table promotions = session.open(promotrack::table);
    const std::optional<Row> found = promotions.find(promotrack::FPROMOID, id);
    if (found) return trim((*found)[promotrack::fpromoname]);
  } catch (const TableError&) {
    // A plant that has never run a promotion has no such table.
  }
  return std::nullopt;
}

}  // namespace

void promotion(Description& text) {
  if (!text.isLine() || !text.session.database().gplantdatabase) return;
  // At a plant these two T-bar fields hold the promotion and its percent.
  const std::string id = trim(text.line[ftbarord]);
  const Decimal percent = text.line[ftbarlen];
  if (id.empty() || percent == 0) return;

  const std::optional<std::string> name = promotionName(text.session, id);
  if (!name) return;
  text.add(kPromotion, trimmedStr(percent, 6, 2), *name);
  // A promotion without a name still takes its place: an empty line, or an empty item in the sentence.
  if (text.isOnScreen()) text.addEvenIfBlank(*name);
}

void cadDrawing(Description& text) {
  if (text.line[fautocad] == "IG") text.add("AutoCAD Drawing");
}

/// The sentence names the series for every package that begins with CR, as the price charges one; the other
/// texts want the package CR itself.
bool hasWendmoorPackage(const Description& text) {
  const std::string package = trim(text.unit[fpackname]);
  return text.is(Wording::Sentence) ? beginsWith(package, "CR") : package == "CR";
}

void wendmoorSeries(Description& text) {
  if (!hasWendmoorPackage(text) || text.unit[foperate] <= 0) return;
  if (text.is(Wording::Plant) && text.wraps()) text.append(", ");
  text.add("Wendmoor Series");
}

void dealerPackage(Description& text) {
  const std::string package = left(trim(text.unit[fpackname]), 3);
  if (phraseOf(kDealerPackages, package) && text.isForAccountIn(kXvPackageDealers)) {
    text.add(kDealerPackages, package);
  }
}

void warranty(Description& text) {
  if (!text.unit[fwarranty]) text.add("NO WARRANTY");
}

void comment(Description& text) {
  text.add(trim(text.unit[fcomment]));
}

void quoteComment(Description& text) {
  if (text.order.isQuote()) text.add(trim(text.unit[fqcomment]));
}

void labels(Description& text) {
  if (text.line[fcoastal]) text.add("COASTAL Hardware");
  if (text.line[fcdnlabel]) text.add("Canada Install Label");
  if (text.line[ftmplabel]) text.add("Tempered Glass Label");
  if (text.line[fpoolabel]) text.add(kOriginLabel);
}

}  // namespace rvde::option_text
