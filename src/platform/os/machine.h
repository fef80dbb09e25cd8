#pragma once

#include <filesystem>
#include <string>

namespace rvde {

/// This computer's name, without its domain and in capitals.
std::string machineName();

/// The operating system's name for the user, which is not the one typed at the login.
std::string systemUserName();

/// Where the desktop keeps this user's settings: $XDG_CONFIG_HOME when it holds a whole path, and the
/// folder .config in the user's home otherwise.
std::filesystem::path userConfigurationFolder();

/// Where the desktop keeps what this user's programs may lose: $XDG_CACHE_HOME when it holds a whole path,
/// and the folder .cache in the user's home otherwise.
std::filesystem::path userCacheFolder();

/// The file of the running program.
std::filesystem::path runningProgram();

}  // namespace rvde
