#include "edt/order_mailing.h"

#include <fmt/format.h>

#include "documents/acknowledgement_settings.h"
#include "documents/mail_transport.h"
#include "edt/edt_file.h"
#include "platform/base/prompts.h"
#include "platform/base/text.h"
#include "schema/order_fields.h"
#include "session/commit.h"
#include "session/installation.h"
#include "session/open_order.h"
#include "session/order_tables.h"
#include "session/session.h"
#include "session/transaction_log.h"

namespace rvde {
namespace {

/// Where the order has gone to the plant, a record that could not be stored is told.
enum class Sent { ToPlant, NotYet };

void record(const OpenOrder& order, std::string_view stamp, const std::string& status, std::string_view log,
            Sent sent) {
  Row& header = order.header();
  header.set(fedt, true);
  header.set(fedtstamp, stamp);
  header.set(fedtstatus, status);
  postwomtranlog(order, log);
  const Session& session = order.session();
  const bool stored = postbuffereddata(session, order.tables().headers());
  // Mends: a mailed order whose EDT state could not be stored would show as not yet sent, and be sent to the
  // plant a second time; the user is told.
  if (!stored && sent == Sent::ToPlant) {
    session.prompts().tell("EDT Session",
                           "The EDT state of this Work Order could not be stored. Please check it before "
                           "sending it again.",
                           Icon::Warning);
  }
}

std::string mailbox(const Session& session) {
  return trim(session.settings()[kOrderMailbox]);
}

}  // namespace

std::string edtFileStem(const Row& header) {
  // Mends: a purchase-order number or job name holding a slash or a colon would lead the file out of its
  // folder, or give it a name that cannot be written; those characters become "-".
  return fmt::format("{}-{}-{}-{}", trim(header[fdealerno]), trim(header[fwkorderno]),
                     fileNamePart(trim(header[fpono])), fileNamePart(trim(header[fjobname])));
}

void emailOrderToPlant(const OpenOrder& order) {
  const Session& session = order.session();
  const std::string stem = edtFileStem(order.header());
  const std::filesystem::path file = session.installation().gtempdir / (stem + ".txt");
  if (!WriteTransferDataToTextFile(file, order)) {
    // Mends: mailing without the file would record as e-mailed an order that the plant never gets; the user
    // is told as the manual way tells it.
    session.prompts().tell(
        "Email order submission",
        "Unable to create an export text file for the order submission via email.\r\rTry it "
        "again, and if the problem persists then report it to the Quellmont Window Company\r");
    return;
  }
  openoutlook(session, "Email EDT Order Submission - " + stem, file, true);
  record(order, "EMAILED EDT", "TRANSMITTED " + edtStatusTime(session), "EDT Eamil Transmission Successful",
         Sent::ToPlant);
}

std::optional<std::string> makeManualOrderFile(const OpenOrder& order) {
  const Session& session = order.session();
  const std::string stem = edtFileStem(order.header());
  const std::string subject = "Email Manual Order Submission - " + stem;
  const std::filesystem::path file = session.installation().gexportsdir / (stem + ".txt");
  if (!WriteTransferDataToTextFile(file, order)) {
    session.prompts().tell(
        "Manual order submission",
        "Unable to create an export text file for manual order submisison via email.\r\rTry it "
        "again, and if the problem persists then report it to the Quellmont Window Company\r");
    return std::nullopt;
  }
  record(order, "MANUAL EMAIL", "ORDER CREATED" + edtStatusTime(session),
         "Text file created for manual order submission", Sent::NotYet);
  return fmt::format(
      "\rThe order text file has been successfully created. The file name and location is:\r\r{}\r\rOpen "
      "your "
      "email client, attach the above file to your email, and send it to the following email "
      "address:\r\rSend "
      "to: {}\r\rSubject: {}\r\r(You can copy the email address & subject above and paste it to your email "
      "client)",
      file.string(), mailbox(session), subject);
}

}  // namespace rvde
