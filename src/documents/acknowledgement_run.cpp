#include "documents/acknowledgement_run.h"

#include <fmt/core.h>

#include <algorithm>

#include "documents/acknowledgement_settings.h"
#include "documents/mail_transport.h"
#include "documents/maker.h"
#include "orders/acknowledgement_channels.h"
#include "platform/base/clock.h"
#include "platform/base/prompts.h"
#include "platform/base/text.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/tables/table.h"
#include "schema/acknowledgement_tables.h"
#include "schema/kxdlr.h"
#include "schema/order_fields.h"
#include "session/commit.h"
#include "session/file_utilities.h"
#include "session/installation.h"
#include "session/login.h"
#include "session/open_order.h"
#include "session/order_output.h"
#include "session/order_tables.h"
#include "session/session.h"
#include "session/transaction_log.h"
#include "session/work_in_hand.h"

namespace rvde {
namespace {

namespace fs = std::filesystem;
namespace pending = pendconf;

constexpr int kPauseBeforeGroup = 5;
constexpr std::string_view kMakerName = "The Quellmont Window Company";

int batchLimit(const Session& session, const MessageGroup& group) {
  if (session.settings().occursInList(kOneAttachmentDealers, group.dealer)) return 1;
  if (group.channel == channel::kEmail) return 15;
  if (group.channel == channel::kFax) return 9;
  return 4;
}

std::string channelName(int channelCode) {
  return channelCode == channel::kEmail ? "Email" : channelCode == channel::kFax ? "Fax" : "Text";
}

const IntegerField& statusField(int channelCode) {
  return channelCode == channel::kEmail ? pending::fsendemail
         : channelCode == channel::kFax ? pending::fsendfax
                                        : pending::fsendtxt;
}

const LogicalField& orderFlag(int channelCode) {
  return channelCode == channel::kEmail ? fprinted : channelCode == channel::kFax ? ffaxdoc : ffaxcom;
}

std::string longDate(Date date) {
  static constexpr const char* kMonths[] = {"January",   "February", "March",    "April",
                                            "May",       "June",     "July",     "August",
                                            "September", "October",  "November", "December"};
  return fmt::format("{} {} {}", kMonths[date.month() - 1], date.day(), date.year());
}

std::string defaultBody(const Session& session) {
  const Settings& settings = session.settings();
  return fmt::format(
      "Your Work Order Acknowledgements are attached; Please review them for accuracy. If a discrepancy is "
      "found, please email {} or call us at {} within 24hours of receipt.\r\n\r\nAfter 24 hours we cannot "
      "guarantee orders can be revised. Rush orders cannot be revised, cancelled, or returned after the "
      "order "
      "is confirmed.\r\n\r\nYou will receive an additional notification once your order has been scheduled "
      "for production. These confirmation(s) will include both the required date and estimated shipping "
      "date.\r\n\r\nThank you for your business.\r\n\r\nSincerely,\r\n\r\n{}",
      settings[kCustomerServiceEmail], settings[kMakerPhone], kMakerName);
}

std::string faxCover(const Session& session, const std::string& orders) {
  return fmt::format(
      "The following Work Order Acknowledgements should be included in this fax.\r\n\r\n{}\r\n\r\nPlease "
      "review them for accuracy within 24 hours of receipt. If a discrepancy is found please contact us at "
      "{}. After 24 hours Orders cannot be revised. Rush Orders cannot be revised, cancelled or returned."
      "\r\n\r\nYou will receive separate Confirmations once your order has been scheduled for production. "
      "The "
      "Confirmations should include both estimated completion and shipping dates.\r\n\r\nThank you for doing "
      "business with us, we appreciate it.\r\n\r\nSincerely,\r\n\r\n{}",
      orders, session.settings()[kMakerPhone], kMakerName);
}

/// A list line's fields: order, PO, job and the sent marker.
std::vector<std::string> fieldsOf(const std::string& line) {
  std::vector<std::string> fields = split(line, ',');
  if (fields.size() > 4) {
    // Only three commas stand before a marker; a job name cannot add one.
    std::vector<std::string> rest(fields.begin() + 2, fields.end() - 1);
    fields = {fields[0], fields[1], join(rest, ","), fields.back()};
  }
  fields.resize(4);
  return fields;
}

bool isDelivered(const std::string& line) {
  return beginsWithAnyCase(trim(fieldsOf(line)[3]), "T") && occurrencesOf(",", line) >= 3;
}

std::string listLine(const Row& row) {
  const auto cleaned = [](std::string text) { return withoutChars(trim(text), ",\"&'"); };
  return trim(row[pending::fwkorderno]) + "," + cleaned(row[pending::fpono]) + "," +
         cleaned(row[pending::fjobname]);
}

}  // namespace

std::string acknowledgementFileStem(const OpenOrder& order) {
  const Row& header = order.header();
  const std::string kind = order.isQuote() ? "_QT_" : sameText(header[fservorder], "S") ? "_SO_" : "_WO_";
  const std::string name =
      fmt::format("{}{}{}_{}_{}", trim(header[fdealerno]), kind, trim(header[fwkorderno]),
                  comvalidatename(header[fpono], BlanksBecome::Hyphens),
                  comvalidatename(header[fjobname], BlanksBecome::Hyphens));
  return comvalidatename(name, BlanksBecome::Hyphens);
}

bool isFailedAcknowledgement(const Row& row, int noChannelCode) {
  const int code = row[pending::fconaction];
  const auto failedOn = [&](int channelCode) {
    return hasChannel(code, channelCode) && row[statusField(channelCode)] == -1;
  };
  const bool anyFailed =
      row[pending::fsendemail] == -1 || row[pending::fsendfax] == -1 || row[pending::fsendtxt] == -1;
  return row[pending::fmakefile] == -1 || failedOn(channel::kEmail) || failedOn(channel::kFax) ||
         failedOn(channel::kText) || (code == noChannelCode && anyFailed);
}

AcknowledgementRun::AcknowledgementRun(const OrderTables& tables, MakeDocument makeDocument)
    : tables_(tables),
      session_(tables.session()),
      makeDocument_(std::move(makeDocument)),
      folder_(session_.installation().gtempdir / pathOfText(uniqueName(session_))) {}

std::optional<fs::path> AcknowledgementRun::processconfirmation(const Row& row) {
  std::optional<Row> header = tables_.header(trim(row[pending::fwkorderno]));
  if (!header) return std::nullopt;
  const OpenOrder order(tables_, *header);
  session_.work().gactiveworkordernumber = trim(row[pending::fwkorderno]);
  const std::optional<Row> dealer = order.dealer();
  order.output().gdocallout = dealer && (*dealer)[kxdlr::fdocallout];
  try {
    // Mends: a dealer number holding a separator or ".." would put its folder outside the run folder, so it
    // is made safe as a file name (blanks become "_").
    const fs::path dealerFolder =
        makeFolder(folder_ / pathOfText(comvalidatename(trim(row[pending::fdealerno]))));
    order.output().gorderfilename = acknowledgementFileStem(order);
    const std::optional<fs::path> made = makeDocument_(order);
    if (!made || !fileExists(*made)) return std::nullopt;
    const fs::path placed = dealerFolder / pathOfText(order.output().gorderfilename + ".pdf");
    copyFile(*made, placed);
    if (!fileExists(placed)) return std::nullopt;
    if (*made != placed) deletefile(*made);
    return placed;
  } catch (const FileError& error) {
    session_.prompts().log(error.what());
    return std::nullopt;
  }
}

int AcknowledgementRun::posttoemailtemp(const Row& row) {
  const int code = row[pending::fconaction];
  const std::string dealer = trim(row[pending::fdealerno]);
  const std::string line = listLine(row);
  const fs::path pdf = pathOfText(trim(row[pending::fattach]));
  int posted = 0;
  const auto post = [&](int channelCode, const std::function<bool(const MessageGroup&)>& same,
                        const std::function<void(MessageGroup&)>& fill) {
    if (!hasChannel(code, channelCode)) return;
    auto group = std::ranges::find_if(groups_, [&](const MessageGroup& g) {
      return g.channel == channelCode && trim(g.dealer) == dealer && same(g);
    });
    if (group == groups_.end()) {
      MessageGroup made{.dealer = dealer,
                        .subject = trim(row[pending::fsubj]),
                        .body = trim(row[pending::fbody]),
                        .channel = channelCode};
      fill(made);
      groups_.push_back(std::move(made));
      group = groups_.end() - 1;
    }
    group->orders.push_back(line);
    group->attachments.push_back(pdf);
    posted += channelCode;
  };
  const std::string to = trim(row[pending::fto]);
  const std::string cc = trim(row[pending::fcc]);
  const std::string bc = trim(row[pending::fbc]);
  const std::string subject = trim(row[pending::fsubj]);
  const std::string body = trim(row[pending::fbody]);
  const std::string faxes = trim(row[pending::ffaxnumber]);
  const std::string texts = trim(row[pending::ftxtnumber]);
  // Mends: dealer, recipients, subject and body run together as one text would take "ab@x" with "a" and
  // "b@x" for the same recipients, or an address moved from To to Cc, and mail the order to the wrong people;
  // each is compared on its own.
  post(
      channel::kEmail,
      [&](const MessageGroup& g) {
        return g.to == to && g.cc == cc && g.bc == bc && g.subject == subject && g.body == body;
      },
      [&](MessageGroup& g) {
        g.to = to;
        g.cc = cc;
        g.bc = bc;
      });
  // Mends: a fax or text order joins only a group of its own channel: without numbers it would otherwise
  // ride along in the dealer's e-mail group, and its PDF go out twice by e-mail and never by fax.
  post(
      channel::kFax, [&](const MessageGroup& g) { return trim(g.faxNumbers) == faxes; },
      [&](MessageGroup& g) { g.faxNumbers = faxes; });
  post(
      channel::kText, [&](const MessageGroup& g) { return trim(g.textNumbers) == texts; },
      [&](MessageGroup& g) { g.textNumbers = texts; });
  return posted;
}

void AcknowledgementRun::processsendemails(MessageGroup& group) {
  const Settings& settings = session_.settings();
  const MailSettings& account = session_.login().mail;
  const int limit = batchLimit(session_, group);
  std::string subject = trim(textBefore(group.subject + "\r", "\r"));
  if (subject.empty()) {
    subject = fmt::format("Work Order Acknowledgements for {} Acknowledgement Date {}", group.dealer,
                          longDate(session_.clock().today()));
  }
  // Mends: the body goes with the message and is not left in the mail body `gemailbody`, or the next order
  // document sent by Web Mail would go out with the acknowledgement text as its body.
  const bool usualBody = trim(group.body).empty();
  const std::string body = usualBody ? defaultBody(session_) : trim(group.body);
  // A dealer missing from the dealer table gives a gateway address without names.
  const std::optional<Row> dealer =
      session_.table(kxdlr::table).find(kxdlr::FDEALERNO, kxdlr::fdealerno.padded(group.dealer));
  const std::string dealerName = dealer ? gatewayName(group.dealer) : "";
  const std::string companyName = dealer ? gatewayName((*dealer)[kxdlr::fcompany]) : "";
  bool failed = false;
  const std::size_t count = group.attachments.size();
  for (std::size_t start = 0, batch = 1; start < count; start += static_cast<std::size_t>(limit), ++batch) {
    const std::size_t end = std::min(count, start + static_cast<std::size_t>(limit));
    const std::vector<fs::path> files(group.attachments.begin() + static_cast<long>(start),
                                      group.attachments.begin() + static_cast<long>(end));
    std::string notice =
        fmt::format("Delivering Acknowledgements to {} via {}...", group.dealer, channelName(group.channel));
    if (batch > 1) notice += fmt::format("Submission {}...", batch);
    session_.prompts().notice(notice);
    bool delivered = false;
    if (group.channel == channel::kEmail) {
      std::string batchSubject = subject;
      if (limit == 1) batchSubject = replaceAll(files.front().filename().string(), ".pdf", "Acknowledgement");
      delivered = mailssl(session_,
                          {.to = join(contactLines(group.to), ";"),
                           .cc = join(contactLines(group.cc), ";"),
                           .bcc = join(contactLines(group.bc), ";"),
                           .subject = batchSubject,
                           .body = body,
                           .attachments = files},
                          true);
    } else {
      std::string message = body;
      // Mends: a cover listing the orders whose numbers occur in the batch's files would name order 100 in
      // the fax that carries order 1000; it lists the batch's own orders by their place.
      if (group.channel == channel::kFax && usualBody) {
        std::vector<std::string> numbers;
        for (std::size_t i = start; i < end; ++i) numbers.push_back(fieldsOf(group.orders[i])[0]);
        message = faxCover(session_, join(numbers, ", "));
      }
      const std::vector<std::string> recipients =
          contactLines(group.channel == channel::kFax ? group.faxNumbers : group.textNumbers);
      // A group without a single number reached nobody.
      if (recipients.empty()) failed = true;
      for (const std::string& recipient : recipients) {
        const std::string address =
            group.channel == channel::kText
                ? recipient
                : faxGatewayAddress(gatewayFaxNumber(recipient, settings[kHomeAreaCode]), dealerName,
                                    companyName, settings[kFaxGatewayDomain]);
        const OutgoingMail mail{.to = address, .subject = subject, .body = message, .attachments = files};
        if (!mailsslcomponent(session_, account.gsmtp, account.gusername2, account.gpassword2, mail))
          failed = true;
      }
      // Once a message of the group failed, no later batch of it counts as delivered.
      delivered = !failed;
    }
    // Mends: marking the orders whose numbers occur in the batch's text would take order 100 as sent with
    // order 1000; the batch's own orders are marked by their place.
    if (delivered) {
      for (std::size_t i = start; i < end; ++i) group.orders[i] += ",T";
    }
  }
  session_.prompts().clearNotice();
  group.sent = true;
}

int AcknowledgementRun::process(const std::vector<Row>& shown) {
  Prompts& prompts = session_.prompts();
  groups_.clear();
  failedDocuments_ = 0;
  prompts.notice("Creating all Acknowledgments...");
  for (Row row : shown) {
    if (!row[pending::fselect] || row[pending::fconaction] <= 0) continue;
    const std::optional<fs::path> pdf = processconfirmation(row);
    if (!pdf) {
      row.set(pending::fselect, false);
      row.set(pending::fattach, "");
      row.set(pending::fmakefile, -1);
      row.set(pending::fsendemail, 0);
      row.set(pending::fsendfax, 0);
      ++failedDocuments_;
      continue;
    }
    row.set(pending::fattach, textOfPath(*pdf));
    row.set(pending::fmakefile, 1);
    for (const int channelCode : {channel::kEmail, channel::kFax, channel::kText})
      row.set(statusField(channelCode), 0);
    const int code = row[pending::fconaction];
    const int posted = posttoemailtemp(row);
    for (const int channelCode : {channel::kEmail, channel::kFax, channel::kText}) {
      if (hasChannel(code, channelCode))
        row.set(statusField(channelCode), hasChannel(posted, channelCode) ? 1 : -1);
    }
  }
  prompts.clearNotice();
  for (MessageGroup& group : groups_) {
    session_.clock().pause(kPauseBeforeGroup);
    processsendemails(group);
  }
  return updateandadvise(shown);
}

int AcknowledgementRun::updateandadvise(const std::vector<Row>& shown) {
  const DateTime sendTime = session_.clock().now();
  const std::string user = trim(session_.login().gusername);
  for (const MessageGroup& group : groups_) {
    for (const std::string& line : group.orders) {
      if (!isDelivered(line)) continue;
      std::optional<Row> header = tables_.header(fieldsOf(line)[0]);
      if (!header) continue;
      header->set(orderFlag(group.channel), true);
      if ((*header)[facktime].isBlank()) header->set(facktime, sendTime);
      const std::string what =
          group.channel == channel::kText ? "Follow-up Text" : channelName(group.channel);
      postwomtranlog(*header,
                     {.time = sendTime,
                      .user = user,
                      .reference = logReference(*header),
                      .text = fmt::format("{} acknowledgement sent - Auto Send {}.", what, sendTime.text())});
    }
  }
  if (!postbuffereddata(session_, tables_.headers()))
    session_.prompts().log("The acknowledged orders were not all stored.");

  // Mends: an order whose PDF could not be made was not sent, and with no failed message the user would be
  // told that everything was delivered; it counts among the errors.
  int errors = failedDocuments_;
  Table& rows = acknowledgementTable(session_, pendconf::table);
  for (const MessageGroup& group : groups_) {
    const std::string recipients = trim(group.channel == channel::kEmail ? group.to
                                        : group.channel == channel::kFax ? group.faxNumbers
                                                                         : group.textNumbers);
    for (const std::string& line : group.orders) {
      const std::vector<std::string> fields = fieldsOf(line);
      std::optional<Row> row = rows.find(pending::DEALERWKO, pending::fdealerno.padded(group.dealer) +
                                                                 pending::fwkorderno.padded(fields[0]));
      if (!row) continue;
      std::string action;
      if (isDelivered(line)) {
        row->set(statusField(group.channel), 1);
        action = fmt::format("Auto-{} to {}", channelName(group.channel), recipients);
      } else {
        row->set(pending::fselect, false);
        ++errors;
        row->set(statusField(group.channel), -1);
        action = fmt::format("** FAILED ***  Auto-{} Attempt to {}", channelName(group.channel), recipients);
      }
      updateconfirmationlog(session_, {.dealer = (*row)[pending::fdealerno],
                                       .order = fields[0],
                                       .type = "A",
                                       .pono = fields[1],
                                       .jobname = fields[2],
                                       .action = action});
    }
  }
  // Mends: a failed row sent again from the failed-only list no longer passes that filter once delivered,
  // and would stay on the list to be sent a second time; the rows shown when the run began are the ones
  // that leave.
  for (const Row& shownRow : shown) {
    std::optional<Row> row = rows.find(
        pending::DEALERWKO, shownRow.padded(pending::fdealerno) + shownRow.padded(pending::fwkorderno));
    if (row && (*row)[pending::fselect]) row->remove();
  }
  groups_.clear();
  return errors;
}

}  // namespace rvde
