#include "session/key_code.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "platform/base/text.h"
#include "platform/crypto/password_hash.h"
#include "platform/os/files.h"
#include "session/database.h"
#include "session/plant_switches.h"
#include "session/session.h"

namespace rvde {
namespace {

/// The Key Code opens when the typed code begins with it; the price-unlock code only as a whole.
enum class Match { Beginning, Whole };

Match matchOf(const TextSetting& setting) {
  return setting.key == gmaintenancepasscode.key ? Match::Beginning : Match::Whole;
}

/// The clear code leaves the file that every user reads. Where the file cannot be written, the code still
/// opens, and the next use tries again.
void hashStoredCode(const Session& session, const TextSetting& setting, const std::string& code) {
  try {
    session.settings().store(setting.key, hashPassCode(code));
  } catch (const FileError& fault) {
    session.prompts().log(fault.what());
  }
}

/// The Key Code is typed in any letter case, the price-unlock code as it stands.
// Mends: the typed Key Code is taken in small letters; a setting holding a capital, compared as written,
// could never be matched, not even by the code typed exactly, so the setting is taken in small letters too.
std::string codeAsTyped(const TextSetting& setting, const std::string& stored) {
  return setting.key == gmaintenancepasscode.key ? lower(stored) : stored;
}

/// A stored hash with the length of its code before it: "9:" and the hash. A hash stored without it is one
/// of the whole code.
struct StoredHash {
  std::optional<size_t> length;
  std::string_view hash;
};

std::optional<StoredHash> storedHash(std::string_view stored) {
  if (isPasswordHash(stored)) return StoredHash{std::nullopt, stored};
  const size_t colon = stored.find(':');
  if (colon == 0 || colon == std::string_view::npos) return std::nullopt;
  const std::string_view length = stored.substr(0, colon);
  if (!std::ranges::all_of(length, [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
  const std::string_view hash = stored.substr(colon + 1);
  if (!isPasswordHash(hash)) return std::nullopt;
  return StoredHash{std::stoul(std::string(length)), hash};
}

bool matchesHash(const StoredHash& stored, std::string_view code, Match match) {
  const size_t length = stored.length.value_or(code.size());
  if (code.size() < length || (match == Match::Whole && code.size() != length)) return false;
  return passwordMatches(stored.hash, code.substr(0, length));
}

bool matchesStoredCode(const Session& session, const TextSetting& setting, const std::string& code,
                       Match match) {
  const std::string stored = trim(session.settings()[setting]);
  if (stored.empty() || code.empty()) return false;
  if (const auto hash = storedHash(stored)) return matchesHash(*hash, code, match);

  const std::string storedCode = codeAsTyped(setting, stored);
  hashStoredCode(session, setting, storedCode);
  return match == Match::Beginning ? code.starts_with(storedCode) : code == storedCode;
}

bool matchesStoredCode(const Session& session, const TextSetting& setting, const std::string& code) {
  return matchesStoredCode(session, setting, code, matchOf(setting));
}

}  // namespace

std::string hashPassCode(std::string_view code, HashCost cost) {
  return fmt::format("{}:{}", code.size(), hashPassword(code, cost));
}

bool passCodeMatches(std::string_view stored, std::string_view code) {
  const std::string trimmed = trim(stored);
  const auto hash = storedHash(trimmed);
  return hash && matchesHash(*hash, code, Match::Whole);
}

bool isMaintenancePassCode(const Session& session, std::string_view typed) {
  return matchesStoredCode(session, gmaintenancepasscode, lower(trim(typed)));
}

bool isWholeMaintenancePassCode(const Session& session, std::string_view typed) {
  return matchesStoredCode(session, gmaintenancepasscode, lower(trim(typed)), Match::Whole);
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
    if (!stored.empty() && !storedHash(stored))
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
