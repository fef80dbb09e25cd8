#pragma once

// What the fixes that come with a program update have in common.

#include <string>
#include <string_view>

#include "platform/tables/table.h"
#include "schema/kxdlr.h"

namespace rvde {

class Session;

inline constexpr TextField kDealerShipToFields[] = {kxdlr::fscompany, kxdlr::fsaddr1, kxdlr::fsaddr2,
                                                    kxdlr::fscity,    kxdlr::fsstate, kxdlr::fszip};

/// The installation's own account, trimmed: that of the first of `logins`. Empty when there is none.
std::string installationAccount(const Rows& logins);

/// Commits every pending row, and throws the first failure.
void commitOrThrow(Table& table);

/// Removes an update table from the data directory, unless SysSupp still holds a newer one that is to follow.
void purgeUpdateFile(const Session& session, std::string_view name);

}  // namespace rvde
