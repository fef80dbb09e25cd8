#include "session/key_phrase.h"

#include "platform/base/encoding.h"
#include "platform/base/prompts.h"
#include "platform/crypto/random_text.h"
#include "platform/os/files.h"
#include "platform/os/ini_file.h"
#include "platform/os/owned_paths.h"
#include "platform/os/paths.h"
#include "session/credentials.h"

namespace rvde {
namespace {

namespace fs = std::filesystem;

std::string phraseFileText(std::string_view phrase) {
  // Quoted, so that not even blanks at its ends are lost.
  return "; The key phrase of the installations whose rvde.ini names this file. Every installation that "
         "works\n"
         "; on the same tables has the same phrase. Keep it readable by this user alone.\n" +
         std::string(kCredentialKeyPhrase.key) + " = \"" + toUtf8(phrase) + "\"\n";
}

/// Whether anything at all holds the name, a link that leads nowhere included.
bool isTaken(const fs::path& path) {
  return fs::exists(fs::symlink_status(path));
}

/// The phrase of the file, once it and every folder from the configuration folder down are the user's own.
std::string phraseIn(const fs::path& configuration, const fs::path& file) {
  const fs::path keys = file.parent_path();
  checkOwnFolders(configuration, keys);
  if (!isTaken(file)) {
    throw FileError(
        file,
        "is missing. It holds the key phrase of this installation's credentials: copy it there from "
        "a workstation where the program has started, for this user alone to read.");
  }
  checkPrivateFolder(keys);
  return IniFile::parse(readPrivateFile(file), file).text(kCredentialKeyPhrase.key);
}

}  // namespace

fs::path keyPhraseFolder(const fs::path& configuration) {
  return configuration / "rvde" / "keys";
}

fs::path keyPhraseFile(const Settings& settings, const fs::path& configuration) {
  const fs::path folder = keyPhraseFolder(configuration);
  const std::string name = settings[gcredentialkeyname];
  if (name.empty()) return {};
  // rvde.ini is typed by people: its name must not lead to another file of the user's.
  if (!isPlainFileName(name)) throw FileError(folder / pathOfText(name), "is no plain file name.");
  return folder / pathOfText(name);
}

std::string newKeyPhraseName() {
  return randomText(16, "abcdefghijklmnopqrstuvwxyz0123456789");
}

void keepKeyPhrase(Settings& settings, std::string_view name, std::string_view phrase,
                   const fs::path& configuration) {
  Settings named = settings;
  named.set(gcredentialkeyname.key, name);
  const fs::path file = keyPhraseFile(named, configuration);
  makeOwnFolders(configuration, file.parent_path());
  // A file already there is read as any other, so that one that is not the user's own stops the write.
  if (!isTaken(file) || phraseIn(configuration, file) != phrase)
    writePrivateFile(file, phraseFileText(phrase));
  // Named only once the file is there, so that rvde.ini never names a phrase that no one has.
  if (settings[gcredentialkeyname] != name) settings.store(gcredentialkeyname.key, name);
}

void readKeyPhrase(Settings& settings, const fs::path& configuration) {
  const fs::path file = keyPhraseFile(settings, configuration);
  if (!file.empty()) settings.set(kCredentialKeyPhrase.key, phraseIn(configuration, file));
}

void useKeyPhrase(Settings& settings, Prompts& prompts, const fs::path& configuration) {
  const std::string inSettings = settings[kCredentialKeyPhrase];
  if (inSettings.empty()) return readKeyPhrase(settings, configuration);
  try {
    const std::string name = settings[gcredentialkeyname];
    keepKeyPhrase(settings, name.empty() ? newKeyPhraseName() : name, inSettings, configuration);
  } catch (const FileError& fault) {
    prompts.log(fault.what());
  }
}

}  // namespace rvde
