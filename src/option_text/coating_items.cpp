#include "option_text/coating_items.h"

#include "option_text/lite_phrases.h"

namespace rvde::option_text {
namespace {

// clang-format off
constexpr Term kCoatings[] = {
    {"180",  {"LoE 180",           "LE 180"}},
    {"340",  {"LoE3 340",          "LE 340"}},
    {"240",  {"LoE3 340",          "LE 340"}},
    {"270",  {"LoE2 270",          "LE 270"}},
    {"270N", {"LoE2 270 Neat",     "LE 270N"}},
    {"366",  {"LoE3 366",          "LE 366"}},
    {"366N", {"LoE3 366 Neat",     "LE 366N"}},
    {"452",  {"LoE4 452",          "LE 452"}},
    {"452N", {"LoE4 452 Neat",     "LE 452N"}},
    {"i81",  {"LoE3 366/i89",      "LE 366-i89"}},
    {"i81N", {"LoE3 366 Neat/i89", "LE 366N-i89"}},
    {"i84",  {"LoE3 340/i89",      "LE 340-i89"}},
    {"i84N", {"LoE3 340 Neat/i89", "LE 340N-i89"}},
    {"i85",  {"LoE4 452/i89",      "LE 452-i89"}},
    {"i85N", {"LoE4 452 Neat/i89", "LE 452N-i89"}},
    {"i87",  {"LoE2 270/i89",      "LE 270-i89"}},
    {"i87N", {"LoE2 270 Neat/i89", "LE 270N-i89"}},
};

/// On glass that takes no Neat coating. Only the document and the summary make the difference.
constexpr Term kCoatingsWithoutNeat[] = {
    {"270N", {"LoE2 270 No-Neat"}},
    {"366N", {"LoE3 366 No-Neat"}},
    {"452",  {.document = "LoE4 452",         .summary = ""}},
    {"452N", {.document = "LoE4 452 No-Neat", .summary = ""}},
};

constexpr Phrase kDouble    {"LoE3 366  - LoE1 180",     "LE 366-180",      "LoE3 366 - LoE1 180", "366 - 180"};
constexpr Phrase kDoubleNeat{"LoE3 366 Neat - LoE1 180", "LE 366 Neat-180", kSame,                 "366 Neat - 180"};

/// The panes, from the outside in.
constexpr Term kTripleCoatings[] = {
    {"2C2", {"270 - None - 270"}},  {"2C2N", {"270 Neat - None - 270"}},
    {"2C1", {"270 - None - 180"}},  {"2C1N", {"270 Neat - None - 180"}},
    {"3C1", {"366 - None - 180"}},  {"3C1N", {"366 Neat - None - 180"}},
    {"3C2", {"366 - None - 270"}},  {"3C2N", {"366 Neat - None - 270"}},
    {"31I", {"366 - 180 - i89"}},   {"31IN", {"366 Neat - 180 - i89"}},
    {"32C", {"366 - 270 - None"}},  {"32CN", {"366 Neat - 270 - None"}},
    {"BC1", {"340 - None - 180"}},
    {"DC1", {"452 - None - 180"}},
    {"DC2", {"452 - None - 270"}},
    {"1CC", {"180 - None - None"}},
    {"2CC", {"270 - None - None"}},
    {"3CC", {"366 - None - None"}},
    {"DCC", {"452 - None - None"}},
    {"1CP", {"180 - None - P516"}},
    {"2CP", {"270 - None - P516"}},
    {"2CL", {"270 - None - Lami"}},
};
// clang-format on

constexpr Phrase kTripleHeading{"Triple Glaze Glass:", "", "Triple Glaze IGU's Low-E",
                                "Triple Glaze IGU's Low-E"};

bool goesWithoutNeat(const Description& text, Lite lite) {
  if (text.is(Wording::Summary)) return takesNoNeat(text.unit, lite);
  return text.is(Wording::Document) &&
         (takesNoNeat(text.unit, Lite::Fixed) || takesNoNeat(text.unit, Lite::Vent));
}

/// A garden window's coating code is read letter for letter in every text; its product line only at the
/// plant, the other texts finding "GRDN" in any letter case.
std::string gardenCoating(const Description& text) {
  const Row& line = text.line;
  const bool asStored = text.is(Wording::Plant);
  if (!(asStored ? contains(line[fline], "GRDN") : containsAnyCase(line[fline], "GRDN"))) return "";
  if (contains(line[flowe], "DLE")) return "Dual Low-E";
  return contains(line[flowe], "TLE") ? "Triple Low-E" : "";
}

}  // namespace

bool hasThreePanes(const Row& unit) {
  return unit[fig_lites] == 3;
}

bool isGardenProductLine(const Row& line) {
  return containsAnyCase(line[fline], "GRDN");
}

std::string doubleCoating(const Description& text) {
  const std::string code = trim(text.unit[flowe]);
  if (hasThreePanes(text.unit) || !occursInAnyCase(code, "31N")) return "";
  return text.say(containsAnyCase(code, "N") ? kDoubleNeat : kDouble);
}

std::string singleCoating(const Description& text, Lite lite) {
  if (!text.isLine()) return "";
  std::string code = trim(text.is(Wording::Summary) ? lowEOf(text.unit, lite) : text.unit[flowe]);
  if (!text.isOnScreen() && occursIn(code, "340 240")) code = "340";

  // Either lite names every coating of the table, 452 and the i89 pairs on lite 1 too, as the sentence does:
  // a coating left off the first lite would read as uncoated glass.
  const Phrase* phrase = goesWithoutNeat(text, lite) ? phraseOf(kCoatingsWithoutNeat, code) : nullptr;
  if (!phrase) phrase = phraseOf(kCoatings, code);
  if (phrase) return text.say(*phrase);
  return lite == Lite::Fixed ? gardenCoating(text) : "";
}

void coating(Description& text) {
  const std::string both = doubleCoating(text);
  if (both.empty()) {
    text.add(singleCoating(text, Lite::Fixed));
  } else if (text.is(Wording::Plant)) {
    text.append(both + "\\ ");
  } else {
    text.add(both);
  }
}

void tripleGlazing(Description& text) {
  text.add(kTripleHeading);
  text.add(kTripleCoatings, trim(text.unit[flowe]));
  if (text.unit[fglovride1] != "3S") return;
  text.add("Triple Glaze Sound Pkg:");
  text.add("3.0mm - 3.0mm - 5.7mm");
}

}  // namespace rvde::option_text
