#pragma once

// The plant's FTP account on a server that a test started on this machine.

#include <filesystem>
#include <string>
#include <vector>

#include "edt/ftp_upload.h"
#include "support/peer_process.h"

namespace rvde {

/// The account "plant" with `password` at the server's own port of 127.0.0.1.
inline FtpLogin plantLoginAt(const PeerProcess& server, std::string password) {
  return {"127.0.0.1:" + std::to_string(server.port()), "plant", std::move(password)};
}

/// An FTP server of this machine serving `root` to the account "plant" with `password` for 60 seconds;
/// `options` go to the server script as they stand, such as "--read-only".
inline PeerProcess plantFtpServer(const std::filesystem::path& root, std::string password,
                                  std::vector<std::string> options = {}) {
  std::vector<std::string> arguments{root.string(), "plant", std::move(password), "60"};
  arguments.insert(arguments.end(), options.begin(), options.end());
  return PeerProcess("ftp_server.py", arguments);
}

}  // namespace rvde
