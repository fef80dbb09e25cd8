#pragma once

namespace rvde {

class Session;

/// On a portable computer, brings the local database up to date from the primary one: dealers, logins and
/// account settings row by row, and the reference tables where the primary's are newer. Nothing goes the
/// other way. A table that cannot be had is logged, and waits for the next start.
void synclocaltoprimary(Session& session);

}  // namespace rvde
