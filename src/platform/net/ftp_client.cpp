#include "platform/net/ftp_client.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/net/curl_transfer.h"

namespace rvde {
namespace {

constexpr std::string_view kPeerName = "The FTP server";

/// A separator would reach another folder, a line break would start another command, and a zero byte would
/// end the name early, at another file's name.
constexpr std::string_view kNotInName{"/\\\r\n\0", 5};

/// No real folder's list of names comes near it: a longer one is a server that does not stop.
constexpr std::size_t kMostListingBytes = 16 * 1024 * 1024;

/// The largest file that any fetch takes. The largest real one is an update of the program, some tens of
/// megabytes; an EDT order file is a few kilobytes and an archive of a day's orders a few megabytes. A file
/// that runs past it is a server that does not stop, given up on before it fills the disk.
constexpr std::size_t kMostFileBytes = 256 * 1024 * 1024;

std::vector<std::string> linesOf(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!line.empty()) lines.emplace_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

/// Passes on each new whole percent of a download.
struct PercentShown {
  const FtpSession::Percent& tell;
  const FtpSession::Steps* step = nullptr;
  int last = -1;

  void show(curl_off_t total, curl_off_t now) {
    if (step != nullptr && *step) (*step)(now, std::max<curl_off_t>(total, 0));
    if (total <= 0 || !tell) return;
    const int percent = static_cast<int>(std::min<curl_off_t>(100, now * 100 / total));
    if (percent != last) tell(percent, now, total);
    last = percent;
  }

  static int received(void* self, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    static_cast<PercentShown*>(self)->show(total, now);
    return 0;
  }

  static int sent(void* self, curl_off_t, curl_off_t, curl_off_t total, curl_off_t now) {
    static_cast<PercentShown*>(self)->show(total, now);
    return 0;
  }
};

/// Closes the file however the request ends.
struct OpenFile {
  OpenFile(const std::filesystem::path& path, const char* mode) : file(std::fopen(path.c_str(), mode)) {}
  explicit OpenFile(std::FILE* opened) : file(opened) {}
  ~OpenFile() {
    if (file) std::fclose(file);
  }
  std::FILE* file;
};

/// A new file at `partial`, made here and now, in a download folder that others may share. Whatever a
/// download cut short left there goes first; a link there is someone else's doing, and is not followed, so
/// that the file it leads to is not emptied. Nothing, with `why` told, when it cannot be made.
std::FILE* newPartialFile(const std::filesystem::path& partial, std::string& why) {
  struct stat status {};
  if (lstat(partial.c_str(), &status) == 0) {
    if (S_ISLNK(status.st_mode)) {
      why = "a link stands at " + partial.string() + ", which may lead to another's file: it is not followed";
      return nullptr;
    }
    unlink(partial.c_str());
  }
  constexpr mode_t kAnyoneMayWrite = 0666;
  const int descriptor =
      open(partial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kAnyoneMayWrite);
  std::FILE* file = descriptor >= 0 ? fdopen(descriptor, "wb") : nullptr;
  if (file) return file;
  why = fmt::format("{} could not be made ({})", partial.string(), std::strerror(errno));
  if (descriptor >= 0) close(descriptor);
  return nullptr;
}

}  // namespace

struct FtpSession::Connection {
  Connection(Peer peer, NetLog log)
      : server(std::move(peer)),
        transfer(std::string(kPeerName), server.address(), std::move(log), {server.password}) {}

  Peer server;
  CurlTransfer transfer;
  std::vector<std::string> folders;

