#include "session/credentials.h"

#include <algorithm>
#include <array>

#include "platform/base/text.h"
#include "platform/crypto/cipher.h"
#include "platform/crypto/password_hash.h"
#include "schema/accounts.h"
#include "schema/settings_tables.h"

namespace rvde {
namespace {

constexpr TextField kLoginCredentials[] = {rvaccount::fusername,  rvaccount::fauthority, rvaccount::fpassword,
                                           rvaccount::fusername2, rvaccount::fpassword2, rvaccount::fccemail,
                                           rvaccount::fbcemail,   rvaccount::fsmtp,      rvaccount::fsmtpport,
                                           rvaccount::fproxyport};

constexpr TextField kEdtCredentials[] = {rvedt::fnumber,  rvedt::fftpserver, rvedt::fftpuser,
                                         rvedt::fftppass, rvedt::fftplocdir, rvedt::fftpserdir,
                                         rvedt::fftpdiag, rvedt::fdefport};

/// Begins a password that a plain row holds protected.
constexpr char kProtectedMark = '\x01';

/// The tag joins account and name with nothing between, so AB with CDE and ABC with DE share a key.
std::optional<Row> loginWithStoredName(const Table& logins, const std::string& account,
                                       const std::string& storedName) {
  return logins.rowsBeginning(rvaccount::PRIMARY, account)
      .where([&](const Row& login) {
        return trim(login[rvaccount::facctname]) == account &&
               trim(login[rvaccount::fusername]) == storedName;
      })
      .first();
}

}  // namespace

std::string encryptdata(const Settings& settings, std::string_view text) {
  return Cipher(settings[kCredentialKeyPhrase]).protect(text);
}

std::string decryptdata(const Settings& settings, std::string_view stored) {
  return Cipher(settings[kCredentialKeyPhrase]).unprotect(stored);
}

CredentialRow::CredentialRow(const Settings& settings, Row row, std::span<const TextField> fields, bool plain)
    : settings_(&settings), row_(std::move(row)), fields_(fields), plain_(plain) {}

CredentialRow CredentialRow::ofLogin(const Settings& settings, Row row) {
  // Settles: the form of a login row is set by the rule of the stored credentials themselves: a row is plain
  // when its trimmed authority is one of the six words as they are written, and an empty one marks a
  // protected row. The password maintenance's looser test, any piece of "SUPER,STAFF,PLANT,ADMIN,DEALER,VIEW"
  // in any letter case, gives way to it.
  const std::string authority = trim(row[rvaccount::fauthority]);
  const bool plain = std::ranges::any_of(std::array{"SUPER", "STAFF", "PLANT", "ADMIN", "DEALER", "VIEW"},
                                         [&](std::string_view word) { return authority == word; });
  return {settings, std::move(row), kLoginCredentials, plain};
}

CredentialRow CredentialRow::ofEdt(const Settings& settings, Row row) {
  // Mends: with the host compared as written, a host setting typed again in other letters (ftp.plant.com for
  // FTP.PLANT.COM) would make every plain row read as protected: its server and login would be unprotected
  // into nonsense, the FTP login would fail, and a save would write a protected text over the server.
  const std::string host = settings[guseftpservername];
  const bool plain = !host.empty() && beginsWithAnyCase(trim(row[rvedt::fftpserver]), host);
  return {settings, std::move(row), kEdtCredentials, plain};
}

std::optional<CredentialRow> CredentialRow::findLogin(const Settings& settings, const Table& logins,
                                                      std::string_view account, std::string_view user) {
  if (auto login = findProtectedLogin(settings, logins, account, user)) return login;
  if (isBlank(account) || isBlank(user)) return std::nullopt;
  if (const auto row = loginWithStoredName(logins, trim(account), trim(user))) {
    return CredentialRow(settings, *row, kLoginCredentials, true);
  }
  return std::nullopt;
}

std::optional<CredentialRow> CredentialRow::findProtectedLogin(const Settings& settings, const Table& logins,
                                                               std::string_view account,
                                                               std::string_view user) {
  if (isBlank(account) || isBlank(user)) return std::nullopt;
  const auto row = loginWithStoredName(logins, trim(account), encryptdata(settings, user));
  return row ? std::optional(ofLogin(settings, *row)) : std::nullopt;
}

std::string CredentialRow::operator[](const TextField& field) const {
  const std::string stored = trim(row_[field]);
  if (plain_ && isPassword(field) && stored.starts_with(kProtectedMark)) {
    return decryptdata(*settings_, std::string_view(stored).substr(1));
  }
  if (plain_ || (isLoginPassword(field) && isPasswordHash(stored))) return stored;
  return decryptdata(*settings_, stored);
}

void CredentialRow::setWithOnlyPasswordProtected(const TextField& field, std::string_view text) {
  if ((*settings_)[guseftpservername].empty()) return set(field, text);
  openUp();
  row_.set(field, openForm(field, text));
}

void CredentialRow::openUp() {
  if (plain_) return;
  for (const TextField& each : fields_) {
    if (isLoginPassword(each) && isPasswordHash(trim(row_[each]))) continue;
    row_.set(each, openForm(each, (*this)[each]));
  }
  plain_ = true;
}

void CredentialRow::set(const TextField& field, std::string_view text) {
  protect();
  row_.set(field, storedForm(field, text));
}

void CredentialRow::protect() {
  for (const TextField& field : fields_) {
    const bool isPassword = isLoginPassword(field);
    if (isPassword && isPasswordHash(trim(row_[field]))) continue;
    if (plain_ || (isPassword && awaitsPasswordHash())) row_.set(field, storedForm(field, (*this)[field]));
  }
  plain_ = false;
}

bool CredentialRow::hasPassword(std::string_view typed) const {
  const std::string stored = trim(row_[rvaccount::fpassword]);
  if (isPasswordHash(stored)) return passwordMatches(stored, trim(typed));
  if (plain_ && stored.starts_with(kProtectedMark)) return (*this)[rvaccount::fpassword] == trim(typed);
  return stored == (plain_ ? trim(typed) : encryptdata(*settings_, typed));
}

bool CredentialRow::awaitsPasswordHash() const {
  const std::string stored = trim(row_[rvaccount::fpassword]);
  return fields_.data() == kLoginCredentials && holdsPasswordHash() && !stored.empty() &&
         !isPasswordHash(stored);
}

void CredentialRow::storePasswordHash(std::string_view typed) {
  row_.set(rvaccount::fpassword, hashPassword(trim(typed)));
}

bool CredentialRow::isLoginPassword(const TextField& field) const {
  return fields_.data() == kLoginCredentials && FieldName(field) == rvaccount::fpassword;
}

bool CredentialRow::isPassword(const TextField& field) const {
  const FieldName name(field);
  if (fields_.data() == kEdtCredentials) return name == rvedt::fftppass;
  return name == rvaccount::fpassword || name == rvaccount::fpassword2;
}

bool CredentialRow::holdsPasswordHash() const {
  return row_.layout().field(rvaccount::fpassword).width >= kLongestPasswordHash;
}

std::string CredentialRow::storedForm(const TextField& field, std::string_view text) const {
  const std::string value = trim(text);
  if (value.empty()) return "";
  // Mends: a login password protected the reversible way can be read back by anyone with the key phrase,
  // which every workstation keeps beside the tables; a one-way hash still lets the login check it.
  if (isLoginPassword(field) && holdsPasswordHash()) return hashPassword(value);
  // Cut before it is protected: a protected value that lost its end could not be read at all.
  return encryptdata(*settings_, left(value, row_.layout().field(field).width));
}

std::string CredentialRow::openForm(const TextField& field, std::string_view text) const {
  const std::string value = trim(text);
  if (value.empty() || !isPassword(field)) return value;
  // Mends: a login password in the open form would be the secret itself in the table.
  if (isLoginPassword(field) && holdsPasswordHash()) return hashPassword(value);
  return kProtectedMark + encryptdata(*settings_, left(value, row_.layout().field(field).width - 1));
}

bool passwordsRequired(const Settings& settings, const Table& accountSettings, std::string_view account) {
  const auto row = accountSettings.find(rvdeini::FDEALERNO, trim(account));
  return !row || passwordsRequired(settings, *row);
}

bool passwordsRequired(const Settings& settings, const Row& accountSettings) {
  const std::string marker = settings[kNoPasswordsMarker];
  const std::string stored = trim(accountSettings[rvdeini::fupw]);
  return marker.empty() || !(beginsWith(stored, marker) || beginsWith(decryptdata(settings, stored), marker));
}

void setPasswordsRequired(const Settings& settings, Row& accountSettings, bool required) {
  // Settles: the password requirement is a credential, and the rule for credentials, which says how it is
  // stored, governs over the conversion of an earlier database that writes the marker into every row: that
  // conversion stores it protected too. A marker that an earlier version stored as it stands is still read.
  accountSettings.set(rvdeini::fupw, required ? "" : encryptdata(settings, settings[kNoPasswordsMarker]));
}

}  // namespace rvde
