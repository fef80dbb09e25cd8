/*
 * Wraps one libcurl handle that serves request after request on a kept connection. A caller runs
 * reset, sets its own options on the handle, may call collect or writeInto, and then calls
 * perform, which blocks until the request ends. While it runs, libcurl calls back into gather with
 * the answer's bytes and, when there is a log, into debug with the dialogue. A result other than
 * CURLE_OK goes to fail, which turns the code, the error buffer and the limits kept by reset into
 * a masked text, logs it and throws.
 */
#include "platform/net/curl_transfer.h"

#include <fmt/format.h>

#include <algorithm>
#include <mutex>

namespace rvde {
namespace {

// Global set-up must not run twice at once, so the first transfer does it and others constructed
// meanwhile wait here.
void startLibraryOnce() {
  static std::once_flag started;
  std::call_once(started, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Codes not listed count as Failed, among them the write error that follows when gather takes
// fewer bytes than it was given.
NetError::Kind kindOf(CURLcode code) {
  switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
      return NetError::Kind::Unreachable;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_USE_SSL_FAILED:
      return NetError::Kind::Untrusted;
    case CURLE_LOGIN_DENIED:
      return NetError::Kind::LoginRefused;
    case CURLE_OPERATION_TIMEDOUT:
      return NetError::Kind::TimedOut;
    case CURLE_REMOTE_ACCESS_DENIED:
    case CURLE_REMOTE_FILE_NOT_FOUND:
    case CURLE_QUOTE_ERROR:
    case CURLE_UPLOAD_FAILED:
    case CURLE_FTP_COULDNT_RETR_FILE:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
      return NetError::Kind::Refused;
    default:
      return NetError::Kind::Failed;
  }
}

// The buffer can still be empty after a failure; the library's general text for the code then
// stands in. Trailing breaks and blanks go because the detail is set inside parentheses.
std::string trimmedDetail(const char* error, CURLcode code) {
  std::string detail = *error ? error : curl_easy_strerror(code);
  while (!detail.empty() && (detail.back() == '\n' || detail.back() == '\r' || detail.back() == ' ')) {
    detail.pop_back();
  }
  return detail;
}

/// What a failed step came to, in words, where the library's own are only its view of the sockets.
std::string_view outcomeOf(CURLcode code) {
  switch (code) {
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
      return "the connection was lost: ";
    case CURLE_PARTIAL_FILE:
      return "the transfer was broken off: ";
    default:
      return "";
  }
}

// Without a stall time of its own, a request may stay slow for its whole time. Both the option and
// the error text use this, so they name the same number.
int stallSecondsOf(const NetLimits& limits) {
  return limits.stallSeconds > 0 ? limits.stallSeconds : limits.totalSeconds;
}

/// The library's words when the low-speed limit, rather than the whole request's time, ran out.
bool isTooSlow(std::string_view detail) {
  // Both time-outs end in the same code, CURLE_OPERATION_TIMEDOUT, so only the wording tells them
  // apart.
  return detail.starts_with("Operation too slow");
}

}  // namespace

CurlTransfer::CurlTransfer(std::string peerName, std::string address, NetLog log,
                           std::vector<std::string> secrets)
    : peerName_(std::move(peerName)),
      address_(std::move(address)),
      log_(std::move(log)),
      secrets_(std::move(secrets)) {
  startLibraryOnce();
  curl_ = curl_easy_init();
  if (!curl_) throw NetError(NetError::Kind::Failed, peerName_ + " could not be called: out of memory", 0);
}

CurlTransfer::~CurlTransfer() {
  // The handle may still point at the lists, so it goes first.
  curl_easy_cleanup(curl_);
  for (curl_slist* list : lists_) curl_slist_free_all(list);
}

void CurlTransfer::reset(const std::filesystem::path& caFile, const NetLimits& limits) {
  // Dropping the options also drops the handle's pointers to the lists, which may then be freed.
  curl_easy_reset(curl_);
  for (curl_slist* list : lists_) curl_slist_free_all(list);
  lists_.clear();
  // Cleared so that gather cannot write to the target of an earlier request, which may no longer
  // exist.
  answer_ = nullptr;
  file_ = nullptr;
  answerBytes_ = 0;
  answerTooLong_ = false;
  limits_ = limits;
  error_[0] = 0;
  curl_easy_setopt(curl_, CURLOPT_ERRORBUFFER, error_);
  // Keeps the library from using signals for its time-outs, which would disturb a program with
  // several threads.
  curl_easy_setopt(curl_, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl_, CURLOPT_CONNECTTIMEOUT, static_cast<long>(limits.connectSeconds));
  curl_easy_setopt(curl_, CURLOPT_TIMEOUT, static_cast<long>(limits.totalSeconds));
  // A connection that has stopped moving is given up on sooner than the whole request.
  curl_easy_setopt(curl_, CURLOPT_LOW_SPEED_LIMIT,
                   static_cast<long>(std::max(limits.floorBytesPerSecond, 1)));
  curl_easy_setopt(curl_, CURLOPT_LOW_SPEED_TIME, static_cast<long>(stallSecondsOf(limits)));
  curl_easy_setopt(curl_, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl_, CURLOPT_SSL_VERIFYHOST, 2L);
  // With no file given, the library's default certificates apply.
  if (!caFile.empty()) curl_easy_setopt(curl_, CURLOPT_CAINFO, caFile.c_str());
  curl_easy_setopt(curl_, CURLOPT_PROTOCOLS_STR, "ftp,ftps,smtp,smtps,https");
  // Since debug is installed only here, logDialogue can call the log without testing it.
  if (log_) {
    curl_easy_setopt(curl_, CURLOPT_DEBUGFUNCTION, &CurlTransfer::debug);
    curl_easy_setopt(curl_, CURLOPT_DEBUGDATA, this);
    curl_easy_setopt(curl_, CURLOPT_VERBOSE, 1L);
  }
}

// Takes ownership: libcurl stores only the pointer, so the list must outlive the request.
curl_slist* CurlTransfer::keep(curl_slist* list) {
  lists_.push_back(list);
  return list;
}

// Call it after reset, which would undo it. The text is appended to, not emptied, and must live
// until perform returns.
void CurlTransfer::collect(std::string& text, std::size_t mostBytes) {
  answer_ = &text;
  mostAnswerBytes_ = mostBytes;
  curl_easy_setopt(curl_, CURLOPT_WRITEFUNCTION, &CurlTransfer::gather);
  curl_easy_setopt(curl_, CURLOPT_WRITEDATA, this);
}

// The file stays the caller's to close.
void CurlTransfer::writeInto(std::FILE* file, std::size_t mostBytes) {
  file_ = file;
  mostAnswerBytes_ = mostBytes;
  curl_easy_setopt(curl_, CURLOPT_WRITEFUNCTION, &CurlTransfer::gather);
  curl_easy_setopt(curl_, CURLOPT_WRITEDATA, this);
}

size_t CurlTransfer::gather(char* data, size_t size, size_t count, void* self) {
  CurlTransfer& transfer = *static_cast<CurlTransfer*>(self);
  const size_t bytes = size * count;
  // Subtracting cannot wrap, as the count never passes the limit. With a limit of 100 and 90
  // taken, 10 more bytes fit and 11 end the request.
  if (bytes > transfer.mostAnswerBytes_ - transfer.answerBytes_) {
    transfer.answerTooLong_ = true;
    // Fewer bytes taken than given ends the request.
    return 0;
  }
  transfer.answerBytes_ += bytes;
  if (transfer.answer_) transfer.answer_->append(data, bytes);
  // A disk that is full takes fewer, which ends the request as a failed write.
  if (transfer.file_) return std::fwrite(data, 1, bytes, transfer.file_);
  return bytes;
}

void CurlTransfer::perform(std::string_view step) {
  const CURLcode code = curl_easy_perform(curl_);
  if (code != CURLE_OK) fail(code, step);
}

long CurlTransfer::responseCode() {
  long code = 0;
  curl_easy_getinfo(curl_, CURLINFO_RESPONSE_CODE, &code);
  return code;
}

void CurlTransfer::fail(CURLcode code, std::string_view step) {
  const std::string detail = trimmedDetail(error_, code);
  const NetError::Kind kind = kindOf(code);
  std::string text;
  switch (kind) {
    case NetError::Kind::Unreachable:
      text = fmt::format("{} {} could not be reached ({}).", peerName_, address_, detail);
      break;
    case NetError::Kind::Untrusted:
      text = fmt::format("{} {} could not be trusted ({}).", peerName_, address_, detail);
      break;
    case NetError::Kind::LoginRefused:
      text = fmt::format("{} {} refused the login ({}).", peerName_, address_, detail);
      break;
    case NetError::Kind::TimedOut:
      text = isTooSlow(detail) ? fmt::format(
                                     "{} {} was too slow while {}: fewer than {} bytes a second went "
                                     "through in {} seconds, and it was given up.",
                                     peerName_, address_, step, std::max(limits_.floorBytesPerSecond, 1),
                                     stallSecondsOf(limits_))
                               : fmt::format("{} {} did not answer in time while {} ({}).", peerName_,
                                             address_, step, detail);
      break;
    default:
      text = fmt::format("{} {} failed while {} ({}{}).", peerName_, address_, step, outcomeOf(code), detail);
      break;
  }
  // The library may report the hang-up that followed, rather than the refused write.
  if (answerTooLong_) {
    text =
        fmt::format("{} {} failed while {}: its answer ran past {} bytes without an end, and was given up.",
                    peerName_, address_, step, mostAnswerBytes_);
  }
  // Masked before logging and throwing, so neither the log nor the caller gets the plain text.
  for (const std::string& secret : secrets_) text = maskedLine(text, {&secret, 1});
  if (log_) log_(text);
  throw NetError(kind, text, static_cast<int>(code));
}

int CurlTransfer::debug(CURL*, curl_infotype type, char* data, size_t size, void* self) {
  // Only the dialogue is logged; the transferred contents and the raw TLS bytes are left out.
  if (type == CURLINFO_HEADER_IN || type == CURLINFO_HEADER_OUT || type == CURLINFO_TEXT) {
    static_cast<CurlTransfer*>(self)->logDialogue({data, size});
  }
  return 0;
}

// One piece may hold several lines: "220 Hello\r\n230 Done\r\n" is logged as two, without their
// line ends. Empty lines are dropped.
void CurlTransfer::logDialogue(std::string_view data) {
  while (!data.empty()) {
    const std::size_t end = data.find('\n');
    std::string_view line = data.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!line.empty()) log_(maskedLine(line, secrets_));
    // Without this stop, npos + 1 would wrap to 0 and the loop would not end.
    if (end == std::string_view::npos) break;
    data.remove_prefix(end + 1);
  }
}

std::string escapedSegment(CURL* curl, std::string_view segment) {
  // A slash inside the segment becomes "%2F", so it cannot split the path.
  char* escaped = curl_easy_escape(curl, segment.data(), static_cast<int>(segment.size()));
  std::string text = escaped ? escaped : "";
  curl_free(escaped);
  return text;
}

}  // namespace rvde
