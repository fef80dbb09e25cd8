/*
 * Checks the size of an order line, tells the user about it and writes smaller or zero sizes back.
 * DoorRules runs the door checks, then the limits of two multi-slide models, then the stock glass
 * test of the 3310T, so a later test sees what an earlier one wrote. The advice and the stock test
 * work out the net size afresh, whereas applyGlassAreaCaps goes by the net size that the line
 * holds, which must be current by then.
 */
#include "validation/door_size_rules.h"

#include <fmt/core.h>

#include "geometry/size_notation.h"
#include "platform/base/prompts.h"
#include "platform/base/text.h"
#include "schema/model_kinds.h"
#include "schema/order_fields.h"
#include "session/open_order.h"
#include "session/order_state.h"
#include "session/session.h"
#include "validation/frame_size.h"

namespace rvde {
namespace {

/// A door ordered by its nominal width misses the stock glass by an inch.
struct NominalWidth {
  int lites;
  // Counted as a rough opening. The net width that matches is 0.5 less, so 108 stands for 107.5.
  int inches;
  std::string_view name;

  /// Of the net frame. 0 for any.
  Decimal tallest;
};

// 144 inches stands under both three and four lites, so a row is found by lite count and width
// together.
constexpr NominalWidth kNominalWidths[] = {
    {3, 90, "7/6"},   {3, 108, "9/0"},  {3, 144, "12/0"},
    {4, 120, "10/0"}, {4, 144, "12/0"}, {4, 192, "16/0", 81.5},
};

/// By the second to fourth characters of the model.
struct LargestDoor {
  std::string_view style;
  bool hasTransom;
  int width;
  int height;
  std::string_view heightSubject;
};

constexpr std::string_view kDoorHeight = "The height on a Patio Door";
constexpr std::string_view kTransomHeight = "The height on a Patio Door plus transom";

// Style 810 has no row with a transom, so a model of that style with a T in fifth place is not
// cut.
constexpr LargestDoor kLargestDoors[] = {
    {"810", false, 120, 120, "The height"},  {"821", false, 96, 96, kDoorHeight},
    {"821", true, 96, 120, kTransomHeight},  {"831", false, 144, 96, kDoorHeight},
    {"831", true, 144, 120, kTransomHeight}, {"842", false, 192, 96, kDoorHeight},
    {"842", true, 192, 120, kTransomHeight},
};

constexpr Decimal kWidestGlazedShipment = 119.5;

/// The net sizes of the 3310T. The first is entered only as a rough opening.
constexpr FrameSize kStockGlassFrames[] = {{28.875, 77.25}, {34.875, 75.25}, {34.875, 77.25}};

struct MultiSlide {
  std::string_view model;
  int squareFeet;
  int widthInFeet;

  /// Otherwise only the first limit that is exceeded is named, and the area comes first.
  bool namesEveryLimit;
};

// At full width and height each model just reaches its area: 192 by 120 inches is 160 square feet,
// and 240 by 120 is 200. A size over the area is therefore also over the width or the height.
constexpr MultiSlide kMultiSlides[] = {{"6832", 160, 16, true}, {"6843", 200, 20, false}};
constexpr int kMultiSlideHeight = 120;

class DoorRules {
 public:
  DoorRules(const OpenOrder& order, Row& line) : order_(order), line_(line) {}

  DoorSizeOutcome apply() {
    // Other values of fwindows skip the door checks alone. The tests below go by the model only.
    const bool isDoor = isDoorModel(model_) && (line_[fwindows] == 0 || line_[fwindows] == 9);
    if (isDoor) checkDoor();
    for (const MultiSlide& limits : kMultiSlides) {
      if (model_ == limits.model) checkMultiSlide(limits);
    }
    if (model_ != "3310T" || fitsStockGlass()) return DoorSizeOutcome::Nothing;
    refuseStockGlassFrame();
    return DoorSizeOutcome::PickStockSize;
  }

