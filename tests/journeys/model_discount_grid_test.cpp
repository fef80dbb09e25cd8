/*
 * Checks the grid in which a dealer's discount override is typed beside the discount it must stay
 * below. Each test fills an in-memory table, shows it in a small form and moves through the
 * override cells. The grid edits the table's own rows, so the Row handles kept by a test show the
 * result while the form is still open. An override that is not below its discount is reset to zero
 * with a message, which comes when the cell is left.
 */
#include "widgets/model_discount_grid.h"

#include <gtest/gtest.h>

#include "platform/base/text.h"
#include "platform/forms/forms.h"
#include "platform/tables/table.h"
#include "support/user.h"

namespace rvde {
namespace {

// The least form that can host the grid: it refers to the caller's prompts and rows, so both must
// outlive its run.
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
  Table rows = Table::inMemory(Layout{discmodrows::line, discmodrows::discount, discmodrows::include,
                                      discmodrows::exclude, discmodrows::discoverd});
  Row row = rows.append();
  row.set(discmodrows::line, "Vinyl");
  row.set(discmodrows::discount, Decimal(5));
  // Enter goes on to this row's override, which stays below its discount.
  Row below = rows.append();
  below.set(discmodrows::line, "Wood");
  below.set(discmodrows::discount, Decimal(5));
  below.set(discmodrows::discoverd, Decimal(1));
  Row undiscounted = rows.append();
  undiscounted.set(discmodrows::line, "Alum");
  undiscounted.set(discmodrows::discount, Decimal(0));
  undiscounted.set(discmodrows::discoverd, Decimal(1));
  user.start([&] { DiscountForm(user.prompts(), rows).run(); });
  // Against a discount of 5, 4.99 is kept, while 5 and 6 both become 0: equal already counts as
  // too high. The first pair is spelled out so that the list's type can be deduced.
  for (const auto& [typed, kept] : {std::pair{"4.99", Decimal(4.99)}, {"5", Decimal(0)}, {"6", Decimal(0)}}) {
    user.clickCell("grdModelDiscounts", 0, "Discount Override");
    user.type(typed);
    user.press(forms::Key::Enter);
    // Only a reset brings up the message, and it has to be answered before the next round can
    // click and type.
    if (kept == Decimal(0)) user.answer("Discount Override");
    EXPECT_EQ(row[discmodrows::discoverd], kept) << typed;
  }
  // Without a discount, an override of 0 is not below it either. Enter on the last cell stays in it, and the
  // check waits until the user leaves.
  user.clickCell("grdModelDiscounts", 2, "Discount Override");
  user.type("0");
  user.press(forms::Key::Enter);
  // Moving up leaves the cell, and only then is 0 compared with the discount of 0 and the message
  // shown.
  user.press(forms::Key::Up);
  user.answer("Discount Override");
  EXPECT_EQ(undiscounted[discmodrows::discoverd], Decimal(0));
}

TEST(ModelDiscountGridJourney, LeavingAnUnchangedOverrideAtOrAboveTheDiscountResetsItToo) {
  User user;
  Table rows = Table::inMemory(Layout{discmodrows::line, discmodrows::discount, discmodrows::include,
                                      discmodrows::exclude, discmodrows::discoverd});
  Row row = rows.append();
  row.set(discmodrows::line, "Vinyl");
  row.set(discmodrows::discount, Decimal(5));
  // Stored above its discount before the form opens, so the check cannot depend on the user having
  // typed something.
  row.set(discmodrows::discoverd, Decimal(6));
  Row next = rows.append();
  next.set(discmodrows::line, "Alum");
  next.set(discmodrows::discount, Decimal(5));
  // Below its discount of 5, so arriving in this row gives no second message.
  next.set(discmodrows::discoverd, Decimal(1));
  user.start([&] { DiscountForm(user.prompts(), rows).run(); });
  user.clickCell("grdModelDiscounts", 0, "Discount Override");
  user.press(forms::Key::Down);
  EXPECT_EQ(user.answer("Discount Override"),
            "The Quote Model Level Discount Override must be less than the assigned Work Order Model Level "
            "Discount.\r\rThe Quote Model Level Discount Override value will be reset to zero.\r");
  EXPECT_EQ(row[discmodrows::discoverd], Decimal(0));
  user.stop();
}

TEST(ModelDiscountGridJourney, TabAndEnterGoFromOneOverrideToTheNext) {
  User user;
  Table rows = Table::inMemory(Layout{discmodrows::line, discmodrows::discount, discmodrows::include,
                                      discmodrows::exclude, discmodrows::discoverd});
  for (const char* line : {"Vinyl", "Alum", "Wood"}) {
    Row row = rows.append();
    row.set(discmodrows::line, line);
    // No override is set, so moving from cell to cell brings up no message that would need an
    // answer.
    row.set(discmodrows::discount, Decimal(5));
  }
  user.start([&] { DiscountForm(user.prompts(), rows).run(); });
  const forms::DataGrid& grid = user.the<forms::DataGrid>("grdModelDiscounts");
  user.clickCell("grdModelDiscounts", 0, "Discount Override");
  // Reads the grid's position anew at each call, as the line's name and the column counted from
  // zero; the overrides are in column 4.
  const auto at = [&grid] {
    return std::pair{trim(grid.currentRow().value()[discmodrows::line]), grid.currentColumn()};
  };
  user.press(forms::Key::Tab);
  EXPECT_EQ(at(), std::pair(std::string("Alum"), 4));
  user.press(forms::Key::Enter);
  EXPECT_EQ(at(), std::pair(std::string("Wood"), 4));
  // Shift+Tab goes back by a row, from Wood to Alum, and stays in the override column.
  user.press(forms::shift(forms::Key::Tab));
  EXPECT_EQ(at(), std::pair(std::string("Alum"), 4));
  user.stop();
}

}  // namespace
}  // namespace rvde
