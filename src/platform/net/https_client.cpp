#include "platform/net/https_client.h"

#include <fmt/format.h>

#include "platform/base/text.h"
#include "platform/net/curl_transfer.h"

namespace rvde {
namespace {

constexpr std::string_view kPeerName = "The web service";

/// The portal answers a few lines of JSON; no real answer comes near this.
constexpr std::size_t kMostAnswerBytes = 16 * 1024 * 1024;

/// The host and port of an address, for messages.
std::string addressOf(std::string_view url) {
  std::string_view rest = url.substr(url.find("//") == std::string_view::npos ? 0 : url.find("//") + 2);
  return std::string(rest.substr(0, rest.find('/')));
}

bool isHeaderText(std::string_view text) {
  return text.find_first_of("\r\n") == std::string_view::npos;
}

}  // namespace

HttpsResponse sendHttps(const HttpsRequest& request, const HttpsOptions& options, const NetLog& log) {
  const std::string address = addressOf(request.url);
  if (!beginsWithAnyCase(request.url, "https://")) {
    throw NetError(NetError::Kind::Untrusted,
                   fmt::format("{} {} was not asked: only an https address is used.", kPeerName, request.url),
                   0);
  }
  CurlTransfer transfer(std::string(kPeerName), address, log, options.secrets);
  transfer.reset(options.caFile, options.limits);
  CURL* curl = transfer.handle();
  curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
  curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.method.c_str());
  curl_slist* headers = nullptr;
  // Without one, libcurl would call a body a form.
  const std::string contentType =
      request.contentType.empty() ? "Content-Type:" : "Content-Type: " + request.contentType;
  headers = curl_slist_append(headers, contentType.c_str());
  for (const auto& [name, value] : request.headers) {
    if (!isHeaderText(name) || !isHeaderText(value)) continue;
    // A name and a colon alone tell libcurl to leave out a header of its own.
    const std::string line = value.empty() ? name + ":" : name + ": " + value;
    headers = curl_slist_append(headers, line.c_str());
  }
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, transfer.keep(headers));
  if (request.method != "GET") {
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
  }
  HttpsResponse response;
  transfer.collect(response.body, kMostAnswerBytes);
  transfer.perform(fmt::format("answering {} {}", request.method, request.url));
  response.status = transfer.responseCode();
  return response;
}

}  // namespace rvde
