/*
 * Holds a blind's net size to the limits of its model and words what the user is told.
 * heldToBlindLimits() walks the limit table, pulls each offending side to its limit and picks the
 * window or door wording. For models beginning with 3410 it then checks the corrected size against
 * the fixed casement combinations, which add advice but change no size.
 */
#include "validation/blind_sizes.h"

#include <fmt/core.h>

#include "platform/base/text.h"

namespace rvde {
namespace {

struct Side {
  std::string_view name;
  Decimal FrameSize::*inches;
};
constexpr Side kWidth{"width", &FrameSize::width};
constexpr Side kHeight{"height", &FrameSize::height};

enum class Bound { Least, Most };
using enum Bound;

struct Limit {
  std::string_view model;
  Side side;
  Bound bound;
  Decimal inches;

  // A size equal to the limit passes: a 3410 may be exactly 12 high.
  bool isBrokenBy(const FrameSize& net) const {
    return bound == Least ? net.*side.inches < inches : net.*side.inches > inches;
  }
};

// Rows are applied from top to bottom, each to the size the earlier ones left. Models match by
// their beginning, so a longer code starting with 4622 takes that model's four rows.
constexpr Limit kLimits[] = {
    {"3410", kHeight, Least, 12}, {"3410", kWidth, Least, 22},    //
    {"3511", kHeight, Least, 23}, {"3511", kWidth, Least, 16.5},  //
    {"4622", kHeight, Least, 36}, {"4622", kWidth, Least, 24},    //
    {"4622", kHeight, Most, 72},  {"4622", kWidth, Most, 36},     //
    {"4722", kHeight, Least, 24}, {"4722", kWidth, Least, 36},    //
    {"4722", kHeight, Most, 70},  {"4722", kWidth, Most, 72},     //
    {"3821", kHeight, Most, 84},  {"3821", kWidth, Most, 72},     //
    {"6821", kHeight, Most, 82},  {"6821", kWidth, Most, 74},
};

/// A fixed casement's blind must not be both wider and higher than any of these.
constexpr FrameSize kLargestFixedCasements[] = {{28, 82}, {38, 60}, {52, 39}};

// Dealers know the wording of these messages, slips and all.

std::string windowMessage(const Limit& limit) {
  const bool isLeast = limit.bound == Least;
  // Whole limits are shown without decimals, others with two: 16.5 differs from its ceiling of 17,
  // while 12 equals its own.
  const int decimals = limit.inches == ceiling(limit.inches) ? 0 : 2;
  return fmt::format("{0} window {1} cannot be {2} that {3}\"\r\rThe window {1} will changed to {4}.",
                     isLeast ? "Minimum" : "Maximum", limit.side.name, isLeast ? "less" : "more",
                     limit.inches.text(decimals), decimalInches(limit.inches));
}

std::string doorMessage(const Limit& limit) {
  return fmt::format(
      "Maximum manufactured {0} cannot exceed {1}\rThe manufactured {0} will changed to {2}.\r\r",
      limit.side.name, limit.inches.text(0), decimalInches(limit.inches));
}

std::string combinationAdvice(const FrameSize& net) {
  bool exceeds = false;
  std::string advice = "Maximum width/height combinations cannot exceed the following:\r\r";
  for (const FrameSize& largest : kLargestFixedCasements) {
    // Both sides must be over the same row. A width of 40 with a height of 61 exceeds 38 by 60,
    // but 40 by 50 exceeds none. One hit brings the full list.
    exceeds = exceeds || (net.width > largest.width && net.height > largest.height);
    advice += fmt::format("\t{} x {}\r", largest.width.text(0), largest.height.text(0));
  }
  return exceeds ? advice + "\r" : "";
}

}  // namespace

bool isBlindColour(std::string_view code) {
  return sameAsOneOf(code, {"W", "A", "B", "E"});
}

BlindSize heldToBlindLimits(std::string_view model, FrameSize net) {
  std::string message;
  for (const Limit& limit : kLimits) {
    if (!beginsWith(model, limit.model) || !limit.isBrokenBy(net)) continue;
    net.*limit.side.inches = limit.inches;
    // Door messages add up, while a window message takes the place of the one before. A 4622 of
    // width 20 and height 30 becomes 24 by 36, and the width message, whose row comes later, is
    // the one returned.
    message = limit.model == "6821" ? message + doorMessage(limit) : windowMessage(limit);
  }

  const std::string advice = beginsWith(model, "3410") ? combinationAdvice(net) : "";
  // The limit's message ends on its sentence, so an empty line parts it from the advice that follows.
  if (!message.empty() && !advice.empty()) message += "\r\r";
  return {net, message + advice};
}

}  // namespace rvde
