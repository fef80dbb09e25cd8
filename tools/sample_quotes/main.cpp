// Enters a few quotes into a sample dealer's installation, and at a plant a work order whose screens follow
// later, through the program's own routines, so that a newcomer has something to look at.

#include <fmt/core.h>

#include <cstdio>

#include "app/login/sign_in.h"
#include "app/start_up/start_up.h"
#include "line_form/line_editor.h"
#include "line_form/line_saving.h"
#include "option_controls/entry_controls.h"
#include "orders/new_order.h"
#include "orders/order_dealer.h"
#include "orders/order_opening.h"
#include "platform/base/clock.h"
#include "platform/os/programs.h"
#include "sample/unattended.h"
#include "schema/kxdlr.h"
#include "schema/order_fields.h"
#include "session/database.h"
#include "session/order_state.h"
#include "session/session.h"

namespace rvde {
namespace {

struct Pick {
  std::string_view list;
  std::string_view code;
};

struct Window {
  std::string_view model, quantity, width, height, location;
  std::vector<Pick> options;
};

struct Quote {
  std::string_view job, address;
  std::vector<Window> windows;
};

std::vector<Quote> sampleQuotes() {
  const Pick flatGrid{"optFgrid", "110"};
  return {
      {"Lake House",
       "12 Shore Road",
       {{"3121", "2", "60", "48", "LIVING ROOM", {flatGrid}},
        {"3221", "3", "36", "60", "BEDROOMS", {flatGrid}},
        {"3010", "1", "72", "48", "DINING ROOM"},
        {"3821", "1", "72", "80", "DECK"}}},
      {"Maple Court Kitchen",
       "408 Maple Court",
       {{"3411", "2", "24", "48", "SINK"}, {"3511", "1", "36", "24", "PANTRY"}}},
  };
}

void enter(Prompt* prompt, std::string_view value) {
  if (prompt != nullptr) {
    prompt->focus();
    prompt->setValue(value);
  }
  if (prompt == nullptr || !prompt->change()) throw std::runtime_error(fmt::format("{} was refused.", value));
  if (!prompt->isRemoved()) prompt->leave();
}

void enterWindow(LineEditor& editor, const Window& window) {
  editor.dropLine();
  enter(&editor.field(entry::kModel), window.model);
  enter(&editor.field(entry::kQuantity), window.quantity);
  enter(&editor.field(entry::kWidth), window.width);
  enter(&editor.field(entry::kHeight), window.height);
  leaveWidthHeight(editor);
  enter(&editor.field(entry::kLocation), window.location);
  for (const Pick& option : window.options) enter(editor.activePage().find(option.list), option.code);
}

/// At a plant, the windows of a work order whose screens are made and delivered after them.
Quote sampleWorkOrder() {
  return {"Harbor Lofts",
          "77 Pier Street",
          {{"3121", "2", "48", "36", "LOFT"},
           {"3221", "2", "36", "60", "STAIRS"},
           {"3821", "1", "72", "80", "DECK"}}};
}

void enterQuote(const OrderTables& tables, const Quote& quote, bool screensLater = false) {
  OpenOrder order = startNewOrder(tables);
  openOrder(order);
  fillinwom(order, tables.session().table(kxdlr::table).find(kxdlr::FDEALERNO, "DEMO").value());
  order.header().set(fjobname, quote.job);
  order.header().set(fjobaddr1, quote.address);
  if (screensLater) order.header().set(fspecscrn, "D");

  LineEditor editor(order);
  editor.open();
  for (const Window& window : quote.windows) enterWindow(editor, window);
  editOrSave(editor);
  if (order.state().geditmode) throw std::runtime_error(fmt::format("{} was not saved.", quote.job));
  closeOrder(order);
}

/// Stands in for the screens of one run of the program.
class Clerk final : public StartUpScreens {
 public:
  explicit Clerk(Session& session) : session_(session) {}

  bool atPlant() const { return session_.database().gplantdatabase; }

  std::optional<WhichDatabase> databaseselection() override { return {}; }

  void logIn() override {
    const LoginAttempt attempt = atPlant()
                                     ? LoginAttempt{.account = "PLANT", .user = "SUPER", .password = "SUPER"}
                                     : LoginAttempt{.account = "DEMO", .user = "ADMIN"};
    if (!signIn(session_, attempt)) throw std::runtime_error(attempt.account + " cannot log in.");
  }

  void runHomeScreen() override {
    if (atPlant()) {
      enterQuote(OrderTables::open(session_, OrderKind::WorkOrder), sampleWorkOrder(), true);
      return;
    }
    const OrderTables tables = OrderTables::open(session_, OrderKind::Quote);
    for (const Quote& quote : sampleQuotes()) enterQuote(tables, quote);
  }

 private:
  Session& session_;
};

void enterSampleQuotes(const std::filesystem::path& installation) {
  sample::Unattended prompts;
  SystemClock clock;
  SystemPrograms programs;
  Session session(prompts, clock, programs);
  Clerk clerk(session);
  runProgram(session, absolute(installation), clerk);
}

}  // namespace
}  // namespace rvde

int main(int argc, char** argv) {
  if (argc != 2) {
    fmt::print(stderr,
               "usage: rvde-sample-quotes DIR/KTR   (quotes at a dealer's, a work order at a plant)\n");
    return 2;
  }
  try {
    rvde::enterSampleQuotes(argv[1]);
  } catch (const std::exception& fault) {
    fmt::print(stderr, "rvde-sample-quotes: {}\n", fault.what());
    return 1;
  }
  return 0;
}
