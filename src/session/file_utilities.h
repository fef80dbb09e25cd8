#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace rvde {

class Session;
class Table;

/// Whether the file was deleted. It never throws.
bool deletefile(const std::filesystem::path& file);

enum class BlanksBecome { Underscores, Hyphens };

/// A job name or the like as the stem of a file name. Points are dropped, so add the extension afterwards.
std::string comvalidatename(std::string_view name, BlanksBecome blanks = BlanksBecome::Underscores);

enum class TemporaryFile { Table, Index, Other };

/// A name in the installation's TEMP folder that no file has and no earlier call gave. Nothing is created.
std::filesystem::path kes1h(const Session& session, TemporaryFile kind = TemporaryFile::Other);

/// An underscore and nine letters and digits from the date and time, never the same twice in one run.
std::string uniqueName(const Session& session);

/// Copies the parts, the bills of materials and, when given, the material transactions into time-stamped
/// tables in the data directory's Backup folder, which must exist. True when every copy was made.
[[nodiscard]] bool combackupkxitmkxwtxn(const Session& session, const Table& parts, const Table& bills,
                                        const Table* transactions = nullptr);

}  // namespace rvde

namespace rvde {

/// Whether the file is there, looking again each tenth of a second until `seconds` have passed.
[[nodiscard]] bool waitForFile(const Session& session, const std::filesystem::path& file, int seconds);

/// How long a PDF made of page images is waited for.
inline constexpr int kPdfWaitSeconds = 5;

/// Makes the PDF of a page-image file, waits for it, and deletes the page images once it is there; where it
/// did not appear they stay. Whether the PDF is there. Throws FileError where the conversion failed.
[[nodiscard]] bool convertPageImages(const Session& session, const std::filesystem::path& images,
                                     const std::filesystem::path& pdf);

}  // namespace rvde
