#pragma once

namespace rvde {

class Session;

/// On a portable computer, brings the local database up to date from the primary one.
void synclocaltoprimary(Session& session);

}  // namespace rvde
