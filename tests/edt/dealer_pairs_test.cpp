/*
 * Checks how a product line and model pick one of a dealer's percents, and how the picked percents
 * travel into an order header. ofDealer takes the pairs from a dealer row, productLineDiscount
 * answers from them, and setInto writes them into a header row. ofHeader builds the same object
 * from a header's own fields, so one header's percents can be carried over to another.
 */
#include "edt/dealer_pairs.h"

#include <gtest/gtest.h>

#include "schema/kxdlr.h"
#include "schema/order_layouts.h"

namespace rvde {
namespace {

/// Each pair's discount is 10 more than its wholesale percent, so a test can tell which it got.
Row dealerWithPairs() {
  Row dealer(kxdlr::table.layout());
  dealer.set(kxdlr::f2000dis, 42);
  dealer.set(kxdlr::ftevkondis, 31);
  dealer.set(kxdlr::ftevkonwho, 21);
  dealer.set(kxdlr::fqarn1dis, 32);
  dealer.set(kxdlr::fqarn1who, 22);
  dealer.set(kxdlr::fqarn6dis, 33);
  dealer.set(kxdlr::fqarn6who, 23);
  dealer.set(kxdlr::fqarn68dis, 34);
  dealer.set(kxdlr::fqarn68who, 24);
  dealer.set(kxdlr::ftevko4dis, 35);
  dealer.set(kxdlr::ftevko4who, 25);
  dealer.set(kxdlr::fqarn5dis, 36);
  dealer.set(kxdlr::fqarn5who, 26);
  dealer.set(kxdlr::ftevko2dis, 37);
  dealer.set(kxdlr::ftevko2who, 27);
  dealer.set(kxdlr::fsovradis, 38);
  return dealer;
}

// An empty optional means that the match finds no percent for the line, which is not the same as a
// percent of 0.
struct Case {
  std::string_view line;
  std::string_view model;
  std::optional<Decimal> whole;
  std::optional<Decimal> beginning;
};

TEST(DealerPairs, ALineTakesItsPairsWholesaleOrElseItsDiscount) {
  const DealerPairs pairs = DealerPairs::ofDealer(dealerWithPairs());
  // QARN55 sets the two matches apart: as a whole name it is unknown, while its beginning, QARN5,
  // gives 26. SOVRA finds nothing although the dealer row holds 38 for it.
  const Case cases[] = {
      {"TEVR4", "4010", 42, 42},           // wholesale 0: the discount percent
      {"tevr2 ", "2010", 21, 21},          // trimmed, in any case
      {"QARN1", "1021", 22, 22},           //
      {"QARN6", "6010", 23, 23},           //
      {"QARN6", "6810", 24, 24},           // the patio doors of the 6000 series
      {"QARN6", " 6810", 24, 24},          //
      {"QARN3", "3121", 25, 25},           //
      {"QARN5", "5010", 26, 26},           //
      {"IGU", "IGU", 27, 27},              //
      {"GRDN", "GW10", 42, std::nullopt},  // a garden window is known to the whole match only
      {"QARN55", "5010", std::nullopt, 26},
      {"SOVRA", "S10", std::nullopt, std::nullopt},  // the header's alone
      {"", "3121", std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.line) + " " + std::string(c.model));
    EXPECT_EQ(productLineDiscount(pairs, c.line, c.model, ProductLineMatch::Whole), c.whole);
    EXPECT_EQ(productLineDiscount(pairs, c.line, c.model, ProductLineMatch::Beginning), c.beginning);
  }
}

TEST(DealerPairs, AHeadersOwnPercentsGoBackIntoAHeader) {
  Row sent(kxwom::table.layout());
  sent.set(fqarn68dis, 12.5);
  sent.set(fsovradis, 7);
  const DealerPairs pairs = DealerPairs::ofHeader(sent);
  EXPECT_EQ(productLineDiscount(pairs, "QARN6", "6810", ProductLineMatch::Whole), Decimal(12.5));

  Row posted(kxwom::table.layout());
  posted.set(fqarn68dis, 99);
  DealerPairs::ofDealer(dealerWithPairs()).setInto(posted);
  // The pair's wholesale 24 lands in a field named for the discount, and replaces the 99.
  EXPECT_EQ(posted[fqarn68dis], 24);
  EXPECT_EQ(posted[f2000dis], 42);
  EXPECT_EQ(posted[fsovradis], 38);
  pairs.setInto(posted);
  EXPECT_EQ(posted[fqarn68dis], Decimal(12.5));
  // The sent header never set f2000dis, and its 0 overwrites the 42: setInto writes a zero percent
  // too.
  EXPECT_EQ(posted[f2000dis], 0);
}

}  // namespace
}  // namespace rvde
