#pragma once

// The program's runs without a window, each started by a word on its command line in the installation's
// folder. Nobody is there to answer: messages go to standard error, and every question is answered No.
//
// `rvde deliverdeferredscreens ORDER`: the deferred-screen order of one window order, for the order-entry
// program that runs beside this one.
// `rvde contempaudit`: customer service's report of both plants' confirmation contacts.

#include <filesystem>
#include <ostream>
#include <string_view>

namespace rvde {

inline constexpr std::string_view kDeliverScreensMode = "deliverdeferredscreens";
inline constexpr std::string_view kContactAuditMode = "contempaudit";

/// Works on the data directory that the installation's `userkes` names. Writes "number|YYYYMMDD" and answers
/// 0, or writes nothing and answers 1. A store that keeps failing is given up.
int runScreenDelivery(const std::filesystem::path& programFolder, std::string_view orderNumber,
                      std::ostream& out);

/// Writes the report on the same data directory, and the file it wrote, and answers 0; or answers 1.
int runContactAudit(const std::filesystem::path& programFolder, std::ostream& out);

}  // namespace rvde
