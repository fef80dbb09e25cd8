/*
 * Turns a failed FTP step into a number, looks up its text and lets the user decide whether the
 * step runs again. `runFtpStep` drives this: a NetError gets its number from `fceCodeOf`, while an
 * FtpLocalError already carries one. Either way the detail is logged before the box is shown.
 */
#include "edt/ftp_errors.h"

#include <fmt/format.h>

#include "platform/base/prompts.h"
#include "platform/base/text.h"
#include "platform/net/net_error.h"
#include "schema/error_codes.h"
#include "session/session.h"

namespace rvde {

FceCode fceCodeOf(const NetError& error) {
  switch (error.kind()) {
    case NetError::Kind::Unreachable:
      return FceCode::Unreachable;
    case NetError::Kind::TimedOut:
      return FceCode::TimedOut;
    case NetError::Kind::LoginRefused:
      return FceCode::LoginRefused;
    case NetError::Kind::Untrusted:
      return FceCode::Untrusted;
    case NetError::Kind::Refused:
      return FceCode::Refused;
    // Kinds not listed above, such as `Failed`, share -6.
    default:
      return FceCode::TransferFailed;
  }
}

std::string fceErrorText(const Session& session, FceCode code) {
  if (session.hasTable(errcodes::table)) {
    const Table texts = session.open(errcodes::table);
    const std::optional<Row> row = texts.rows()
                                       .where([code](const Row& candidate) {
                                         // The number alone is not enough: a row of another
                                         // category with the same number must not match. Case and
                                         // outer blanks are ignored, so -2 under " fce" gives the
                                         // text for TimedOut.
                                         return candidate[errcodes::errcode] == static_cast<int>(code) &&
                                                beginsWith(upper(trim(candidate[errcodes::category])), "FCE");
                                       })
                                       .first();
    if (row) return trim((*row)[errcodes::shortText]);
  }
  // Reached when the table is absent as well as when no row matches, so the box can still be
  // shown.
  return "Cannot locate an error code definition.";
}

bool askToRetryFtpStep(const Session& session, FceCode code, std::string_view more) {
  std::string text =
      fmt::format("FTP protocal error: {}\r\r{}", static_cast<int>(code), fceErrorText(session, code));
  if (!more.empty()) text += fmt::format("\r\r{}\r\r", more);
  const Message box{"FTP Protocol Error", text, Icon::Information, Choices::RetryCancel, Answer::Retry};
  return session.prompts().show(box) == Answer::Retry;
}

// There is no limit on attempts. A retry calls the whole step again, so it must be repeatable from
// its start. Exceptions other than the two caught here pass to the caller.
bool runFtpStep(const Session& session, const std::function<void()>& step) {
  while (true) {
    try {
      step();
      return true;
    } catch (const NetError& error) {
      // The box gives the code and its text; which server, folder or file it was goes to the log.
      session.prompts().log(error.what());
      if (!askToRetryFtpStep(session, fceCodeOf(error), "")) return false;
    } catch (const FtpLocalError& error) {
      session.prompts().log(error.what());
      if (!askToRetryFtpStep(session, error.code(), "")) return false;
    }
  }
}

}  // namespace rvde
