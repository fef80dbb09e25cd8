/*
 * Feeds typed text to comconvertnumbers and checks the size it yields, the notation it remembers
 * in the preferences and the message it gives on refusal. The line matters too, since its model
 * decides whether a four-digit call-out is accepted. Fractions are looked up in the table in use,
 * which the plant tests replace and then put back.
 */
#include "geometry/typed_size.h"

#include "geometry/fraction_table.h"
#include "geometry/test_rows.h"
#include "schema/size_tables.h"
#include "session/preferences.h"

namespace rvde {
namespace {

class TypedSizes : public testing::Test {
 protected:
  TypedSize typed(const char* text, SizeForm form = SizeForm::DecimalInches,
                  EntryMode mode = EntryMode::Follow) {
    return comconvertnumbers(desk.session, line, text, form, mode);
  }

  Workstation desk;
  Row line = lineWith({{fmodelno, "3121"}});
  int& entryMode = desk.session.preferences().gnumericentrymode;
};

TEST_F(TypedSizes, EachNotationIsReadAndRemembered) {
  // No notation has this value, so it shows that a plain whole number or an empty entry sets none.
  constexpr int kUnchanged = 99;
  const struct {
    const char* text;
    Decimal inches;
    Decimal packed;
    // 1 stands for a fraction, 16 for packed sixteenths and 10 for decimals. 35.1 is read as 10
    // sixteenths, 35.625, whereas .5 would be 50 of them, so 35.5 is taken as decimal.
    int notation;
  } cases[] = {
      {"35 1/2", 35.5, 35.08, 1},    {" 35.08 ", 35.5, 35.08, 16}, {"35.5", 35.5, 35.08, 10},
      {"35.1", 35.625, 35.1, 16},    {"35.12", 35.75, 35.12, 16},  {"35.125", 35.125, 35.02, 10},
      {"35.0", 35, 35, 16},          {"35.00", 35, 35, 10},        {"35.", 35, 35, 10},
      {"35.16", 36, 35.16, 16},      {"1/2", 0.5, 0.08, 1},        {"35 1/32", 35.0313, 35.005008, 1},
      {"120", 120, 120, kUnchanged}, {"", 0, 0, kUnchanged},       {"-5", -5, -5, kUnchanged},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.text);
    entryMode = kUnchanged;
    // Keep goes first, because the Follow call below overwrites the mode that this one must leave
    // alone.
    EXPECT_EQ(typed(test.text, SizeForm::Packed, EntryMode::Keep).size, test.packed);
    EXPECT_EQ(entryMode, kUnchanged);
    EXPECT_EQ(typed(test.text).size, test.inches);
    EXPECT_EQ(entryMode, test.notation);
  }
  EXPECT_TRUE(desk.prompts.messages.empty());
}

TEST_F(TypedSizes, InvalidSizesAreRefusedAloud) {
  entryMode = 10;
  for (const char* text : {"35.2", "35.17", "35 2/4", "35-1/2", "35 /", "9999", "30 50", "-1"}) {
    SCOPED_TRACE(text);
    desk.prompts.messages.clear();
    EXPECT_TRUE(typed(text).isInvalid());
    ASSERT_EQ(desk.prompts.messages.size(), 1);
    EXPECT_EQ(desk.prompts.messages[0].text, "Invalid dimension!");
  }
  EXPECT_EQ(entryMode, 10);
}

TEST_F(TypedSizes, ACallOutGivesBothSizesExceptForGlassAlone) {
  // 3050 is read as 3 feet 0 by 5 feet 0.
  EXPECT_EQ(typed("3050").callOut, (CallOutSize{36, 60}));
  line.set(fmodelno, "IGU");
  EXPECT_TRUE(typed("3050").isInvalid());
}

// A typed fraction takes the first one, in text order, that begins with it; a whole size is its leading
// number.
TEST_F(TypedSizes, AFractionIsFoundByItsBeginningAndAWholeSizeByItsLeadingNumber) {
  const struct {
    const char* text;
    // In text order the first fraction to begin with 1/ is 1/16, with 1/3 it is 1/32 and with 3/
    // it is 3/16.
    Decimal inches;
    int notation;
  } cases[] = {
      {"35 1/3", 35.0313, 1}, {"35 1/", 35.0625, 1}, {"3/", 0.1875, 1},
      {"3a", 3, 10},          {"a", 0, 10},          {"1-2", 1, 10},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.text);
    entryMode = 10;
    desk.prompts.messages.clear();
    EXPECT_EQ(typed(test.text).size, test.inches);
    EXPECT_EQ(entryMode, test.notation);
    EXPECT_TRUE(desk.prompts.messages.empty());
  }
}

// A plant whose fraction table writes a half "8/16" and has no row for 5/32.
class PlantFractions : public TypedSizes {
 protected:
  void SetUp() override {
    Table& kxfra = desk.changeReference(kxfra::table);
    kxfra.find(kxfra::FFRAC, Decimal(0.5))->set(kxfra::ffracstr, "8/16");
    kxfra.find(kxfra::FFRAC, Decimal(0.15625))->remove();
    useInchFractionsOf(desk.session);
  }
  // The fractions in use outlive the fixture's desk, so the shipped ones are put back for the
  // tests that follow.
  void TearDown() override { useInchFractions(InchFractions::shipped()); }
};

TEST_F(PlantFractions, SizesAreTypedAndShownByTheDatabasesTable) {
  EXPECT_EQ(typed("35 8/16").size, 35.5);
  EXPECT_EQ(comtofraction(35.5), "35 8/16");
  EXPECT_EQ(comtofraction(4.15625), "4.156");
  EXPECT_EQ(kes1j(4.15625, 1, InchStep::ThirtySecond), 4.125);
  EXPECT_TRUE(desk.prompts.messages.empty());

  // A half is written 8/16 in this table, so 1/2 matches nothing; 5/32 has no row, whether typed
  // as a fraction or as 4.15625.
  for (const char* missing : {"35 1/2", "4 5/32", "4.15625"}) {
    SCOPED_TRACE(missing);
    desk.prompts.messages.clear();
    EXPECT_TRUE(typed(missing).isInvalid());
    ASSERT_EQ(desk.prompts.messages.size(), 1);
    EXPECT_EQ(desk.prompts.messages[0].text, "Invalid dimension!");
  }
}

TEST_F(PlantFractions, ADatabaseWithoutTheTableKnowsNoFraction) {
  desk.emptyTable(kxfra::table);
  useInchFractionsOf(desk.session);
  EXPECT_TRUE(typed("35 1/2").isInvalid());
  EXPECT_EQ(comtofraction(35.5), "35.500");
  // Packed sixteenths are plain arithmetic and need no table: 8/16 is 0.5.
  EXPECT_EQ(typed("35.08").size, 35.5);
}

}  // namespace
}  // namespace rvde
