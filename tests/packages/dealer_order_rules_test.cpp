/*
 * Checks rules that hold for particular dealers: the warning about a missing purchase order, the
 * new pricing of lines on a save, and the call-out sheet. The purchase order check goes by the
 * dealer number in the order header, the pricing by the account name of the login. The sheet is
 * read back by a separate Python program, so its file format is tested without the project's own
 * table reader.
 */
#include "packages/dealer_order_rules.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cstdio>

#include "packages/call_out_table.h"
#include "platform/base/text.h"
#include "platform/tables/table_error.h"
#include "schema/order_fields.h"
#include "session/login.h"
#include "session/settings.h"
#include "support/failing_writes.h"
#include "support/workstation.h"

namespace rvde {
namespace {

using testing::ElementsAre;

class DealerOrderRules : public testing::Test {
 protected:
  void orderOf(std::string_view dealer, std::string_view po = "") {
    order.header().set(fdealerno, dealer);
    order.header().set(fpono, po);
  }

  Workstation desk;
  OpenOrder& order = desk.newOrder();
};

// Dealer numbers match trimmed and in any letter case, but only as a whole: VORH013X is not
// VORH013. A purchase order made of blanks counts as missing.
TEST_F(DealerOrderRules, OnlyTheListedDealersNeedAPurchaseOrder) {
  const struct {
    std::string_view dealer;
    std::string_view po;
    bool missing;
  } kCases[] = {
      {" vorh013 ", "", true},    {"VORH013", "   ", true}, {"VORH013", "A-17", false},
      {"DRELLENMILLS", "", true}, {"brennick2", "", true},  {"TALLOWICK", "", true},
      {"VORH013X", "", false},    {"DEMO", "", false},
  };
  for (const auto& [dealer, po, missing] : kCases) {
    orderOf(dealer, po);
    EXPECT_EQ(vorbysnopo(order), missing) << dealer << "|" << po;
  }
  // Only the cases without a purchase order leave a message. The two VORH013 ones take places 0
  // and 1, so Drellenmills is at 2 and Brennick at 3.
  EXPECT_THAT(desk.prompts.messages[2].text,
              testing::StartsWith("This is Drellenmills order without a PO #."));
  EXPECT_THAT(desk.prompts.messages[3].text,
              testing::StartsWith("This is Brennick Building Materials order"));

  desk.session.settings().set("gbrennickpoaccounts", "");
  orderOf("BRENNICK2");
  EXPECT_FALSE(vorbysnopo(order));  // an empty list matches nobody
}

TEST_F(DealerOrderRules, TheTierDealersLinesArePricedAgainOnEverySave) {
  Row line = desk.addLine(order);
  // A price of 1 serves as a marker that stays until the line is priced again.
  line.set(fretail, 1);
  northluxspecialpackageupdate(order);
  EXPECT_EQ(line[fretail], 1);

  desk.session.login().gaccountname = "NORTHLUX";
  northluxspecialpackageupdate(order);
  EXPECT_NE(line[fretail], 1);
}

/// The sheet as another program reads it: one text a row, its fields parted by "|".
std::vector<std::string> readBack(const std::filesystem::path& file) {
  const std::string command = fmt::format(
      "/usr/bin/python3 -c \"import sys, dbfread\n"
      "for r in dbfread.DBF(sys.argv[1]):\n"
      "    print('|'.join('' if v is None else str(v) for v in r.values()))\" '{}'",
      file.string());
  std::string output;
  FILE* const program = popen(command.c_str(), "r");
  // The result of fgetc is kept in an int, because a char could not tell EOF from a valid byte.
  for (int c = 0; (c = std::fgetc(program)) != EOF;) output += static_cast<char>(c);
  // pclose waits for the program and returns its exit status, so a Python error fails the test
  // here.
  EXPECT_EQ(pclose(program), 0);
  return words(output, "\n");
}

TEST_F(DealerOrderRules, TheCallOutSheetListsEveryLineAsAnotherProgramReadsIt) {
  Row window = desk.addLine(order, {"3121", 36, 60});
  window.set(fhorsize, 36);
  window.set(fversize, 60);
  window.set(fventopn, "1");
  window.set(fcolor, "WH");
  window.set(flowe, "366N");
  window.set(fgltmprd1, true);
  Row mull = desk.addLine(order, {"N7MULL", 70.16, 50});
  mull.set(fhorsize, 70.16);
  mull.set(fversize, 50);
  mull.set(forientn, "S");
  Row unit = desk.addUnit(order, mull, {"3010", 35.08, 50});
  unit.set(fhorsize, 35.08);
  unit.set(fversize, 50);
  unit.set(fcolor, "BC");
  // The sheet reads its codes in any case.
  Row typed = desk.addLine(order, {"3121", 36, 60});
  typed.set(fhorsize, 36);
  typed.set(fversize, 60);
  typed.set(fventopn, "r");
  typed.set(fcolor, "ad");
  typed.set(flowe, "366n");
  typed.set(fgltmprd2, true);
  typed.set(fglass, 3);
  typed.set(fsashtmprd, "ls");

  const std::filesystem::path sheet = ashmedow_callout(order);

  EXPECT_TRUE(sheet.filename().string().starts_with("_"));
  // The fifth field strings together feet and whole inches of width and height: 36 by 60 is 3'0"
  // by 5'0", hence 3050, and 70.16 by 50 is 5'10" by 4'2", hence 51042. A mulled unit follows its
  // mull and has no line number of its own.
  EXPECT_THAT(
      readBack(sheet),
      ElementsAre("1||3121||3050|36.0|60.0|Center to Left|White|Yes|0.5000|None",
                  "2||N7MULL||51042|70.16|50.0|1 Windows Mulled Side by Side - 50.0000\" Mull Bar Length "
                  "($18.00 Net)||||",
                  "||3010|1|21142|35.08|50.0|||No|None|None",
                  "3||3121||3050|36.0|60.0|Right|Adobe|Yes|0.2500|None"));
}

TEST_F(DealerOrderRules, ASheetThatCannotBeWrittenSaysWhichFile) {
  desk.addLine(order);
  // The sheet is caught by the underscore that begins its file name, as the rest of the name is
  // not known beforehand.
  const FailingWrites failing({.file = "/_"});
  try {
    ashmedow_callout(order);
    FAIL() << "the sheet was written";
  } catch (const TableError& error) {
    EXPECT_TRUE(error.file().filename().string().starts_with("_"));
    EXPECT_THAT(error.what(), testing::HasSubstr(error.file().filename().string()));
  }
}

}  // namespace
}  // namespace rvde
