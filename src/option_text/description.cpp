#include "option_text/description.h"

#include <fmt/core.h>

#include "schema/kxwin.h"
#include "schema/option_tables.h"
#include "session/login.h"
#include "session/open_order.h"
#include "session/preferences.h"
#include "session/settings.h"

namespace rvde::option_text {

Description::Description(Wording wording, const OpenOrder& order, const LineUnit& row)
    : order(order),
      session(order.session()),
      unit(row.unit),
      line(row.line),
      wording_(wording),
      wraps_(session.preferences().gwordwrapoeoptions) {
  if (isAccessory()) return;
  const std::optional<Row> model = session.reference(kxwin::table).find(kxwin::FMODELNO, unit[fmodelno]);
  if (model) modelClass_ = trim((*model)[kxwin::fclass]);
}

bool Description::isForAccountIn(const AccountList& list) const {
  const Settings& settings = session.settings();
  return settings.occursInList(list, order.dealerNumber()) ||
         settings.occursInList(list, session.login().gaccountname);
}

std::optional<std::string> Description::colourName(std::string_view code) const {
  const std::optional<Row> colour = session.reference(rvcolors::table).find(rvcolors::FCOLOR, code);
  if (!colour) return std::nullopt;
  return trim((*colour)[rvcolors::fdesc]);
}

std::string Description::say(const Phrase& phrase, std::string_view value, std::string_view second) const {
  return fmt::format(fmt::runtime(phrase.in(wording_)), value, second);
}

std::string Description::say(Terms terms, std::string_view code, std::string_view value) const {
  const Phrase* phrase = phraseOf(terms, code);
  return phrase ? say(*phrase, value) : "";
}

bool Description::lists(const CodeList& list, std::string_view code) const {
  return occursInAnyCase(code, list.in(wording_));
}

void Description::add(std::string_view item, ItemForm form) {
  if (!isBlank(item)) addEvenIfBlank(item, form);
}

void Description::add(const Phrase& phrase, std::string_view value, std::string_view second) {
  add(say(phrase, value, second));
}

void Description::add(Terms terms, std::string_view code, std::string_view value) {
  add(say(terms, code, value));
}

void Description::addEvenIfBlank(std::string_view item, ItemForm form) {
  if (is(Wording::Plant)) {
    append(item);
    append(" \\ ");
    return;
  }
  const bool summary = is(Wording::Summary);
  const bool itemALine = summary && !wraps_;
  if (!itemALine && !empty()) {
    append(", ");
  } else if (summary && form.indented) {
    append("   ");
  }
  append(item);
  if (itemALine || (summary && form.endsLine)) append("\r");
}

void Description::addFullStop() {
  if (!empty()) append(".");
}

void addItems(Description& text, std::span<const Step> steps) {
  for (const Step& step : steps) {
    if (step.forSubUnits || text.isLine()) step.add(text);
  }
}

}  // namespace rvde::option_text
