#pragma once

// One request to a web service over HTTPS. The peer's certificate is always checked.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/net/net_log.h"
#include "platform/net/peer.h"

namespace rvde {

struct HttpsRequest {
  /// Only an https address is asked.
  std::string url;
  std::string method = "POST";

  /// Empty sends no Content-Type.
  std::string contentType = "application/json";
  std::string body;

  /// A header with an empty value is not sent at all, not even one that the client would add by itself,
  /// such as "Expect". No User-Agent or Accept-Encoding is sent unless one is named here.
  std::vector<std::pair<std::string, std::string>> headers;
};

struct HttpsOptions {
  /// The certificates to trust; empty for the system's own.
  std::filesystem::path caFile;
  NetLimits limits;

  /// Texts that the log must never show, such as a key in the body.
  std::vector<std::string> secrets;
};

struct [[nodiscard]] HttpsResponse {
  long status = 0;
  std::string body;

  bool succeeded() const { return status >= 200 && status < 300; }
};

/// Throws a NetError when the service cannot be reached, trusted or heard from in time, or when its answer
/// runs longer than any real one. An answer that
/// reports a failure (status 400 and up) is still an answer: check `succeeded`.
HttpsResponse sendHttps(const HttpsRequest& request, const HttpsOptions& options, const NetLog& log = {});

}  // namespace rvde
