#include <fmt/core.h>

#include <cstdio>
#include <exception>
#include <iostream>
#include <vector>

#include "platform/base/encoding.h"
#include "platform/os/machine.h"
#include "sample/installation.h"
#include "sample/received_orders.h"
#include "session/credentials.h"
#include "session/settings_password.h"

namespace {

/// Secrets come on standard input, since other users can read a command's arguments.
void protectPasswords() {
  std::string line;
  std::getline(std::cin, line);
  rvde::Settings settings;
  settings.set(rvde::kCredentialKeyPhrase.key, rvde::fromUtf8(line));
  while (std::getline(std::cin, line))
    fmt::print("{}\n", rvde::passwordAsSetting(settings, rvde::fromUtf8(line)));
}

/// As the plant's receiving does, for a plant that `rvde-sample plant DIR` made.
int receiveOrders(const std::filesystem::path& root, const std::vector<std::filesystem::path>& files) {
  try {
    for (const rvde::sample::Receipt& receipt : rvde::sample::receiveEdtFiles(root, files))
      fmt::print("{}\n", receipt.told());
  } catch (const std::exception& fault) {
    fmt::print(stderr, "rvde-sample: {}\n", fault.what());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]) == "protect") {
    protectPasswords();
    return 0;
  }
  if (argc >= 4 && std::string_view(argv[1]) == "receive") {
    const std::vector<std::filesystem::path> files(argv + 3, argv + argc);
    return receiveOrders(argv[2], files);
  }
  const auto kind = argc == 3 ? rvde::sample::kindNamed(argv[1]) : std::nullopt;
  if (!kind) {
    fmt::print(
        stderr,
        "usage: rvde-sample dealer|sales|plant DIR\n"
        "       rvde-sample receive DIR EDTFILE...   (puts dealers' orders into a plant's EDT review)\n"
        "       rvde-sample protect   (reads the key phrase, then passwords, one a line)\n");
    return 2;
  }
  try {
    // The repair tool is built beside this program.
    const rvde::sample::Secrets secrets =
        rvde::sample::makeInstallation(*kind, argv[2], rvde::runningProgram().parent_path() / "rvde-repair");
    // Shown this once: the installation keeps only a hash of the Key Code, and the phrase lies in a file of
    // this user's alone, which another workstation on the same tables needs too.
    fmt::print("Key phrase: {}\nKey Code:   {}\nThe key phrase is kept in {}\n", secrets.keyPhrase,
               secrets.keyCode, (rvde::keyPhraseFolder() / secrets.keyName).string());
  } catch (const std::exception& fault) {
    fmt::print(stderr, "rvde-sample: {}\n", fault.what());
    return 1;
  }
  return 0;
}
