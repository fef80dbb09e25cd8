#pragma once

// Small routines that move or pack files for transfers: fetching from and sending to an FTP server, copying
// a file, and zip archives. Each stands alone.

#include <filesystem>
#include <string>
#include <string_view>

namespace rvde {

class Session;

/// Where a file goes to or comes from on an FTP server.
struct FtpRequest {
  std::string fileName;
  std::string server;
  std::string user;
  std::string password;
  std::filesystem::path localFolder;
  std::string serverFolder;

  /// Passive mode always takes, so this is never used.
  std::string port;
};

/// Fetches the file from the server's login folder, at a plant only. With `talk`, a failed step is shown
/// and ends it, answering 0, and a fetched file is announced; without, failures are passed over, every step
/// that a server was found for is tried, and it answers 1. Elsewhere it answers 0 and does nothing.
int comftpget_component(const Session& session, const FtpRequest& request, bool talk);

/// Fetches the file from the server folder, showing how far it has come, at a plant only.
void comftpget_component_with_progress(const Session& session, const FtpRequest& request);

/// Sends the local file of the name as given, blanks and all, to the server folder under that name, at a
/// plant only: 1 sent, -1 no login, -2 no such server folder, -3 not sent; 0 elsewhere.
int comftp_component(const Session& session, const FtpRequest& request);

/// Sends an EDT file to the EDT FTP server, then fetches it back as a check. True when the server took it,
/// unless the copy that came back is empty or smaller than the file.
[[nodiscard]] bool ftpexe(const Session& session, const std::filesystem::path& localFolder,
                          std::string_view fileName, std::string_view user, std::string_view password);

/// Copies a file, leaving an existing target alone when `failIfExists`. Non-zero when the copy was made.
int copyfile(const std::filesystem::path& source, const std::filesystem::path& target, bool failIfExists);

/// Packs files into `archiveName` (in capitals, ".ZIP" added) in the archive folder: in "PROMPT" mode one
/// file that the user chooses, in "SKELETON" mode every file of `fileFolder` that matches `pattern`. True
/// when the archive was opened and every file was added; a cancelled choice is true too.
[[nodiscard]] bool zipcomquick(const Session& session, std::string_view mode,
                               const std::filesystem::path& fileFolder, std::string_view pattern,
                               std::string_view archiveName, const std::filesystem::path& archiveFolder);

/// Unpacks an archive into the folder: in "PROMPT" mode, or with no mode, one that the user chooses.
[[nodiscard]] bool unzipcomquick(const Session& session, std::string_view mode,
                                 const std::filesystem::path& archive, const std::filesystem::path& folder,
                                 bool respectPaths, std::string_view password);

}  // namespace rvde
