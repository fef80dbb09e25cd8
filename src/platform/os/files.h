#pragma once

// Whole files. Each name is found in any letter case, so writing "RVDE.LOG" replaces an "rvde.log".

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/date.h"
#include "platform/os/descriptor.h"

namespace rvde {

/// A file that could not be read or written. `what()` is fit to show, and names the file.
class FileError : public std::runtime_error {
 public:
  FileError(std::filesystem::path file, std::string_view problem);

  const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path file_;
};

bool fileExists(const std::filesystem::path& file);
bool folderExists(const std::filesystem::path& folder);

/// When a file or folder was last written, in local time; nothing when it is missing.
std::optional<DateTime> fileDate(const std::filesystem::path& file);

/// The files of a folder whose names match a pattern such as "rv*.dbf", in the order of their names. A folder
/// that is missing has none.
std::vector<std::filesystem::path> filesIn(const std::filesystem::path& folder,
                                           std::string_view pattern = "*");
std::vector<std::filesystem::path> foldersIn(const std::filesystem::path& folder,
                                             std::string_view pattern = "*");

// These throw FileError.

std::string readFile(const std::filesystem::path& file);

/// As `readFile`, but a link at the name is refused: in a folder that others share, it may lead to a file of
/// this user's that is not to be copied where they can reach it.
std::string readFileThroughNoLink(const std::filesystem::path& file);

/// Written aside and swapped in, so that a failure leaves the old file whole. It is on the disk on return.
void writeFile(const std::filesystem::path& file, std::string_view bytes);

/// Puts a new file in place whole or not at all, and never over another: it is written beside under a hidden
/// name, synced, and linked to its name. Answers false, leaving nothing, when the name is taken meanwhile.
[[nodiscard]] bool placeNewFile(const std::filesystem::path& file, std::string_view bytes);

/// Makes the file when it is missing. What several workstations append is not interleaved. A link at the
/// name is refused.
void appendToFile(const std::filesystem::path& file, std::string_view bytes);

/// Replaces `to` as `writeFile` does, and gives it the date and the permissions of `from`.
void copyFile(const std::filesystem::path& from, const std::filesystem::path& to);

/// A missing file is no fault.
void eraseFile(const std::filesystem::path& file);

/// Makes an empty file in one step that no other process can come between; false when the name is taken.
bool createNewFile(const std::filesystem::path& file);

/// Makes the folder and those above it where they are missing, and answers it as the disk spells it.
std::filesystem::path makeFolder(const std::filesystem::path& folder);

// For what the user of this workstation keeps from the others who use it or share its folders.

/// A new folder, made for this user alone, in the system's folder for temporary files. Its name begins
/// with `prefix`.
std::filesystem::path makeTemporaryFolder(std::string_view prefix);

/// Replaces the file as `writeFile` does, readable by this user alone, and runnable by that user when
/// `runnable`. Its bytes go into a new file that is the user's alone from the moment it is made, so nobody
/// else can have it open as they go in.
void writePrivateFile(const std::filesystem::path& file, std::string_view bytes, bool runnable = false);

/// The same in the open folder `folder`, which `file` names in messages: only its name counts.
void writePrivateFileAt(const OwnedDescriptor& folder, const std::filesystem::path& file,
                        std::string_view bytes, bool runnable = false);

}  // namespace rvde
