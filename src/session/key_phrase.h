#pragma once

// The key phrase protects every stored user name, mail and FTP setting and password, so it lies apart from
// what it protects: rvde.ini names a file of the workstation's user, outside the installation folder, that
// holds it. A copy of the installation folder then gives nothing away. Whoever could write that file, or a
// folder above it, could hand the program a phrase of his own and read every password protected after, so
// each is checked at every use: from the user's configuration folder down, every folder is the user's own
// and closed to others' writes, the keys folder is the user's alone, and so is the file, which is no link.

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/os/machine.h"
#include "session/settings.h"

namespace rvde {

class Prompts;

/// Kept in clear in rvde.ini: the name of the user's file that holds the key phrase. The installations that
/// work on the same tables share the phrase, and may share the name.
inline constexpr TextSetting gcredentialkeyname{"gcredentialkeyname"};

/// rvde/keys in the user's configuration folder.
std::filesystem::path keyPhraseFolder(const std::filesystem::path& configuration = userConfigurationFolder());

/// The file in the keys folder that the settings name; empty when they name none. Throws FileError for a name
/// that would lead out of the folder.
std::filesystem::path keyPhraseFile(const Settings& settings,
                                    const std::filesystem::path& configuration = userConfigurationFolder());

/// A name for the phrase of a new installation.
std::string newKeyPhraseName();

/// Writes the phrase into the user's file of that name, readable by that user alone, and names the file in
/// the settings and in their file. The folders that are missing are made for the user alone. Throws
/// FileError, writing nothing, where a folder on the way or a file already there is not the user's own as
/// above.
void keepKeyPhrase(Settings& settings, std::string_view name, std::string_view phrase,
                   const std::filesystem::path& configuration = userConfigurationFolder());

/// Gives the settings, for this run, the phrase of the user's file that they name. Throws FileError when this
/// user has not been given that file, or when it or a folder on the way is not the user's own as above.
/// Settings that name none keep the phrase that rvde.ini holds.
void readKeyPhrase(Settings& settings,
                   const std::filesystem::path& configuration = userConfigurationFolder());

/// At every start. A phrase that rvde.ini still holds, as older installations kept it, holds for the run and
/// is copied into the user's file, under a new name where rvde.ini names none, so that the administrator can
/// take it out of rvde.ini once each workstation has started. A copy that fails is logged; the phrase of
/// rvde.ini holds all the same. Otherwise as `readKeyPhrase`.
void useKeyPhrase(Settings& settings, Prompts& prompts,
                  const std::filesystem::path& configuration = userConfigurationFolder());

}  // namespace rvde
