/*
 * Lists the parts that are for sale in part-number order and returns the number of the one picked,
 * or an empty string when the search is left without a choice.
 */
#include "dealers/ui/parts_search.h"

#include "platform/base/text.h"
#include "platform/forms/forms.h"
#include "schema/kxitm.h"
#include "session/session.h"

namespace rvde {

std::string combrowmods(Session& session) {
  using namespace forms;
  const Table& parts = session.table(kxitm::table);
  // Only an exact "T" counts; a blank or any other mark keeps the part out of the list.
  const auto isForSale = [](const Row& part) { return part[kxitm::fforsale] == "T"; };

  Form form(session.caption(" Miscellaneous Parts Search"));
  DataGrid grid;
  form.setSize(760, 600);
  form.staysOnTop();
  form.layOut(Column{
      grid,
      Hint{"Use the Arrow Keys, [Page Up] or [Page Down] to move inside the grid.\r"
           "Press [Esc], [F12] or click on the Close Box [X], to escape.\r"
           "Press [Enter], or double click on a grid line, to select and continue."},
  });
  grid.columns({{.heading = "Part #", .field = kxitm::fpartno},
                {.heading = "Description", .field = kxitm::fdesc, .width = 56}});
  // The parts master stands in part-number order, the order in which the program keeps it open.
  grid.setRows(parts, parts.rows(kxitm::FPARTNO).where(isForSale));
  // Accepting makes run() true, while F12 and Esc close the form without a choice.
  grid.onActivate([&] { form.accept(); });
  form.key(Key::F12, [&] { form.close(); });
  form.closeOnEscape();
  // run() must come first, as the row is chosen while it runs. The second test covers a list with
  // no current row, such as an empty one.
  return form.run() && grid.currentRow() ? trim((*grid.currentRow())[kxitm::fpartno]) : "";
}

}  // namespace rvde
