/*
 * Turns a dealer row into a flat JSON object and sends it over HTTPS with basic authorization. One
 * push reads the settings into a Portal, which serves both of its requests: a GET that asks for
 * the dealer code, then a POST or a PUT with the object as its body. The status of the first
 * request alone picks the second. A NetError ends as a log line and status 0, so a push goes on
 * after a failed check.
 */
#include "dealers/portal_push.h"

#include <fmt/format.h>

#include "platform/base/encoding.h"
#include "platform/base/text.h"
#include "platform/net/https_client.h"
#include "platform/net/net_error.h"
#include "schema/kxdlr.h"
#include "session/session.h"
#include "session/settings_password.h"

namespace rvde {
namespace {

using namespace kxdlr;

// These limits go with each request, and a push makes two in a row, so together they allow up to
// 60 seconds.
constexpr NetLimits kPortalLimits{.connectSeconds = 10, .totalSeconds = 30};
constexpr long kNotFound = 404;

std::string jsonString(std::string_view text) {
  std::string json = "\"";
  for (const char c : toUtf8(text)) {
    // Where char is signed, a byte from 0x80 up would be negative without this cast, and would be
    // escaped as a control character.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      json += '\\';
      json += c;
    } else if (byte < 0x20) {
      json += fmt::format("\\u{:04x}", byte);
    } else {
      json += c;
    }
  }
  return json + "\"";
}

/// Five characters with two decimals; a discount of 100 or more takes the room that it needs.
std::string discountNumber(Decimal discount) {
  // 7.5 gives " 7.50". The blank lands outside the number, where JSON allows white space.
  return padLeft(discount.text(2), 5);
}

/// A whole number in ten characters.
std::string taxNumber(Decimal rate) {
  return padLeft(round(rate, 0).text(0), 10);
}

// Members stand in the order of the calls. Closing returns a copy with the brace added and leaves
// the object itself open.
class Document {
 public:
  void text(std::string_view key, std::string_view value) { add(key, jsonString(value)); }
  // The value goes in unquoted, so it must already be the text of a JSON number.
  void number(std::string_view key, std::string_view value) { add(key, value); }
  std::string close() const { return json_ + "}"; }

 private:
  void add(std::string_view key, std::string_view value) {
    // Only the opening brace alone is one character long; anything longer already holds a member
    // and needs a comma.
    json_ += json_.size() > 1 ? "," : "";
    json_ += jsonString(key) + ":" + std::string(value);
  }

