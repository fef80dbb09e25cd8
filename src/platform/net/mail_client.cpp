#include "platform/net/mail_client.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <vector>

#include "platform/base/encoding.h"
#include "platform/net/curl_transfer.h"

namespace rvde {
namespace {

constexpr std::string_view kPeerName = "The mail server";

bool isPlainAddress(std::string_view address) {
  return !address.empty() && address.find_first_of("\r\n<>\",; ") == std::string_view::npos &&
         address.find('@') != std::string_view::npos;
}

void checkAddresses(const Peer& server, const MailMessage& message) {
  auto refuse = [&](std::string_view address) {
    throw NetError(NetError::Kind::Failed,
                   fmt::format("{} {} was not given the message: \"{}\" is no e-mail address.", kPeerName,
                               server.address(), address),
                   0);
  };
  if (!isPlainAddress(message.from)) refuse(message.from);
  for (const auto* list : {&message.to, &message.cc, &message.bcc}) {
    for (const std::string& address : *list) {
      if (!isPlainAddress(address)) refuse(address);
    }
  }
  if (message.to.empty() && message.cc.empty() && message.bcc.empty()) refuse("");
}

/// A line break in a header's value would end the header there and start one of the sender's making.
std::string oneLine(std::string_view text) {
  std::string flat;
  for (char c : text) flat += (c == '\r' || c == '\n') ? ' ' : c;
  return flat;
}

bool isPrintableAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= 32 && c < 127; });
}

/// A mail program decodes what looks like an encoded word wherever it stands, so plain text that holds one
/// would be read as another name, another address or another file.
bool looksEncoded(std::string_view text) {
  return text.find("=?") != std::string_view::npos;
}

bool continuesLetter(std::string_view utf8, std::size_t at) {
  return at < utf8.size() && (static_cast<unsigned char>(utf8[at]) & 0xC0) == 0x80;
}

/// Pieces of at most `most` bytes that never cut a letter of UTF-8 in two; a letter longer than that is a
/// piece of its own.
std::vector<std::string_view> wholeLetterPieces(std::string_view utf8, std::size_t most) {
  std::vector<std::string_view> pieces;
  while (!utf8.empty()) {
    const std::size_t longest = std::min(most, utf8.size());
    std::size_t end = longest;
    while (end > 0 && continuesLetter(utf8, end)) --end;
    if (end == 0) end = longest;
    while (continuesLetter(utf8, end)) ++end;
    pieces.push_back(utf8.substr(0, end));
    utf8.remove_prefix(end);
  }
  return pieces;
}

// Mail allows an encoded word 75 characters, and a line 998; each word or piece of a name here goes on a line
// of its own, folded under its header, so that a long name never makes a line that a server refuses.
constexpr std::size_t kBytesPerWord = 45;
constexpr std::size_t kCharactersPerPiece = 60;
constexpr std::string_view kFold = "\r\n ";

/// A header's text, as encoded words where it is not plain ASCII or looks encoded, with no line break left in
/// it but the folds between its words.
std::string headerText(std::string_view text) {
  const std::string flat = oneLine(text);
  const bool plain = std::all_of(flat.begin(), flat.end(), [](char c) { return c > 0 && c < 127; });
  if (plain && !looksEncoded(flat)) return flat;
  const std::string utf8 = toUtf8(flat);
  std::string words;
  for (const std::string_view piece : wholeLetterPieces(utf8, kBytesPerWord)) {
    words += (words.empty() ? "" : std::string(kFold)) + "=?UTF-8?B?" + base64(piece) + "?=";
  }
  return words;
}

/// Every byte outside the safe few written %XX, one letter to an entry.
std::vector<std::string> percentLetters(std::string_view utf8) {
  std::vector<std::string> letters;
  for (const std::string_view letter : wholeLetterPieces(utf8, 1)) {
    std::string encoded;
    for (const char c : letter) {
      const auto byte = static_cast<unsigned char>(c);
      const bool safe = std::isalnum(byte) || std::string_view("-._~").find(c) != std::string_view::npos;
      encoded += safe ? std::string(1, c) : fmt::format("%{:02X}", byte);
    }
    letters.push_back(std::move(encoded));
  }
  return letters;
}

// A plain name is quoted on the header's own line, as every mail program reads it; one longer than this goes
// in pieces as any other, so that the line stays within the 998 characters that a server takes.
constexpr std::size_t kLongestQuotedName = 900;

/// The name of an attached file. A plain one is quoted; any other, one with a quote, a backslash, a control
/// byte, a letter past ASCII or what looks like an encoded word, goes as UTF-8 written %XX, in numbered
/// pieces on lines of their own where it is long.
std::string fileNameParameter(std::string_view name) {
  const std::string flat = oneLine(name);
  if (isPrintableAscii(flat) && flat.find_first_of("\"\\") == std::string::npos && !looksEncoded(flat) &&
      flat.size() <= kLongestQuotedName) {
    return " filename=\"" + flat + "\"";
  }
  std::vector<std::string> pieces{"UTF-8''"};
  for (const std::string& letter : percentLetters(toUtf8(flat))) {
    if (pieces.back().size() + letter.size() > kCharactersPerPiece) pieces.emplace_back();
    pieces.back() += letter;
  }
  if (pieces.size() == 1) return " filename*=" + pieces[0];
  std::string parameters;
  for (std::size_t at = 0; at < pieces.size(); ++at) {
    parameters += fmt::format("{}{}filename*{}*={}", at == 0 ? "" : ";", kFold, at, pieces[at]);
  }
  return parameters;
}

