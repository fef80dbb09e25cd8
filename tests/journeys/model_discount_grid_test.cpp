#include "widgets/model_discount_grid.h"

#include <gtest/gtest.h>

#include "platform/forms/forms.h"
#include "platform/tables/table.h"
#include "support/user.h"

namespace rvde {
namespace {

class DiscountForm : public forms::Form {
 public:
  DiscountForm(Prompts& prompts, const Table& rows) : Form("Discount Override"), grid_(prompts) {
    layOut(forms::Column{grid_, forms::Buttons{done_}});
    grid_.setRows(rows, rows.rows());
    done_.cancels().onRun([this] { close(); });
  }

 private:
  ModelDiscountOverrideGrid grid_;
  forms::Button done_{"Done"};
};

TEST(ModelDiscountGridJourney, AnOverrideAtOrAboveTheDiscountBecomesZero) {
  User user;
  Table rows = Table::inMemory(
      Layout{discmod::line, discmod::discount, discmod::include, discmod::exclude, discmod::discoverd});
  Row row = rows.append();
  row.set(discmod::line, "Vinyl");
  row.set(discmod::discount, Decimal(5));
  user.start([&] { DiscountForm(user.prompts(), rows).run(); });
  for (const auto& [typed, kept] : {std::pair{"4.99", Decimal(4.99)}, {"5", Decimal(0)}, {"6", Decimal(0)}}) {
    user.clickCell("grdModelDiscounts", 0, "Discount Override");
    user.type(typed);
    user.press(forms::Key::Enter);
    if (kept == Decimal(0)) user.answer("Discount Override");
    EXPECT_EQ(row[discmod::discoverd], kept) << typed;
  }
}

}  // namespace
}  // namespace rvde
