#include "pricing/markup_formulas.h"

#include "platform/base/text.h"
#include "platform/script/expression.h"
#include "schema/accounts.h"
#include "schema/order_fields.h"
#include "session/open_order.h"

namespace rvde {
namespace {

std::vector<std::string> formulaLines(std::string_view memo) {
  std::vector<std::string> lines;
  for (const std::string& line : words(memo, "\r\n")) {
    if (!isBlank(line) && !contains(line, ";")) lines.push_back(lower(trim(line)));
  }
  return lines;
}

std::string withoutComments(std::string_view memo) {
  std::string kept;
  for (const std::string& line : formulaLines(memo)) kept += line + '\r';
  return kept;
}

MarkupFormula parseFormula(std::string rest) {
  // The first two parts count only with the comma that ends them.
  const int commas = occurrencesOf(",", rest);
  const auto nextPart = [&rest] {
    std::string part = trim(textBefore(rest, ","));
    rest = textAfter(rest, ",");
    return part;
  };
  MarkupFormula parsed;
  if (commas >= 1) parsed.productLine = nextPart();
  if (commas < 2) return parsed;
  parsed.application = nextPart();
  parsed.formula = nextPart();
  parsed.inclusions = nextPart();
  parsed.exclusions = trim(rest);
  return parsed;
}

/// An account's settings and an order's header have these six fields alike.
Markups markupsOf(const Row& source) {
  return {.glinemu = parseMarkupFormulas(source[flinemu]),
          .glinemu2 = parseMarkupFormulas(source[flinemu2]),
          .gwomu = trim(source[fwomu]),
          .gwomudesc = trim(source[fwomudesc]),
          .gwomu2 = trim(source[fwomu2]),
          .gwomudesc2 = trim(source[fwomudesc2])};
}

}  // namespace

bool MarkupFormula::isOnList() const {
  return occursInAnyCase(application, "LIST BOOK");
}

std::vector<MarkupFormula> parseMarkupFormulas(std::string_view memo) {
  std::vector<MarkupFormula> formulas;
  for (const std::string& line : formulaLines(memo)) formulas.push_back(parseFormula(line));
  if (formulas.empty()) formulas.emplace_back();
  return formulas;
}

Row accountSettingsOf(const OpenOrder& order) {
  const Table& accounts = order.session().table(rvdeini::table);
  if (order.dealerNumber().empty()) return Row(accounts.layout());
  return accounts.find(rvdeini::FDEALERNO, order.dealerNumber()).value_or(Row(accounts.layout()));
}

void getmarkups(const OpenOrder& order) {
  const Row account = accountSettingsOf(order);
  Markups& markups = order.group<Markups>();
  markups.glinemu = parseMarkupFormulas(order.header()[flinemu]);
  markups.gwomu = trim(account[rvdeini::fwomu]);
  markups.gwomudesc = trim(account[rvdeini::fwomudesc]);
}

void comsetmarkups(const OpenOrder& order, MarkupSource source) {
  if (source == MarkupSource::Order) {
    order.group<Markups>() = markupsOf(order.header());
    return;
  }
  const Row account = accountSettingsOf(order);
  order.group<Markups>() = markupsOf(account);
  // Settles: the routine's own rule governs what the order holds: a quote keeps one copy of its dealer's
  // formulas, and a new dealer's take the place of the old rather than being appended to them.
  order.header().set(flinemu, withoutComments(account[rvdeini::flinemu]));
  order.header().set(flinemu2, withoutComments(account[rvdeini::flinemu2]));
}

std::optional<Decimal> markedUpTotal(Decimal total, std::string_view formula) {
  return evaluateArithmetic(total.text(2) + " " + std::string(formula));
}

}  // namespace rvde
