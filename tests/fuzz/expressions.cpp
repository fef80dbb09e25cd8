// Stored expressions, arithmetic and scripts, given names of every type. Only ScriptError may come out.
//
// Beside the names given here, the first letter of any other name gives it a type, as a field's does, so that
// the keys and formulas of real tables run through: l is logical, n a number, d a date, t a date-time and x
// null. A name that begins with q is not known, and any other is a text.

#include <initializer_list>
#include <optional>
#include <string>

#include "fuzzed_bytes.h"
#include "platform/base/text.h"
#include "platform/script/script.h"

namespace rvde::fuzz {
namespace {

const NamedValues& givenNames() {
  static const NamedValues names = {
      {"lnull", Value()},
      {"lyes", true},
      {"nsize", 35.5},
      {"nlarge", Decimal::fromUnits(Decimal::Units{999'999'999'999} * Decimal::kUnitsInOne)},
      {"nminus", -0.0625},
      {"ccode", "QM MR NP"},
      {"cblank", "   "},
      {"clong", std::string(300, 'x')},
      {"dday", Date(2026, 2, 27)},
      {"dblank", Date()},
      {"tstamp", DateTime(Date(2026, 2, 27), 13, 2, 59)},
      {"kxwot.fqty", 3},
  };
  return names;
}

/// What a script may ask of the row beyond its given names.
std::optional<Value> moreNames(std::string_view name) {
  const int size = static_cast<int>(name.size());
  switch (name.empty() ? 'q' : lower(name.front())) {
    case 'l':
      return size % 2 == 0;
    case 'n':
      return Decimal(size) / 4;
    case 'd':
      return Date(2026, 2, size);
    case 't':
      return DateTime(Date(2026, 2, 27), size, 2, 59);
    case 'x':
      return Value();
    case 'q':
      return std::nullopt;
    default:
      return std::string(name) + "  ";
  }
}

Value valueOf(std::string_view name) {
  if (const Value* given = givenNames().find(name)) return *given;
  if (std::optional<Value> more = moreNames(name)) return *more;
  throw ScriptError("The name is not known.");
}

void expression(std::string_view text, Syntax syntax) {
  try {
    const Expression parsed(text, syntax);
    parsed.evaluate([&](int name) { return valueOf(parsed.names()[name]); });
    parsed.evaluate(givenNames());
  } catch (const ScriptError&) {
  }
}

void script(std::string_view text) {
  try {
    const Script parsed(text);
    (void)parsed.run(givenNames(), {"nsize", "result", "ccode"}, moreNames);
  } catch (const ScriptError&) {
  }
}

}  // namespace
}  // namespace rvde::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace rvde;
  fuzz::FuzzedBytes input(data, size);
  const unsigned kind = input.choice(4);
  const std::string_view text = input.rest();
  if (kind == 0) fuzz::expression(text, Syntax::Full);
  if (kind == 1) (void)evaluateArithmetic(text, Syntax::Arithmetic);
  if (kind == 2) (void)evaluateArithmetic(text, Syntax::ArithmeticWithPowers);
  if (kind == 3) fuzz::script(text);
  return 0;
}
