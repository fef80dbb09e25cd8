#include "sample_entry/unattended_entry.h"

#include <fmt/core.h>

#include <cstdio>
#include <stdexcept>

#include "app/start_up/start_up.h"
#include "line_form/line_editor.h"
#include "line_form/line_saving.h"
#include "option_controls/entry_controls.h"
#include "orders/new_order.h"
#include "orders/order_dealer.h"
#include "orders/order_opening.h"
#include "platform/base/clock.h"
#include "platform/base/number_text.h"
#include "platform/base/text.h"
#include "platform/base/unattended_prompts.h"
#include "platform/os/programs.h"
#include "schema/header_lookups.h"
#include "schema/kxdlr.h"
#include "schema/order_fields.h"
#include "session/database.h"
#include "session/order_state.h"
#include "session/session.h"

namespace rvde::sample {
namespace {

// Follows a user's steps: focus, value, change, leave. A null prompt, as for an option list that
// the page lacks, is reported like a refused value. A prompt that its own change removed is not
// left.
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
  // The active page is asked anew for each pick, as an earlier pick may have changed its lists.
  for (const Pick& option : window.options) enter(editor.activePage().find(option.list), option.code);
}

/// Stands in for the screens of one run of the program.
class Clerk final : public StartUpScreens {
 public:
  Clerk(Session& session, const std::function<LoginAttempt(const Session&)>& whoOf,
        const std::function<void(Session&)>& work)
      : session_(session), whoOf_(whoOf), work_(work) {}

  std::optional<WhichDatabase> databaseselection() override { return {}; }

  void logIn() override {
    const LoginAttempt attempt = whoOf_(session_);
    if (!signIn(session_, attempt))
      throw std::runtime_error(fmt::format("{} cannot log in to {}.", attempt.user, attempt.account));
  }

  void runHomeScreen() override { work_(session_); }

 private:
  Session& session_;
  // Held by reference, like the session: both functions must outlive the clerk, as runUnattended's
  // parameters do.
  const std::function<LoginAttempt(const Session&)>& whoOf_;
  const std::function<void(Session&)>& work_;
};

}  // namespace

// Finds the dealer by the number on the header, which must be set before the call. The first
// location that matches the city, ignoring case and outer blanks, wins.
void takeDealersTaxLocation(const Session& session, Row& header) {
  namespace rates = lqtaxcoderates;
  if (!session.database().gplantdatabase || !session.hasTable(rates::table)) return;
  const std::optional<Row> dealer = session.table(kxdlr::table).find(kxdlr::FDEALERNO, header[fdealerno]);
  if (!dealer || (*dealer)[kxdlr::ftaxexempt] || !sameTextAnyCase(trim((*dealer)[kxdlr::fstate]), "WA"))
    return;
  for (const Row& place : session.table(rates::table).rows()) {
    if (!sameTextAnyCase(trim(place[rates::flocation]), trim((*dealer)[kxdlr::fcity]))) continue;
    header.set(ftaxcode, trim(place[rates::ftaxcode]));
    // The table holds fractions and the header percentages: 0.065 becomes 6.5.
    header.set(ftaxrate1, val(place[rates::fstatetax]) * 100);
    header.set(ftaxrate2, val(place[rates::flocaltax]) * 100);
    return;
  }
}

SavedOrder enterOrder(const OrderTables& tables, const Job& job, const OrderChoices& choices) {
  OpenOrder order = startNewOrder(tables);
  openOrder(order);
  // An unknown dealer ends here, as value() throws on an empty result.
  fillinwom(order,
            tables.session().table(kxdlr::table).find(kxdlr::FDEALERNO, std::string(choices.dealer)).value());
  order.header().set(fjobname, job.name);
  order.header().set(fjobaddr1, job.address);
  if (choices.screensLater) order.header().set(fspecscrn, "D");
  takeDealersTaxLocation(tables.session(), order.header());
  // Runs after the job's values and the tax location, so what it sets replaces them.
  if (choices.headerValues) choices.headerValues(order.header());

  LineEditor editor(order);
  editor.open();
  for (const Window& window : job.windows) enterWindow(editor, window);
  editOrSave(editor);
  // An order still in edit mode after editOrSave counts as not saved.
  if (order.state().geditmode) throw std::runtime_error(fmt::format("{} was not saved.", job.name));
  // The number and serials are read after the save and before the order is closed.
  SavedOrder saved{.number = trim(order.number()), .lineSerials = {}};
  for (const Row& line : order.lines()) saved.lineSerials.push_back(trim(line[fserialno]));
  closeOrder(order);
  return saved;
}

void runUnattended(const std::filesystem::path& installation,
                   const std::function<LoginAttempt(const Session&)>& whoOf,
                   const std::function<void(Session&)>& work) {
  // The session is built on these three, so they are declared before it and destroyed after it.
  UnattendedPrompts prompts(UnattendedPrompts::Answers::Presets);
  SystemClock clock;
  SystemPrograms programs;
  Session session(prompts, clock, programs);
  Clerk clerk(session, whoOf, work);
  runProgram(session, absolute(installation), clerk);
}

int runSampleTool(int argc, char** argv, std::string_view name, std::string_view usage,
                  const std::function<void(const std::filesystem::path&)>& run) {
  // The program's own name counts as one, so 2 means exactly one argument.
  if (argc != 2) {
    fmt::print(stderr, "usage: {} {}\n", name, usage);
    return 2;
  }
  try {
    run(argv[1]);
  } catch (const std::exception& fault) {
    fmt::print(stderr, "{}: {}\n", name, fault.what());
    return 1;
  }
  return 0;
}

}  // namespace rvde::sample
