#pragma once

// Who a client talks to, and how long it waits for them.

#include <filesystem>
#include <string>

namespace rvde {

enum class Security {
  /// Plain text all the way: only for a peer on this machine.
  None,
  /// Plain connection, then STARTTLS (or AUTH TLS) before the login; refused if the peer cannot.
  StartTls,
  /// TLS from the first byte.
  Tls,
};

struct NetLimits {
  /// For the connection and the TLS handshake.
  int connectSeconds = 15;

  /// For one whole request, transfer included. A peer that stops answering is given up on after this; 0 sets
  /// no bound but `stallSeconds`.
  int totalSeconds = 120;

  /// How long a request may go without a byte moving; `totalSeconds` when 0.
  int stallSeconds = 0;

  /// A request that moves fewer bytes a second than this, over `stallSeconds`, is given up on: a peer that
  /// lets a file trickle in a few bytes at a time holds the program for as long as it likes otherwise.
  int floorBytesPerSecond = 1;
};

struct Peer {
  std::string host;
  int port = 0;
  std::string user;

  /// In the clear only here, in memory, on its way to the peer; never logged.
  std::string password;

  Security security = Security::StartTls;

  /// The certificates to trust; empty for the system's own.
  std::filesystem::path caFile;

  NetLimits limits;

  /// "127.0.0.1:2121".
  std::string address() const { return host + ":" + std::to_string(port); }
};

}  // namespace rvde
