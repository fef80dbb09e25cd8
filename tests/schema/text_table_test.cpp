#include "sample/text_table.h"

#include <gmock/gmock.h>

#include <fstream>

#include "platform/base/text.h"
#include "schema/kxdlr.h"
#include "support/project_folders.h"

namespace rvde {
namespace {

using namespace kxdlr;

std::vector<Row> dealersIn(std::string_view text) {
  const ScratchFolder folder;
  std::ofstream(folder / "dealers.txt") << text;
  return sample::readTextTable(folder / "dealers.txt", table.layout());
}

TEST(TextTable, ReadsCellsAndAddsFieldsToTheRowsAbove) {
  const std::vector<Row> dealers = dealersIn(R"(
# Two dealers.
fdealerno | fwpsubacct | factive | fdateadd   | rc
ONE       | \s1        | F       | 02/29/2024 | a\|b\rc\\
TWO

+ fdealerno | ftaxrate1
*           | 6.5
TWO         | 8.125
)");
  ASSERT_EQ(dealers.size(), 2U);
  EXPECT_EQ(dealers[0][fwpsubacct], " 1");
  EXPECT_EQ(dealers[0][fdateadd], Date(2024, 2, 29));
  EXPECT_EQ(dealers[0][rc], "a|b\rc\\");
  EXPECT_FALSE(dealers[0].isBlank(factive));
  EXPECT_TRUE(dealers[1].isBlank(factive));
  EXPECT_EQ(dealers[0][ftaxrate1], 6.5);
  EXPECT_EQ(dealers[1][ftaxrate1], 8.125);
}

TEST(TextTable, RefusesWhatItWouldHaveToCutOrGuess) {
  for (const char* text : {"#\nfnosuch", "fterr\nWEST", "factive\nyes", "ftaxrate1\n6,5", "fterr\nA|B",
                           "rc\n\\n", "fterr\nA\n+ fterr|fzip\nB|1"}) {
    const std::string place = "dealers.txt:" + std::to_string(occurrencesOf("\n", text) + 1);
    EXPECT_THAT([&] { dealersIn(text); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(place)))
        << text;
  }
}

}  // namespace
}  // namespace rvde
