#include "edt/ftp_upload.h"

#include <fmt/format.h>

#include <memory>

#include "edt/ftp_errors.h"
#include "platform/base/number_text.h"
#include "platform/base/prompts.h"
#include "platform/base/text.h"
#include "platform/net/ftp_client.h"
#include "platform/net/net_error.h"
#include "platform/os/files.h"
#include "session/installation.h"
#include "session/session.h"

namespace rvde {
namespace {

constexpr int kFtpPort = 21;

std::string logNameOf(const std::string& fileName) {
  const std::string stem = contains(fileName, ".") ? textBefore(fileName, ".") : fileName;
  return stem + ".LOG";
}

std::string_view logRefusedText() {
  return "Could not open the error logging file.\r\r"
         "You can prevent this error from ocurring by removing the\r"
         "location/filename located on the EDT Setup Screen, which\r"
         "will turn error logging off for EDT.\r\r"
         "You may also click the \"Retry\" button below to immediately continue\r"
         "EDT without error logging for this EDT session only.\r\r"
         "Or you may click the \"Cancel\" button below to immediately stop EDT.";
}

/// The dialogue's lines into a file; none when the file cannot be opened.
NetLog openLog(const std::filesystem::path& file) {
  try {
    appendToFile(file, "");
  } catch (const FileError&) {
    return {};
  }
  return [file](std::string_view line) {
    try {
      appendToFile(file, std::string(line) + "\r\n");
    } catch (const FileError&) {
      // As a full disk, it ends the log and not the transfer.
    }
  };
}

TransferMode modeFor(const std::string& fileName) {
  const std::filesystem::path name(fileName);
  return sameTextAnyCase(name.extension().string(), ".txt") ? TransferMode::Text : TransferMode::Binary;
}

/// The name with its extension in small letters, as the folder's listing gives it.
std::string listedName(const std::filesystem::path& file) {
  return file.stem().string() + lower(file.extension().string());
}

ProgressLayout uploadLayout(bool multiple) {
  if (multiple)
    return {2, "Connecting to the FTP Server...", "File upload...", "File progress...", "Filename..."};
  return {1, "Connecting to the FTP Server...", "File progress...", "", ""};
}

/// What an interactive upload shows; a silent one shows nothing and does not pause.
class UploadProgress {
 public:
  UploadProgress(const Session& session, const FtpUpload& upload) : session_(session) {
    if (!upload.silent)
      window_ = session.prompts().startProgress(session.caption("Order File Transfer"),
                                                uploadLayout(upload.multiple));
  }

  /// Bar 1 with message 1, then the pause.
  void step(std::string_view message, int percent, Decimal pause = 0) {
    if (!window_) return;
    window_->setBar(1, percent);
    if (!message.empty()) window_->setMessage(1, message);
    if (pause > 0) session_.clock().pause(pause);
  }

  void bar(int which, Decimal percent) {
    if (window_) window_->setBar(which, percent);
  }

  /// The bar that follows a file's bytes as they go; none in silent mode.
  FtpSession::Percent follower(int which) {
    if (!window_) return {};
    return [this, which](int percent, std::int64_t, std::int64_t) { bar(which, percent); };
  }

  void message(int which, std::string_view text) {
    if (window_) window_->setMessage(which, text);
  }

  void tag(int which, std::string_view text) {
    if (window_) window_->setTag(which, text);
  }

  void pause(Decimal seconds) {
    if (window_) session_.clock().pause(seconds);
  }

  void close() { window_.reset(); }

 private:
  const Session& session_;
  std::unique_ptr<Progress> window_;
};

void checkFolder(const std::filesystem::path& folder) {
  if (folderExists(folder)) return;
  throw FtpLocalError(FceCode::LocalFileMissing, "The folder " + folder.string() + " could not be found.");
}

void send(FtpSession& ftp, const std::filesystem::path& file, const std::string& name, TransferMode mode,
          const FtpSession::Percent& progress) {
  if (!fileExists(file)) {
    throw FtpLocalError(FceCode::LocalFileMissing, "The file " + file.string() + " could not be found.");
  }
  const auto size = static_cast<std::int64_t>(std::filesystem::file_size(file));
  const std::int64_t sent = ftp.put(file, name, mode, progress);
  // A text-mode send counts line ends as the server stores them, so only a binary one is held to its size.
  // The plant would take what arrived of an order file for the whole of it.
  if (mode == TransferMode::Binary && sent != size) {
    ftp.removeWhatWasKept(name);
    throw FtpLocalError(FceCode::TransferFailed, "Only part of " + name + " reached the server.");
  }
}

struct Upload {
  const Session& session;
  const FtpUpload& request;
  UploadProgress progress;
  std::optional<FtpSession> ftp;

  bool openSession() {
    NetLog log = openLog(session.installation().gkesdir / logNameOf(request.fileName));
    if (!log) {
      if (request.silent) return false;
      if (!askToRetryFtpStep(session, FceCode::LogUnwritable, logRefusedText())) return false;
    }
    ftp.emplace(request.account.peer(), std::move(log));
    return true;
  }

  bool connect() {
    const Decimal longPause = Decimal::parse("1.5").value();
    progress.pause(1);
    if (!runFtpStep(session, [&] { ftp->logIn(); })) return false;
    session.prompts().clearNotice();
    progress.step("Setting Transfer Mode...", 30, 1);
    progress.step("Setting Server Directory...", 40, longPause);
    if (!runFtpStep(session, [&] { ftp->changeFolder(trim(request.serverFolder)); })) return false;
    progress.step("Setting Local Directory...", 75, longPause);
    if (!runFtpStep(session, [&] { checkFolder(request.localFolder); })) return false;
    progress.step("Setting Local Directory...", 100, longPause);
    return true;
  }

