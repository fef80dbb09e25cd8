#include "session/key_code.h"

#include "platform/base/text.h"
#include "platform/crypto/password_hash.h"
#include "platform/os/files.h"
#include "session/database.h"
#include "session/plant_switches.h"
#include "session/session.h"

namespace rvde {
namespace {

/// The clear code leaves the file that every user reads. Where the file cannot be written, the code still
/// opens, and the next use tries again.
void hashStoredCode(const Session& session, const TextSetting& setting, const std::string& code) {
  try {
    session.settings().store(setting.key, hashPassword(code));
  } catch (const FileError& fault) {
    session.prompts().log(fault.what());
  }
}

/// The Key Code is typed in any letter case, the price-unlock code as it stands.
std::string codeAsTyped(const TextSetting& setting, const std::string& stored) {
  return setting.key == gmaintenancepasscode.key ? lower(stored) : stored;
}

/// The stored code becomes its hash, and a hash matches only the whole code: a typed code that merely begins
/// with it no longer opens.
bool matchesStoredCode(const Session& session, const TextSetting& setting, const std::string& code) {
  const std::string stored = trim(session.settings()[setting]);
  if (stored.empty() || code.empty()) return false;
  if (isPasswordHash(stored)) return passwordMatches(stored, code);

  const std::string storedCode = codeAsTyped(setting, stored);
  hashStoredCode(session, setting, storedCode);
  return code == storedCode;
}

}  // namespace

bool isMaintenancePassCode(const Session& session, std::string_view typed) {
  return matchesStoredCode(session, gmaintenancepasscode, lower(trim(typed)));
}

bool isMaintenanceKeyCode(const Session& session, std::string_view typed) {
  const std::string code = configprocode(session, "gMaintenanceKeyCode");
  return !code.empty() && sameTextAnyCase(trim(typed), code);
}

bool isPriceUnlockPassCode(const Session& session, std::string_view typed) {
  return matchesStoredCode(session, gpriceunlockpasscode, trim(typed));
}

void hashClearPassCodes(const Session& session) {
  for (const TextSetting& setting : {gmaintenancepasscode, gpriceunlockpasscode}) {
    const std::string stored = trim(session.settings()[setting]);
    if (!stored.empty() && !isPasswordHash(stored))
      hashStoredCode(session, setting, codeAsTyped(setting, stored));
  }
}

void startCountingDoubleClicks(const Session& session) {
  session.group<DoubleClicks>().gdclickcount = 0;
}

KeyCodeGate::KeyCodeGate(const Session& session, std::function<std::string()> askForCode, Count count)
    : session_(session),
      askForCode_(std::move(askForCode)),
      gdclickcount_(count == Count::Shared ? &session.group<DoubleClicks>().gdclickcount : &ownCount_) {}

bool KeyCodeGate::doubleClicked(AtPlant atPlant) {
  const std::optional<std::string> typed = askWhenDue(atPlant);
  return typed && isMaintenancePassCode(session_, *typed);
}

std::optional<std::string> KeyCodeGate::askWhenDue(AtPlant atPlant) {
  const bool asksAtOnce = atPlant == AtPlant::EveryDoubleClick && session_.database().gplantdatabase;
  if (++*gdclickcount_ < 3 && !asksAtOnce) return std::nullopt;
  *gdclickcount_ = 0;
  return askForCode_();
}

}  // namespace rvde
