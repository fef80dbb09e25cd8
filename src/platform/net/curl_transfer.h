#pragma once

// The set-up that every client shares: time-outs, certificate checks, errors that name the peer, and a log
// of the dialogue with its secrets masked. Only the clients of this folder see it.

#include <curl/curl.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/net/net_error.h"
#include "platform/net/net_log.h"
#include "platform/net/peer.h"

namespace rvde {

class CurlTransfer {
 public:
  /// `peerName` begins every error text: "The FTP server", "The mail server".
  CurlTransfer(std::string peerName, std::string address, NetLog log, std::vector<std::string> secrets);
  ~CurlTransfer();
  CurlTransfer(const CurlTransfer&) = delete;
  CurlTransfer& operator=(const CurlTransfer&) = delete;

  CURL* handle() { return curl_; }

  /// Forgets the options of the last request but keeps its connection, then sets the shared ones again.
  void reset(const std::filesystem::path& caFile, const NetLimits& limits);

  /// Runs the request; a failure throws a NetError that says what `step` was doing.
  void perform(std::string_view step);

  long responseCode();

  /// Lists that live until the next reset.
  curl_slist* keep(curl_slist* list);

  /// Gathers the answer of the next request into `text`. A peer whose answer grows past `mostBytes` is given
  /// up on with a NetError that names it, before its answer can fill the memory.
  void collect(std::string& text, std::size_t mostBytes);

  /// Writes the answer of the next request into `file`, given up on as `collect` is past `mostBytes`.
  void writeInto(std::FILE* file, std::size_t mostBytes);

 private:
  static int debug(CURL*, curl_infotype type, char* data, size_t size, void* self);
  static size_t gather(char* data, size_t size, size_t count, void* self);
  void logDialogue(std::string_view data);
  [[noreturn]] void fail(CURLcode code, std::string_view step);

  CURL* curl_;
  std::string peerName_;
  std::string address_;
  NetLog log_;
  std::vector<std::string> secrets_;
  NetLimits limits_;
  std::vector<curl_slist*> lists_;
  std::string* answer_ = nullptr;
  std::FILE* file_ = nullptr;
  std::size_t answerBytes_ = 0;
  std::size_t mostAnswerBytes_ = 0;
  bool answerTooLong_ = false;
  char error_[CURL_ERROR_SIZE] = {};
};

/// The text of a path's segment in an address: "%20" for a blank and so on.
std::string escapedSegment(CURL* curl, std::string_view segment);

}  // namespace rvde
