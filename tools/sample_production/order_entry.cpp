/*
 * Window values pass one by one through the line form's prompts, so a single refusal ends the
 * whole entry with an exception. Job name and address skip the prompts and go straight onto the
 * header. After the save, the order itself supplies the number and line serials returned.
 */
#include "order_entry.h"

#include <fmt/core.h>

#include <stdexcept>

#include "line_form/line_editor.h"
#include "line_form/line_saving.h"
#include "option_controls/entry_controls.h"
#include "orders/new_order.h"
#include "orders/order_dealer.h"
#include "orders/order_opening.h"
#include "platform/base/prompts.h"
#include "platform/base/text.h"
#include "schema/kxdlr.h"
#include "schema/order_fields.h"
#include "session/order_state.h"
#include "session/session.h"

namespace rvde {
namespace {

// A null prompt counts as a refusal, just like a change() that answers false. leave() is skipped
// if the prompt is removed by then.
void enter(Prompt* prompt, std::string_view value) {
  if (prompt != nullptr) {
    prompt->focus();
    prompt->setValue(value);
  }
  if (prompt == nullptr || !prompt->change()) throw std::runtime_error(fmt::format("{} was refused.", value));
  if (!prompt->isRemoved()) prompt->leave();
}

void enterWindow(LineEditor& editor, const SampleWindow& window) {
  editor.dropLine();
  enter(&editor.field(entry::kModel), window.model);
  enter(&editor.field(entry::kQuantity), window.quantity);
  enter(&editor.field(entry::kWidth), window.width);
  enter(&editor.field(entry::kHeight), window.height);
  // Runs only after both width and height have been accepted.
  leaveWidthHeight(editor);
  enter(&editor.field(entry::kLocation), window.location);
}

}  // namespace

EnteredOrder enterWorkOrder(const OrderTables& tables, const SampleWorkOrder& workOrder) {
  OpenOrder order = startNewOrder(tables);
  openOrder(order);
  fillinwom(order, tables.session().table(kxdlr::table).find(kxdlr::FDEALERNO, "DEMO").value());
  order.header().set(fjobname, workOrder.job);
  order.header().set(fjobaddr1, workOrder.address);

  LineEditor editor(order);
  editor.open();
  for (const SampleWindow& window : workOrder.windows) enterWindow(editor, window);
  editOrSave(editor);
  // Edit mode still on after editOrSave() is taken as a failed save.
  if (order.state().geditmode) throw std::runtime_error(fmt::format("{} was not saved.", workOrder.job));
  // The result is filled before closeOrder(), while the order's lines are still open to read.
  EnteredOrder entered{.number = trim(order.number()), .lineSerials = {}};
  for (const Row& line : order.lines()) entered.lineSerials.push_back(trim(line[fserialno]));
  closeOrder(order);
  return entered;
}

}  // namespace rvde
