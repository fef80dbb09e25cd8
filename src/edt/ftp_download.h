#pragma once

// Fetching the files of a server folder, optionally only when the server has a newer copy.

#include <filesystem>
#include <string>

#include "edt/ftp_upload.h"
#include "platform/base/date.h"

namespace rvde {

class Session;

struct FtpDownload {
  /// No progress and no pauses.
  bool silent = false;

  /// A name or a pattern with "*" and "?": in small letters, except "*-VLM.CSV" and "*-CRV.CSV".
  std::string pattern;
  FtpLogin account;
  std::filesystem::path localFolder;
  std::string serverFolder;

  /// Set only when the engine refuses passive mode, which this engine never does.
  std::string port;

  bool deleteAfterDownload = false;

  /// When given, and not before August 11, 1954 01:01:01, the files are fetched only when the server's copy
  /// of `pattern` changed later than this.
  DateTime updatedAfter;
};

/// True when the whole list of the folder was gone through, none matching included. A failed step ends the
/// run without a message; an update check that cannot reach the server, or finds the copy current, tells the
/// user so. Names with a folder separator or ".." in them are passed over.
[[nodiscard]] bool comftpdownload(const Session& session, const FtpDownload& download);

}  // namespace rvde
