#pragma once

#include <filesystem>
#include <string_view>

namespace rvde {

class Session;

/// Runs the form from which a plant orders glass ("IGU", also for an empty kind) or screens ("SCREEN") for a
/// batch or a work order, resets the marks of what was ordered, and finds earlier orders. Given a work order,
/// it serves that one alone. Answers the file that a run named last, or an empty path.
std::filesystem::path comglasspo(Session& session, std::string_view kind, std::string_view workOrder = {});

/// The list of the glass vendor's grid codes, which can be edited in place; each edit is stored at once.
void showcardinalgridcodes(Session& session);

}  // namespace rvde
