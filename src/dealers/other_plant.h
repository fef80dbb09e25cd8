#pragma once

// The two plants keep their installations side by side: Velmora's in KTR and Corvane's in ZIRUZ, each with
// its tables in Data. A plant writes a dealer account into the other's dealer table, and reads both plants'
// send templates.

#include <filesystem>
#include <string>
#include <string_view>

namespace rvde {

class Row;
class Session;

/// The tables of the plant of that code beside the installation in use: Corvane's for "CRV", and Velmora's
/// for "VLM" or any other code.
std::filesystem::path plantDataFolder(const Session& session, std::string_view plantCode);

/// The plant that is not this one.
std::string otherPlantCode(const Session& session);

/// "Corvane" at Velmora, and "Velmora" anywhere else.
std::string otherPlantCity(const Session& session);

/// Writes the saved dealer into the other plant's dealer table: over the row of the same number, or as a new
/// one. The other plant's open-order balance stays its own, and a new row starts at 0. False, with nothing
/// written, when that table cannot be opened.
[[nodiscard]] bool mirrorDealer(const Session& session, const Row& dealer);

}  // namespace rvde
