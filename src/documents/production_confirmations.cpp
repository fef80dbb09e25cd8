/*
 * Groups typed work orders by dealer and sends each dealer one message about its orders by e-mail,
 * fax or text. The dealer's template chooses the channels and adds recipients to those in the
 * order headers. Each try is noted in two places, the channels used for the dealer and the result
 * of each order, and is logged for every order. Marking comes after all sending, because it reads
 * those notes to tell a failed channel from one that was not tried.
 */
#include "documents/production_confirmations.h"

#include <fmt/core.h>

#include <algorithm>

#include "documents/acknowledgement_settings.h"
#include "documents/mail_transport.h"
#include "orders/acknowledgement_channels.h"
#include "platform/base/clock.h"
#include "platform/base/prompts.h"
#include "platform/base/text.h"
#include "platform/tables/table.h"
#include "schema/order_fields.h"
#include "schema/send_templates.h"
#include "session/commit.h"
#include "session/login.h"
#include "session/order_tables.h"
#include "session/session.h"
#include "session/transaction_log.h"

namespace rvde {
namespace {

// Handed to the clock's pause after each fax try, before the try is logged.
constexpr int kPauseAfterFax = 6;

/// Positions in a channel string: text, fax, e-mail.
enum Position { TextAt = 0, FaxAt = 1, EmailAt = 2 };

// Lists the orders in the sequence given, between a fixed opening and a fixed ending.
std::string bodyOf(const std::vector<ConfirmedOrder>& orders) {
  std::string body =
      "The following work orders are confirmed and have been scheduled for production. Revisions can no "
      "longer be made.\r\n\r\n";
  for (const ConfirmedOrder& order : orders) {
    body += fmt::format(
        "WO#: {}\r\n\r\nPO#: {}\r\n\r\nJob: {}\r\n\r\nEst. Completion: {}\r\n\r\nEst. Ship: {}\r\n\r\n",
        order.number, order.pono, order.jobname, order.completion.text(), order.ship.text());
  }
  return body +
         "End of Confirmation\r\n\r\nThank you for doing business with us, we appreciate it.\r\n\r\n"
         "Sincerely,\r\n\r\nThe Quellmont Window Company";
}

// One dealer's confirmation, good for one call of `send` and then one of `mark`. It holds
// references to the tables and to the caller's orders, so both must outlive it, and the results it
// writes appear in the caller's list.
class DealerConfirmation {
 public:
  DealerConfirmation(const OrderTables& tables, std::vector<ConfirmedOrder>& orders, DateTime sendTime)
      : tables_(tables),
        session_(tables.session()),
        orders_(orders),
        sendTime_(sendTime),
        body_(trim(bodyOf(orders))) {}

  void send(const Row& dealerTemplate);
  void mark() const;

 private:
  // Contact lines of one memo field from all the orders' headers, in the orders' sequence. Orders
  // without a header add nothing, and a line that stands in two headers comes twice.
  std::vector<std::string> linesOfOrders(const MemoField& field) const {
    std::vector<std::string> lines;
    for (const ConfirmedOrder& order : orders_) {
      if (const std::optional<Row> header = tables_.header(order.number)) {
        for (const std::string& line : contactLines((*header)[field])) lines.push_back(line);
      }
    }
    return lines;
  }
  void sendEmail(const std::vector<std::string>& recipients);
  void sendFax(std::string_view number);
  void sendText(const std::string& address);
  void outcome(bool sent, Position position, std::string_view action, std::string_view recipient);

  const OrderTables& tables_;
  const Session& session_;
  std::vector<ConfirmedOrder>& orders_;
  DateTime sendTime_;