/// A header whose folds go to the library as lines of their own, which it ends each as mail wants.
curl_slist* appendHeader(curl_slist* headers, std::string_view header) {
  while (true) {
    const std::size_t fold = header.find("\r\n");
    headers = curl_slist_append(headers, std::string(header.substr(0, fold)).c_str());
    if (fold == std::string_view::npos) return headers;
    header.remove_prefix(fold + 2);
  }
}

std::string joined(const std::vector<std::string>& addresses) {
  std::string text;
  for (const std::string& address : addresses) text += (text.empty() ? "" : ", ") + address;
  return text;
}

/// CR, LF and CR LF all become CR LF, as mail wants.
std::string mailLines(std::string_view text) {
  std::string lines;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      lines += "\r\n";
    } else {
      lines += text[i];
    }
  }
  return lines;
}

std::string dateHeader() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[64];
  std::strftime(text, sizeof text, "Date: %a, %d %b %Y %H:%M:%S +0000", &utc);
  return text;
}

/// The sender's name before the address. A comma, a colon or a bracket in a plain one would be read as part
/// of the address list, so such a name is quoted.
std::string displayName(std::string_view name) {
  const std::string text = headerText(name);
  if (text.starts_with("=?") || text.find_first_of("()<>[]:;@\\,.\"") == std::string::npos) return text;
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + '"';
}

curl_slist* headersOf(const MailMessage& message) {
  curl_slist* headers = nullptr;
  const std::string from = message.fromName.empty()
                               ? message.from
                               : fmt::format("{} <{}>", displayName(message.fromName), message.from);
  headers = curl_slist_append(headers, dateHeader().c_str());
  headers = appendHeader(headers, "From: " + from);
  if (!message.to.empty()) headers = curl_slist_append(headers, ("To: " + joined(message.to)).c_str());
  if (!message.cc.empty()) headers = curl_slist_append(headers, ("Cc: " + joined(message.cc)).c_str());
  headers = appendHeader(headers, "Subject: " + headerText(message.subject));
  return headers;
}

curl_slist* recipientsOf(const MailMessage& message) {
  curl_slist* recipients = nullptr;
  for (const auto* list : {&message.to, &message.cc, &message.bcc}) {
    for (const std::string& address : *list)
      recipients = curl_slist_append(recipients, ("<" + address + ">").c_str());
  }
  return recipients;
}

std::string envelopeOf(const MailMessage& message) {
  std::string addresses;
  for (const auto* list : {&message.to, &message.cc, &message.bcc}) {
    for (const std::string& address : *list) addresses += (addresses.empty() ? "" : ", ") + address;
  }
  return addresses;
}

curl_mime* contentOf(CURL* curl, const MailMessage& message, const std::string& body) {
  curl_mime* mime = curl_mime_init(curl);
  curl_mimepart* text = curl_mime_addpart(mime);
  curl_mime_data(text, body.data(), body.size());
  curl_mime_type(text, message.bodyIsHtml ? "text/html; charset=UTF-8" : "text/plain; charset=UTF-8");
  curl_mime_encoder(text, "quoted-printable");
  for (const MailAttachment& attachment : message.attachments) {
    curl_mimepart* part = curl_mime_addpart(mime);
    curl_mime_filedata(part, attachment.file.c_str());
    const std::string name = attachment.name.empty() ? attachment.file.filename().string() : attachment.name;
    // The name is given in a disposition of our own, which curl then leaves as it is.
    curl_mime_filename(part, nullptr);
    const std::string disposition = "Content-Disposition: attachment;" + fileNameParameter(name);
    curl_mime_headers(part, appendHeader(nullptr, disposition), 1);
    curl_mime_type(part, oneLine(attachment.contentType).c_str());
    curl_mime_encoder(part, "base64");
  }
  return mime;
}

void checkAttachments(const Peer& server, const MailMessage& message) {
  for (const MailAttachment& attachment : message.attachments) {
    std::error_code error;
    if (std::filesystem::is_regular_file(attachment.file, error)) continue;
    throw NetError(NetError::Kind::Failed,
                   fmt::format("{} {} was not given the message: the attachment {} could not be read.",
                               kPeerName, server.address(), attachment.file.string()),
                   0);
  }
}

}  // namespace

void sendMail(const Peer& server, const MailMessage& message, const NetLog& log) {
  checkAddresses(server, message);
  checkAttachments(server, message);
  CurlTransfer transfer(std::string(kPeerName), server.address(), log,
                        {server.password, std::string(1, '\0') + server.user + '\0' + server.password});
  transfer.reset(server.caFile, server.limits);
  CURL* curl = transfer.handle();
  const std::string scheme = server.security == Security::Tls ? "smtps" : "smtp";
  const std::string url = fmt::format("{}://{}:{}", scheme, server.host, server.port);
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_USE_SSL,
                   server.security == Security::None ? CURLUSESSL_NONE : CURLUSESSL_ALL);
  if (!server.user.empty()) {
    curl_easy_setopt(curl, CURLOPT_USERNAME, server.user.c_str());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, server.password.c_str());
  }
  const std::string from = "<" + message.from + ">";
  curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.c_str());
  curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, transfer.keep(recipientsOf(message)));
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, transfer.keep(headersOf(message)));
  const std::string body = toUtf8(mailLines(message.body));
  curl_mime* mime = contentOf(curl, message, body);
  curl_easy_setopt(curl, CURLOPT_MIMEPOST, mime);
  try {
    // The server answers a refused recipient only with its code, so the step names whom it was sent to.
    transfer.perform("sending the message to " + envelopeOf(message));
  } catch (...) {
    curl_mime_free(mime);
    throw;
  }
  curl_mime_free(mime);
}

}  // namespace rvde
