#pragma once

// The FTP client's failures as numbers, whose texts lie in `errcodes` under the category "FCE", and the box
// that offers to try a failed step again.

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace rvde {

class NetError;
class Session;

enum class FceCode {
  Unreachable = -1,
  TimedOut = -2,
  LoginRefused = -3,
  Untrusted = -4,
  Refused = -5,
  TransferFailed = -6,
  LocalFileMissing = -7,
  LogUnwritable = -8,
};

FceCode fceCodeOf(const NetError& error);

/// The `short` of the "FCE" row of `errcodes` for the code, or "Cannot locate an error code definition.".
std::string fceErrorText(const Session& session, FceCode code);

/// Shows "FTP protocal error: " and the code's text, with Retry and Cancel. True for Retry.
bool askToRetryFtpStep(const Session& session, FceCode code, std::string_view more = {});

/// Runs the step until it succeeds, or until the user cancels after a failure. True when it succeeded.
bool runFtpStep(const Session& session, const std::function<void()>& step);

/// A local fault of an FTP step: a missing file or folder.
class FtpLocalError : public std::runtime_error {
 public:
  FtpLocalError(FceCode code, const std::string& text) : std::runtime_error(text), code_(code) {}
  FceCode code() const { return code_; }

 private:
  FceCode code_;
};

}  // namespace rvde