  /// Starts a request on the kept connection.
  CURL* start(const std::string& url) {
    transfer.reset(server.caFile, server.limits);
    CURL* curl = transfer.handle();
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_USERNAME, server.user.c_str());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, server.password.c_str());
    curl_easy_setopt(curl, CURLOPT_FTP_USE_EPSV, 1L);
    curl_easy_setopt(curl, CURLOPT_USE_SSL,
                     server.security == Security::None ? CURLUSESSL_NONE : CURLUSESSL_ALL);
    return curl;
  }

  std::string folderUrl(const std::vector<std::string>& path) {
    const std::string scheme = server.security == Security::Tls ? "ftps" : "ftp";
    std::string url = fmt::format("{}://{}:{}/", scheme, server.host, server.port);
    for (const std::string& folder : path) url += escapedSegment(transfer.handle(), folder) + "/";
    return url;
  }

  std::string fileUrl(std::string_view name) {
    checkName(name);
    return folderUrl(folders) + escapedSegment(transfer.handle(), name);
  }

  void checkName(std::string_view name) const {
    if (!name.empty() && name != "." && name != ".." &&
        name.find_first_of(kNotInName) == std::string_view::npos) {
      return;
    }
    // The message shows a control character as "?", so that it neither ends early nor breaks its line.
    std::string shown(name);
    for (char& c : shown) c = static_cast<unsigned char>(c) < ' ' ? '?' : c;
    throw NetError(NetError::Kind::Failed,
                   fmt::format("{} {} was not asked for \"{}\": that is no file name.", kPeerName,
                               server.address(), shown),
                   0);
  }

  /// A command sent in the current folder, with no transfer.
  void command(const std::string& line, std::string_view step) {
    CURL* curl = start(folderUrl(folders));
    curl_easy_setopt(curl, CURLOPT_QUOTE, transfer.keep(curl_slist_append(nullptr, line.c_str())));
    curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    transfer.perform(step);
  }
};

FtpSession::FtpSession(Peer server, NetLog log)
    : connection_(std::make_unique<Connection>(std::move(server), std::move(log))) {}
FtpSession::~FtpSession() = default;
FtpSession::FtpSession(FtpSession&&) noexcept = default;
FtpSession& FtpSession::operator=(FtpSession&&) noexcept = default;

void FtpSession::logIn() {
  CURL* curl = connection_->start(connection_->folderUrl({}));
  curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
  connection_->transfer.perform("logging in");
}

void FtpSession::changeFolder(std::string_view path) {
  std::vector<std::string> folders =
      path.starts_with('/') ? std::vector<std::string>{} : connection_->folders;
  std::string_view rest = path;
  while (!rest.empty()) {
    const std::size_t end = rest.find('/');
    const std::string_view folder = rest.substr(0, end);
    if (folder == "..") {
      if (!folders.empty()) folders.pop_back();
    } else if (!folder.empty() && folder != ".") {
      connection_->checkName(folder);
      folders.emplace_back(folder);
    }
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  CURL* curl = connection_->start(connection_->folderUrl(folders));
  curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
  connection_->transfer.perform(fmt::format("changing to the folder \"{}\"", path));
  connection_->folders = std::move(folders);
}

std::string FtpSession::currentFolder() const {
  std::string path = "/";
  for (const std::string& folder : connection_->folders) path += folder + "/";
  return path;
}

void FtpSession::makeFolder(std::string_view name) {
  connection_->checkName(name);
  connection_->command(fmt::format("MKD {}", name), fmt::format("making the folder \"{}\"", name));
}

std::vector<std::string> FtpSession::names() {
  std::string listing;
  CURL* curl = connection_->start(connection_->folderUrl(connection_->folders));
  curl_easy_setopt(curl, CURLOPT_DIRLISTONLY, 1L);
  connection_->transfer.collect(listing, kMostListingBytes);
  connection_->transfer.perform("listing the folder");
  return linesOf(listing);
}

std::int64_t FtpSession::put(const std::filesystem::path& local, std::string_view name, TransferMode mode,
                             const Percent& progress) {
  const std::string url = connection_->fileUrl(name);
  OpenFile file(local, "rb");
  if (!file.file) {
    throw NetError(NetError::Kind::Failed,
                   fmt::format("{} {} was not given {}: the file could not be read.", kPeerName,
                               connection_->server.address(), local.string()),
                   0);
  }
  CURL* curl = connection_->start(url);
  curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(curl, CURLOPT_READDATA, file.file);
  curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE,
                   static_cast<curl_off_t>(std::filesystem::file_size(local)));
  curl_easy_setopt(curl, CURLOPT_TRANSFERTEXT, mode == TransferMode::Text ? 1L : 0L);
  PercentShown shown{progress};
  if (progress) {
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &PercentShown::sent);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &shown);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  }
  curl_off_t sent = 0;
  try {
    connection_->transfer.perform(fmt::format("storing \"{}\"", name));
  } catch (const NetError&) {
    // Only once bytes went has the server opened the file, and a copy stored before is gone already.
    curl_easy_getinfo(curl, CURLINFO_SIZE_UPLOAD_T, &sent);
    if (sent > 0) removeWhatWasKept(name);
    throw;
  }
  curl_easy_getinfo(curl, CURLINFO_SIZE_UPLOAD_T, &sent);
  return sent;
}

