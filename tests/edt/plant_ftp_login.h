#pragma once

// The plant's FTP account on a server that a test started on this machine.

#include <string>

#include "edt/ftp_upload.h"
#include "support/peer_process.h"

namespace rvde {

/// The account "plant" with `password` at the server's own port of 127.0.0.1.
inline FtpLogin plantLoginAt(const PeerProcess& server, std::string password) {
  return {"127.0.0.1:" + std::to_string(server.port()), "plant", std::move(password)};
}

}  // namespace rvde
