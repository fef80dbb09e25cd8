#pragma once

// Real servers for the tests of what the program says to the world. Each is one of the small programs in
// peers/, on 127.0.0.1 at a port that it picks itself; it ends by itself after a while, and is ended by its
// pid as soon as the test lets go of it, and waited for until none of its processes is left and its port
// refuses.

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace rvde {

class PeerProcess {
 public:
  /// `script` is a name in peers/, such as "ftp_server.py". Throws when the server gives no port in time.
  PeerProcess(const std::string& script, const std::vector<std::string>& arguments);
  ~PeerProcess();
  PeerProcess(const PeerProcess&) = delete;
  PeerProcess& operator=(const PeerProcess&) = delete;

  int port() const { return port_; }
  pid_t pid() const { return pid_; }

 private:
  pid_t pid_ = 0;
  int port_ = 0;
};

/// A certificate for 127.0.0.1 that the test trusts, and its key, made anew by openssl.
struct TestCertificate {
  std::filesystem::path certificate;
  std::filesystem::path key;
};
TestCertificate makeTestCertificate(const std::filesystem::path& folder);

/// An authority of the test's own, made anew by openssl, that signs the certificates of its peers.
struct TestAuthority {
  std::filesystem::path certificate;
  std::filesystem::path key;
};
TestAuthority makeTestAuthority(const std::filesystem::path& folder);

/// A certificate for `host`, an IP address or a host name, signed by `authority`. Its files are named after
/// the host, so that one folder can hold several.
TestCertificate makeSignedCertificate(const TestAuthority& authority, const std::filesystem::path& folder,
                                      const std::string& host = "127.0.0.1");

/// Every process that descends from `root` now, generation by generation.
std::vector<pid_t> processesUnder(pid_t root);

/// The status line of a process ("pid (name) state parent ..."); empty once there is no such process, also
/// when it ends while the line is read.
std::string processStatus(pid_t process);

/// A port on 127.0.0.1 at which nobody listens.
int unusedPort();

}  // namespace rvde
