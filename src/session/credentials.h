#pragma once

// User names, passwords, mail and FTP settings pass between a table and memory only through here.

#include <optional>
#include <string>
#include <string_view>

#include "platform/tables/table.h"
#include "session/settings.h"

namespace rvde {

/// It must be the same at every installation that works on the same tables.
inline constexpr TextSetting kCredentialKeyPhrase{"gcredentialkeyphrase"};

/// What `rvdeini.fupw` holds, protected, for an account that needs no passwords. When empty, every account
/// needs them.
inline constexpr TextSetting kNoPasswordsMarker{"gnopasswordsmarker"};

/// The FTP server that EDT orders go to.
inline constexpr TextSetting guseftpservername{"guseftpservername"};

/// The protected form of a text, and back. Both trim first, and an empty value stays empty. The same text
/// always gives the same protected one, of the same length.
std::string encryptdata(const Settings& settings, std::string_view text);
std::string decryptdata(const Settings& settings, std::string_view stored);

/// A row of `rvaccount` or `rvedt`, read and written in clear text. A row is plain, perhaps but for its
/// passwords, or protected whole; which form it has is settled when this is made, and every form stays
/// readable.
///
/// A login password is never turned back into text: it is stored as a one-way hash, in a row of either form,
/// and only checked. Older rows, and tables whose field is still too narrow for a hash, hold it as the other
/// fields, and are checked as before until it is hashed.
class CredentialRow {
 public:
  /// A login row is plain when its authority is one of the six words.
  static CredentialRow ofLogin(const Settings& settings, Row row);

  /// An EDT settings row is plain when its server begins with `guseftpservername`, in any letter case.
  static CredentialRow ofEdt(const Settings& settings, Row row);

  /// The login of that account and user in `logins`: by the protected name, then by the name as typed.
  static std::optional<CredentialRow> findLogin(const Settings& settings, const Table& logins,
                                                std::string_view account, std::string_view user);

  /// The login of that account and user in `logins` by the protected name alone, as the login stores it.
  static std::optional<CredentialRow> findProtectedLogin(const Settings& settings, const Table& logins,
                                                         std::string_view account, std::string_view user);

  /// For its fields that are never protected.
  Row& row() { return row_; }
  const Row& row() const { return row_; }
  bool isPlain() const { return plain_; }

  /// In clear text; a password hash as it is stored.
  std::string operator[](const TextField& field) const;

  /// Stores `text` protected, a login password as its hash. A plain row is first protected whole, so that no
  /// row is half plain.
  void set(const TextField& field, std::string_view text);

  /// Stores `text` in an EDT row as the transfer settings keep it: the password protected, every other field
  /// plain. A row protected whole is first opened up. Without a server name in the settings a plain row could
  /// not be told from a protected one, so the row is then protected whole, as `set` does.
  void setWithOnlyPasswordProtected(const TextField& field, std::string_view text);

  /// Stores a row protected whole as plain text but for its passwords, which stay protected behind a mark
  /// that no typed password begins with (a login password as its hash). A plain row stays as it is.
  void openUp();

  /// Protects every field, and hashes a login password that is no hash yet. A hash stays as it is.
  void protect();

  /// Whether a login's password is `typed`, trimmed. Letter case counts.
  bool hasPassword(std::string_view typed) const;

  /// Whether the login password is still kept in a form that can be turned back, though the field could
  /// hold its hash.
  bool awaitsPasswordHash() const;

  /// Replaces the login password with the hash of `typed`, and changes nothing else.
  void storePasswordHash(std::string_view typed);

 private:
  CredentialRow(const Settings& settings, Row row, std::span<const TextField> fields, bool plain);

  bool isLoginPassword(const TextField& field) const;
  /// A login's or the transfer settings' password, which a plain row still keeps protected.
  bool isPassword(const TextField& field) const;
  bool holdsPasswordHash() const;

  /// What a field stores for `text`, which is trimmed.
  std::string storedForm(const TextField& field, std::string_view text) const;

  /// What a field of a plain row stores for `text`: a password marked and protected, others as given.
  std::string openForm(const TextField& field, std::string_view text) const;

  const Settings* settings_;
  Row row_;
  std::span<const TextField> fields_;
  bool plain_;
};

/// Whether the account must give passwords, by its row of `accountSettings` (`rvdeini`). Without a row it
/// must.
bool passwordsRequired(const Settings& settings, const Table& accountSettings, std::string_view account);
bool passwordsRequired(const Settings& settings, const Row& accountSettings);

/// Stores the requirement in an `rvdeini` row: the marker protected, or an empty text. Without a marker in
/// the settings, passwords stay required.
void setPasswordsRequired(const Settings& settings, Row& accountSettings, bool required);

}  // namespace rvde
