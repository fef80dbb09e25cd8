/*
 * Checks which value an option gets when a line is shown, given up to three sources: the model's
 * row, the dealer's override and the account's default. Each test prepares the sources first, then
 * sets or blanks the fields of the line, and then calls desk.show, which does the filling. The
 * order matters, as a source changed after the show would not count in the result read back.
 */
#include <gmock/gmock.h>

#include "packages/account_option_defaults.h"
#include "schema/kxwin.h"
#include "schema/option_tables.h"
#include "schema/order_fields.h"
#include "session/current_line.h"
#include "support/option_desk.h"

namespace rvde {
namespace {

/// The dealer's override for all its accounts, "mask~default".
struct Override {
  // An empty tag stands for no override at all; an empty preset with a tag is still an override,
  // and the cases tell the two apart.
  const char* tag = "";
  const char* mask = "";
  const char* preset = "";
};

void overrideOption(OptionDesk& desk, const Override& given) {
  if (*given.tag == '\0') return;
  Row row = desk.changeReference(rvdealopt::table).append();
  row.set(rvdealopt::optiontag, given.tag);
  row.set(rvdealopt::dealerno, "");
  row.set(rvdealopt::actmask, given.mask);
  row.set(rvdealopt::defsetting, given.preset);
}

/// A flag as "T" or "F", like the codes of the other options.
std::string codeIn(const Row& row, FieldName field) {
  const Value value = row.value(field);
  if (value.type() == Value::Type::Logical) return value.logical() ? "T" : "F";
  return value.shown();
}

TEST(HardwareDefaults, AccountsAndOverridesCountOnlyWithTheirOwnCodes) {
  // The stiffener cases show the order of precedence. With account default "t" the result is S
  // even beside an override of G; without it G is used; an unknown code, X or x, falls back to N.
  // For frfin an override with an empty preset leaves the field blank although the account says
  // "t". Case does not matter: "s" gives S.
  struct Case {
    SampleWindow window;
    FieldName field;
    Override dealers;
    const char* accountDefault;
    const char* filled;
  };
  const Case cases[] = {
      {{"3121", 30, 30}, fmfstiff, {}, "t", "S"},
      {{"3121", 30, 30}, fmfstiff, {"FMFSTIFF", "PROMPT", "G"}, "t", "S"},
      {{"3121", 30, 30}, fmfstiff, {"FMFSTIFF", "PROMPT", "G"}, "", "G"},
      {{"3121", 30, 30}, fmfstiff, {"FMFSTIFF", "PROMPT", "X"}, "", "N"},
      {{"3121", 30, 30}, fmfstiff, {}, "x", "N"},
      {{"3121"}, fsflange, {"FSFLANGE", "PROMPT", ""}, "", "F"},
      {{"1121", 30, 30}, fsflange, {"FSFLANGE", "PROMPT", "s"}, "", "S"},
      {{"3121"}, frfin, {"FRFIN", "PROMPT", ""}, "t", ""},
      {{"3121"}, frfin, {}, "t", "T"},
      {{"3821", 71.5, 79.5}, fplunglock, {}, "x", "F"},
      {{"3821", 71.5, 79.5}, fplunglock, {"FPLUNGLOCK", "PROMPT", "F"}, "t", "T"},
      {{"3411", 29.5, 48}, fhardware, {}, "f", "F"},
      {{"3411", 24, 48}, fhardware, {}, "t", "T"},
  };
  for (const Case& given : cases) {
    SCOPED_TRACE(given.window.model + " " + given.field.name() + " " + given.dealers.preset + " " +
                 given.accountDefault);
    // A new desk for each case, so that an override or default from one case does not affect the
    // next.
    OptionDesk desk;
    overrideOption(desk, given.dealers);
    // An empty text means that the account has no entry for the option, which differs from an
    // entry with an empty value.
    if (*given.accountDefault != '\0')
      desk.order.group<OptionDefaults>().goptiondefaults = {
          {given.field.name(), given.accountDefault, "", "", ""}};
    Row line = desk.addLine(desk.order, given.window);
    // Blanked so that the value read back was filled in by the show and not brought along by the
    // new line.
    line.setBlank(given.field);
    desk.order.currentLine().gfirstpass = true;
    desk.show(line);
    EXPECT_EQ(codeIn(line, given.field), given.filled);
  }
}

// The fields are not blank here but hold the opposite of the default, no lock and keyed. With both
// models' settings on DEFAULT there is no prompt to choose from, so the show overwrites the stored
// values.
TEST(HardwareDefaults, ADoorWhoseLocksAreBothSilentGetsThemBackOnEveryBuild) {
  OptionDesk desk;
  Row model = *desk.changeReference(kxwin::table).find(kxwin::FMODELNO, "3821");
  model.set(kxwin::flock.emsk, "DEFAULT");
  model.set(kxwin::fklck.emsk, "DEFAULT");
  Row door = desk.addLine(desk.order, {"3821", 71.5, 79.5});
  door.set(flock, false);
  door.set(fkeylock, true);
  desk.show(door);
  EXPECT_TRUE(door[flock]);
  EXPECT_FALSE(door[fkeylock]);
  EXPECT_FALSE(desk.form.linePage().has("optFlock"));
}

TEST(HardwareDefaults, AnAccountsBlindDefaultOfBothLettersMeansNoBlind) {
  OptionDesk desk;
  Row model = *desk.changeReference(kxwin::table).find(kxwin::FMODELNO, "4622");
  model.set(kxwin::fblnd.emsk, "DEFAULT");
  // The model's own default differs from the expected F, so the result proves that the account's
  // entry was used.
  model.set(kxwin::fblnd.dflt, "W");
  desk.order.group<OptionDefaults>().goptiondefaults = {{"fblind", "TF", "", "", ""}};
  Row line = desk.addLine(desk.order, {"4622", 30, 48});
  line.setBlank(fblind);
  desk.show(line);
  EXPECT_EQ(line[fblind], "F");
}

TEST(HardwareDefaults, AnAccountsTemperingDefaultOfBothLettersMeansUntempered) {
  OptionDesk desk;
  Row model = *desk.changeReference(kxwin::table).find(kxwin::FMODELNO, "3121");
  model.set(kxwin::ftmpr.emsk, "DEFAULT");
  // True here, so an untempered result can come only from the account's entry.
  model.set(kxwin::ftmpr.dflt, true);
  desk.order.group<OptionDefaults>().goptiondefaults = {{"ftempered", "TF", "", "", ""}};
  Row line = desk.addLine(desk.order, {"3121", 30, 48});
  for (const FieldName field : {ftempered, fgltmprd1, fgltmprd2}) line.setBlank(field);
  desk.show(line);
  // "TF" is a part of "TF", so the account's default counts, and only "T" means tempered.
  EXPECT_FALSE(line[ftempered]);
  EXPECT_FALSE(line[fgltmprd1]);
}

TEST(HardwareDefaults, AnAccountsDuDazoDefaultOfBothLettersMeansUntempered) {
  OptionDesk desk;
  Row model = *desk.changeReference(kxwin::table).find(kxwin::FMODELNO, "3121");
  model.set(kxwin::filt.emsk, "DEFAULT");
  // As with tempering, the model says true and the account's "TF" has to win with false.
  model.set(kxwin::filt.dflt, true);
  desk.order.group<OptionDefaults>().goptiondefaults = {{"filt", "TF", "", "", ""}};
  Row line = desk.addLine(desk.order, {"3121", 30, 48});
  line.setBlank(filt);
  desk.show(line);
  EXPECT_FALSE(line[filt]);
}

TEST(HardwareDefaults, ADoorWhoseModelIsNoLongerListedStillGetsItsHandleList) {
  OptionDesk desk;
  Row door = desk.addLine(desk.order, {"3821", 71.5, 79.5});
  // Changed after the line was added as a listed 3821, so the door keeps its size while its model
  // number no longer has a row to look up.
  door.set(fmodelno, "3899");
  door.set(flckclr, "BN");
  door.set(fkeylock, false);
  desk.order.currentLine().gfirstpass = true;
  desk.show(door);
  EXPECT_TRUE(desk.form.linePage().has("optFlock"));
  EXPECT_EQ(desk.form.linePage().find("lblFlock")->look.caption, "Handle:");
  // A bronze handle comes only keyed, and the list now shows it.
  EXPECT_TRUE(door[fkeylock]);
}

}  // namespace
}  // namespace rvde
