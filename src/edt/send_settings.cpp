/*
 * Translates the send method and the upload delays between the session's stored values, the `kes`
 * row and the types that callers use. Storing writes `kes` first and the session's copy after it,
 * and reading consults the session alone.
 */
#include "edt/send_settings.h"

#include "platform/base/prompts.h"
#include "platform/tables/table_error.h"
#include "schema/kes.h"
#include "session/counters.h"
#include "session/database.h"
#include "session/session.h"

namespace rvde {
namespace {

// FTP is stored as "text". `edtSendMethod` takes whatever is neither "email" nor "manual" as FTP,
// so the word reads back as the method it came from.
std::string methodName(EdtSendMethod method) {
  switch (method) {
    case EdtSendMethod::Email:
      return "email";
    case EdtSendMethod::Manual:
      return "manual";
    default:
      return "text";
  }
}

}  // namespace

EdtSendMethod edtSendMethod(const Session& session) {
  const std::string& method = session.database().gcompmeth;
  if (method == "email") return EdtSendMethod::Email;
  if (method == "manual") return EdtSendMethod::Manual;
  return EdtSendMethod::Ftp;
}

EdtDelays edtDelays(const Session& session) {
  // The session holds the rate a thousandfold, while `kes` and `EdtDelays` hold kilobytes: 50 is
  // stored as "50" in `kes`, kept as 50000 here and read back as 50.
  return {session.database().gvl_space, session.database().grv_space / 1000};
}

bool storeEdtSendMethod(const Session& session, EdtSendMethod method, EdtDelays delays) {
  Database& database = session.database();
  try {
    const Table table = openKes(session);
    Row settings = kesRow(table);
    settings.set(kes::fcompmeth, methodName(method));
    // Email and manual sending leave the stored delays untouched, so they are still there when FTP
    // is chosen again.
    if (method == EdtSendMethod::Ftp) {
      settings.set(kes::fvl_space, delays.seconds.text());
      settings.set(kes::frv_space, std::to_string(delays.kilobytes));
    }
  } catch (const TableError&) {
    session.prompts().tell(
        "EDT File Selection",
        "Was unable to update the EDT File subsmission delay settings\r\rPlease try again, and if "
        "the problem persists contact the Quellmont Window Company.",
        Icon::None);
    return false;
  }
  // Reached only when no table error was thrown, so after a failure the session goes on with its
  // former method and delays.
  database.gcompmeth = methodName(method);
  if (method == EdtSendMethod::Ftp) {
    database.gvl_space = delays.seconds;
    database.grv_space = delays.kilobytes * 1000;
  }
  return true;
}

}  // namespace rvde
