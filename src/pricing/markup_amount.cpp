#include "pricing/markup_amount.h"

#include <algorithm>

#include "platform/base/text.h"
#include "platform/script/expression.h"
#include "pricing/markup_formulas.h"
#include "pricing/restrictions.h"
#include "pricing/series.h"
#include "schema/kxwin.h"
#include "schema/order_fields.h"
#include "session/open_order.h"
#include "session/order_state.h"

namespace rvde {
namespace {

bool markupsAreInForce(const OpenOrder& order) {
  // Asked first, because asking also stores the formulas that the plant imposes.
  const bool imposed = compassesrestrictions(order.session(), "@MARKFORM");
  const bool customerAccount = beginsWith(order.header()[fwpsubacct], "C");
  return imposed || order.state().goutsidesalesorder || order.isQuote() || customerAccount;
}

/// The row's own product line, or else its model's. Nothing for an unknown model, even on a row that names
/// its own product line.
std::optional<std::string> productLineOf(const Session& session, const Row& line, std::string_view model) {
  const std::optional<Row> win = session.reference(kxwin::table).find(kxwin::FMODELNO, model);
  if (!win) return std::nullopt;
  if (line.has(fline)) return line[fline];
  return (*win)[kxwin::fline];
}

bool servesProductLine(const MarkupFormula& markup, std::string_view productLine) {
  if (markup.productLine.empty()) return true;
  const Series* series = findSeries(productLine, {});
  return series && occursInAnyCase(markup.productLine, series->markupNames);
}

/// A star at the end stands for the rest of the model number, and one within the word for one character.
bool matchesWildcard(std::string_view word, std::string_view model) {
  const int star = positionOf("*", word);
  if (star == 0) return false;
  const std::string tail = restFrom(word, star + 1);
  return beginsWith(left(word, star - 1), trim(left(model, star - 1))) &&
         (tail.empty() || beginsWith(tail, trim(restFrom(model, star + 1))));
}

bool namesModel(std::string_view models, std::string_view model) {
  const std::string list = upper(models);
  return occursIn(model, list) || std::ranges::any_of(words(list), [model](const std::string& word) {
           return matchesWildcard(word, model);
         });
}

bool servesModel(const MarkupFormula& markup, std::string_view model) {
  if (namesModel(markup.exclusions, model)) return false;
  return markup.inclusions.empty() || namesModel(markup.inclusions, model);
}

// Mends: in binary floating point an amount of exactly half a cent comes out a hair below it and loses the
// cent: a net of 10.10 under "*1.15" adds 1.5149999999999988, 1.51 at cents, where the trade rounds 1.515
// to 1.52. Reckoned in exact decimals, it rounds as the trade rounds it.
std::optional<Decimal> amountAdded(const std::string& formula, Decimal price) {
  const std::string written = price.text(2);
  const std::optional<Decimal> markedUp = evaluateArithmetic(
      contains(formula, "$") ? replaceAll(formula, "$", written) : written + " " + formula);
  if (!markedUp) return std::nullopt;
  return *markedUp - roundToCents(price);
}

/// Told once for every formula that fails, so that the user knows how many to look at.
void reportFailedMarkup(Prompts& prompts) {
  prompts.tell(" Sorry!",
               "A mark up formula was not successful.\r\r"
               "Please review your formulas, or contact\r"
               "The Quellmont Window Company\r"
               "if the problem persists.\r\r",
               Icon::Warning);
}

}  // namespace

Decimal comapplymarkup(const OpenOrder& order, const Row& line, Decimal listPrice, Decimal netPrice,
                       MarkupSet set) {
  if (!markupsAreInForce(order)) return 0;
  const std::string model = upper(trim(line[fmodelno]));
  const std::optional<std::string> productLine = productLineOf(order.session(), line, model);
  if (!productLine) return 0;

  const Markups& markups = order.group<Markups>();
  Decimal sum;
  for (const MarkupFormula& markup : set == MarkupSet::Second ? markups.glinemu2 : markups.glinemu) {
    const Decimal price = markup.isOnList() ? listPrice : netPrice;
    if (price == 0 || markup.formula.empty()) continue;
    if (!servesProductLine(markup, *productLine) || !servesModel(markup, model)) continue;
    if (const std::optional<Decimal> added = amountAdded(markup.formula, price)) {
      sum += *added;
    } else {
      reportFailedMarkup(order.session().prompts());
      sum = 0;
    }
  }
  return sum;
}

}  // namespace rvde
