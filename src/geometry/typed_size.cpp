#include "geometry/typed_size.h"

#include "platform/base/number_text.h"
#include "platform/base/text.h"
#include "schema/order_fields.h"
#include "schema/size_tables.h"
#include "session/preferences.h"
#include "session/session.h"

namespace rvde {
namespace {

constexpr size_t kLongestWholeSize = 3;

/// A number in the form that its notation gives it. Whole inches belong to no notation.
struct Reading {
  Decimal number;
  std::optional<SizeNotation> notation;

  Decimal in(SizeForm form) const {
    if (!notation) return number;
    if (notation == SizeNotation::Sixteenths) return form == SizeForm::Packed ? number : kes1a(number);
    return form == SizeForm::Packed ? kes1b(number) : number;
  }
};

bool areSixteenths(std::string_view digits) {
  if (digits.size() == 1) return digits == "0" || digits == "1";
  return digits.size() == 2 && isDigit(digits[0]) && isDigit(digits[1]) && between(val(digits), 1, 16);
}

std::optional<Reading> readWithPoint(const std::string& text) {
  const std::string digits = textAfter(text, ".");
  if (areSixteenths(digits)) return Reading{val(text), SizeNotation::Sixteenths};
  if (isOnInchGrid(val("0." + digits))) return Reading{val(text), SizeNotation::DecimalInches};
  return std::nullopt;
}

std::optional<Reading> readFraction(const std::string& text) {
  const bool hasWhole = contains(text, " ");
  const std::optional<Decimal> part = inchFraction(hasWhole ? trim(textAfter(text, " ")) : text);
  if (!part) return std::nullopt;
  const std::string whole = hasWhole ? textBefore(text, " ") : "0";
  return Reading{val(whole + "." + textAfter(part->text(4), ".")), SizeNotation::Fractions};
}

std::optional<Reading> readNumber(const std::string& text) {
  if (contains(text, ".")) return readWithPoint(text);
  if (contains(text, "/")) return readFraction(text);
  if (withoutChars(text, " ").size() > kLongestWholeSize) return std::nullopt;
  return Reading{val(text)};
}

}  // namespace

TypedSize comconvertnumbers(Session& session, const Row& line, std::string_view text, SizeForm form,
                            EntryMode mode) {
  const std::string typed = trim(text);
  TypedSize answer;
  if (const std::optional<Reading> reading = readNumber(typed)) {
    if (reading->notation && mode == EntryMode::Follow) {
      session.preferences().gnumericentrymode = static_cast<int>(*reading->notation);
    }
    if (reading->number != -1) answer.size = reading->in(form);
  } else if (typed.find_first_of("./") == std::string::npos) {
    answer.callOut = convertCallOut(session, line, typed);
  }

  if (answer.isInvalid()) session.prompts().tell(" Sorry!", "Invalid dimension!", Icon::Stop);
  return answer;
}

std::optional<CallOutSize> convertCallOut(Session& session, const Row& line, std::string_view code) {
  if (contains(line[fmodelno], "IGU")) return std::nullopt;
  const std::optional<Row> callOut =
      session.reference(rvcallout::table).findBeginning(rvcallout::FCALLOUT, code);
  if (!callOut) return std::nullopt;
  const std::string opening = (*callOut)[rvcallout::fro_value];
  return CallOutSize{val(textBefore(opening, "/")), val(textAfter(opening, "/"))};
}

SizeNotation entryNotation(const Session& session) {
  return notationOf(session.preferences().gnumericentrymode);
}

}  // namespace rvde
