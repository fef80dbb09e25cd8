#include "support/peer_process.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "support/project_folders.h"

namespace rvde {
namespace {

constexpr int kMillisecondsToStart = 20000;

[[noreturn]] void becomePeer(const std::filesystem::path& script, const std::vector<std::string>& arguments,
                             int output) {
  dup2(output, STDOUT_FILENO);
  std::vector<std::string> words{"python3", script.string()};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  execv("/usr/bin/python3", argv.data());
  _exit(127);
}

/// The first line the peer writes: its port.
int readPort(int input) {
  std::string line;
  pollfd waiting{input, POLLIN, 0};
  while (line.find('\n') == std::string::npos) {
    if (poll(&waiting, 1, kMillisecondsToStart) <= 0) return 0;
    char bytes[64];
    const ssize_t count = read(input, bytes, sizeof bytes);
    if (count <= 0) return 0;
    line.append(bytes, static_cast<std::size_t>(count));
  }
  return std::stoi(line);
}

}  // namespace

PeerProcess::PeerProcess(const std::string& script, const std::vector<std::string>& arguments) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) throw std::runtime_error("no pipe for " + script);
  pid_ = fork();
  if (pid_ == 0) {
    // Its own group, so that whatever it starts in turn ends with it.
    setpgid(0, 0);
    close(pipeEnds[0]);
    becomePeer(sourceFolder() / "tests/support/peers" / script, arguments, pipeEnds[1]);
  }
  close(pipeEnds[1]);
  port_ = readPort(pipeEnds[0]);
  close(pipeEnds[0]);
  if (port_ <= 0) {
    kill(-pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    throw std::runtime_error(script + " did not start");
  }
}

namespace {

/// The parent and the state of a process ('Z' once it has died and waits to be reaped); nothing when there is
/// no such process.
std::optional<std::pair<pid_t, char>> parentAndState(pid_t process) {
  const std::string text = processStatus(process);
  // "pid (name) state parent ...", where the name may hold blanks and parentheses of its own.
  const std::size_t nameEnd = text.rfind(')');
  if (nameEnd == std::string::npos) return std::nullopt;
  std::istringstream rest(text.substr(nameEnd + 1));
  char state = 0;
  pid_t parent = 0;
  if (!(rest >> state >> parent)) return std::nullopt;
  return std::pair(parent, state);
}

bool isAlive(pid_t process) {
  const auto found = parentAndState(process);
  return found && found->second != 'Z';
}

bool portRefuses(int port) {
  const int probe = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  const bool refused = connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0;
  close(probe);
  return refused;
}

}  // namespace

std::string processStatus(pid_t process) {
  std::ifstream file("/proc/" + std::to_string(process) + "/stat");
  // A process that ends between the opening and the reading fails the read, and the stream's buffer throws
  // that at its iterator rather than setting a state.
  try {
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  } catch (const std::ios_base::failure&) {
    return "";
  }
}

std::vector<pid_t> processesUnder(pid_t root) {
  std::vector<std::pair<pid_t, pid_t>> parents;
  // Processes come and go while the list is read; a destructor calls this, so nothing here may throw.
  std::error_code error;
  for (std::filesystem::directory_iterator entries("/proc", error), end; !error && entries != end;
       entries.increment(error)) {
    const std::string name = entries->path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    const pid_t process = std::stoi(name);
    if (const auto found = parentAndState(process)) parents.emplace_back(process, found->first);
  }
  std::vector<pid_t> under{root};
  for (std::size_t at = 0; at < under.size(); ++at) {
    for (const auto& [process, parent] : parents) {
      if (parent == under[at]) under.push_back(process);
    }
  }
  under.erase(under.begin());
  return under;
}

PeerProcess::~PeerProcess() {
  if (pid_ <= 0) return;
  // A database server's processes each go into a session of their own, out of reach of the group's signal,
  // and one may still answer a connection that it holds: every one is ended, and waited for, before a test
  // counts on the peer being gone. The group is held still meanwhile, so that none is started unseen.
  kill(-pid_, SIGSTOP);
  const std::vector<pid_t> under = processesUnder(pid_);
  kill(-pid_, SIGKILL);
  for (const pid_t process : under) kill(process, SIGKILL);
  waitpid(pid_, nullptr, 0);
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  const auto gone = [&] {
    for (const pid_t process : under) {
      if (isAlive(process)) return false;
    }
    return portRefuses(port_);
  };
  while (!gone() && std::chrono::steady_clock::now() < end) usleep(10 * 1000);
  pid_ = 0;
}

namespace {

void runOpenssl(std::vector<std::string> words) {
  words.insert(words.begin(), "openssl");
  const pid_t child = fork();
  if (child == 0) {
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    freopen("/dev/null", "w", stderr);
    execvp("openssl", argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  if (status != 0) throw std::runtime_error("openssl made no certificate");
}

}  // namespace

TestCertificate makeTestCertificate(const std::filesystem::path& folder) {
  TestCertificate made{folder / "peer.crt", folder / "peer.key"};
  runOpenssl({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=127.0.0.1",
              "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", made.key.string(), "-out",
              made.certificate.string()});
  return made;
}

TestAuthority makeTestAuthority(const std::filesystem::path& folder) {
  TestAuthority made{folder / "authority.crt", folder / "authority.key"};
  runOpenssl({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=Test Authority",
              "-keyout", made.key.string(), "-out", made.certificate.string()});
  return made;
}

TestCertificate makeSignedCertificate(const TestAuthority& authority, const std::filesystem::path& folder,
                                      const std::string& host) {
  TestCertificate made{folder / (host + ".crt"), folder / (host + ".key")};
  const bool isAddress = host.find_first_not_of("0123456789.") == std::string::npos;
  runOpenssl({"req",
              "-x509",
              "-newkey",
              "rsa:2048",
              "-nodes",
              "-days",
              "2",
              "-subj",
              "/CN=" + host,
              "-addext",
              std::string("subjectAltName=") + (isAddress ? "IP:" : "DNS:") + host,
              "-addext",
              "basicConstraints=critical,CA:FALSE",
              "-CA",
              authority.certificate.string(),
              "-CAkey",
              authority.key.string(),
              "-keyout",
              made.key.string(),
              "-out",
              made.certificate.string()});
  return made;
}

int unusedPort() {
  const int listener = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t length = sizeof address;
  getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
  close(listener);
  return ntohs(address.sin_port);
}

}  // namespace rvde