 private:
  void checkDoor() {
    // The stock advice must be worked out before cutToLargest changes the entered size, since it
    // looks for the width that the user typed. openFrameAdvisory is called after the cut and goes
    // by the size that remains.
    const std::string stock = stockAdvisory();
    const std::string maximum = order_.state().goverrideminimumrestrictions ? "" : cutToLargest();
    std::string text;
    for (const std::string& paragraph : {openFrameAdvisory(), stock, maximum}) {
      if (!paragraph.empty()) text += paragraph + "\r\r";
    }
    if (!text.empty()) tell(text);
  }

  std::string stockAdvisory() const {
    // No row of the table has 0 lites, so other models get no stock advice.
    const int lites = sameAsOneOf(model_, {"2831", "1831", "3831", "4831"})   ? 3
                      : sameAsOneOf(model_, {"2842", "1842", "3842", "4842"}) ? 4
                                                                              : 0;
    const FrameSize size = net();
    for (const NominalWidth& nominal : kNominalWidths) {
      // A three lite door with a net width of 107.5 matches 108 less 0.5. The text then asks for a
      // rough opening of 107 and a net width of 106.50, each an inch less.
      if (nominal.lites != lites || size.width != nominal.inches - kRoughOpeningAllowance) continue;
      if (nominal.tallest > 0 && size.height > nominal.tallest) continue;
      return fmt::format(
          "The \"standard size\" rough opening width for a {} wide {} lite patio door must be {} inches, "
          "with a net frame width of {} inches. This size reduction is necessary to accomodate the use of "
          "\"Stock size\" patio door insulated glass units\r\rYou can order this patio door in any other "
          "allowable size, however, the \"Custom Size\" add on pricing must be applied.",
          nominal.name, lites, nominal.inches - 1, (size.width - 1).text(2));
    }
    return "";
  }

  /// When both measures are cut, only the width is spoken of.
  std::string cutToLargest() {
    // 6831T gives style 831 with a transom, and 6831 the same style without one.
    const bool hasTransom = charAt(model_, 5) == 'T';
    for (const LargestDoor& door : kLargestDoors) {
      if (door.style != charsAt(model_, 2, 3) || door.hasTransom != hasTransom) continue;

      std::string text;
      if (cut(fversize, door.height)) text = cutText(door.heightSubject, "height", door.height);
      // A 6831 entered as a rough opening is cut only above 144.5 inches.
      const Decimal extra = model_ == "6831" && isRoughOpening_ ? 0.5 : 0;
      if (cut(fhorsize, door.width + extra)) text = cutText("The width on a Patio Door", "width", door.width);
      return text;
    }
    return "";
  }

  bool cut(const NumberField& entered, Decimal largest) {
    // The entry is compared with the limit as typed, but the size written depends on the measure:
    // against a limit of 96, an entry of 97 becomes 96 as a rough opening and 95.5 as a net size.
    if (kes1a(line_[entered]) <= largest) return false;
    line_.set(entered, kes1b(isRoughOpening_ ? largest : largest - kRoughOpeningAllowance));
    return true;
  }

  static std::string cutText(std::string_view subject, std::string_view measure, int limit) {
    return fmt::format(
        "{0} cannot exceed {2}\".\r\rThe {1} will be reset to the {2}\" limitation. \r\r"
        "Please contact the Quellmont Window Company for manufacturing alternatives.",
        subject, measure, limit);
  }

  std::string openFrameAdvisory() const {
    if (beginsWithOneOf(model_, {"6832", "6843"}) || net().width <= kWidestGlazedShipment) return "";
    return "Because this patio door net width is over 119 1/2\", it must be shipped open frame.\r"
           "On-Site glazing and setup is required.";
  }

  bool fitsStockGlass() const {
    const FrameSize entered = enteredSizeOf(line_);
    for (const FrameSize& frame : kStockGlassFrames) {
      // The frame of 28.875 by 77.25 passes only on a line measured by rough opening, where it is
      // entered as 29.375 by 77.75.
      if (!isRoughOpening_ && frame == kStockGlassFrames[0]) continue;
      const FrameSize opening{frame.width + kRoughOpeningAllowance, frame.height + kRoughOpeningAllowance};
      if (entered == opening || net() == frame) return true;
    }
    return false;
  }

