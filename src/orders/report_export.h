#pragma once

// The plant's lists of orders written for a spreadsheet: a comma-delimited file in the report folder, named
// for the list and the moment, of which the user is told.

#include <filesystem>
#include <string_view>

namespace rvde {

class Session;
struct Sheet;

/// What becomes of a report folder that is missing: made, or left missing so that the report is not
/// written.
enum class MissingFolder { Made, Left };

/// Writes the sheet as "STEM_YYYYMMDDHHMMSS.csv" in the report folder, and tells "The NAME has been sent to
/// FILE", or "Could not create the NAME." when it was not written; the fault goes to the log. Answers the
/// file when it was written.
std::filesystem::path exportReport(Session& session, const Sheet& sheet, std::string_view stem,
                                   std::string_view name, MissingFolder missing);

}  // namespace rvde
