#include "session/key_phrase.h"

#include <optional>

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

/// Two lines of comment and the phrase: a file far longer than that is none of this program's.
constexpr std::size_t kMostPhraseFileBytes = 64 * 1024;

/// Whether anything at all holds the name, a link that leads nowhere included.
bool isTaken(const std::optional<OwnFolder>& keys, const fs::path& file) {
  return keys && keys->holds(file.filename());
}

/// The keys folder, reached from the configuration folder through folders that are all the user's own.
std::optional<OwnFolder> keysFolderOf(const fs::path& configuration, const fs::path& file) {
  return OwnFolder::open(configuration, file.parent_path());
}

/// The phrase of the file, once it and every folder from the configuration folder down are the user's own.
std::string phraseIn(const std::optional<OwnFolder>& keys, const fs::path& file) {
  if (!isTaken(keys, file)) {
    throw FileError(
        file,
        "is missing. It holds the key phrase of this installation's credentials: copy it there from "
        "a workstation where the program has started, for this user alone to read.");
  }
  keys->checkPrivate();
  const std::string text = keys->readPrivateFile(file.filename(), kMostPhraseFileBytes);
  return IniFile::parse(text, file).text(kCredentialKeyPhrase.key);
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
  // Written in the folder that was checked, wherever a link put in a folder's place since would lead.
  const std::optional<OwnFolder> keys = keysFolderOf(configuration, file);
  if (!keys) throw FileError(file.parent_path(), "is missing.");
  keys->checkPrivate();
  // A file already there is read as any other, so that one that is not the user's own stops the write.
  if (!isTaken(keys, file) || phraseIn(keys, file) != phrase)
    keys->writePrivateFile(file.filename(), phraseFileText(phrase));
  // Named only once the file is there, so that rvde.ini never names a phrase that no one has.
  if (settings[gcredentialkeyname] != name) settings.store(gcredentialkeyname.key, name);
}

void readKeyPhrase(Settings& settings, const fs::path& configuration) {
  const fs::path file = keyPhraseFile(settings, configuration);
  if (!file.empty())
    settings.set(kCredentialKeyPhrase.key, phraseIn(keysFolderOf(configuration, file), file));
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