  void refuseStockGlassFrame() {
    // Entered and net size both go, so the refused size does not linger while the user picks
    // another.
    zeroSize(line_);
    tell(
        "Dedicated Picture Window Frame with Stock Glass.\r\r"
        "The \"NET\" width and height must meet specific sizes to allow the use of stock glass.\r\r"
        "The available net sizes will now display to enable you to pick the desired sizes to meet your "
        "project requirements. \r\r"
        "If you must use a size that is not shown as an available size, then replace this line item with a "
        "standard model 3310 instead.\r\r\r");
  }

  /// These limits hold even with the size restrictions turned off.
  void checkMultiSlide(const MultiSlide& limits) {
    const Decimal allowance = isRoughOpening_ ? kRoughOpeningAllowance : 0;
    const FrameSize entered = enteredSizeOf(line_);
    const FrameSize size{entered.width - allowance, entered.height - allowance};
    const bool tooLarge = size.squareFeet() > limits.squareFeet;
    // For the 6843, 250 by 130 inches is about 226 square feet, so the area alone is named
    // although width and height are exceeded too. For the 6832, each exceeded limit adds its own
    // sentence.
    const bool tooWide = size.width > limits.widthInFeet * 12 && (limits.namesEveryLimit || !tooLarge);
    const bool tooHigh =
        size.height > kMultiSlideHeight && (limits.namesEveryLimit || (!tooLarge && !tooWide));
    if (!tooLarge && !tooWide && !tooHigh) return;

    std::string text = fmt::format("Model {} cannot exceed {} SF, or {}' in width, or 10' in height.\r\r",
                                   limits.model, limits.squareFeet, limits.widthInFeet);
    if (tooWide) {
      // Only the entered width becomes 0 here, and the net width stays. Too large an area clears
      // both sizes further down.
      line_.set(fhorsize, 0);
      text += "The width will be changed to 0\"\r";
    }
    if (tooHigh) {
      line_.set(fversize, 0);
      text += "The Height will be changed to 0\"\r";
    }
    if (tooLarge) {
      zeroSize(line_);
      text += "\rThe Width and Height will be change to 0 x 0\r";
    }
    tell(text);
  }

  // Mends: the net size that the line holds may still be that of the size entered before, so a 3310T typed at
  // a size that its stock glass does not fit would be let through on the net size of the earlier one, and the
  // stock-size and open-frame advice would speak of that earlier size; the net size is worked out from the
  // entered size and the line's measure type, the one that the window shows.
  FrameSize net() const { return netSizeAsEntered(order_.session(), line_); }

  void tell(const std::string& text) const {
    order_.session().prompts().tell("Patio Door Size Validation", text, Icon::None);
  }

  const OpenOrder& order_;
  Row& line_;
  // order_ and line_ must stay declared above these two, which are read through them. Both are
  // read once, which holds as long as no rule writes the model or the measure type.
  const std::string model_ = trim(line_[fmodelno]);
  const bool isRoughOpening_ = isRoughOpening(order_.session(), line_);
};

}  // namespace

DoorSizeOutcome applyDoorSizeRules(const OpenOrder& order, Row& line) {
  return DoorRules(order, line).apply();
}

bool applyGlassAreaCaps(const OpenOrder& order, Row& line) {
  if (order.state().goverrideminimumrestrictions || !isIgu(line)) return false;
  const bool isTriple = line[fig_lites] == 3;
  const int cap = isTriple ? 40 : 60;
  // A unit of exactly the cap passes, such as a dual one of 60 by 144 inches with its 60 square
  // feet.
  if (netSizeOf(line).squareFeet() <= cap) return false;

  order.session().prompts().tell(
      "IGU Models",
      fmt::format("Please contact the Quellmont Window Company for determination of build on {} Glaze IGU "
                  "models over {} square feet in size.\r\rThe size will be changed to \"0 x 0\"  and the "
                  "price to zero pending determination of build.",
                  isTriple ? "Triple" : "Dual", cap));
  zeroSize(line);
  // zeroSize does not touch the glass area, so it is cleared separately.
  line.set(fglsqinch1, 0);
  return true;
}

}  // namespace rvde