std::int64_t FtpSession::get(std::string_view name, const std::filesystem::path& local, TransferMode mode,
                             const Percent& progress, const Steps& steps) {
  const std::string url = connection_->fileUrl(name);
  std::filesystem::path partial = local;
  partial += ".partial";
  curl_off_t received = 0;
  {
    std::string why;
    OpenFile file(newPartialFile(partial, why));
    if (!file.file) {
      throw NetError(NetError::Kind::Failed,
                     fmt::format("{} {}: \"{}\" could not be stored as {}: {}.", kPeerName,
                                 connection_->server.address(), name, local.string(), why),
                     0);
    }
    CURL* curl = connection_->start(url);
    connection_->transfer.writeInto(file.file, kMostFileBytes);
    curl_easy_setopt(curl, CURLOPT_TRANSFERTEXT, mode == TransferMode::Text ? 1L : 0L);
    PercentShown shown{progress, &steps};
    if (progress || steps) {
      curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &PercentShown::received);
      curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &shown);
      curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    }
    try {
      connection_->transfer.perform(fmt::format("fetching \"{}\"", name));
    } catch (...) {
      std::fclose(file.file);
      file.file = nullptr;
      std::filesystem::remove(partial);
      throw;
    }
    curl_easy_getinfo(curl, CURLINFO_SIZE_DOWNLOAD_T, &received);
    // The last bytes reach the disk only as the file closes: a disk that is full then leaves it short.
    const bool whole = std::fclose(file.file) == 0;
    file.file = nullptr;
    if (!whole) {
      std::filesystem::remove(partial);
      throw NetError(NetError::Kind::Failed,
                     fmt::format("{} {}: \"{}\" could not be stored as {}: {}.", kPeerName,
                                 connection_->server.address(), name, local.string(), std::strerror(errno)),
                     0);
    }
  }
  std::error_code moved;
  std::filesystem::rename(partial, local, moved);
  if (moved) {
    // Something that cannot be replaced, a folder say, stands at the file's own name.
    std::filesystem::remove(partial);
    throw NetError(NetError::Kind::Failed,
                   fmt::format("{} {}: \"{}\" could not be stored as {}: {}.", kPeerName,
                               connection_->server.address(), name, local.string(), moved.message()),
                   0);
  }
  return received;
}

std::optional<DateTime> FtpSession::modified(std::string_view name) {
  CURL* curl = connection_->start(connection_->fileUrl(name));
  curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
  curl_easy_setopt(curl, CURLOPT_FILETIME, 1L);
  connection_->transfer.perform(fmt::format("telling when \"{}\" changed", name));
  curl_off_t seconds = -1;
  curl_easy_getinfo(curl, CURLINFO_FILETIME_T, &seconds);
  if (seconds < 0) return std::nullopt;
  return DateTime(Date(1970, 1, 1)) + static_cast<std::int64_t>(seconds);
}

void FtpSession::removeWhatWasKept(std::string_view name) {
  try {
    remove(name);
  } catch (const NetError&) {
    // Nothing was kept, or the server is gone; the failed store is what the caller hears of.
  }
}

void FtpSession::remove(std::string_view name) {
  connection_->checkName(name);
  connection_->command(fmt::format("DELE {}", name), fmt::format("deleting \"{}\"", name));
}

}  // namespace rvde
