/*
 * Words the two messages about custom sizes that do not fit the frame. Both only tell the user:
 * the sizes they say will be adjusted are not touched here. SplitFrame gives the figures, and its
 * hasTbars chooses the wording, since mulled units give up room to the gaps between them and T-bar
 * units to the frame at both ends.
 */
#include "geometry/split_warnings.h"

#include "geometry/size_notation.h"
#include "platform/base/format.h"

namespace rvde {
namespace {

std::string inches(Decimal size) {
  return comtofraction(size) + '"';
}

std::string titleOf(const SplitFrame& frame) {
  return frame.hasTbars ? "T-Bar Unit Sizes" : "Mull Sizes";
}

// Here the total already holds the gaps, so they are taken off again for the line of custom sizes.
// Units of 36 and 35 1/2 with a gap of 1/4 come in as 71.75 and are shown as 71 1/2 plus 1/4.
std::string mullAccount(const SplitFrame& frame, Decimal total) {
  return fmt::format(
      "The total of all custom sizes plus the required {0} space between each unit for the mullion bar, must "
      "be "
      "within {1} (+/-) of the overall net frame size.\r\r"
      "The overall net frame size is:      {2}\r\r"
      "The overall net frame size includes the mullion bar space of {0} between each unit ( {3} total ).\r\r"
      "The current total of all custom sizes:      {4}\r"
      "The total required mullion bar space:       {3}\r"
      "Total overall net frame size as entered:    {5}\r\r",
      inches(frame.gap), inches(kSplitTolerance), inches(frame.overall), inches(frame.allGaps()),
      inches(total - frame.allGaps()), inches(total));
}

// Here the total is the units alone, and the compensation is added for the last line. 3/8 at each
// end is shown as 3/4.
std::string tbarAccount(const SplitFrame& frame, Decimal total) {
  const Decimal compensation = 2 * frame.compensation;
  return fmt::format(
      "The total of all custom sizes plus the required {0} to compensate for the extra width of the main "
      "frame "
      "material, must be within {1} (+/-) of the overall net frame size.\r\r"
      "The overall net frame size is:           {2}\r\r"
      "The overall net frame size includes {0} to compensate for the extra width of the main frame "
      "material.\r\r"
      "The current total of all custom sizes:              {3}\r"
      "Compensation for extra main frame width:      {0}\r"
      "Total overall net frame size as entered:          {4}\r\r",
      inches(compensation), inches(kSplitTolerance), inches(frame.overall), inches(total),
      inches(total + compensation));
}

}  // namespace

void warnOfOversize(Prompts& prompts, const SplitFrame& frame, Decimal customTotal) {
  prompts.tell(
      titleOf(frame),
      fmt::format("The total of all custom sizes ( {} ) has exceeded the overall {} size ( {} ) by {}.\r\r"
                  "The current unit size will be adjusted so the total of all sizes are in tolerance with "
                  "the overall net frame size..\r\r",
                  inches(customTotal), frame.hasTbars ? "net frame" : "manufactured", inches(frame.overall),
                  inches(customTotal - frame.toShare())));
}

// The tolerance factor is what is still free: positive when the units fall short, negative when
// they are too large. With no compensation, 72 less a total of 71.75 shows 1/4.
void warnOfMisfit(Prompts& prompts, const SplitFrame& frame, Decimal total) {
  prompts.tell(
      titleOf(frame),
      fmt::format("{}The tolerance factor as entered:            {}\r\r"
                  "The last unit size will be adjusted to bring the model within tolerance. Please verify "
                  "your custom sizes, and adjust as may be required.\r\r",
                  frame.hasTbars ? tbarAccount(frame, total) : mullAccount(frame, total),
                  inches(frame.toShare() - total)));
}

}  // namespace rvde
