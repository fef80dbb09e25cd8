#include <gmock/gmock.h>

#include "schema/order_fields.h"
#include "support/option_desk.h"

namespace rvde {
namespace {

struct PromptWidth {
  const char* prompt;
  int pixels;
};

/// The width of each prompt on the first page of the line, which must be there.
void expectWidths(const OptionDesk& desk, std::initializer_list<PromptWidth> widths, std::string_view line) {
  for (const auto& [name, pixels] : widths) {
    const Prompt* prompt = desk.form.activePage().find(name);
    ASSERT_NE(prompt, nullptr) << line << " " << name;
    EXPECT_EQ(prompt->look.pixels, pixels) << line << " " << name;
  }
}

// The glass, vent, door and bay lists are each of a width of their own, not lists that fill their line.

TEST(PromptWidths, GlassAndVentListsAreOfTheirOwnWidths) {
  OptionDesk window;
  window.enter({"3121", 48, 36});
  expectWidths(window, {{"optFglstr", 150}, {"optFgltmprd1", 70}, {"optFilt", 70}}, "3121");

  OptionDesk casement;
  casement.enter({"3411", 30, 48});
  expectWidths(casement, {{"optFvntl", 70}, {"optFventopn", 150}}, "3411");

  OptionDesk packaged;
  Row line = packaged.addLine(packaged.order, {"3121", 48, 36});
  line.set(fpackname, "R4");
  line.set(fppackage, true);
  packaged.show(line);
  expectWidths(packaged, {{"optFfrost", 204}}, "3121 R4");
}

std::vector<int> columnPixelsOf(const OptionDesk& desk, std::string_view list) {
  const std::span<const int> pixels = desk.prompt(list).control().columnPixels;
  return {pixels.begin(), pixels.end()};
}

// The gas, breather and spacer lists, and the description that special glass puts beside its list, are
// narrow prompts of their own beside their captions.
TEST(PromptWidths, TheGasBreatherSpacerAndSpecialGlassPromptsAreOfTheirOwnWidths) {
  OptionDesk desk;
  desk.enter({"3121", 48, 36});
  expectWidths(desk, {{"optFargon", 70}, {"optFbreather", 70}, {"optFglspacer", 175}}, "3121");
  EXPECT_THAT(columnPixelsOf(desk, "optFglspacer"), testing::ElementsAre(155, 20));

  desk.pick("optFglassty2", "SP");
  expectWidths(desk, {{"optFgldesc2", 95}}, "3121 special glass");
}

TEST(PromptWidths, TheDoorLiteListIsTwoHundredPixelsWideWithColumnsOf200And25) {
  OptionDesk desk;
  desk.enter({"7910", 36, 80});
  expectWidths(desk, {{"optdFglselect1", 200}}, "7910");
  EXPECT_THAT(std::vector<int>(desk.prompt("optdFglselect1").control().columnPixels.begin(),
                               desk.prompt("optdFglselect1").control().columnPixels.end()),
              testing::ElementsAre(200, 25));
}

TEST(PromptWidths, TheOpeningListIsSeventyPixelsWideWithItsSpecialSizeAndUnitBesideIt) {
  OptionDesk slider;
  Row window = slider.addLine(slider.order, {"3121", 60, 36});
  window.set(fopening, "S");
  window.set(fspcsize, 20);
  slider.show(window);
  expectWidths(slider, {{"optFopening", 70}, {"optFspcsize", 63}}, "3121");
  EXPECT_THAT(std::vector<int>(slider.prompt("optFopening").control().columnPixels.begin(),
                               slider.prompt("optFopening").control().columnPixels.end()),
              testing::ElementsAre(100, 35));

  OptionDesk transom;
  Row door = transom.addLine(transom.order, {"NMULL", 72, 96});
  door.set(fmodelno, "3821T");
  door.set(ftbar, true);
  transom.show(door);
  expectWidths(transom, {{"optFopening", 70}, {"optFspcsize", 63}, {"optFliteno", 32}}, "3821T");
}

TEST(PromptWidths, TheJambIsFiftyAndTheAngleFortyPixelsWide) {
  OptionDesk desk;
  Row bay = desk.addLine(desk.order, {"3BAY", 96, 48});
  for (int unit = 0; unit < 3; ++unit) desk.addUnit(desk.order, bay, {"3221", 24, 48});
  desk.show(bay);
  expectWidths(desk, {{"optFbayjamb", 50}, {"optFbaydegree", 40}}, "3BAY");
}

}  // namespace
}  // namespace rvde
