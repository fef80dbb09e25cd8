#pragma once

// What the home screen does, apart from showing itself.

#include <string>

#include "session/settings.h"

namespace rvde {

class Session;

/// Dealers whose quotes take every change of discount, whatever their database says.
inline constexpr AccountList kRepricedQuoteAccounts{"grepricedquoteaccounts"};

/// The firm's own accounts, whose login leaves special pricing alone; and dealers whose login always ends it.
inline constexpr AccountList kInHouseAccounts{"ginhouseaccounts"};
inline constexpr AccountList kNoSpecialPricingAccounts{"gnospecialpricingaccounts"};

/// The text of a program update that is waiting. Nothing announces one at present.
struct UpdateNews {
  std::string glatestupdatetext;
};

/// The settings and data fixes that follow from who has logged in. It runs once, before the screen shows.
void prepareForUser(const Session& session);

std::string homeCaption(const Session& session);

/// Logs the user on to the installation's other database, and turns to it. Where that one does not know the
/// user or the password, it offers to end the program and answers false.
bool switcheddatabase(Session& session);

/// Where the plant has left "resp.txt" in the data directory, asks for the code that lifts the account's
/// restrictions.
void unlockRestrictions(Session& session);

}  // namespace rvde
