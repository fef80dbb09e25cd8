#pragma once

// One login at an FTP server, in passive mode, kept for several requests.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/date.h"
#include "platform/net/net_log.h"
#include "platform/net/peer.h"

namespace rvde {

/// Text turns line ends into the receiver's own; binary moves the bytes as they are.
enum class TransferMode { Text, Binary };

/// Every request throws a NetError that names the server and the step. Names are those of the current
/// folder; one with a slash, a line break or a zero byte in it is refused before anything is sent.
class FtpSession {
 public:
  /// `Security::None` is plain FTP; `StartTls` asks AUTH TLS before the login.
  explicit FtpSession(Peer server, NetLog log = {});
  ~FtpSession();
  FtpSession(FtpSession&&) noexcept;
  FtpSession& operator=(FtpSession&&) noexcept;

  /// Connects and logs in.
  void logIn();

  /// A path of folders from the login folder ("outbox/2026"), ".." for the one above, "/" for the login
  /// folder itself. The server must know the folder.
  void changeFolder(std::string_view path);
  std::string currentFolder() const;

  void makeFolder(std::string_view name);

  /// The names in the current folder. A list longer than any folder holds is a server that does not stop,
  /// and is given up on.
  std::vector<std::string> names();

  /// Told the percent moved, from 0 to 100, with the bytes moved and the file's size, each time the percent
  /// grows, where the size of the file is known.
  using Percent = std::function<void(int percent, std::int64_t bytes, std::int64_t size)>;

  /// Told at every step of a fetch while it runs, whether bytes came or not, the bytes received so far and
  /// the file's size; a size of 0 where the server does not tell it.
  using Steps = std::function<void(std::int64_t bytes, std::int64_t size)>;

  /// Answers the bytes sent. A server that hangs up or runs out of room in the middle of the file may keep
  /// what it had, and whoever collects files there would take it for whole: a store that fails once bytes
  /// went takes the file off again as far as the server still lets it, before it throws.
  std::int64_t put(const std::filesystem::path& local, std::string_view name, TransferMode mode,
                   const Percent& progress = {});

  /// Answers the bytes received. The local file appears whole or not at all. The percent is known where the
  /// server says how large the file is. A file that runs past 256 MiB, far more than any that the program
  /// fetches, is a server that does not stop: it is given up on, and nothing of it is kept.
  std::int64_t get(std::string_view name, const std::filesystem::path& local, TransferMode mode,
                   const Percent& progress = {}, const Steps& steps = {});

  /// When the file last changed, in UTC; nothing where the server does not say.
  std::optional<DateTime> modified(std::string_view name);

  void remove(std::string_view name);

  /// `remove` as far as it goes, without a failure: for what a failed store may have left.
  void removeWhatWasKept(std::string_view name);

 private:
  struct Connection;
  std::unique_ptr<Connection> connection_;
};

}  // namespace rvde