  /// The same on every channel.
  // Mends: kept here, not in the user's mail body `gemailbody`, or the next order document sent by Web Mail
  // would go out with the last dealer's confirmation text as its body.
  std::string body_;
  std::string subject_;
  // "1" where a channel was tried, whether or not it worked. With "011" here and a result of
  // "001", the fax failed, the e-mail went out and no text was tried.
  std::string used_ = "000";
};

void DealerConfirmation::send(const Row& dealerTemplate) {
  // Set before any channel runs, since all three use it.
  subject_ = "Work Order Confirmations - " + session_.clock().today().text();
  const int code = dealerTemplate[contemp::fconaction];
  std::vector<std::string> recipients = linesOfOrders(femailcon);
  for (const std::string& address : contactLines(dealerTemplate[contemp::fto])) recipients.push_back(address);
  // E-mail goes out as one message to all recipients, while fax and text send one message for each
  // number or address.
  if (digitChooses(code, channel::kEmail) && !recipients.empty()) sendEmail(recipients);
  if (digitChooses(code, channel::kFax)) {
    std::vector<std::string> numbers = linesOfOrders(ffaxcon);
    for (const std::string& number : contactLines(dealerTemplate[contemp::ffaxnumber]))
      numbers.push_back(number);
    for (const std::string& number : numbers) sendFax(number);
  }
  if (digitChooses(code, channel::kText)) {
    // Text addresses come from the template alone; the order headers are not asked for any.
    for (const std::string& address : contactLines(dealerTemplate[contemp::ftxtnumber])) sendText(address);
  }
  session_.prompts().clearNotice();
}

void DealerConfirmation::sendEmail(const std::vector<std::string>& recipients) {
  const std::string list = join(recipients, ";");
  session_.prompts().notice("Delivering Email Confirmation...");
  const bool sent = mailssl(session_, {.to = list, .subject = subject_, .body = body_}, false);
  // The whole list counts as one try, so each order gets a single log entry that names all
  // recipients.
  outcome(sent, EmailAt, "Email", list);
}

void DealerConfirmation::sendFax(std::string_view number) {
  const Settings& settings = session_.settings();
  const std::string digits = gatewayFaxNumber(number, settings[kHomeAreaCode]);
  // A number that yields no digits is passed over before anything is noted, so it leaves no log
  // entry and does not count as a try.
  if (digits.empty()) return;
  // The first order speaks for the dealer in the gateway address. This needs a list that is not
  // empty, which `comsendconfirmationsfor` makes sure of.
  const std::optional<Row> first = tables_.header(orders_.front().number);
  const std::string dealer = first ? (*first)[fdealerno] : "";
  // `fmcompany` is preferred, and `fcompany` steps in when it is blank.
  const std::string company = !first                         ? ""
                              : isBlank((*first)[fmcompany]) ? (*first)[fcompany]
                                                             : (*first)[fmcompany];
  const std::string address =
      faxGatewayAddress(digits, gatewayName(dealer), gatewayName(company), settings[kFaxGatewayDomain]);
  session_.prompts().notice("Delivering Fax Confirmation...");
  const bool sent = mailssl(session_, {.to = address, .subject = subject_, .body = body_}, true);
  session_.prompts().notice("Closing the Email Server / Updating Logs...");
  session_.clock().pause(kPauseAfterFax);
  outcome(sent, FaxAt, "Fax", address);
}

void DealerConfirmation::sendText(const std::string& address) {
  session_.prompts().notice("Delivering Text Message Confirmation...");
  const bool sent = mailssl(session_, {.to = address, .subject = subject_, .body = body_}, true);
  outcome(sent, TextAt, "Text", address);
}

void DealerConfirmation::outcome(bool sent, Position position, std::string_view action,
                                 std::string_view recipient) {
  // Set for failures too, so that `mark` can report them.
  used_[position] = '1';
  for (ConfirmedOrder& order : orders_) {
    // A success is not taken back by a later failure: of two fax numbers, one that works is enough
    // for "1". The log still gets an entry for each try and order, so two numbers and three orders
    // make six.
    if (sent) order.result[position] = '1';
    const std::optional<Row> header = tables_.header(order.number);
    updateconfirmationlog(
        session_, {.dealer = header ? (*header)[fdealerno] : "",
                   .order = order.number,
                   .type = "C",
                   .pono = order.pono,
                   .jobname = order.jobname,
                   .action = sent ? fmt::format("Auto-{} to {}", action, recipient)
                                  : fmt::format("** FAILED ***  Auto-{} Attempt to {}", action, recipient)});
  }
}

void DealerConfirmation::mark() const {
  const std::string user = trim(session_.login().gusername);
  for (const ConfirmedOrder& order : orders_) {
    std::optional<Row> header = tables_.header(order.number);
    // Orders that lack a completion or ship date may have been listed in the message, but they get
    // no marks and no entry in the transaction log here.
    if (!header || order.completion.isBlank() || order.ship.isBlank()) continue;
    for (const auto& [position, name] : {std::pair{TextAt, "Text"}, {FaxAt, "Fax"}, {EmailAt, "Email"}}) {
      if (used_[position] != '1') continue;
      const bool sent = order.result[position] == '1';
      if (sent) {
        // The mark is the same whichever channel succeeded.
        header->set(fconsent, "111");
        // Only a blank time is filled in, so an order that is confirmed again keeps its first
        // time.
        if ((*header)[fcontime].isBlank()) header->set(fcontime, sendTime_);
      }
      postwomtranlog(*header, {.time = sendTime_,
                               .user = user,
                               .reference = logReference(*header),
                               .text = fmt::format("{} Confirmation {} {}.", name, sent ? "sent" : "FAILED",
                                                   sendTime_.text())});
    }
    // Stored once, after the loop over the channels, so that one write carries all the marks. A
    // failure is logged and the next order still gets its turn.
    if (!postbuffereddata(session_, tables_.headers(), *header))
      session_.prompts().log("The confirmation marks of order " + order.number + " could not be stored.");
  }
}

}  // namespace

void comsendconfirmationsfor(const OrderTables& tables, std::string_view dealer,
                             std::vector<ConfirmedOrder>& orders, DateTime sendTime) {
  if (orders.empty()) return;
  const Session& session = tables.session();
  DealerConfirmation confirmation(tables, orders, sendTime);
  const std::optional<Row> dealerTemplate = acknowledgementTable(session, contemp::table)
                                                .find(contemp::FDEALERNO, contemp::fdealerno.padded(dealer));
  // A dealer without a template gets nothing: no message, log entry or mark, and the results stay
  // "000".
  if (!dealerTemplate) return;
  confirmation.send(*dealerTemplate);
  confirmation.mark();
}

void sendTypedConfirmations(const OrderTables& tables, std::string_view typed, DateTime sendTime) {
  // Blanks and line breaks part the numbers.
  const std::vector<std::string> entries = words(typed, " \r\n");
  // First pass: the dealers, each once, compared without regard to case. If 101 and 102 belong to
  // one dealer and 205 to another, typing "101 205 102" sends 101 and 102 together first, then
  // 205.
  std::vector<std::string> dealers;
  for (const std::string& entry : entries) {
    const std::optional<Row> header = tables.header(entry);
    if (!header) continue;
    const std::string dealer = trim((*header)[fdealerno]);
    const bool listed =
        std::ranges::any_of(dealers, [&](const std::string& d) { return sameTextAnyCase(d, dealer); });
    if (!listed) dealers.push_back(dealer);
  }
  for (const std::string& dealer : dealers) {
    std::vector<ConfirmedOrder> orders;
    std::string dealerAsHeld;
    for (const std::string& entry : entries) {
      const std::optional<Row> header = tables.header(entry);
      if (!header || !sameTextAnyCase(trim((*header)[fdealerno]), dealer)) continue;
      // The dealer number as the last matching order spells it, which is what the template is
      // looked up by.
      dealerAsHeld = trim((*header)[fdealerno]);
      // The values follow the member order of `ConfirmedOrder`; `result` is left at its default of
      // "000".
      orders.push_back({trim((*header)[fwkorderno]), trim((*header)[fpono]), trim((*header)[fjobname]),
                        (*header)[fcompldate], (*header)[feshpdate]});
    }
    comsendconfirmationsfor(tables, dealerAsHeld, orders, sendTime);
  }
}

}  // namespace rvde
