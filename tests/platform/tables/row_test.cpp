/*
 * Checks what a Row makes of the values it is given and which layouts are refused. The tests work
 * on rows in memory, except one that sends a row through a buffered table and reads it back
 * through a second opening. After a refused number or copy they also look at the row again,
 * because a failed change must leave its earlier contents standing.
 */
#include "platform/tables/fixtures.h"

namespace rvde::fixtures {
namespace {

using Kind = TableError::Kind;

TEST(Row, RoundsNumbersAndGivesUpDecimalsBeforeRefusing) {
  const std::pair<Decimal, Decimal> cases[] = {
      {2.345, 2.35},          {-2.345, -2.35},        {-0.004, 0}, {99999.994, 99999.99},
      {99999.995, 100000},    {123456.78, 123456.8},  {0.5, 0.5},  {-12345.67, -12345.7},
      {12345678.4, 12345678}, {-1234567.4, -1234567},
  };
  Row row(lineLayout());
  for (const auto& [given, stored] : cases) {
    row.set(fprice, given);
    EXPECT_EQ(row[fprice], stored) << given;
  }
  // This rounds to 100000000, nine digits where fprice has room for eight characters, with no
  // decimals left to give up. The row keeps -1234567 from the last case.
  EXPECT_THAT([&] { row.set(fprice, 99999999.5); }, failsWith(Kind::NumberTooWide));
  EXPECT_EQ(row[fprice], -1234567);

  constexpr NumberField frate{"frate", 3, 2};
  Row narrow(Layout{frate});
  // Three characters with two decimals leave no place for a leading zero, so 0.54 fits only as
  // .54.
  narrow.set(frate, 0.54);
  EXPECT_EQ(narrow[frate], 0.54);
}

TEST(Row, PadsAndCutsText) {
  Row row(lineLayout());
  row.set(forder, " 7");
  EXPECT_EQ(row[forder], " 7");
  EXPECT_EQ(row.padded(forder), " 7        ");
  row.setValue("FORDER", "12345678901234");
  EXPECT_EQ(row.valueAt(0), Value("1234567890"));
  EXPECT_THAT([&] { row.value("fcolour"); }, failsWith(Kind::NoSuchField));
  EXPECT_THAT([&] { row[NumberField("forder", 10, 0)]; }, failsWith(Kind::Misuse));
}

TEST(Row, KeepsBlankNullAndZeroApartThroughCopyingAndSaving) {
  const Layout other{fdue, fprice.resized(12, 4).orNull(), fquantity.resized(9), frush.orNull(),
                     fnotes.orNull()};
  Row values(lineLayout());
  values.set(fquantity, 0);
  values.setNull(frush);

  const ScratchFolder folder;
  Table writer = Table::create(folder / "lines", other, {}, {.buffered = true});
  writer.append(values).setNull(fnotes);
  ASSERT_TRUE(writer.commit());

  // The table is a temporary that closes at the end of this statement, so the copy must hold its
  // own data.
  Row row = Table::open(folder / "lines").row(1).copy();
  EXPECT_TRUE(row.isBlank(fprice) && !row.isNull(fprice));
  EXPECT_FALSE(row.isBlank(fquantity));
  EXPECT_TRUE(row.isNull(frush) && !row.isBlank(frush) && !row[frush]);
  EXPECT_TRUE(row.value(fnotes).isNull());
  row.set(frush, false);
  EXPECT_FALSE(row.isNull(frush) || row.isBlank(frush));
}

TEST(Row, CopyingFieldsChangesNothingWhenOneDoesNotFit) {
  Row wide(Layout{forder, fquantity.resized(9)});
  wide.set(forder, "7");
  wide.set(fquantity, 1234567);
  Row row(lineLayout());
  row.set(fname, "kept");
  // forder comes first and would fit, but 1234567 is too wide for this fquantity. That forder
  // stays empty shows the copy is all or nothing.
  EXPECT_THAT([&] { row.copyFieldsFrom(wide); }, failsWith(Kind::NumberTooWide));
  EXPECT_EQ(row[forder], "");

  wide.set(fquantity, 12);
  row.copyFieldsFrom(wide);
  EXPECT_EQ(row[forder] + row[fname], "7kept");
  EXPECT_EQ(row[fquantity], 12);
}

TEST(Layout, RefusesRepeatedNamesAndImpossibleWidths) {
  EXPECT_THAT([] { Layout({forder, TextField("FORDER", 2)}); }, failsWith(Kind::Misuse));
  EXPECT_THAT([] { Layout({TextField("fwide", 300)}); }, failsWith(Kind::Misuse));
  EXPECT_THAT([] { Layout({NumberField("frate", 2, 2)}); }, failsWith(Kind::Misuse));
}

}  // namespace
}  // namespace rvde::fixtures
