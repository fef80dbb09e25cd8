/*
 * Runs small scripts and checks what they assign, what they return and how their faults are
 * worded. A Script is parsed once and can be run repeatedly with other starting values; a run
 * hands back the variables asked for and the returned value, if there is one.
 */
#include "platform/script/script.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace rvde {
namespace {

TEST(Script, BranchesNestAndAnUnassignedResultKeepsItsValue) {
  // The text mixes CRLF, CR and LF line ends and both letter cases. Within quotes, && is text and
  // starts no comment.
  const Script script(
      "* Glass cost by the square foot\r\n"
      "larea = lwidth * lheight / 144  && square feet\r\n"
      "\r\n"
      "IF larea > 10\r"
      "\tif ltint = 'a&&b'\n"
      "    lcost = larea * 3\n"
      "  ELSE\n"
      "    LCOST = larea * 2\n"
      "  endif\n"
      "ENDIF");
  const auto outcome = [&](int width, const char* tint) {
    return script.run({{"lwidth", width}, {"lheight", 48}, {"ltint", tint}, {"lcost", 0.25}}, {"lCost"});
  };
  // 36 * 48 / 144 is 12, which is over 10, so the cost is 36 or 24 by tint. A width of 12 gives 4,
  // and lcost keeps its 0.25.
  EXPECT_EQ(outcome(36, "a&&b").results.at("lcost"), Value(36));
  EXPECT_EQ(outcome(36, "").results.at("lcost"), Value(24));
  EXPECT_EQ(outcome(12, "").results.at("lcost"), Value(0.25));
  // Assigned by the script but not asked for, so it is not handed back.
  EXPECT_EQ(outcome(12, "").results.find("larea"), nullptr);
  EXPECT_EQ(outcome(12, "").returned, std::nullopt);
}

TEST(Script, ReturnEndsItAndTheFirstCaseThatHoldsIsTaken) {
  const Script script(
      "DO CASE\rCASE fqty > 10\rRETURN 45\rCASE fqty > 5\rlrate = 40\rOTHERWISE\rlrate = 0\rENDCASE\r"
      "RETURN lrate\rlrate = 1 / 0");
  // 11 satisfies both cases and takes the first. The division by zero after the last RETURN must
  // not be reached.
  for (const auto& [quantity, rate] : {std::pair(11, 45), {6, 40}, {1, 0}}) {
    const auto field = [count = quantity](std::string_view name) {
      return name == "fqty" ? std::optional<Value>(count) : std::nullopt;
    };
    EXPECT_EQ(script.run({}, {}, field).returned, Value(rate));
  }
}

TEST(Script, AFaultNamesItsLine) {
  std::string doubling = "a = SPACE(40000)\r";
  for (int i = 0; i < 60; ++i) doubling += "a = a + a\r";
  std::string searches;
  for (int i = 0; i < 6; ++i) searches += "found = PADL('b', 3000, 'a') $ PADL('', 4000, 'a')\r";
  std::string deep;
  for (int i = 0; i < 5000; ++i) deep += "IF .T.\r";

  const std::pair<std::string, std::string> cases[] = {
      {"a = 1\r\n\r\nb = c", "Line 3: The name \"c\" is not known."},
      {"IF .F.\ra = 1\rENDIF\rRETURN a", "Line 4"},
      {"IF 1\rENDIF", "Line 1: The condition is not logical."},
      {"a = 1\rIF .T.\ra = 2", "Line 2: Syntax error: IF lacks its ENDIF."},
      {"IF .T.\rELSE\rELSE\rENDIF", "Line 1"},
      {"RETURN 1\rENDIF", "Line 2: Syntax error: ENDIF is out of place."},
      {"DELETE FILE kxwom.dbf", "Line 1: Syntax error"},
      {"= 1", "Line 1: Syntax error"},
      {doubling, "Line 2: A text grows too long."},
      {deep, "nested too deeply"},
      {searches, "Line 6: The expression takes too much work."},
  };
  for (const auto& fault : cases) {
    EXPECT_THAT([&] { return Script(fault.first).run({}).returned; },
                testing::ThrowsMessage<ScriptError>(testing::HasSubstr(fault.second)));
  }
}

}  // namespace
}  // namespace rvde
