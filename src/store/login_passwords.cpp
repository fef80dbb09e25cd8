/*
 * Readies a folder's login table at the start of the program: its password field is widened first,
 * then the passwords still waiting for a hash get one.
 */
#include "store/login_passwords.h"

#include "platform/base/text.h"
#include "platform/os/paths.h"
#include "schema/accounts.h"
#include "session/credentials.h"
#include "session/data_directory.h"
#include "session/session.h"
#include "store/upgrade/step_lists.h"
#include "store/upgrade/upgrade_run.h"

namespace rvde {
namespace {

namespace fs = std::filesystem;

// The stored text is upper-cased before it is compared, so "staff" passes as STAFF; an empty
// authority does not.
bool hasReadableAuthority(const CredentialRow& login) {
  return sameAsOneOf(upper(login[rvaccount::fauthority]),
                     {"SUPER", "STAFF", "PLANT", "ADMIN", "DEALER", "VIEW"});
}

void hashPasswords(const Session& session, const fs::path& file) {
  Table logins = Table::open(file, {.buffered = true, .clock = &session.clock()});
  for (const Row& row : logins.rows()) {
    CredentialRow login = CredentialRow::ofLogin(session.settings(), row);
    if (login.awaitsPasswordHash() && hasReadableAuthority(login)) login.protect();
  }
  // The hashes set in the loop are buffered until this commit; each row that fails is logged.
  for (const auto& failure : logins.commit(OnFailure::GoOn).failures)
    session.prompts().log(failure.error.what());
}

}  // namespace

void hashloginpasswords(const Session& session, const fs::path& folder) {
  const fs::path file = inAnyCase(folder / rvaccount::table.name);
  if (!Table::exists(file)) return;
  try {
    // If this throws a TableError, hashing is skipped too, and the fault is only logged.
    upgrade::takeAtStart(session, file, upgrade::loginPasswordWidthStep());
    hashPasswords(session, file);
  } catch (const TableError& fault) {
    session.prompts().log(fault.what());
  }
}

}  // namespace rvde
