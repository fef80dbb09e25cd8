#pragma once

// The transfer database on a removable drive, and the order text file of the EDT format.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace rvde {

class OpenOrder;
class Session;

/// Asks for the folder of a transfer database, refusing one inside the program's folder and offering to
/// make an empty one. Nothing when none is chosen. The folder ends in a separator.
std::optional<std::filesystem::path> comfindtrdb(const Session& session,
                                                 const std::filesystem::path& previous);

/// Brings the four transfer tables of the folder to the current layout, and closes them again.
[[nodiscard]] bool update_tr_tables(const Session& session, const std::filesystem::path& folder);

/// Copies the order into the transfer database of the folder ("OUT") or from it ("IN"). A text that is not
/// empty when it was copied.
std::string comtranrec(const OpenOrder& order, const std::filesystem::path& folder, std::string_view doctype,
                       std::string_view direction, std::string_view orderNumber, std::string_view pono,
                       std::string_view jobname);

/// Writes the order as the EDT text file at `file`. True when the file was written.
[[nodiscard]] bool writetransferdatatotextfile(const OpenOrder& order, const std::filesystem::path& file,
                                               std::string_view orderNumber);

}  // namespace rvde
