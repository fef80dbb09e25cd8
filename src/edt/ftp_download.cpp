#include "edt/ftp_download.h"

#include <fmt/format.h>
#include <fnmatch.h>

#include <memory>

#include "platform/base/prompts.h"
#include "platform/base/text.h"
#include "platform/net/ftp_client.h"
#include "platform/net/net_error.h"
#include "platform/os/files.h"
#include "session/session.h"

namespace rvde {
namespace {

constexpr int kAttempts = 3;

const DateTime kEarliestCheck(Date(1954, 8, 11), 1, 1, 1);

std::string preparedPattern(std::string_view pattern) {
  const std::string trimmed = trim(pattern);
  if (sameAsOneOf(upper(trimmed), {"*-VLM.CSV", "*-CRV.CSV"})) return upper(trimmed);
  return lower(trimmed);
}

/// Set once for the run, from the name or pattern asked for: "*" fetches a text file byte for byte.
TransferMode modeFor(std::string_view pattern) {
  const std::string extension = lower(std::filesystem::path(pattern).extension().string());
  return extension == ".txt" || extension == ".csv" ? TransferMode::Text : TransferMode::Binary;
}

bool matches(std::string_view pattern, std::string_view name) {
  return fnmatch(upper(pattern).c_str(), upper(name).c_str(), FNM_NOESCAPE) == 0;
}

/// A name that would reach outside the local folder.
bool isSafeName(std::string_view name) {
  return !name.empty() && name.find_first_of("/\\") == std::string_view::npos && !contains(name, "..");
}

class DownloadProgress {
 public:
  DownloadProgress(const Session& session, bool silent) : session_(session) {
    if (!silent) {
      window_ = session.prompts().startProgress(
          session.caption("Remote File Download"),
          {1, "Connecting to the Remote Server...", "File progress...", "", ""});
    }
  }

  /// Bar 1 and, when given, message 1; then the pause.
  void show(std::string_view message, int percent, Decimal pause = 0) {
    if (!window_) return;
    window_->setBar(1, percent);
    if (!message.empty()) window_->setMessage(1, message);
    if (pause > 0) session_.clock().pause(pause);
  }

  /// The bar and the message follow the bytes received; none in silent mode.
  FtpSession::Percent follower(const std::string& pattern) {
    if (!window_) return {};
    return [this, pattern](int percent, std::int64_t bytes, std::int64_t size) {
      show(fmt::format("Downloading file {} ...   ( {} / {} )", pattern, bytes, size), percent);
    };
  }

  void close() { window_.reset(); }

 private:
  const Session& session_;
  std::unique_ptr<Progress> window_;
};

struct Download {
  const Session& session;
  const FtpDownload& request;
  std::string pattern = preparedPattern(request.pattern);
  DownloadProgress progress{session, request.silent};

  void setUp(FtpSession& ftp) {
    const Decimal longPause = Decimal::parse("1.5").value();
    progress.show("", 0, 1);
    ftp.logIn();
    session.prompts().clearNotice();
    progress.show("Setting Transfer Mode...", 30, 1);
    progress.show("Setting Server Directory...", 40, longPause);
    const std::string folder = trim(request.serverFolder);
    if (!folder.empty()) ftp.changeFolder(folder);
    progress.show("Setting Local Directory...", 75, longPause);
    if (!folderExists(request.localFolder)) {
      throw NetError(NetError::Kind::Failed,
                     "The local folder " + request.localFolder.string() + " is missing.", 0);
    }
    progress.show("Setting Local Directory...", 100, longPause);
  }

  /// Answers whether the run may go on, after telling the user why not.
  bool serverIsNewer(FtpSession& ftp) {
    if (request.updatedAfter.isBlank() || request.updatedAfter < kEarliestCheck) return true;
    std::optional<DateTime> changed;
    try {
      changed = ftp.modified(pattern);
    } catch (const NetError&) {
      changed.reset();
    }
    progress.close();
    if (!changed || changed->isBlank()) {
      session.prompts().tell("Update Check", "Cannot contact Update Server. Please try again later.");
      return false;
    }
    if (*changed > request.updatedAfter) return true;
    session.prompts().tell("Update Check", "You already have the most current version available.");
    return false;
  }

  void fetch(FtpSession& ftp, const std::string& name) {
    progress.show("Downloading file " + pattern + " ...", 0, 1);
    // The library tells the bytes as they come, not each step of a driver: a file of unknown size shows its
    // full bar once it is in, and no bar creeps while the server lets go of it.
    const FtpSession::Percent shown = progress.follower(pattern);
    for (int attempt = 1; attempt <= kAttempts; ++attempt) {
      std::int64_t received = 0;
      try {
        received = ftp.get(name, request.localFolder / name, modeFor(pattern), shown);
      } catch (const NetError&) {
        // A fetch that failed is tried again; only the last attempt's failure ends the run.
        if (attempt == kAttempts) throw;
      }
      progress.show("", 100);
      if (received > 0) break;
    }
    if (!request.deleteAfterDownload) return;
    try {
      ftp.remove(name);
    } catch (const NetError&) {
      // The file is fetched all the same; it stays on the server.
    }
  }

  bool run() {
    FtpSession ftp(request.account.peer());
    setUp(ftp);
    if (!serverIsNewer(ftp)) return false;
    for (const std::string& name : ftp.names()) {
      if (isSafeName(name) && matches(pattern, name)) fetch(ftp, name);
    }
    return true;
  }
};

}  // namespace

bool comftpdownload(const Session& session, const FtpDownload& download) {
  Download run{session, download};
  bool done = false;
  try {
    done = run.run();
  } catch (const NetError&) {
    done = false;
  }
  run.progress.close();
  return done;
}

}  // namespace rvde
