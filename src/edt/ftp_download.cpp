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

// Mends: the server names the local file; a name with a folder separator, or "." or "..", would write it
// outside the local folder or over the folder itself.
bool isSafeName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string_view::npos;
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

  /// The bar and the message follow each step of a fetch; none in silent mode. Once the whole file is in,
  /// or the first bytes of one whose size the server does not tell, the bar creeps on while the server
  /// finishes the transfer.
  FtpSession::Steps follower(const std::string& pattern) {
    if (!window_) return {};
    received_ = 0;
    percent_ = -1;
    return [this, pattern](std::int64_t bytes, std::int64_t size) {
      if (bytes != received_) {
        received_ = bytes;
        showReceived(pattern, bytes, size);
      }
      if (percent_ == 100) creep();
    };
  }

  void close() { window_.reset(); }

 private:
  void showReceived(const std::string& pattern, std::int64_t bytes, std::int64_t size) {
    if (size <= 0) {
      percent_ = 100;
      return show("", 100);
    }
    const int percent = static_cast<int>(std::min<std::int64_t>(100, bytes * 100 / size));
    if (percent == percent_) return;
    percent_ = percent;
    show(fmt::format("Downloading file {} ...   ( {} / {} )", pattern, bytes, size), percent);
  }

  /// A tenth of the bar for each step, from the start of the run, and round again from a tenth once full.
  void creep() {
    creepTenths_ = creepTenths_ + 1 >= 1000 ? 1 : creepTenths_ + 1;
    show("Releasing Server ... ( This may take a few moments ) ...", creepTenths_ / 10);
  }

  const Session& session_;
  std::unique_ptr<Progress> window_;
  std::int64_t received_ = 0;
  int percent_ = -1;
  int creepTenths_ = 0;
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
    ftp.changeFolder(trim(request.serverFolder));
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
    const FtpSession::Steps shown = progress.follower(pattern);
    std::int64_t arrived = 0;
    const FtpSession::Steps counted = [&](std::int64_t bytes, std::int64_t size) {
      arrived = bytes;
      if (shown) shown(bytes, size);
    };
    for (int attempt = 1; attempt <= kAttempts; ++attempt) {
      arrived = 0;
      try {
        arrived = ftp.get(name, request.localFolder / name, modeFor(pattern), {}, counted);
      } catch (const NetError&) {
        // The attempt that received a byte is the last one, and so is the third: its failure ends the run.
        if (arrived > 0 || attempt == kAttempts) throw;
      }
      if (arrived > 0) break;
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
