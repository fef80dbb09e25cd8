/*
 * Words the texts that go round an order's document: the sender's line, the advisories, the EDT
 * sentence, the e-mail and the file names. Most functions build a string from the order, the
 * dealer's row, the settings or the login and change nothing; `prepareMail` alone stores its
 * results, in the order's OrderOutput. DocumentRun calls it while being constructed, and may later
 * replace the subject and the first two advisories for a packing slip. In the printed texts a bare
 * CR breaks the line.
 */
#include "documents/document_texts.h"

#include <fmt/core.h>

#include "documents/maker.h"
#include "schema/kxdlr.h"
#include "schema/order_fields.h"
#include "session/database.h"
#include "session/file_utilities.h"
#include "session/login.h"
#include "session/open_order.h"
#include "session/order_output.h"

namespace rvde {
namespace {

constexpr TextSetting kStateWarningAddress{"gstatewarningaddress"};

// Trims first, so that blanks at the ends are dropped and not turned into hyphens like those
// inside the name.
std::string madeSafe(std::string_view name) {
  return comvalidatename(trimmedView(name), BlanksBecome::Hyphens);
}

std::string usualMailBody(const Session& session) {
  return fmt::format(
      "Your Work Order Confirmations are attached. Please review it for accuracy within 24 hours of receipt. "
      "If a discrepancy is found please contact us at {}. After 24 hours Orders cannot be revised. "
      "Rush Orders cannot be revised, cancelled or returned.\r\n\r\nSincerely\r\n{}",
      session.settings()[kMakerPhone], trim(session.login().mail.gusername2));
}

}  // namespace

// A plant signs with its own address and numbers from the settings, any other installation with
// the dealer's. A dealer without a phone or fax still gets the bare label, while a missing e-mail
// address drops its part altogether.
std::string informationLine(const Session& session, const Row& dealer) {
  if (session.database().gplantdatabase) {
    const Settings& settings = session.settings();
    return join({"The Quellmont Window Company", settings[kMakerAddress], "Phone:  " + settings[kMakerPhone],
                 "Fax:  " + settings[kMakerFax]},
                kInfoSeparator);
  }
  std::vector<std::string> parts{trim(dealer[kxdlr::fcompany]), trim(dealer[kxdlr::faddr1]),
                                 "Phone:  " + trim(dealer[kxdlr::fphone]),
                                 "Fax:  " + trim(dealer[kxdlr::ffax])};
  if (!isBlank(dealer[kxdlr::femail])) parts.push_back("Email:  " + trim(dealer[kxdlr::femail]));
  return join(parts, kInfoSeparator);
}

// `call` opens with a CR, so it follows either first sentence on a new line. Only the interactive
// document goes on to promise a confirmation of the dates.
std::string reviewAdvisory(const Session& session, PrintAction action) {
  const std::string call =
      fmt::format("\r If a discrepancy is found please call {}.\rAfter 24 hours orders cannot be revised.",
                  session.settings()[kMakerPhone]);
  if (action == PrintAction::Acknowledgement) {
    return "Please review the information contained within this Order Acknowledgement for accuracy within 24 "
           "hours of receipt." +
           call;
  }
  return "Please review the information contained in this Acknowledgement for accuracy within 24 hours of "
         "receipt." +
         call +
         "\r You will receive separate confirmation of your estimated completed and shipping dates.\r\r";
}

std::string freightAdvisory(const Session& session) {
  return fmt::format(
      "Please inspect all freight within 24 hours of delivery. The Quellmont Window Company is not liable "
      "for "
      "any damage outside of this time frame.\r"
      "If any damaged freight is identified within the specified time frame, please call {} to report the "
      "claim.",
      session.settings()[kMakerPhone]);
}

// One of the three states is enough, and a work order gets an empty text wherever it goes.
// Matching the beginning lets both "CA" and "CALIFORNIA" count.
std::string californiaAdvisory(const OpenOrder& order, const Row& dealer) {
  const auto isCalifornia = [](const std::string& state) { return beginsWith(trim(state), "CA"); };
  const bool goesThere = isCalifornia(dealer[kxdlr::fstate]) || isCalifornia(order.header()[fsstate]) ||
                         isCalifornia(order.header()[fjobstate]);
  if (!order.isQuote() || !goesThere) return {};

  // The warning's wording is on file as it stands, misspelling included.
  return "!WARNING This product can expose you to chemicals, including titanium dioxide, which are known to "
         "the "
         "State of California to cause cancer, birth defects or other reproductiove harm.  For more "
         "information go to " +
         order.session().settings()[kStateWarningAddress];
}

// A list discount that was given comes first, even if something was missed as well: 12.50 given
// reads "reduced by $ 12.50". With 0 given and 12.50 missed, it reads "could have saved $ 12.50".
// A net discount that was given has no sentence, as `totalsBasis` carries it into the totals.
std::string edtSentence(const EdtDiscount& discount, Decimal given, Decimal missed) {
  if (discount.isOnList() && given != 0) {
    return fmt::format(
        "The List Amounts for this Work Order were reduced by $ {}, prior to applying your On-Factor, "
        "because "
        "it was submitted via Electronic Data Transfer (EDT).",
        given.text(2));
  }
  if (missed == 0 || discount.kind == EdtDiscount::Kind::None) return {};
  if (discount.isOnList()) {
    return fmt::format(
        "You could have saved $ {} from the List Prices for this Work Order had you submitted it via "
        "Electronic Data Transfer (EDT).",
        missed.text(2));
  }
  // Only the two net kinds get this far.
  return "Submitting this Work Order via Electronic Data Transfer (EDT) would have saved you $ " +
         missed.text(2);
}

void prepareMail(const OpenOrder& order) {
  const Session& session = order.session();
  const Row& header = order.header();
  const std::string dealerAndKind = upper(order.dealerNumber()) + (order.isQuote() ? "_QT_" : "_WO_");

  OrderOutput& output = order.output();
  output.gsublinetxt = fmt::format("{}{}_{}_{}_Acknowledgement", dealerAndKind, order.number(),
                                   madeSafe(header[fpono]), madeSafe(header[fjobname]));
  // A body that is already there is kept, while the subject, the copies and the long name are set
  // afresh for each run.
  if (isBlank(output.gemailbody)) output.gemailbody = usualMailBody(session);
  output.gsessioncc = session.login().mail.gccemail;
  output.gsessionbc = session.login().mail.gbcemail;
  output.gfilelongname = fileLongName(order);
}

// A blank field is left out together with its underscore: dealer "ab1", work order "1234", no
// `fpono` and the job "Main St" give "AB1_WO_1234_Main-St". `saveAttachment` names its file by
// this text, which it reads from `gfilelongname`.
std::string fileLongName(const OpenOrder& order) {
  const Row& header = order.header();
  std::string name =
      upper(order.dealerNumber()) + (order.isQuote() ? "_QT_" : "_WO_") + upper(order.number());
  for (const TextField& field : {fpono, fjobname}) {
    if (!isBlank(header[field])) name += "_" + madeSafe(header[field]);
  }
  return name;
}

// Unlike `fileLongName`, this keeps the underscores round blank fields and leaves the dealer
// number's case alone. The first match decides the kind, so deferred screens come before a quote,
// and a quote before a service code of "S".
std::string orderFileStem(const OpenOrder& order, OrderDocument document) {
  const Row& header = order.header();
  const std::string_view kind = document == OrderDocument::DeferredScreens ? "WO(DS)"
                                : order.isQuote()                          ? "QT"
                                : header[fservorder] == "S"                ? "SO"
                                                                           : "WO";
  // The two fields are also trimmed one by one, since the outer call reaches only the ends of the
  // whole name; it is there for the dealer and order numbers too.
  return madeSafe(fmt::format("{}_{}_{}_{}_{}", order.dealerNumber(), kind, order.number(),
                              madeSafe(header[fpono]), madeSafe(header[fjobname])));
}

}  // namespace rvde
