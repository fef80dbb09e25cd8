// One order's acknowledgement, sent at once in every way that its dealer's template asks for.

#include <fmt/core.h>

#include <algorithm>

#include "documents/acknowledgement_settings.h"
#include "documents/mail_transport.h"
#include "documents/maker.h"
#include "orders/acknowledgement_channels.h"
#include "platform/base/clock.h"
#include "platform/base/prompts.h"
#include "platform/base/text.h"
#include "platform/os/paths.h"
#include "platform/tables/table.h"
#include "schema/order_fields.h"
#include "schema/send_templates.h"
#include "session/commit.h"
#include "session/file_utilities.h"
#include "session/login.h"
#include "session/open_order.h"
#include "session/order_output.h"
#include "session/order_tables.h"
#include "session/session.h"
#include "session/transaction_log.h"

namespace rvde {
namespace {

namespace fs = std::filesystem;

constexpr int kPauseAfterSend = 6;
constexpr std::string_view kWhereToCheck =
    "You can check the status of sent items by using your Email \"Sent\" folder, the eFax Control Panel "
    "and/or the KTR Acknowledgements Log.";

std::string subjectOf(const OpenOrder& order) {
  const Row& header = order.header();
  return fmt::format("{}_{}_{}_{}_{}_Acknowledgement", upper(trim(header[fdealerno])),
                     order.isQuote() ? "QT" : "WO", trim(header[fwkorderno]),
                     trim(comvalidatename(header[fpono], BlanksBecome::Hyphens)),
                     trim(comvalidatename(header[fjobname], BlanksBecome::Hyphens)));
}

std::string bodyOf(const Session& session) {
  return trim(fmt::format(
      "Your Work Order Acknowledgement is attached. Please review it for accuracy within 24 hours of "
      "receipt. "
      "If a discrepancy is found please contact us at {}. After 24 hours Orders cannot be revised. Rush "
      "Orders cannot be revised, cancelled or returned.\r\n\r\n"
      "You will receive separate Confirmation once your order has been scheduled for production. The "
      "Confirmation should include both estimated completion and shipping date.\r\n\r\n"
      "Thank you for doing business with us, we appreciate it.\r\n\r\nSincerely,\r\n\r\n"
      "The Quellmont Window Company",
      session.settings()[kMakerPhone]));
}

/// One call's sending: what it has sent, and what it records of each try.
class SingleSend {
 public:
  SingleSend(const OpenOrder& order, const fs::path& pdf)
      : order_(order),
        session_(order.session()),
        header_(order.header()),
        sendTime_(session_.clock().now()),
        pdf_(trim(textOfPath(pdf))) {}

  void run(int code, const std::optional<Row>& dealerTemplate);
  void tellOutcome() const;

 private:
  void sendEmail(const std::vector<std::string>& recipients);
  void sendFaxes(const std::vector<std::string>& numbers);
  void sendTexts(const std::vector<std::string>& addresses);

  OutgoingMail mailTo(std::string address, std::string body) const {
    return {.to = std::move(address), .subject = subject_, .body = std::move(body), .attachments = {pdf_}};
  }
  bool sendThroughComponent(const OutgoingMail& mail) {
    const MailSettings& account = session_.login().mail;
    // The transport logs what the mail server answered; the user is told the outcome alone.
    return mailsslcomponent(session_, account.gsmtp, account.gusername2, account.gpassword2, mail);
  }
  void succeeded(const LogicalField& flag, std::string_view action);
  void failed(std::string_view channelName, std::string_view action);
  void noteSent(std::string_view channelName);
  void commitHeader() const;
  void log(std::string_view action) const;

  const OpenOrder& order_;
  const Session& session_;
  Row& header_;
  DateTime sendTime_;
  fs::path pdf_;
  std::string subject_;
  int successes_ = 0;
  std::vector<std::string> failedChannels_;

