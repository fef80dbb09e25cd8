#pragma once

// `rvde deliverdeferredscreens ORDER`: the deferred-screen order of one window order, made without a window
// for the order-entry program that runs beside this one.

#include <filesystem>
#include <ostream>
#include <string_view>

namespace rvde {

inline constexpr std::string_view kDeliverScreensMode = "deliverdeferredscreens";

/// Works on the data directory that the installation's `userkes` names. Writes "number|YYYYMMDD" and answers
/// 0, or writes nothing and answers 1. Nobody is there to answer: a store that keeps failing is given up.
int runScreenDelivery(const std::filesystem::path& programFolder, std::string_view orderNumber,
                      std::ostream& out);

}  // namespace rvde
