/*
 * Checks the two codes that paneCodes gives a pane, its strength and its vendor code, against a
 * small glass type table held in memory. Each case is one PaneQuestion: codes() builds a new
 * table, asks paneCodes and joins both results into one string, so a single comparison covers the
 * pair. The cases share no state, so their order is free.
 */
#include "purchasing/glass_panes.h"

#include <gtest/gtest.h>

#include "platform/base/text.h"
#include "schema/materials.h"

namespace rvde {
namespace {

Table glassTypes() {
  Table types = Table::inMemory(kxgla::table);
  for (const auto& [type, annealed, tempered] : {std::tuple{"270", "C27", "T27"},
                                                 {"272", "C72", "T72"},
                                                 {"i81N", "I81", "TI81"},
                                                 {"340", "E340", "Q340"}}) {
    Row row = types.append();
    row.set(kxgla::fglasstype, type);
    row.set(kxgla::fvcanld, annealed);
    row.set(kxgla::fvctmpr, tempered);
  }
  return types;
}

// The bar stays even when both codes are empty, which is why the blank spec expects a lone bar.
// Trimming the vendor code keeps padding out of the comparison.
std::string codes(const PaneQuestion& pane) {
  const PaneCodes found = paneCodes(pane, glassTypes());
  return found.strength + "|" + trim(found.vendorCode);
}

TEST(GlassPanes, StrengthAndVendorCodeFollowTemperingPlaceAndPlant) {
  struct Case {
    PaneQuestion pane;
    std::string expected;
  };
  // Type 999 has no row in the table, so its vendor code becomes four asterisks while the strength
  // 30 still comes through. At plant CRV, 22-270 takes C72, the annealed code of row 272, whereas
  // 30-270 does so at the Inside place but not when no place is given.
  const Case cases[] = {
      {{.spec = "30-270"}, "30|C27"},
      {{.spec = "T-30-270", .tempered = true, .vendorTempered = true}, "31|T27"},
      // The left sash of a two-sash slider is not the tempered one: the strength still says tempered.
      {{.spec = "30-270", .tempered = true}, "31|C27"},
      {{.spec = "30-270", .place = PanePlace::Inside, .innerLite = true}, "31|T27"},
      {{.spec = "30-270", .place = PanePlace::Middle, .model = "6020", .panes = 3}, "39|C27"},
      {{.spec = "30-270", .place = PanePlace::Middle, .model = "2020", .panes = 3}, "30|C27"},
      {{.spec = "22-270", .plantCode = "CRV"}, "22|C72"},
      {{.spec = "30-270", .plantCode = "CRV"}, "30|C27"},
      {{.spec = "30-270", .place = PanePlace::Inside, .plantCode = "CRV"}, "30|C72"},
      {{.spec = "30-i87"}, "30|I81"},
      {{.spec = "30--270"}, "30|C27"},
      {{.spec = "30-C"}, "30|****"},
      {{.spec = "30-cr"}, "30|****"},
      {{.spec = "30-999"}, "30|****"},
      {{.spec = "30-"}, "30|****"},
      {{.spec = "30-340"}, "30|!E340"},
      {{.spec = "30-340", .place = PanePlace::Middle}, "30|E340"},
      {{.spec = "30-340", .place = PanePlace::Inside}, "30|E340"},
      {{.spec = "30-340", .place = PanePlace::Inside, .bestPackage = true}, "30|!E340"},
      {{.spec = " "}, "|"},
  };
  for (const Case& c : cases) EXPECT_EQ(codes(c.pane), c.expected) << c.pane.spec;
}

}  // namespace
}  // namespace rvde
