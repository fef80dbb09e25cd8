#include "orders/acknowledgement_channels.h"

#include "orders/order_commit.h"
#include "platform/base/clock.h"
#include "platform/base/text.h"
#include "platform/tables/table.h"
#include "schema/acknowledgement_tables.h"
#include "schema/all_tables.h"
#include "session/login.h"
#include "session/session.h"

namespace rvde {
namespace {

constexpr int kChannelCodes[] = {0, 1, 10, 100, 11, 101, 110, 111};

constexpr std::string_view kAsciiPunctuation = "!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~";

/// What the fax gateway cannot take in a cover name.
constexpr std::string_view kNotInGatewayNames = "~.;:%&$*#()[]{=+}|/?<>^!@\"',";

std::string withoutPunctuation(std::string_view line) {
  return withoutChars(line, std::string(kAsciiPunctuation) + " ");
}

std::string dashed(std::string_view digits) {
  const std::string eleven = digits.size() == 10 ? "1" + std::string(digits) : std::string(digits);
  return eleven.substr(0, 1) + "-" + eleven.substr(1, 3) + "-" + eleven.substr(4, 3) + "-" + eleven.substr(7);
}

/// Lines as a memo holds them: CR, LF or CR LF between them, and never wrapped. An empty text is one empty
/// line, and a closing line end opens none, so that a fax list formatted twice comes out the same.
std::vector<std::string> rawLines(std::string_view text) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') {
      line += text[i];
      continue;
    }
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    lines.push_back(line);
    line.clear();
  }
  if (!line.empty() || lines.empty()) lines.push_back(line);
  return lines;
}

}  // namespace

bool isChannelCode(int code) {
  for (int known : kChannelCodes) {
    if (code == known) return true;
  }
  return false;
}

bool hasChannel(int code, int channel) {
  return isChannelCode(code) && (code / channel) % 10 == 1;
}

bool digitChooses(int code, int channel) {
  return code >= 0 && code <= 999 && (code / channel) % 10 == 1;
}

std::string channelText(int code) {
  switch (code) {
    case 1:
      return "Email";
    case 10:
      return "Fax";
    case 100:
      return "Text";
    case 11:
      return "Email/Fax";
    case 101:
      return "Email/Text";
    case 110:
      return "Fax/Text";
    case 111:
      return "Email/Fax/Text";
    default:
      return "None";
  }
}

std::string formatfaxnumber(std::string_view lines) {
  std::string formatted;
  for (const std::string& line : rawLines(lines)) {
    const std::string kept = withoutPunctuation(line);
    formatted += (kept.size() == 10 || kept.size() == 11) ? dashed(kept) : kept;
    formatted += '\r';
  }
  return formatted;
}

std::string gatewayFaxNumber(std::string_view number, std::string_view homeAreaCode) {
  const std::string digits = withoutChars(trim(number), " -().+=\\/");
  if (digits.size() == 7) return "1" + trim(homeAreaCode) + digits;
  if (digits.size() == 10) return "1" + digits;
  return digits;
}

std::string gatewayName(std::string_view name) {
  return withoutChars(replaceAll(trim(name), " ", "_"), kNotInGatewayNames);
}

std::string faxGatewayAddress(std::string_view number, std::string_view dealer, std::string_view company,
                              std::string_view domain) {
  std::string address(number);
  if (!dealer.empty()) address += "/to=" + std::string(dealer);
  if (!company.empty()) address += "/co=" + std::string(company);
  return address + "@" + std::string(domain);
}

std::vector<std::string> contactLines(std::string_view list) {
  std::vector<std::string> lines;
  for (const std::string& line : rawLines(list)) {
    if (!isBlank(line)) lines.push_back(trim(line));
  }
  return lines;
}

Table& acknowledgementTable(const Session& session, const TableDefinition& definition) {
  if (!session.hasTable(definition)) static_cast<void>(createTable(session.gdatadir(), definition));
  return session.table(definition);
}

void updateconfirmationlog(const Session& session, const DeliveryAttempt& attempt) {
  using namespace confirmlog;
  Row row = acknowledgementTable(session, table).append();
  row.set(fdealerno, attempt.dealer);
  row.set(fwkorderno, attempt.order);
  row.set(ftype, attempt.type);
  row.set(fpono, attempt.pono);
  row.set(fjobname, attempt.jobname);
  row.set(faction, attempt.action);
  row.set(fdatetime, session.clock().now());
  row.set(fmachuser, workstationIdentity());
  row.set(fktruser, trim(session.login().gusername));
}

void clearpendingconfirmationlog(const Session& session, std::string_view orderNumber) {
  Table& pending = acknowledgementTable(session, pendconf::table);
  if (std::optional<Row> row = pending.find(pendconf::FWKORDERNO, std::string(orderNumber))) row->remove();
}

}  // namespace rvde
