#pragma once

// How this installation sends EDT orders to the plant, and the pace of the scripted FTP upload.

#include <string>

#include "platform/base/decimal.h"

namespace rvde {

class Session;

enum class EdtSendMethod { Ftp = 1, Email = 2, Manual = 3 };

EdtSendMethod edtSendMethod(const Session& session);

/// The seconds after writing the scripts, 1 to 3, and the kilobytes a second of delay, 50 to 100.
struct EdtDelays {
  Decimal seconds = 1;
  int kilobytes = 50;
};

EdtDelays edtDelays(const Session& session);

/// Stores the method, and with FTP the delays, in `kes` and in the session. False, after a message, when
/// `kes` could not be written.
[[nodiscard]] bool storeEdtSendMethod(const Session& session, EdtSendMethod method, EdtDelays delays);

}  // namespace rvde
