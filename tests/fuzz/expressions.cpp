// Stored expressions, arithmetic and scripts, given names of every type. Only ScriptError may come out.

#include <initializer_list>
#include <optional>
#include <string>

#include "fuzzed_bytes.h"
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
  if (name == "fline") return Value("qarn3  ");
  if (name == "fmissing") return Value();
  return std::nullopt;
}

void expression(std::string_view text, Syntax syntax) {
  try {
    const Expression parsed(text, syntax);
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
