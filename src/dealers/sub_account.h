#pragma once

#include <string>
#include <string_view>

namespace rvde {

class Session;

/// The sub-account kind of a dealer, which its new customers inherit. Empty for an unknown or inactive one.
std::string comsetcustomerccode(const Session& session, std::string_view dealerNumber);

}  // namespace rvde
