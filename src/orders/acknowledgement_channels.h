#pragma once

// How an acknowledgement or a confirmation reaches a dealer: the channel code, the numbers and addresses of
// the gateways, and the log of every attempt.

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/date.h"

namespace rvde {

class Session;
class Table;
struct TableDefinition;

/// The sum of the chosen channels. Only the eight sums of these choose anything: a template that the dealer
/// search has just made holds 4, and 5 or 14 grow from it, and those choose none.
namespace channel {
inline constexpr int kEmail = 1;
inline constexpr int kFax = 10;
inline constexpr int kText = 100;
}  // namespace channel

bool isChannelCode(int code);

/// Whether the code chooses that one channel.
bool hasChannel(int code, int channel);

/// Whether the channel's digit of the code is 1, as the confirmation and single-send senders read a
/// template's code: there 14 sends faxes, where the acknowledgement run puts it in no group.
bool digitChooses(int code, int channel);

/// "Email", "Fax/Text" and so on; "None" for anything else.
std::string channelText(int code);

/// Each line with every ASCII punctuation mark and blank taken out, in the dashed form 1-123-456-7890
/// when ten or eleven characters remain, and followed by a carriage return.
std::string formatfaxnumber(std::string_view lines);

/// A number for the fax gateway: without " -().+=\/", with "1" and the home area code before seven digits
/// and "1" before ten.
std::string gatewayFaxNumber(std::string_view number, std::string_view homeAreaCode);

/// A dealer number or company for the fax gateway's cover: blanks become "_", and punctuation goes.
std::string gatewayName(std::string_view name);

/// number/to=dealer/co=company@domain, each part left out when it is empty.
std::string faxGatewayAddress(std::string_view number, std::string_view dealer, std::string_view company,
                              std::string_view domain);

/// The non-blank lines of a list, each trimmed.
std::vector<std::string> contactLines(std::string_view list);

/// One of the acknowledgement tables, which is made empty in the data directory when it is missing.
Table& acknowledgementTable(const Session& session, const TableDefinition& definition);

/// One attempt to deliver, as `confirmlog` keeps it. The type is "A" or "C".
struct DeliveryAttempt {
  std::string dealer;
  std::string order;
  std::string type;
  std::string pono;
  std::string jobname;
  std::string action;
};

/// Appends the attempt to `confirmlog`, with the time, this workstation and the user.
void updateconfirmationlog(const Session& session, const DeliveryAttempt& attempt);

/// Takes the order off the pending acknowledgements, when it is there.
void clearpendingconfirmationlog(const Session& session, std::string_view orderNumber);

}  // namespace rvde
