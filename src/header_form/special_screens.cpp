#include <fmt/core.h>

#include "deferred_screens/screen_tracking.h"
#include "header_form/header_screen.h"
#include "plant/order_standing.h"
#include "platform/base/not_built.h"
#include "schema/kxdlr.h"
#include "schema/order_fields.h"
#include "session/transaction_log.h"

namespace rvde::header_form {
namespace {

void deferScreens(const OpenOrder& order) {
  Row& header = order.header();
  if (const std::optional<Row> dealer = order.dealer(); dealer && header[fdefscramt] == 0) {
    header.set(fdefscramt, (*dealer)[kxdlr::fdefscramt]);
    header.set(fdsdcnotax, (*dealer)[kxdlr::fdsdcnotax]);
  }
  if (header[fscdistrib].empty()) header.set(fscdistrib, header[fdistrib]);
}

void sendScreensWithWindows(Row& header) {
  header.set(fdefscramt, 0);
  header.set(fdsdcnotax, false);
  for (const TextField& part : {fscaddr, fsccity, fscstate, fsczip, fscpocnote, fscshipnam})
    header.set(part, "");
  header.set(fsccompl, header[fcompldate]);
  header.set(fsceshp, header[feshpdate]);
  header.set(fscdistrib, header[fdistrib]);
}

bool confirmEndOfDeferral(const OpenOrder& order) {
  if (order.header()[fspecscrn] != "D" || screenRowsOf(order.tables(), order.number()).empty()) return true;
  return order.session().prompts().confirm(
      "Special Screen Handling",
      "You are changing Special Screen handling from Deferred.\r\rIf you continue all Deferred Screen "
      "Special "
      "Handling Settings will be remmoved.\r\rAre you sure you want to do this?\r");
}

void updatedeferredscreenprompt(HeaderScreen& screen) {
  if (!isPlantWorkOrder(screen.order)) return;
  const Row& header = screen.header();
  const bool isSpecial = header[fspecscrn] == "D" || header[fspecscrn] == "B";
  const std::string screenOrder = isSpecial && !header[fdsorderno].empty() ? " - " + header[fdsorderno] : "";
  screen.primary.screensCaption.link(isSpecial).setText("Special Screen Handling" + screenOrder);
}

void changeHandling(HeaderScreen& screen) {
  PrimaryPage& page = screen.primary;
  Row& header = screen.header();
  const std::string code = page.screenHandling.text();
  if (confirmEndOfDeferral(screen.order)) {
    postwomtranlog(screen.order,
                   fmt::format("Changed Special Screen Handling from {} to {}", header[fspecscrn], code));
    header.set(fspecscrn, code);
    code == "D" ? deferScreens(screen.order) : sendScreensWithWindows(header);
  }

  const bool deferred = header[fspecscrn] == "D";
  for (Control* control :
       std::initializer_list<Control*>{&page.screenCharge, &page.screenChargeUntaxed, &page.screenRoute,
                                       &page.screenContact, &page.screenAddress, &page.screenCity,
                                       &page.screenState, &page.screenZip, &page.createScreenOrder}) {
    control->setEnabled(deferred);
  }
  page.backlogWarning.visible(deferred);
  updatedeferredscreenprompt(screen);
  screen.refresh();
}

}  // namespace

void openSpecialScreenHandling(HeaderScreen& screen) {
  if (isPlantWorkOrder(screen.order))
    notBuilt(screen.prompts(), "following an order's screens from its header");
}

void connectSpecialScreens(HeaderScreen& screen) {
  PrimaryPage& page = screen.primary;
  updatedeferredscreenprompt(screen);
  // The list does not store by itself, since leaving "Deferred" may have to be confirmed.
  page.screenHandling.bind(Binding{[&] { return screen.header().value(fspecscrn); }, {}}).onChange([&] {
    changeHandling(screen);
  });
  page.screenRoute.onChange([&] {
    postwomtranlog(screen.order,
                   fmt::format("Screen Distribution Route set to {}.", screen.header()[fscdistrib]));
  });
  page.screensCaption.onDoubleClick([&] { openSpecialScreenHandling(screen); });
  page.createScreenOrder.onRun([&] { notBuilt(screen.prompts(), "creating an order of deferred screens"); });
  page.transferNotice.onClick([&] { notBuilt(screen.prompts(), "opening an order at the other plant"); });
}

}  // namespace rvde::header_form
