/*
 * Asks comcanhaveglassoverride whether a line may take the glass codes put to it, first over a
 * table of models and lites, then with a changed reference record. The answer draws on the model's
 * record and, for triple glazing, on the glass already in the line.
 */
#include "validation/glazing_eligibility.h"

#include <gtest/gtest.h>

#include "schema/kxwin.h"
#include "schema/order_fields.h"
#include "support/workstation.h"

namespace rvde {
namespace {

// In the sample, 3121 offers both triple glazing and sound glass, and 1121 sound glass only.
TEST(GlazingEligibility, TripleGlazingNeedsTheModelAndPlainGlassAndSoundGlassTheModelAlone) {
  const struct {
    const char* model;
    const char* lite1;
    const char* lite2;
    const char* asked;
    bool takes;
  } cases[] = {
      {"3121", "", "", "TG,3S", true},  {"3121", "84", "87", "TG", false}, {"3121", "84", "87", "3S", false},
      {"3121", "84", "87", "TS", true}, {"3121", "84", "", "TG", true},    {"3121", "81", "CL", "3S", true},
      {"1121", "", "", "TG", false},    {"1121", "84", "85", "ts", true},  {"1121", "", "", "3S,TS", false},
      {"3121", "", "", "N", false},     {"3121", "", "", "TE", false},     {"3121", "", "", "TZ", false},
      {"3121", "", "", "", false},      {"9999", "", "", "TS", false},
  };
  Workstation desk;
  const OpenOrder& order = desk.newOrder();
  // One plain lite is enough for triple glazing: 84 with a blank passes, 84 with 87 does not. A
  // list is refused when one of its codes is, so 1121 fails "3S,TS" although it offers sound
  // glass.
  for (const auto& [model, lite1, lite2, asked, takes] : cases) {
    Row line = desk.addLine(order);
    line.set(fmodelno, model);
    line.set(fglassty1, lite1);
    line.set(fglassty2, lite2);
    EXPECT_EQ(comcanhaveglassoverride(desk.session, line, asked), takes)
        << model << " " << lite1 << "/" << lite2 << " " << asked;
  }
}

TEST(GlazingEligibility, AModelOffersAnUpgradeWhoseMaskReadsPromptInAnyCase) {
  Workstation desk;
  // 1121 refuses TG as the sample has it, so the mask written here, with its leading blank and
  // small letters, is what turns the answer.
  Row model = desk.changeReference(kxwin::table).find(kxwin::FMODELNO, "1121").value();
  model.set(kxwin::ftrgl.emsk, " prompt");
  Row line = desk.addLine(desk.newOrder());
  line.set(fmodelno, "1121");
  EXPECT_TRUE(comcanhaveglassoverride(desk.session, line, "TG"));
}

}  // namespace
}  // namespace rvde
