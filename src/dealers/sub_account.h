#pragma once

#include <string>
#include <string_view>

namespace rvde {

class Session;

/// The sub-account kind of the first dealer whose number begins with this one, which its new customers
/// inherit, whether that dealer is active or not. Empty when there is none.
std::string comsetcustomerccode(const Session& session, std::string_view dealerNumber);

}  // namespace rvde
