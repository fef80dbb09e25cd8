#pragma once

#include <filesystem>

namespace rvde {

class Session;

/// Gives the screen pieces of the data folder `folder`, and those of the held orders, room for a colour kept
/// by name ("BRONZE"). Where there are none nothing happens. A table that another workstation holds waits for
/// the next start; meanwhile its pieces keep the first two letters of such a colour, which is its code.
void makeRoomForScreenColours(const Session& session, const std::filesystem::path& folder);

}  // namespace rvde
