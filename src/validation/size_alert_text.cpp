/*
 * Turns a size proposal into the wording of the size alert, and the user's typed sizes back into a
 * net size. explanationOf picks the paragraphs for a single window or for several units, adds the
 * closing ones and joins them with double carriage returns. SizeQuestion takes its figures from
 * the same proposal, so its prompt, answer and refusal all speak of one proposed size. Nothing
 * here changes the line: the size that answer gives is left to the caller to write.
 */
#include "validation/size_alert_text.h"

#include <fmt/core.h>

#include "platform/base/number_text.h"
#include "platform/base/text.h"

namespace rvde {
namespace {

using Paragraphs = std::vector<std::string>;

/// Mends: the entered size keeps its sixteenths in two places after the point only below a thousand inches;
/// from there on the field gives up a place to hold it, so that 1000 5/16 would be stored as 1000 10/16, and
/// from a million inches on, which the boxes' nine characters take, it has no room for the number at all
/// and writing it back would end the size check in a program error. An entry is taken as 999 at most.
constexpr Decimal kLargestEntry = 999;

constexpr const char* kNotWithinRequirements =
    "This window is not within the current manufacturing requirements.";

/// The measures that are named, or both.
std::string sizeText(const FrameSize& size, bool width, bool height) {
  // Equal flags mean both measures or neither, and either way the full size is shown. Otherwise
  // exactly one is set, so testing the width is enough to choose.
  if (width == height) return size.text();
  return decimalInches(width ? size.width : size.height);
}

std::string mustBeAdjusted(const SizeProposal& proposal) {
  return "must be adjusted to the default minimum size requirement of " +
         sizeText(proposal.proposed, proposal.changes.width, proposal.changes.height);
}

// Growth goes before narrowing: when the ventilator has also narrowed a grown vent, only the
// growth is told, with the size that window.vent ends up with. The text is empty when no vent flag
// is set.
std::string ventParagraph(const UnitProposal& window, SizeNotation notation) {
  const SizeChanges& changes = window.changes;
  if (!changes.ventGrownForGlass && !changes.ventGrownForWelder) {
    return changes.ventNarrowedForVentilator
               ? "The vent opening was size was reduced to accomodate the Fresh Air Vent"
               : "";
  }
  // A growth flag must come with a vent, which is dereferenced here without a test. An opening of
  // "2" is told in words, and any other by its special size.
  return fmt::format(
      "The {}vent opening size was modified to {}\" in order to bring the vent within manufacturing "
      "requirements.",
      changes.ventGrownForGlass ? "tempered glass " : "",
      window.vent->opening == "2" ? " 1/2 Opening " : shownSize(window.vent->specialSize, notation));
}

Paragraphs ofSingleWindow(const SizeProposal& proposal, SizeNotation notation) {
  Paragraphs text;
  const SizeChanges& changes = proposal.changes;
  // When only the vent changes this is skipped, and the vent paragraph stands alone.
  if (changes.width || changes.height) {
    const char* measures = !changes.height  ? "The Width "
                           : !changes.width ? "The Height "
                                            : "The Width and Height ";
    text = {kNotWithinRequirements, measures + mustBeAdjusted(proposal)};
  }
  const std::string vent = ventParagraph(proposal.units.front(), notation);
  if (!vent.empty()) text.push_back(vent);
  return text;
}

/// "1, 2 & 3".
std::string listOf(std::vector<std::string> numbers) {
  // The list must not be empty, since back() would then have no element to give; ofOverallSize
  // tests for that before it calls. A lone "2" comes back as it is, and "1" with "2" gives "1 &
  // 2".
  const std::string last = numbers.back();
  numbers.pop_back();
  return numbers.empty() ? last : join(numbers, ", ") + " & " + last;
}

// Called only when the line's width or height changes, so the last case of the subject means both.
Paragraphs ofOverallSize(const SizeProposal& proposal) {
  const SizeChanges& changes = proposal.changes;
  const std::string subject = fmt::format("The overall window {} ", !changes.height  ? "width"
                                                                    : !changes.width ? "height"
                                                                                     : "width and height");
  Paragraphs text{subject + "is not within the current manufacturing requirements.",
                  subject + mustBeAdjusted(proposal)};

  std::vector<std::string> resized;
  bool forVentilator = false;
  for (const UnitProposal& unit : proposal.units) {
    // Units side by side divide the width and units over and under the height, so a unit is listed
    // only for a change in that direction. With any other arrangement none is listed.
    if (!(proposal.arrangement == "S" ? unit.changes.width
                                      : proposal.arrangement == "O" && unit.changes.height))
      continue;
    resized.push_back(std::to_string(unit.number));
    // Standing after the skip, this counts a widened unit only if the unit is listed as well.
    forVentilator |= unit.changes.widenedForVentilator;
  }
  if (!resized.empty()) {
    text.push_back("Unit Number " + listOf(resized) +
                   " will be resized to where all individual units will fit within the overall openning "
                   "dimensions. You should double check each units dimensions to make sure they are "
                   "appropriate.");
  }
  if (forVentilator) text.push_back("Window sizes were modified to accomodate the Fresh Air Vent.");
  return text;
}

Paragraphs ofUnitSizes(const SizeProposal& proposal) {
  SizeChanges changes;
  // The line keeps its size here, so the reasons come from the units. Merging them first gives
  // each paragraph once, however many units share its reason.
  for (const UnitProposal& unit : proposal.units) changes |= unit.changes;

  Paragraphs text{kNotWithinRequirements};
  if (changes.width || changes.height) {
    text.push_back(
        "Individual unit sizes will be adjusted to allow this window to meet the current manufacturing "
        "requirements. You should check each unit size to make sure that they will be appropriate.");
  }
  if (changes.ventGrownForGlass || changes.ventGrownForWelder) {
    text.push_back(
        "Vent Sash openings were adjusted to meet manufacturing requirements. You should check each opening "
        "size to make sure that they will be appropriate.");
  }
  if (changes.widenedForVentilator) {
    text.push_back("Individual unit sizes were adjusted to allow for the application of a Fresh Air Vent.");
  }
  if (changes.ventNarrowedForVentilator) {
    text.push_back("Vent Opening sizes were adjusted to allow for the application of a Fresh Air Vent.");
  }
  return text;
}

Paragraphs ofUnits(const SizeProposal& proposal) {
  // A line raised from 72 to 74 inches takes the overall text; units that trade width within an
  // unchanged 72 take the unit text.
  const bool lineGrows = proposal.changes.width || proposal.changes.height;
  Paragraphs text = lineGrows ? ofOverallSize(proposal) : ofUnitSizes(proposal);
  text.push_back(
      "You may be advised that these window sizes will require an added charge because they must be built by "
      "hand, outside of the normal manufacturing process.");
  return text;
}

}  // namespace

std::string explanationOf(const SizeProposal& proposal, SizeNotation notation) {
  // isSingleWindow reads the first unit, so the proposal must hold at least one.
  Paragraphs text = proposal.isSingleWindow() ? ofSingleWindow(proposal, notation) : ofUnits(proposal);
  text.push_back(
      "You can choose to click on \"[ Do Not Accept These Sizes ]\", in which case all dimensions will be "
      "changed to zeros. This will allow you to submit this item for review and a determination of possible "
      "manufacturing alternatives.");
  text.push_back("Please Contact the Quellmont Window Company for further information.");
  return join(text, "\r\r");
}

// Holds copies and no reference to the proposal, so the question can outlive it.
SizeQuestion::SizeQuestion(const SizeProposal& proposal)
    : proposed_(proposal.proposed),
      allowance_(proposal.isRoughOpening ? kRoughOpeningAllowance : 0),
      asksWidth_(proposal.changes.width),
      asksHeight_(proposal.changes.height),
      isSingleWindow_(proposal.isSingleWindow()) {}

std::string SizeQuestion::prompt() const {
  if (!asksWidth_ && !asksHeight_) return "";
  return "Enter " + sizeText(proposed_, asksWidth_, asksHeight_) + " or greater:";
}

// The size starts as the proposed one, so a measure that is not asked for keeps its proposed value
// whatever its text says.
std::optional<FrameSize> SizeQuestion::answer(std::string_view width, std::string_view height) const {
  FrameSize size = proposed_;
  const auto take = [this](std::string_view text, Decimal& result) {
    // The cap comes before the comparison, so an entry of 1200 is treated as 999 from here on, and
    // gives 998.5 net for a rough opening.
    const Decimal entry = min(val(text), kLargestEntry);
    // Mends: a negative entry would be taken as it stands and stored as a negative width or height.
    if (entry < 0) return false;
    // Zero passes this test because it refuses the proposal and is not a size that is too small.
    // The entry is compared before the allowance comes off: with 18 proposed for a rough opening,
    // 17.5 is turned down, 18 gives 17.5 net and 0 stays 0.
    if (entry > 0 && entry < result) return false;
    // A rough opening is typed as the proposed size and stands half an inch over the frame it makes.
    result = entry > 0 ? entry - allowance_ : entry;
    return true;
  };
  if (asksWidth_ && !take(width, size.width)) return std::nullopt;
  if (asksHeight_ && !take(height, size.height)) return std::nullopt;
  return size;
}

std::string SizeQuestion::refusal() const {
  return "Please enter " +
         (isSingleWindow_ ? proposed_.text() : sizeText(proposed_, asksWidth_, asksHeight_)) + " or greater.";
}

}  // namespace rvde
