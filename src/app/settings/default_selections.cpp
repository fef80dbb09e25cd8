#include "app/settings/default_selections.h"

#include "dealers/ui/option_defaults_editor.h"
#include "edt/ui/send_method.h"
#include "platform/base/format.h"
#include "platform/forms/forms.h"
#include "schema/kes.h"
#include "session/counters.h"
#include "session/database.h"
#include "session/session.h"
#include "store/ui/picture_selections.h"

namespace rvde {
namespace {

using namespace forms;

struct MethodChange {
  const char* now;
  const char* afterwards;
  const char* done;
};

constexpr MethodChange kToOnlyWorkOrders{
    "Your Quotes are currently set to automatically update all pricing changes when openned and saved, or "
    "transfered to a Work Order",
    "Quotes will NOT be updated with any pricing changes until it has been transfered to a Work Order)",
    "Quotes will update with all pricing changes ONLY after being transfered to a Work Order."};

constexpr MethodChange kToEverySave{
    "Your Quotes are currently set to update all pricing changes only after it has been transfered to a Work "
    "Order",
    "Quotes will be updated with all pricing changes once saved or transfered to a Work Order)",
    "Quotes will update with all pricing changes when saved or transfered to a Work Order."};

/// `kes` is closed while the question is up, since others need it for their order numbers. Like every other
/// opening of it, the button waits for the table as long as the lock wait allows, and ends the program when
/// the table stays locked.
void switchQuotePricingMethod(const Session& session) {
  const bool atEverySave = kesRow(openKes(session))[kes::faqu];
  const MethodChange& change = atEverySave ? kToOnlyWorkOrders : kToEverySave;
  const std::string question =
      fmt::format("{}\r\rDo you want to change this setting?\r\r{}", change.now, change.afterwards);
  if (!session.prompts().confirm("Quote Pricing Updates", question)) return;

  kesRow(openKes(session)).set(kes::faqu, !atEverySave);
  session.prompts().tell(
      "Quote Pricing Changes",
      fmt::format("{}\r\rPlease restart the Order Entry Program to ensure this change is picked up.",
                  change.done));
}

}  // namespace

void comselectdefaults(Session& session) {
  Form form(session.caption("Default Selections"));
  form.staysOnTop();
  Button pricing("[F3]  Quote Pricing Update Method");
  Button pictures("[F4]  Home Screen Picture and logs");
  Button options("[F5]  Window Option Defaults");
  Button edt("[F6]  EDT File Send Method");
  Button done("[F2]  Done");
  form.layOut(
      Column{Matrix{2, {pricing.large(), pictures.large(), options.large(), edt.large()}}, Buttons{done}});
  pricing.key(Key::F3).onRun([&] { switchQuotePricingMethod(session); });
  pictures.key(Key::F4).onRun([&] { homescreenlogo(session); });
  options.key(Key::F5).onRun([&] { comwindowdefaultoptions(session); });
  edt.key(Key::F6).enabled(!session.database().gplantdatabase);
  edt.onRun([&] { comsetedtdefault(session); });
  done.key(Key::F2).primary().cancels().onRun([&] { form.close(); });
  form.run();
}

}  // namespace rvde