  /// What the mail server answered to the sends that failed, so that the user is told more than that.
};

void SingleSend::run(int code, const std::optional<Row>& dealerTemplate) {
  subject_ = subjectOf(order_);
  order_.output().gemailbody = bodyOf(session_);
  if (!dealerTemplate) return;
  const Row& row = *dealerTemplate;
  if (digitChooses(code, channel::kEmail)) {
    std::vector<std::string> recipients = contactLines(header_[femailcon]);
    for (const std::string& address : contactLines(row[contemp::fto])) recipients.push_back(address);
    if (!recipients.empty()) sendEmail(recipients);
  }
  if (digitChooses(code, channel::kFax)) {
    std::vector<std::string> numbers = contactLines(header_[ffaxcon]);
    for (const std::string& number : contactLines(row[contemp::ffaxnumber])) numbers.push_back(number);
    sendFaxes(numbers);
  }
  if (digitChooses(code, channel::kText)) sendTexts(contactLines(row[contemp::ftxtnumber]));
}

void SingleSend::sendEmail(const std::vector<std::string>& recipients) {
  Prompts& prompts = session_.prompts();
  const std::string list = join(recipients, ";");
  prompts.notice("Delivering Email Acknowledgement...");
  const bool sent = sendThroughComponent(mailTo(list, order_.output().gemailbody));
  session_.clock().pause(kPauseAfterSend);
  if (sent) {
    succeeded(fprinted, "Auto-Email to " + list);
    noteSent("Email");
  } else {
    failed("Email", "** FAILED ***  Auto-Email Attempt to " + list);
  }
  prompts.clearNotice();
}

void SingleSend::sendFaxes(const std::vector<std::string>& numbers) {
  const Settings& settings = session_.settings();
  const std::string company = isBlank(header_[fmcompany]) ? header_[fcompany] : header_[fmcompany];
  bool anySent = false;
  for (const std::string& number : numbers) {
    session_.prompts().notice("Delivering Fax Acknowledgement...");
    const std::string address =
        faxGatewayAddress(gatewayFaxNumber(number, settings[kHomeAreaCode]), gatewayName(header_[fdealerno]),
                          gatewayName(company), settings[kFaxGatewayDomain]);
    const bool sent = sendThroughComponent(mailTo(address, ""));
    session_.clock().pause(kPauseAfterSend);
    if (sent) {
      anySent = true;
      succeeded(ffaxdoc, "Auto-Fax to " + address);
    } else {
      failed("Fax", "** FAILED ***  Auto-Fax Attempt to " + address);
    }
  }
  if (anySent) noteSent("Fax");
  session_.prompts().clearNotice();
}

void SingleSend::sendTexts(const std::vector<std::string>& addresses) {
  bool anySent = false;
  for (const std::string& address : addresses) {
    session_.prompts().notice("Delivering Text Message Acknowlegement...");
    const bool sent = mailssl(session_, mailTo(address, order_.output().gemailbody), true);
    session_.clock().pause(kPauseAfterSend);
    if (sent) {
      anySent = true;
      succeeded(ffaxcom, "Auto-Text to " + address);
    } else {
      failed("Text", "** FAILED ***  Auto-Text Attempt to " + address);
    }
  }
  if (anySent) noteSent("Text");
  session_.prompts().clearNotice();
}

void SingleSend::succeeded(const LogicalField& flag, std::string_view action) {
  header_.set(flag, true);
  header_.set(facktime, sendTime_);
  commitHeader();
  ++successes_;
  log(action);
}

void SingleSend::failed(std::string_view channelName, std::string_view action) {
  if (std::find(failedChannels_.begin(), failedChannels_.end(), channelName) == failedChannels_.end())
    failedChannels_.emplace_back(channelName);
  log(action);
}

/// Only a channel that reached the dealer goes into the order's log; one that failed lists the order again
/// at its next save.
// Mends: a fax or text channel that reached no one, for want of numbers or by failing every send, would
// stamp the order's acknowledgement time and log its acknowledgement as sent.
void SingleSend::noteSent(std::string_view channelName) {
  postwomtranlog(header_, {.time = sendTime_,
                           .user = trim(session_.login().gusername),
                           .reference = logReference(header_),
                           .text = fmt::format("{} acknowledgement sent - Single Send {}.", channelName,
                                               sendTime_.text())});
  commitHeader();
}

void SingleSend::commitHeader() const {
  if (!postbuffereddata(session_, order_.tables().headers(), header_))
    session_.prompts().log("The acknowledgement marks of order " + trim(header_[fwkorderno]) +
                           " could not be stored.");
}

void SingleSend::log(std::string_view action) const {
  updateconfirmationlog(session_, {.dealer = header_[fdealerno],
                                   .order = header_[fwkorderno],
                                   .type = "A",
                                   .pono = header_[fpono],
                                   .jobname = header_[fjobname],
                                   .action = std::string(action)});
}

void SingleSend::tellOutcome() const {
  std::string text;
  if (successes_ == 0) {
    text =
        "The acknowledgement failed to send. Check your settings in the Acknowledgement Templates Table "
        "and try again";
  } else if (!failedChannels_.empty()) {
    text = fmt::format("There was at least one send failer in the following sessions: \r\r{}\r\r{}",
                       join(failedChannels_, ", "), kWhereToCheck);
  } else {
    text = fmt::format("The acknowledgement was successfully sent.\r\r{}", kWhereToCheck);
  }
  session_.prompts().tell("Send Acknowledgement Session Completed", text);
}

}  // namespace

void acknowledgementsinglesend(const OpenOrder& order, const fs::path& pdf) {
  const Session& session = order.session();
  const std::optional<Row> dealerTemplate =
      acknowledgementTable(session, contemp::table).find(contemp::FDEALERNO, order.header()[fdealerno]);
  const int code = dealerTemplate ? (*dealerTemplate)[contemp::fconaction] : 0;
  SingleSend send(order, pdf);
  send.run(code, dealerTemplate);
  clearpendingconfirmationlog(session, order.header().padded(fwkorderno));
  send.tellOutcome();
}

}  // namespace rvde
