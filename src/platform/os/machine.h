#pragma once

#include <filesystem>
#include <string>

namespace rvde {

/// This computer's name, without its domain and in capitals.
std::string machineName();

/// The operating system's name for the user, which is not the one typed at the login.
std::string systemUserName();

/// The file of the running program.
std::filesystem::path runningProgram();

}  // namespace rvde
