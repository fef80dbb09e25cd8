/*
 * Measures the form toolkit by itself, without any order: rebuilding a page of forty prompts, and
 * opening a grid on 200,000 rows and jumping to its end. Both go through a simulated user, so key
 * handling and layout are part of the time.
 */
#include "harness/figure.h"
#include "platform/tables/table.h"
#include "support/project_folders.h"
#include "support/user.h"

namespace rvde {
namespace {

using namespace forms;

void buildPrompts(Panel& page) {
  // Without this, every press of F1 would add forty more prompts to those already there.
  page.clear();
  for (int prompt = 0; prompt < 40; ++prompt) {
    Label& caption = page.make<Label>("Option " + std::to_string(prompt));
    // Prompts 0, 8, 16, 24 and 32 are text boxes, and the other 35 are drop-downs.
    if (prompt % 8 == 0) {
      page.addField(caption, page.make<TextBox>());
    } else {
      DropDown& list = page.make<DropDown>().setRows({{"Clear", "CL"}, {"Bronze", "BR"}, {"Obscure", "OB"}});
      list.setIndex(prompt % 3);
      page.addField(caption, list);
    }
  }
}

const bench::Figure kPage("forms.page_ms", 16, [] {
  User user;
  Panel page;
  Form form("Options", Placement::Screen);
  form.layOut(Across{Width{420, Scroll{page}}});
  form.key(Key::F1, [&] { buildPrompts(page); });
  user.open(form);
  return bench::timeRuns(50, [&] { user.press(Key::F1); }).median();
});

const bench::Figure kGrid("forms.grid_ms", 50, [] {
  static constexpr TextField kNumber{"number", 10};
  static constexpr TextField kJob{"job", 30};
  static constexpr NumberField kTotal{"total", 10, 2};
  static constexpr Tag kByNumber[] = {{"NUMBER", "number"}};
  const ScratchFolder folder;
  Table scratch = Table::inMemory({kNumber, kJob, kTotal}, kByNumber);
  for (int number = 0; number < 200'000; ++number) {
    Row row = scratch.append();
    row.set(kNumber, std::to_string(number));
    row.set(kJob, "Job " + std::to_string(number % 977));
    row.set(kTotal, number % 9000);
  }
  scratch.copyTo(folder / "orders");
  // The rows are browsed from the copy on the disk, not from the table in memory.
  const Table orders = Table::open(folder / "orders");

  User user;
  const auto browse = [&] {
    DataGrid grid;
    Form form("Orders", Placement::Screen);
    grid.columns({{"Number", kNumber}, {"Job", kJob}, {"Total", kTotal}});
    grid.setRows(orders, orders.rows(kByNumber[0]));
    form.layOut(grid);
    user.open(form);
    user.press(ctrl(Key::End));
    // Ends the form while it and its grid still exist, as both are local to the run.
    user.stop();
  };
  return bench::timeRuns(9, browse).median();
});

}  // namespace
}  // namespace rvde
