#pragma once

// Sending files to an FTP server, and checking afterwards that one arrived.

#include <filesystem>
#include <string>

#include "platform/net/peer.h"
#include "session/settings.h"

namespace rvde {

class Session;

/// "1" when the EDT server must speak TLS: it is asked for it before the login, and a server that cannot, or
/// whose certificate is not trusted, is given no password. "0" or empty, orders go in plain FTP as older
/// servers speak it. Any other value calls no server.
inline constexpr TextSetting guseftptls{"guseftptls", "0"};

/// The certificates that the EDT server is checked against; the system's own when empty.
inline constexpr TextSetting guseftpcafile{"guseftpcafile", ""};

/// A login at an FTP server. The server may be given as "host:port"; without a port it is 21.
struct FtpLogin {
  std::string server;
  std::string user;
  std::string password;

  /// AUTH TLS before the login, refused where the server cannot, and its certificate checked.
  bool tls = false;

  /// The certificates to trust; empty for the system's own.
  std::filesystem::path caFile;

  /// In passive mode, plain FTP unless `tls`: 30 seconds to connect; a transfer that moves less than a
  /// kilobyte a second for 60 seconds, or takes more than an hour, is given up.
  Peer peer() const;
};

/// A login at the EDT server, with TLS as the settings ask. Throws NetError, naming the setting, when
/// `guseftptls` is neither empty, "0" nor "1".
FtpLogin edtServerLogin(const Settings& settings, std::string server, std::string user, std::string password);

struct FtpUpload {
  /// No progress and no pauses; failures are still offered for another try.
  bool silent = false;

  /// Every file of the local folder that matches `fileName`, which may hold wildcards.
  bool multiple = false;

  std::string fileName;
  FtpLogin account;
  std::filesystem::path localFolder;
  std::string serverFolder;

  /// Passive mode always takes, so this is never used.
  std::string port;
};

/// Sends the file or files. A "name.LOG" of the dialogue, password masked, is written in the program folder.
/// False when the user cancelled after a failed step, or a silent upload could not open its log.
[[nodiscard]] bool comftp(const Session& session, const FtpUpload& upload);

/// Fetches `fileName` from the server folder into the local folder and removes it there again. True when it
/// arrived with at least one byte; unless quiet, tells the user when it did not.
[[nodiscard]] bool FindFileOnFtpServer(const Session& session, const FtpLogin& account,
                                       const std::string& serverFolder, const std::string& fileName,
                                       const std::filesystem::path& localFolder, bool quiet);

}  // namespace rvde
