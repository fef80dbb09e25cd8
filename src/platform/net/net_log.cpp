/*
 * Makes a line of network dialogue fit for the log. maskedLine first looks for a login command,
 * whose whole argument is dropped; otherwise it blanks each known secret, both as it stands and in
 * the form that base64 gives it.
 */
#include "platform/net/net_log.h"

#include <array>

#include "platform/base/text.h"

namespace rvde {
namespace {

constexpr std::string_view kMask = "********";

void replaceAll(std::string& text, std::string_view secret) {
  // An empty secret would be found at every position, and a one-character one would blank ordinary
  // letters.
  if (secret.size() < 2) return;
  for (std::size_t at = text.find(secret); at != std::string::npos;
       at = text.find(secret, at + kMask.size())) {
    text.replace(at, secret.size(), kMask);
  }
}

/// A login command keeps its verb and loses what follows it.
bool maskCommand(std::string& line, std::string_view verb) {
  if (line.size() <= verb.size() || !beginsWithAnyCase(line, verb)) return false;
  // "PASS abc" becomes "PASS ********", so not even the argument's length shows.
  line = line.substr(0, verb.size()) + std::string(kMask);
  return true;
}

}  // namespace

std::string base64(std::string_view bytes) {
  static constexpr std::string_view kDigits =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  for (std::size_t at = 0; at < bytes.size(); at += 3) {
    const std::size_t left = bytes.size() - at;
    std::array<unsigned, 3> byte{};
    for (std::size_t i = 0; i < 3 && i < left; ++i) byte[i] = static_cast<unsigned char>(bytes[at + i]);
    // Three bytes make 24 bits, read as four digits of six bits. "Ma" has two bytes and gives
    // "TWE=": the missing third byte counts as zero and its digit becomes "=".
    const unsigned group = byte[0] << 16 | byte[1] << 8 | byte[2];
    text += kDigits[group >> 18 & 63];
    text += kDigits[group >> 12 & 63];
    text += left > 1 ? kDigits[group >> 6 & 63] : '=';
    text += left > 2 ? kDigits[group & 63] : '=';
  }
  return text;
}

std::string maskedLine(std::string_view line, std::span<const std::string> secrets) {
  std::string masked(line);
  for (std::string_view verb : {"PASS ", "AUTH PLAIN ", "AUTH LOGIN ", "Authorization: "}) {
    if (maskCommand(masked, verb)) return masked;
  }
  for (const std::string& secret : secrets) {
    replaceAll(masked, secret);
    replaceAll(masked, base64(secret));
  }
  return masked;
}

}  // namespace rvde
