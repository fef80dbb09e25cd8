/*
 * Evaluates short expression texts against fixed named values and compares the results. Most cases
 * run through expectValues, which parses a text, evaluates it with kUnit and names the text when
 * it fails. Faults must surface as ScriptError, while evaluateArithmetic, the narrower entry for
 * plain sums, answers with nullopt instead. The last tests bound the work an expression may cause
 * and throw random texts at the evaluator.
 */
#include "platform/script/expression.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

namespace rvde {
namespace {

// The cases spell these names in other letter cases, so the lookup must ignore case. The two
// blanks that end fline show where trailing blanks count, and funset holds the empty Value that
// UPPER passes on and NVL replaces.
const NamedValues kUnit = {
    {"lhormfsize", 36},   {"LVERMFSIZE", 48},           {"lfoam", "T"},
    {"fline", "qarn3  "}, {"fdate", Date(2026, 2, 27)}, {"fstamp", DateTime(Date(2026, 2, 27), 13, 2, 59)},
    {"kxwot.fqty", 3},    {"funset", Value()},
};

void expectValues(std::initializer_list<std::pair<std::string_view, Value>> cases) {
  for (const auto& [text, expected] : cases) EXPECT_EQ(Expression(text).evaluate(kUnit), expected) << text;
}

std::string repeated(std::string_view text, int times) {
  std::string result;
  while (times-- > 0) result += text;
  return result;
}

TEST(Expression, OperatorsBindInTheirOrder) {
  // A power binds tighter than the sign before it: -2 ^ 2 + 2 ^ -1 is -4 + 0.5. Subtraction runs
  // from the left, so 10 - 4 - 3 is 3, and 2 * 9 makes it 21. AND binds before OR, and .1 + 0.2
  // equals .3 only in decimal arithmetic.
  expectValues({
      {"2 * (lHorMfSize + lvermfsize) / 12", 14},
      {"10 - 4 - 3 + 2 * 3 ^ 2", 21},
      {"-2 ^ 2 + 2 ^ -1", -3.5},
      {".1 + 0.2 = .3", true},
      {".NOT. 1 > 2 .AND. .F.", false},
      {".T. .OR. .T. .AND. .F.", true},
      {"1<2.AND.lfoam='T'.and.kxwot.fqty#4", true},
      {"NOT lhormfsize <= 35 AND !lvermfsize <> 48", true},
      {"fdate + 2", Date(2026, 3, 1)},
      {"fdate - (fdate - 7)", 7},
  });
}

TEST(Expression, TextsCompareExactlyButForTrailingBlanks) {
  // A shorter text does not match as a prefix, so 'qarn' and '' both differ from fline. Order goes
  // by unsigned bytes, which puts \xE9 above 'z'. Joining keeps the trailing blanks that comparing
  // ignores, and an empty text is found in nothing.
  expectValues({
      {"fline = 'qarn3'", true},
      {"'qarn3' == fline", true},
      {"fline = 'qarn'", false},
      {"fline = 'QARN3'", false},
      {"fline = ''", false},
      {"fline > 'qarn3'", false},
      {"'\xE9' > 'z'", true},
      {"fline + \"it's\"", "qarn3  it's"},
      {"'M' $ 'QM MR'", true},
      {"'' $ 'QM MR'", false},
  });
}

TEST(Expression, EvaluatesOnlyWhatDecides) {
  // The skipped operands would fail if they were evaluated, so a result proves they were not. An
  // unknown name therefore may not be refused while the text is parsed.
  expectValues({
      {"IIF(lfoam = \"T\", 1.5, 1 / 0)", 1.5},
      {"iif(lfoam = 'M', nosuchname, 0)", 0},
      {".F. .AND. 1 / 0 > 1", false},
      {".T. .OR. nosuchname", true},
  });
}

TEST(Expression, KnowsTheFunctionsOfKeysAndFormulas) {
  // STR pads on the left, to ten places if no width is given. INT cuts towards zero: 12.5 - 2 + 1
  // + 1 is 12.5, where rounding down would give 11.5. SUBSTR counts from 1, and PADR also
  // shortens, turning 'abcd' into "ab".
  expectValues({
      {"UPPER(fline) + STR(lhormfsize, 6, 2) + STR(5)", "QARN3   36.00         5"},
      {"LOWER('A') + TRIM(' b ') + RTRIM(' c ') + LTRIM(' d ') + ALLTRIM(' e ')", "a b cd e"},
      {"LEFT(fline, 2) + RIGHT('abc', 1) + SUBSTR(fline, 3, 2) + SUBSTR('abc', 2)", "qacrnbc"},
      {"PADL(7, 3, '0') + PADR('abcd', 2) + PADR('x', 2)", "007abx "},
      {"DTOS(fdate) + TTOC(fstamp, 1)", "2026022720260227130259"},
      {"VAL('12.5 in') + INT(-2.7) + ABS(-1) + CEILING(0.1)", 12.5},
      {"ROUND(2.345, 2)", 2.35},
      {"MIN(4, 2, 3, 5) + MAX(1, 10)", 12},
      {"EMPTY('  ') .AND. EMPTY(0) .AND. .NOT. EMPTY(fdate)", true},
      {"INLIST(fline, 'igu', 'qarn3') .AND. BETWEEN(36, lhormfsize, 36)", true},
      {"UPPER(funset) + 'x'", Value()},
      {"NVL(funset, 2)", 2},
  });
}

TEST(Expression, EveryFaultIsAScriptError) {
  for (const std::string& text :
       std::initializer_list<std::string>{"",
                                          "1 / 0",
                                          "nosuchname",
                                          "1 + 'a'",
                                          "'a' * 2",
                                          "'1' = 1",
                                          "-'a'",
                                          ".NOT. 1",
                                          "1 .AND. .T.",
                                          ".T. .AND. 1",
                                          "IIF(1, 2, 3)",
                                          "IIF(.T., 2)",
                                          "1 2",
                                          "(1",
                                          "1)",
                                          "'open",
                                          "1 +",
                                          "RUN('x')",
                                          "UPPER()",
                                          "&macro",
                                          "9 ^ 99",
                                          "(-1) ^ .5",
                                          "SPACE(999999)",
                                          repeated("9", 60),
                                          repeated("(", 100) + "1" + repeated(")", 100),
                                          repeated("!", 100) + ".T.",
                                          "1" + repeated("+1", 5000)}) {
    // Parsing and evaluating both stand inside the macro, so a fault may show at either step. The
    // message is cut to 40 characters because the longest text has 10,001.
    EXPECT_THROW(Expression(text).evaluate(kUnit), ScriptError) << text.substr(0, 40);
  }
  // A long flat chain is still legal at 4000 additions, though 5000 are refused above.
  EXPECT_EQ(Expression("1" + repeated("+1", 4000)).evaluate(), Value(4001));
}

TEST(Expression, NamesCanBeLookedUpOnce) {
  // Repeated names are listed once, in lower case and in order of first use, and a call such as
  // DELETED() counts as a name.
  const Expression filter("IIF(DELETED(), FB, fa + fb + FA)");
  EXPECT_THAT(filter.names(), testing::ElementsAre("deleted()", "fb", "fa"));
  // The lookup gets a name's place in names(), so the row must follow that order: deleted(), fb,
  // fa. False selects fa + fb + FA, which is "a" + "b" + "a".
  const Value row[] = {false, "b", "a"};
  EXPECT_EQ(filter.evaluate([&](int name) { return row[name]; }), Value("aba"));
}

TEST(Expression, ArithmeticAdmitsNothingElse) {
  EXPECT_EQ(evaluateArithmetic("358.00 *2.75 + 100"), Decimal(1084.5));
  // Signs may stand before a bracket and inside it: -10 + 0.5 / 2 is -9.75. Two signs in a row, as
  // in "--1" below, are refused.
  EXPECT_EQ(evaluateArithmetic("-10.00 - -(+.5) / 2"), Decimal(-9.75));
  EXPECT_EQ(evaluateArithmetic("2 ^ 3", Syntax::ArithmeticWithPowers), Decimal(8));
  // Powers need the wider syntax, so "2 ^ 3" fails here. Division by zero gives nullopt too, not
  // an exception.
  for (const char* text : {"", "2 ^ 3", "100.00 2", "5 % 2", "1,000", "$ * 2", "ABS(1)", "1e3", "--1",
                           "1 / 0", "1 = 1", "'1'", "(1", ".", "1.2.3"}) {
    EXPECT_EQ(evaluateArithmetic(text), std::nullopt) << text;
  }
}

TEST(Expression, WorkHasABudget) {
  // The text sought is 31,999 times 'a' and then 'b', so a plain search compares almost its full
  // length at each of 33,001 places, about a billion steps. The first case below needs about three
  // million and must pass.
  EXPECT_THAT([] { return Expression("PADL('b', 32000, 'a') $ PADL('', 65000, 'a')").evaluate(); },
              testing::ThrowsMessage<ScriptError>(testing::HasSubstr("too much work")));
  expectValues({
      {"PADL('b', 3000, 'a') $ PADL('', 4000, 'a')", false},
      {"'b' $ PADL('b', 65535, 'a')", true},
      {"LEN(SPACE(65535) + '') + LEN(PADR(fline, 65535))", 131070},
  });
}

TEST(Expression, RandomTextsGiveAValueOrAnError) {
  const std::vector<std::string> operands = {
      "0",  "-1",    "2.5",   "65535",  "-2147483648", "2147483647", "1", "99999999999999999999",
      "''", "fline", "fdate", "fstamp", ".T."};
  const std::vector<std::string> joints = {"+", "-", "*", "/", "^", "%", "<", "$", ",", ",", ",", ")", "."};
  const std::vector<std::string> openings = {"(",      "STR(",   "SUBSTR(", "PADL(",
                                             "RIGHT(", "ROUND(", "MAX(",    "VAL("};
  // The fixed seed brings a failing text back on the next run.
  std::mt19937 random(1);
  const auto any = [&](const std::vector<std::string>& texts) { return texts[random() % texts.size()]; };
  for (int round = 0; round < 20000; ++round) {
    std::string text = any(openings) + any(operands);
    for (auto more = random() % 3; more > 0; --more) text += any(joints) + any(operands);
    try {
      // The added bracket closes the opening call. Texts that are still malformed are welcome,
      // since a ScriptError is as good an outcome as a value.
      Expression(text + ")").evaluate(kUnit);
    } catch (const ScriptError&) {
    } catch (const std::exception& error) {
      // Another kind of exception would slip past callers that catch ScriptError, so it counts as
      // a failure.
      ADD_FAILURE() << text << "): " << error.what();
    }
  }
}

}  // namespace
}  // namespace rvde