  bool sendOne(const std::string& name) {
    progress.step("Uploading file " + name + " ...", 0, 1);
    const FtpSession::Percent shown = progress.follower(1);
    return runFtpStep(session, [&] { send(*ftp, request.localFolder / name, name, mode(), shown); });
  }

  bool sendAll() {
    const std::vector<std::filesystem::path> files = filesIn(request.localFolder, request.fileName);
    const auto count = static_cast<int>(files.size());
    if (count > 0) {
      progress.step("Uploading Order files.", 0);
      progress.message(2, "Current file being uploaded.");
    }
    for (int at = 0; at < count; ++at) {
      const std::string name = listedName(files[at]);
      progress.bar(1, Decimal(at * 100) / count);
      progress.bar(2, 0);
      progress.pause(1);
      progress.tag(1, "Transfering file number " + std::to_string(at + 1) + " of " + std::to_string(count) +
                          " files . . .");
      progress.tag(2, name);
      const FtpSession::Percent shown = progress.follower(2);
      if (!runFtpStep(session, [&] { send(*ftp, files[at], name, mode(), shown); })) return false;
    }
    return true;
  }

  /// One mode for the whole upload, set by the name asked for: "*.txt" sends every file it matches as text.
  TransferMode mode() const { return modeFor(request.fileName); }

  bool run() {
    if (!openSession() || !connect()) return false;
    const bool sent = request.multiple ? sendAll() : sendOne(trim(request.fileName));
    if (!sent) return false;
    progress.step("", 100, 1);
    return true;
  }
};

/// Anything but the two values is refused: a "yes" or an "on" is someone who meant TLS, and sending the
/// password and the order in clear in its place would be the one thing he did not want.
bool tlsRequired(const Settings& settings) {
  const std::string value = trim(settings[guseftptls]);
  if (value.empty() || value == "0") return false;
  if (value == "1") return true;
  throw NetError(NetError::Kind::Failed,
                 fmt::format("The EDT server was not called: the setting {} in rvde.ini is \"{}\", where 1 "
                             "asks for TLS and 0 for plain FTP.",
                             guseftptls.key, value),
                 0);
}

void tellNotArrived(Prompts& prompts, bool empty) {
  const std::string_view last =
      "You can attempt to resend this order again. If this problem persists, then please contact The "
      "Quellmont "
      "Window Company for resolution.\r";
  const std::string text =
      empty
          ? "The EDT File was sent however the file was empty.\r (There was not any work order data located "
            "inside the sent file)\r\r"
          : "The EDT File was sent however it did not make it to the FTP Server.\r (The EDT File could not "
            "be "
            "located on the server after it had been transmitted)\r\r";
  prompts.tell("EDT File Transfer", text + std::string(last), Icon::Stop);
}

}  // namespace

/// An EDT file is a few kilobytes and an update of the program some tens of megabytes: a line that cannot
/// move a kilobyte a second for a minute, or one file in an hour, has a server that does not mean to finish.
constexpr NetLimits kEdtServerLimits{
    .connectSeconds = 30, .totalSeconds = 3600, .stallSeconds = 60, .floorBytesPerSecond = 1024};

Peer FtpLogin::peer() const {
  const std::string host = trim(server);
  const bool hasPort = contains(host, ":");
  const int port = hasPort ? val(textAfter(host, ":")).toInt() : 0;
  return {.host = hasPort ? textBefore(host, ":") : host,
          .port = port > 0 ? port : kFtpPort,
          .user = trim(user),
          .password = trim(password),
          .security = tls ? Security::StartTls : Security::None,
          .caFile = caFile,
          .limits = kEdtServerLimits};
}

FtpLogin edtServerLogin(const Settings& settings, std::string server, std::string user,
                        std::string password) {
  return {.server = std::move(server),
          .user = std::move(user),
          .password = std::move(password),
          .tls = tlsRequired(settings),
          .caFile = trim(settings[guseftpcafile])};
}

bool comftp(const Session& session, const FtpUpload& upload) {
  Upload run{session, upload, UploadProgress(session, upload), std::nullopt};
  const bool sent = run.run();
  run.progress.close();
  return sent;
}

bool FindFileOnFtpServer(const Session& session, const FtpLogin& account, const std::string& serverFolder,
                         const std::string& fileName, const std::filesystem::path& localFolder, bool quiet) {
  Prompts& prompts = session.prompts();
  prompts.notice("Validating EDT file existence on the FTP Server...");
  const std::filesystem::path copy = localFolder / fileName;
  std::int64_t received = -1;
  try {
    FtpSession ftp(account.peer());
    ftp.logIn();
    try {
      ftp.changeFolder(trim(serverFolder));
    } catch (const NetError&) {
      // The file is then sought in the login folder.
    }
    if (folderExists(localFolder)) received = ftp.get(fileName, copy, TransferMode::Text);
  } catch (const NetError&) {
    received = -1;
  }
  prompts.clearNotice();
  const bool found = received > 0;
  if (!found && !quiet) tellNotArrived(prompts, received == 0);
  eraseFile(copy);
  return found;
}

}  // namespace rvde
