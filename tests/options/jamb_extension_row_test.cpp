#include <gmock/gmock.h>

#include <algorithm>

#include "option_controls/prompt.h"
#include "schema/order_fields.h"
#include "support/option_desk.h"

namespace rvde {
namespace {

// The jamb extension's row ends in a separator line at its pieces box.
TEST(JambExtensionRow, EndsWithASeparatorAtThePiecesBox) {
  OptionDesk desk;
  Row line = desk.addLine(desk.order, {"3121", 48, 36});
  line.set(fvcb, "");
  desk.show(line);
  const OptionPage& page = desk.form.linePage();
  ASSERT_TRUE(page.has("optFvcbqty"));

  const auto& prompts = page.prompts();
  const auto named = [&prompts](std::string_view name) {
    return std::ranges::find_if(prompts, [name](const auto& prompt) { return prompt->name() == name; });
  };
  const auto separator = named("lneFvcbqty");
  ASSERT_NE(separator, prompts.end());
  EXPECT_EQ(separator - named("optFvcbqty"), 1);
}

// The jamb extension's caption is marked for the whole order, blue as the others, though no update follows
// its double-click.
TEST(JambExtensionRow, ItsCaptionIsBlue) {
  OptionDesk desk;
  Row line = desk.addLine(desk.order, {"3121", 48, 36});
  line.set(fvcb, "");
  desk.show(line);
  ASSERT_TRUE(desk.form.linePage().has("lblFvcb"));
  EXPECT_EQ(desk.prompt("lblFvcb").look.caption, "Jamb Ext.: ");
  EXPECT_TRUE(desk.prompt("lblFvcb").look.colour == kPromptBlue);
}

}  // namespace
}  // namespace rvde
