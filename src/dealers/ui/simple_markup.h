#pragma once

#include <string>

namespace rvde {

class Session;

/// Runs "Simple Formula Builder". Answers the formula built, or an empty text after Cancel.
std::string simplemarkup(Session& session);

}  // namespace rvde
