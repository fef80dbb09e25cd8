#pragma once

// What the home screen does, apart from showing itself.

#include <string>
#include <string_view>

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

/// Logs the user on to the database other than the one that the selection names ("Primary Database" or
/// "Local Database", in any case), and turns to it. Where that one does not know the user or the password,
/// it offers to end the program and answers false; an empty selection answers false at once.
bool switcheddatabase(Session& session, std::string_view selection);

/// The database box's double-click: turns from the database that `gdatadirsel` names to the other one, and
/// names that one there.
void switchFromDatabaseBox(Session& session);

/// Where the plant has left "resp.txt" in the data directory, asks for the code that lifts the account's
/// restrictions.
void unlockRestrictions(Session& session);

}  // namespace rvde
