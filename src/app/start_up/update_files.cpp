/*
 * Reads the installation's account from its login rows, turns a failed commit into an exception,
 * and deletes an update table unless its successor is waiting.
 */
#include "app/start_up/update_files.h"

#include "platform/base/text.h"
#include "platform/os/files.h"
#include "schema/accounts.h"
#include "session/installation.h"
#include "session/session.h"

namespace rvde {

std::string installationAccount(const Rows& logins) {
  const std::optional<Row> first = logins.first();
  return first ? trim((*first)[rvaccount::facctname]) : "";
}

void commitOrThrow(Table& table) {
  if (const CommitResult stored = table.commit(); !stored) throw stored.failures.front().error;
}

void purgeUpdateFile(const Session& session, std::string_view name) {
  const std::filesystem::path waiting = session.installation().gkesdir / "SysSupp" / name;
  // Either file is enough: a waiting .dbf or .cdx alone keeps the table in the data directory.
  if (fileExists(waiting.string() + ".dbf") || fileExists(waiting.string() + ".cdx")) return;
  Table::erase(session.gdatadir() / name);
}

}  // namespace rvde
