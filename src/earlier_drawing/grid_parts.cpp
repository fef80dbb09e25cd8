/*
 * Builds constant tables that say which areas of a unit a grid pattern fills. Sections name four
 * bounds, parts add placement codes, counts and a divisor, and the layouts at the end group the
 * parts by kind of unit. A layout holds only spans over the arrays here, whose static storage
 * keeps them valid.
 */
#include "earlier_drawing/grid_parts.h"

namespace rvde::earlier_drawing {
namespace {

using enum Bound;
using enum Counts;

constexpr Section kWhole{FrameLeft, FrameRight, FrameBottom, FrameTop};
constexpr Section kTopSash{FrameLeft, FrameRight, Rail, FrameTop};
constexpr Section kBottomSash{FrameLeft, FrameRight, FrameBottom, Rail};
constexpr Section kLeftPart{FrameLeft, FirstLine, FrameBottom, FrameTop};
// Starts at the first sash line in a two-lite unit and at the second in a three-lite one.
constexpr Section kRightPart{LastLine, FrameRight, FrameBottom, FrameTop};
constexpr Section kCentrePanel{FirstLine, SecondLine, FrameBottom, FrameTop};
// Needs its own section, since LastLine would give a four-lite unit its first line, not its third.
constexpr Section kDoorRightPanel{ThirdLine, FrameRight, FrameBottom, FrameTop};
constexpr Section kLeftCentreSash{FirstLine, SecondLine, FrameBottom, FrameTop};
constexpr Section kRightCentreSash{SecondLine, ThirdLine, FrameBottom, FrameTop};

constexpr std::string_view kLeftCodes = "LP LR LS SE CS";
constexpr std::string_view kRightCodes = "RP LR RS SE CS";
constexpr std::string_view kCentreCodes = "CP CS";
constexpr std::string_view kDoorLeftCodes = "LP PE SP";
constexpr std::string_view kDoorRightCodes = "RP PE SP";
constexpr std::string_view kDoorCentreCodes = "SA SP";

constexpr GridPart kPicture[] = {{"", First, {kWhole}}};

constexpr GridPart kBothSashes[] = {{"", First, {kTopSash}}, {"", Second, {kBottomSash}}};

/// The bottom sash has no valance.
constexpr GridPart kTopSashOnly[] = {{"", First, {kTopSash}}};
constexpr GridPart kTopSashNarrowing[] = {{"", First, {kTopSash}, 1, Divisor::FirstGlass}};

// A code may name several parts: "CS" fills all three, the sides with the second counts and the
// centre with the first, while "LR" gives the left the first and the right the second.
constexpr GridPart kSideBySide[] = {
    {kLeftCodes, SecondForSashCodes, {kLeftPart}},
    {kRightCodes, Second, {kRightPart}},
    {kCentreCodes, First, {kCentrePanel}},
};

constexpr GridPart kValanceSideBySide[] = {
    {kLeftCodes, SecondForSashCodes, {kLeftPart}},
    {kRightCodes, Second, {kRightPart}},
    {kCentreCodes, First, {kCentrePanel}, 1, Divisor::CentrePanel},
};

constexpr GridPart kQuarterSideBySide[] = {
    {kLeftCodes, SecondForSashCodes, {kLeftPart}},
    {kRightCodes, FirstForRightOnly, {kRightPart}},
    {kCentreCodes, First, {kCentrePanel}, 1, Divisor::FirstGlass},
};

// The section count of 2 must be spelled out, as the default of 1 would drop the right centre
// sash.
constexpr GridPart kFourLiteDoor[] = {
    {kDoorLeftCodes, First, {kLeftPart}},
    {kDoorRightCodes, First, {kDoorRightPanel}},
    {kDoorCentreCodes, Second, {kLeftCentreSash, kRightCentreSash}, 2},
};

constexpr GridPart kValanceFourLiteDoor[] = {
    {kDoorLeftCodes, First, {kLeftPart}},
    {kDoorRightCodes, First, {kDoorRightPanel}},
    {kDoorCentreCodes, Second, {kLeftCentreSash, kRightCentreSash}, 2, Divisor::SecondGlass},
};

}  // namespace

constinit const GridLayout kStandardLayout{kPicture, kBothSashes, kSideBySide, kFourLiteDoor};
constinit const GridLayout kValanceLayout{kPicture, kTopSashOnly, kValanceSideBySide, kValanceFourLiteDoor};
// The empty span stands for the four-lite door, which the flag sends to the side-by-side parts.
constinit const GridLayout kQuarterLayout{kPicture, kTopSashNarrowing, kQuarterSideBySide, {}, true};

}  // namespace rvde::earlier_drawing
