/*
 * Gathers what one order's document prints: the user's settings, advisory texts, charges, rows and
 * the basis of the totals. The constructor takes what is known before anyone is asked,
 * `takeAnswers` lays the dialog's boxes over that, and `writeRows` walks the order. The row
 * writers are handed the whole run and share its fields, so the discount sentence and
 * `totalsBasis` hold good only after `writeRows`. The order's OrderOutput and the session's work
 * in hand are written to on the way.
 */
#include "documents/document_run.h"

#include <fmt/core.h>

#include <algorithm>

#include "documents/document_texts.h"
#include "documents/row_writers.h"
#include "option_text/brickmold_and_box.h"
#include "orders/order_amounts.h"
#include "platform/base/on_leaving.h"
#include "platform/base/prompts.h"
#include "platform/base/text.h"
#include "ratings/weighted_ratings.h"
#include "schema/kxdlr.h"
#include "schema/order_fields.h"
#include "session/database.h"
#include "session/open_order.h"
#include "session/order_output.h"
#include "session/preferences.h"
#include "session/work_in_hand.h"

namespace rvde {
namespace {

/// A unit that opens, with one of the screens that the printed order asks about; geometry's `hasScreen` sizes
/// more kinds, whether or not the unit opens.
bool opensWithListedScreen(const Row& unit) {
  return unit[foperate] > 0 && occursInAnyCase(unit[fscreen], "SEHFRVY0129X");
}

void takeUserSettings(DocumentRun& run) {
  const Preferences& user = run.order.session().preferences();
  run.gprintpictures = user.gprintpictures;
  run.gprinttotalonly = user.gprinttotalonly;
  run.gprintavenfrc = user.gprintavenfrc;
  run.gprintsubunits = user.gprintsubunits;
}

// Both prices are rounded here, before `totalsBasis` adds them up, so the subtotal starts in whole
// cents. Unless this is a plant's work order with an EDT code, the discount keeps the kind None
// and the date stays blank.
void takeOrderCharges(DocumentRun& run) {
  const Row& header = run.order.header();
  run.gpartspiecesstring = combuildvcbstring(run.order);
  run.gpartspiecesprice = roundToCents(combuildvcbprice(run.order));
  if (header[fbox]) run.gboxprice = roundToCents(combuildboxprice(run.order));
  if (run.gacknowledgement && !isBlank(header[fedtdisc])) {
    run.edtDiscount = EdtDiscount::parse(header[fedtdisc]);
    run.gedtdiscountdate = header[fedtdate];
  }
}

// Asks the order itself for its dealer, since `tdlr` is a blank row when there is none and cannot
// tell. The search through the units comes last, after the cheap tests.
void takeDeferredScreenCharge(DocumentRun& run) {
  const Row& header = run.order.header();
  if (header[fdefscramt] <= 0 || header[fspecscrn] != "D") return;
  if (!run.order.dealer() || !checkForScreen(run.order)) return;
  run.defscramt = header[fdefscramt];
  run.defscrnot = header[fdsdcnotax];
}

void writeItems(DocumentRun& run) {
  Prompts& prompts = run.order.session().prompts();
  // Takes the notice down even when a writer throws.
  const OnLeaving clear([&prompts] { prompts.clearNotice(); });
  prompts.notice(progressNotice(0));
  for (const Row& line : run.order.lines().toVector()) writeLine(run, line);
  for (const Row& accessory : run.order.accessories()) writeAccessory(run, accessory);
  writeWholeOrderMarkup(run);
}

}  // namespace

// Members are initialised in the order of their declaration: `tdlr` has to stay ahead of `rows`,
// `ldealerinfo` and `ladvisorytext3`, which read it.
DocumentRun::DocumentRun(const OpenOrder& order, PrintAction action)
    : order(order),
      tdlr(order.dealer().value_or(Row(kxdlr::table.layout())).copy()),
      rows(order.header(), tdlr),
      gacknowledgement(order.session().database().gplantdatabase && order.isWorkOrder()),
      ldealerinfo(informationLine(order.session(), tdlr)),
      ladvisorytext1(reviewAdvisory(order.session(), action)),
      ladvisorytext2(kRushAdvisory),
      ladvisorytext3(californiaAdvisory(order, tdlr)) {
  takeUserSettings(*this);
  takeOrderCharges(*this);
  prepareMail(order);
  if (action == PrintAction::Interactive) {
    order.output().gsessionemailaddress = trim(tdlr[kxdlr::femail]);
    order.output().gsessionfaxnumber = trim(tdlr[kxdlr::ffax]);
    takeDeferredScreenCharge(*this);
  }
}

void DocumentRun::takeAnswers(const PrintAnswers& given) {
  answers = given;
  if (answers.lprintpackingslip) {
    answers.ldonotprintamounts = true;
    // On a quote, "totals only" would bring the total back through `showsTotal` although amounts
    // are off, so it is cleared before it is copied below.
    answers.lprinttotalonly = false;
    ladvisorytext1 = freightAdvisory(order.session());
    ladvisorytext2 = "***";
    order.output().gsublinetxt =
        fmt::format("{} {} Packing Slip", upper(order.dealerNumber()), order.number());
  }
  gprintpictures = order.session().preferences().gprintpictures != answers.ldonotprintimages;
  gprinttotalonly = answers.lprinttotalonly;
  gprintavenfrc = answers.lprintavenfrconly;
  gprintsubunits = !answers.ldonotprintsubunits;
}

void DocumentRun::writeRows() {
  writeItems(*this);
  writeCharges(*this);
  rows.sort();

  order.session().work().gacknowledgement = gacknowledgement;
  // Without an EDT date the discount was not earned: a base of 25.00 becomes 25.00 missed and 0
  // given. This has to precede the sentence, which words the two cases differently, and
  // `totalsBasis`, which would otherwise deduct it.
  if (gedtdiscountdate.isBlank()) gedtdiscountskip = std::exchange(gedtdiscountbase, 0);
  gedtdiscountstring = edtSentence(edtDiscount, gedtdiscountbase, gedtdiscountskip);
  weightednfrc(order);
  ltotalsf = totalordersquarefeet(order);
}

// With "totals only", a quote shows its total but no prices, whereas a work order goes on showing
// both.
bool DocumentRun::showsPrices() const {
  return !answers.ldonotprintamounts && !(gprinttotalonly && order.isQuote());
}

bool DocumentRun::showsTotal() const {
  return !answers.ldonotprintamounts || (gprinttotalonly && order.isQuote());
}

bool DocumentRun::isUntaxedDelivery(const PrintRow& row) {
  return row.fields[fdelchg] && row.fields[fdeltaxamt] == 0;
}

TotalsBasis DocumentRun::totalsBasis() const {
  const Row& header = order.header();
  TotalsBasis basis{.subtotal = gpartspiecesprice + gboxprice,
                    .edtDiscount = edtDiscount.isOnNet() ? gedtdiscountbase : 0,
                    .nonTaxable = labour.charges()};
  // An exempt dealer's work order leaves these three rates at 0; a quote takes them from the
  // header even so.
  if (order.isQuote() || !tdlr[kxdlr::ftaxexempt]) {
    basis.rates = {header[ftaxrate1], header[ftaxrate2], header[ftaxrate3]};
  }
  basis.rates.delivery = header[fdeltaxamt];

  for (const PrintRow& row : rows.all()) {
    if (isUntaxedDelivery(row)) {
      basis.nonTaxable.push_back(NonTaxableCharge::single(
          row.fields[fitemno], "Local Delivery Charge - Non-Taxable:", row.amount()));
      continue;
    }
    basis.subtotal += row.amount();
    if (row.fields[fdelchg]) basis.delivery = row.amount();
  }
  if (gdeliverychargenontaxable) basis.nonTaxable.push_back(*gdeliverychargenontaxable);
  if (defscrnot)
    basis.nonTaxable.push_back(
        NonTaxableCharge::single(999, "Defer Screen Delivery - Non-Taxable:", defscramt));
  return basis;
}

// A line that counts units is judged by those units, and one without them by its own fields.
bool checkForScreen(const OpenOrder& order) {
  return std::ranges::any_of(order.lines().toVector(), [&order](const Row& line) {
    return line[fnumunits] > 0 ? !order.unitsOf(line).where(opensWithListedScreen).empty()
                               : opensWithListedScreen(line);
  });
}

}  // namespace rvde