  std::string json_ = "{";
};

void addCommonMembers(Document& document, const Row& dealer) {
  document.text("code", dealer.padded(fdealerno));
  document.text("owner", dealer.padded(fowner));
  document.text("territory", dealer.padded(fterr));
  document.text("distrib_code", dealer.padded(fdistrib));
  document.text("distrib_seq", dealer.padded(fdistseq));
  document.text("resale_number", dealer.padded(fresaleno));
  document.text("shipper", dealer.padded(fshipper));
  document.number("discount_1000", discountNumber(dealer[fqarn1dis]));
  document.number("discount_2000", discountNumber(dealer[ftevkondis]));
  document.number("discount_3000", discountNumber(dealer[ftevko4dis]));
  document.number("discount_4000", discountNumber(dealer[f2000dis]));
  document.number("discount_5000", discountNumber(dealer[fqarn5dis]));
  document.number("discount_6000", discountNumber(dealer[fqarn6dis]));
  document.number("discount_6800", discountNumber(dealer[fqarn68dis]));
  document.number("discount_igu", discountNumber(dealer[ftevko2dis]));
  document.text("terms", dealer.padded(fterms));
  document.text("plant_code", dealer.padded(fplantcode));
  // Sent as text, unlike the discounts: 42 goes as eight blanks and "42" between quotes.
  document.text("number", padLeft(std::to_string(dealer[fdealercod]), 10));
  document.text("class", dealer.padded(fclass));
  document.text("bill_addr1", dealer.padded(faddr1));
  document.text("bill_addr2", dealer.padded(faddr2));
  document.text("bill_city", dealer.padded(fcity));
  document.text("bill_state", dealer.padded(fstate));
  document.text("bill_zip", dealer.padded(fzip));
  document.text("company_name", dealer.padded(fcompany));
}

// An update does not carry these eight members, so a change to a tax rate, the contact, the phone
// or the screen handling goes out only when the dealer is created.
void addCreateMembers(Document& document, const Row& dealer) {
  document.number("state_tax_rate", taxNumber(dealer[ftaxrate1]));
  document.number("city_tax_rate", taxNumber(dealer[ftaxrate2]));
  document.number("other_tax_rate", taxNumber(dealer[ftaxrate3]));
  document.text("contact_name", dealer.padded(fcontact));
  document.text("contact_title", dealer.padded(ftitle));
  document.text("emails", dealer.padded(femail));
  document.text("phone", dealer.padded(fphone));
  document.text("screen_handling", dealer.padded(fspecscrn));
}

struct Portal {
  std::string address;
  std::string authorization;
  HttpsOptions options;
};

Portal portalOf(const Settings& settings) {
  const std::string password = passwordOfSetting(settings, settings[gportalpassword]);
  const std::string credentials = settings[gportaluser] + ":" + password;
  Portal portal{.address = trim(settings[gportaladdress]),
                .authorization = "Basic " + base64(credentials),
                .options = {.caFile = trim(settings[gportalcafile]), .limits = kPortalLimits}};
  // An empty password is left out. The credentials hold at least their colon, so they are listed
  // even without a user and a password.
  for (const std::string& secret : {password, credentials}) {
    if (!secret.empty()) portal.options.secrets.push_back(secret);
  }
  return portal;
}

/// The status, or 0 when there was no answer.
long send(const Session& session, const Portal& portal, const HttpsRequest& request) {
  const NetLog log = [&session](std::string_view line) { session.prompts().log(line); };
  try {
    return sendHttps(request, portal.options, log).status;
  } catch (const NetError& fault) {
    // Only a NetError stops here. The 0 is not 404, so after a failed existence check the caller
    // goes on to an update.
    session.prompts().log(fault.what());
    return 0;
  }
}

// The address already ends with the "?", so the query follows it directly. The code comes at full
// field width, and its trailing blanks go as %20.
HttpsRequest existenceCheck(const Portal& portal, const std::string& code) {
  return {.url = portal.address + "function=checkForDealer&code=" + percentEncoded(code),
          .method = "GET",
          .contentType = "",
          .headers = {{"Authorization", portal.authorization}, {"Accept", ""}}};
}

HttpsRequest creation(const Portal& portal, const Row& dealer) {
  return {
      .url = portal.address + "table=dealers",
      .method = "POST",
      .contentType = "application/json",
      .body = dealerDocument(dealer, true),
      .headers = {{"Authorization", portal.authorization}, {"Accept", "application/json"}, {"Expect", ""}}};
}

// The URL names the record by the same full-width code that the "code" member of the body holds.
HttpsRequest update(const Portal& portal, const Row& dealer, const std::string& code) {
  return {.url = portal.address + "table=dealers&pk=code&pk_value=" + percentEncoded(code),
          .method = "PUT",
          .contentType = "application/jsonrequest",
          .body = dealerDocument(dealer, false),
          .headers = {{"Authorization", portal.authorization},
                      {"Accept", "application/jsonrequest"},
                      {"Content-Encoding", "identity"},
                      {"Expect", ""}}};
}

}  // namespace

std::string dealerDocument(const Row& dealer, bool toCreate) {
  Document document;
  addCommonMembers(document, dealer);
  if (toCreate) addCreateMembers(document, dealer);
  return document.close();
}

std::string percentEncoded(std::string_view text) {
  std::string encoded;
  for (const char c : toUtf8(text)) {
    const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || isDigit(c) || c == '-' ||
                            c == '.' || c == '_' || c == '~';
    if (unreserved) {
      encoded += c;
    } else {
      // The cast keeps bytes from 0x80 up positive: an "é" goes as %C3%A9 and a blank as %20.
      encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return encoded;
}

void sws_post_dealer_updates(const Session& session, const Row& dealer) {
  const Portal portal = portalOf(session.settings());
  if (portal.address.empty()) {
    session.prompts().log("The dealer was not sent to the web portal: its address is not set.");
    return;
  }
  const std::string code = dealer.padded(fdealerno);
  const bool unknown = send(session, portal, existenceCheck(portal, code)) == kNotFound;
  // Nothing here depends on the status of this second request, so it is dropped.
  send(session, portal, unknown ? creation(portal, dealer) : update(portal, dealer, code));
}

}  // namespace rvde
