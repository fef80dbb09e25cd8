/*
 * Checks the way option defaults go from memo text to words and back to text. readOptionDefaults
 * takes the entries of one section out of the memo, optionDefaultEntry turns words into a stored
 * entry, and withOptionDefaults puts a list of entries back among the other sections.
 */
#include "dealers/option_defaults_section.h"

#include <gmock/gmock.h>

namespace rvde {
namespace {

using testing::ElementsAre;

// Rewrites known entries by way of their words and passes unknown ones through as stored, so an
// entry that nobody can show in words is not lost.
std::vector<std::string> entriesAsShown(std::string_view memo) {
  std::vector<std::string> entries;
  for (const LoadedOptionDefault& row : readOptionDefaults(memo)) {
    entries.push_back(row.isKnown ? optionDefaultEntry(row.words) : row.stored);
  }
  return entries;
}

TEST(OptionDefaultsSection, ReadsEntriesInWords) {
  // Mixes all three line ends. The empty line and "{note}" give no row, which leaves six. An entry
  // counts as unknown for its option (fwhatever) or for its line alone (qarn9), and in the latter
  // case the preset is still put into words.
  const std::vector<LoadedOptionDefault> rows = readOptionDefaults(
      "[SYSTEMDEFAULTS]\r\n[OPTIONDEFAULTS]\nFLOWE=270{qarn3}[41*](4121)\r\r{note}\rfvstop=t{}[]()\r"
      "fglovride=3{all}[]()\rfwhatever=1{}[]()\rfscreen=1{qarn9}[]()\rflowe={qarn1}[]()\r[END]");
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[0].words, (OptionDefaultWords{"LowE", "LowE2 270", "3000 Series", "41*", "4121"}));
  EXPECT_EQ(rows[1].words.preset, "Vent Stop");
  EXPECT_EQ(rows[2].words, (OptionDefaultWords{"Glazing Upgrade", "Triple Glaze", "All", "", ""}));
  EXPECT_FALSE(rows[3].isKnown);
  EXPECT_EQ(rows[3].words.option, "");
  EXPECT_FALSE(rows[4].isKnown);
  EXPECT_EQ(rows[4].words.preset, "Regular/Half/Boxed");
  EXPECT_EQ(rows[5].words, (OptionDefaultWords{"LowE", "", "1000 Series", "", ""})) << "no code shows blank";
}

TEST(OptionDefaultsSection, SavingPutsTheSectionFirstInTheEditorsForm) {
  const std::string memo =
      "[SYSTEMDEFAULTS]\rapplystockpricing\r\r[OPTIONDEFAULTS]\rfpackname=270{}[]()\rfglovride=3{}[]()\r"
      "fvstop=t{qarn5}[]()\rfcoastal=t{}[]()\rfwhatever=1{}[]()\r[PRICINGDISCOUNTS]\rqarn1=5~1*{}\r";
  // The round trip may change an entry's spelling or even its key: fglovride=3 comes back as
  // fig_lites=3, and pack 270 as mr.
  EXPECT_THAT(entriesAsShown(memo),
              ElementsAre("fpackname=mr{}[]()", "fig_lites=3{}[]()", "fvstop=T{qarn5}[]()",
                          "fcoastal=t{}[]()", "fwhatever=1{}[]()"));
  // The new entries replace the old section whole. The other sections keep their order, but the
  // empty line between them goes.
  EXPECT_EQ(withOptionDefaults(memo, {"fsflange=t{}[]()"}),
            "[OPTIONDEFAULTS]\rfsflange=t{}[]()\r[SYSTEMDEFAULTS]\rapplystockpricing\r[PRICINGDISCOUNTS]\r"
            "qarn1=5~1*{}\r");
  EXPECT_EQ(withOptionDefaults("[END]", {}), "[OPTIONDEFAULTS]\r[END]\r");
}

TEST(OptionDefaultsSection, BlankDefaultsAndRowsWithoutOption) {
  // A blank preset takes a code that depends on the option: f for the fin, n for the screen.
  EXPECT_EQ(optionDefaultEntry({"Flush Fin", "", "", "", ""}), "fsflange=f{}[]()");
  EXPECT_EQ(optionDefaultEntry({"Screen", "", "1000 Series", " 41* ", ""}), "fscreen=n{qarn1}[41*]()");
  EXPECT_EQ(optionDefaultEntry({"Glazing Upgrade", "None", "All", "", ""}), "fglovride={}[]()");
  EXPECT_EQ(optionDefaultEntry({"Option Package", "Best", "", "", ""}), "fpackname=best{}[]()");
  EXPECT_EQ(optionDefaultEntry({"", "", "", "", ""}), "");
}

TEST(OptionDefaultsSection, OffersTheLinesThatTheAccountMayOrder) {
  EXPECT_THAT(linesAvailable("QARN5 IGU"),
              ElementsAre("All", "4000 Series", "3000 Series", "2000 Series", "1000 Series", "6000 Series"));
}

}  // namespace
}  // namespace rvde
