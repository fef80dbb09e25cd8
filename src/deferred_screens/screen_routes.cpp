/*
 * Walks the route table in code order, drops suspended routes and swaps an empty result for one
 * blank pair, so that callers can count on a first row.
 */
#include "deferred_screens/screen_routes.h"

#include "schema/header_lookups.h"
#include "session/session.h"

namespace rvde {

std::vector<std::vector<std::string>> openRoutes(const Session& session) {
  std::vector<std::vector<std::string>> routes;
  for (const Row& route : session.table(rvroutes::table).rows(rvroutes::FDISTRIB)) {
    if (!route[rvroutes::fsuspend]) routes.push_back({route[rvroutes::fdistrib], route[rvroutes::fdesc]});
  }
  return routes.empty() ? std::vector<std::vector<std::string>>{{"", ""}} : routes;
}

}  // namespace rvde
