#pragma once

#include <string>
#include <string_view>

#include "platform/base/text.h"

namespace rvde {

/// How the user's mail goes out, unprotected.
struct MailSettings {
  /// The mail account, which is also the sender, and its password.
  std::string gusername2;
  std::string gpassword2;
  std::string gccemail;
  std::string gbcemail;
  std::string gsmtp;
  std::string gsmtpport;
  bool gusessl = false;

  /// The port of the local secure-mail relay.
  std::string gproxyport;

  /// "OUTLOOK", "THUNDER" or "NONE", and that client's folder.
  std::string gemclient;
  std::string gclientdir;
};

/// Who is logged in. No text here has blanks around it.
struct Login {
  bool gvalidlogin = false;

  /// A dealer's account is its dealer number.
  std::string gaccountname;
  std::string gusername;

  /// As typed; kept for logging on to the other database.
  std::string gpassword;
  bool gusepasswords = true;

  /// SUPER, STAFF or PLANT on the plant's side; ADMIN, DEALER or VIEW on the dealer's. One named alone is
  /// tested whole, never by its start: a right is not granted to an authority that only begins with it. The
  /// costing of an order while it is edited is the one exception: it asks that the authority begin with
  /// SUPER or STAFF.
  std::string gauthority;

  /// The user's own authority, while `gauthority` is lowered for a look at another account's order.
  std::string gauthorityoverride;

  /// The logged-in dealer; once an order has been opened, that order's dealer.
  std::string gdealerno;
  std::string gdealername;

  bool gisdealercustomer = false;
  bool gviewallquotes = false;
  bool gviewallwos = false;
  bool gquotesonly = false;

  /// Tokens such as "@DISC", each closing an area to the account.
  std::string gdealeraccessrestrictions;

  /// Whether pricing stores a breakdown with each line of this account.
  bool gapplypricingbreakdown = false;

  MailSettings mail;

  /// Whether the authority occurs in a text such as "STAFF SUPER".
  bool authorityIn(std::string_view levels) const { return occursInAnyCase(gauthority, levels); }
  bool isDealerSide() const { return authorityIn("DEALER ADMIN VIEW"); }
};

}  // namespace rvde
