#include "dealers/option_defaults_section.h"

#include <array>

#include "dealers/settings_memo.h"
#include "platform/base/text.h"

namespace rvde {
namespace {

struct Choice {
  std::string_view words;
  std::string_view code;
};

struct OptionKind {
  std::string_view words;
  std::string_view field;
  bool yesNo = false;
  std::vector<Choice> values;
};

const std::vector<OptionKind>& optionKinds() {
  static const std::vector<OptionKind> kinds{
      {"Option Package",
       "fpackname",
       false,
       {{"366/Neat", "qm"},
        {"270/Argon", "mr"},
        {"R4", "r4"},
        {"BEST", "best"},
        {"Best", "best"},
        {"BETTR", "bettr"},
        {"Better", "bettr"},
        {"GOOD", "good"},
        {"Good", "good"},
        {"Solar", "ss1"},
        {"uBrace", "p1n"},
        {"Standard", "xv1"},
        {"Advanced", "xv2"},
        {"Premium", "xv3"},
        {"PremPlus", "xv4"},
        {"TORVA", "torva"},
        {"ZELKA", "zelka"},
        {"PAVEN", "paven"},
        {"270/Argon", "270"}}},
      {"Flush Fin", "fsflange", true, {}},
      {"Remove Fin", "frfin", true, {}},
      {"Foam Fill", "ffoam", false, {{"No", "f"}, {"Sides & Top Only", "m"}, {"Frame and Sash", "t"}}},
      {"Ventilator", "fvntl", true, {}},
      {"Plunge Lock", "fplunglock", true, {}},
      {"Sash Lock",
       "flcktyp",
       false,
       {{"1 Cam Lock", "cm1"},
        {"2 Cam Locks", "cm2"},
        {"1 Auto Lock", "at1"},
        {"2 Auto Locks", "at2"},
        {"1 Zinc Lock", "an1"},
        {"2 Zinc Locks", "an2"},
        {"1 Positive Action Lock", "pa1"},
        {"2 Positive Action Locks", "pa2"}}},
      {"Keyed Lock", "fkeylock", true, {}},
      {"LowE",
       "flowe",
       false,
       {{"LowE2 270", "270"},
        {"LowE2 270 Neat", "270n"},
        {"LowE3 366", "366"},
        {"LowE3 366 Neat", "366n"},
        {"Valtis Neat", "i81n"}}},
      {"Screen",
       "fscreen",
       false,
       {{"Regular/Half", "r"},
        {"Regular/Full", "f"},
        {"Regular/Pull-Rail", "s"},
        {"Ultra-View/Half", "y"},
        {"Ultra-View/Full", "v"},
        {"Ultra/Pull-Rail", "l"},
        {"PD Heavy-Duty/Ultra-View", "h"},
        {"PD Heavy-Duty/Reg Scrn", "x"},
        {"PD Extruded/Reg Scrn", "e"},
        {"PD Extruded/Ultra-View", "w"},
        {"None", "n"},
        {"Regular/Half/Boxed", "1"},
        {"Regular/Full/Boxed", "0"},
        {"Ultra-View/Half/Boxed", "9"},
        {"Ultra-View/Full/Boxed", "2"}}},
      {"Glass Strength",
       "fglstr",
       false,
       {{"Regular (22)", "22"},
        {"Double (30)", "30"},
        {"Mid Triple (39)", "39"},
        {"Triple (47)", "47"},
        {"Quarter (57)", "57"}}},
      {"Glazing Upgrade", "fglovride", false, {{"Sound Glass", "ts"}, {"Triple Glaze", "3"}, {"None", ""}}},
      {"Preserve", "fpreserve", true, {}},
      {"Breather Tube", "fbreather", true, {}},
      {"Measure Type", "fmeasurety", false, {{"Rough Opening", "1"}, {"Tip to Tip", "2"}}},
      // Its codes are capitals, although the section is read in lower case.
      {"Vent Stop",
       "fvstop",
       false,
       {{"Vent Stop", "T"}, {"Plunge Lock", "H"}, {"WOCD Lock", "S"}, {"None", "F"}}},
      {"Coastal Hardware", "fcoastal", true, {}},
  };
  return kinds;
}

constexpr std::array<Choice, 9> kLines{{{"1000 Series", "qarn1"},
                                        {"2000 Series", "tevr2"},
                                        {"3000 Series", "qarn3"},
                                        {"4000 Series", "tevr4"},
                                        {"5000 Series", "qarn5"},
                                        {"6000 Series", "qarn6"},
                                        {"Insulated Glass Unit", "igu"},
                                        {"Insulated Glass Units", "igu"},
                                        {"All", "all"}}};

const OptionKind* kindOfField(std::string_view field) {
  if (field == "fig_lites") field = "fglovride";
  for (const OptionKind& kind : optionKinds()) {
    if (sameTextAnyCase(kind.field, field)) return &kind;
  }
  return nullptr;
}

const OptionKind* kindOfWords(std::string_view words) {
  for (const OptionKind& kind : optionKinds()) {
    if (sameTextAnyCase(trim(kind.words), trim(words))) return &kind;
  }
  return nullptr;
}

std::optional<std::string> wordsOfValue(const OptionKind& kind, std::string_view code) {
  if (kind.yesNo) return code == "t" ? "Yes" : "No";
  for (const Choice& choice : kind.values) {
    if (sameTextAnyCase(choice.code, code)) return std::string(choice.words);
  }
  return std::nullopt;
}

std::optional<std::string> wordsOfLine(std::string_view code) {
  if (code.empty()) return std::string();
  for (const Choice& line : kLines) {
    if (line.code == code) return std::string(line.words);
  }
  return std::nullopt;
}

std::string codeOfValue(const OptionKind& kind, std::string_view words) {
  if (kind.yesNo) return sameTextAnyCase(trim(words), "Yes") ? "t" : "f";
  if (isBlank(words)) return kind.field == "fscreen" ? "n" : "";
  for (const Choice& choice : kind.values) {
    if (sameTextAnyCase(choice.words, trim(words))) return std::string(choice.code);
  }
  return {};
}

std::string codeOfLine(std::string_view words) {
  for (const Choice& line : kLines) {
    if (line.code != "all" && sameTextAnyCase(line.words, trim(words))) return std::string(line.code);
  }
  return {};
}

LoadedOptionDefault loaded(const std::string& entry) {
  LoadedOptionDefault row{.stored = entry};
  const std::string field = trim(textBefore(entry, "="));
  const std::string value = entryPart(entry, '=', '{');
  const std::string line = entryPart(entry, '{', '}');
  row.words.inclusions = entryPart(entry, '[', ']');
  row.words.exclusions = entryPart(entry, '(', ')');
  const OptionKind* kind = kindOfField(field);
  const std::optional<std::string> lineWords = wordsOfLine(line);
  row.words.line = lineWords.value_or("");
  if (!kind) {
    row.isKnown = false;
    return row;
  }
  row.words.option = std::string(kind->words);
  const std::optional<std::string> valueWords = wordsOfValue(*kind, value);
  row.words.preset = valueWords.value_or("");
  row.isKnown = valueWords.has_value() && lineWords.has_value();
  return row;
}

}  // namespace

std::vector<LoadedOptionDefault> readOptionDefaults(std::string_view memo) {
  const std::vector<std::string> lines = settingsMemoLines(memo);
  std::vector<LoadedOptionDefault> rows;
  bool inSection = false;
  for (const std::string& raw : lines) {
    const std::string line = lower(trim(raw));
    if (inSection && line.starts_with('[')) break;
    if (!inSection) {
      inSection = containsAnyCase(line, "[OPTIONDEFAULTS]");
      continue;
    }
    if (line.empty() || line.starts_with('{')) continue;
    rows.push_back(loaded(line));
  }
  return rows;
}

std::string optionDefaultEntry(const OptionDefaultWords& row) {
  const OptionKind* kind = kindOfWords(row.option);
  if (!kind) return {};
  std::string field(kind->field);
  if (field == "fglovride" && sameTextAnyCase(trim(row.preset), "Triple Glaze")) field = "fig_lites";
  return field + "=" + codeOfValue(*kind, row.preset) + "{" + codeOfLine(row.line) + "}[" +
         trim(row.inclusions) + "](" + trim(row.exclusions) + ")";
}

std::string withOptionDefaults(std::string_view memo, const std::vector<std::string>& entries) {
  std::vector<std::string> lines{"[OPTIONDEFAULTS]"};
  lines.insert(lines.end(), entries.begin(), entries.end());
  bool inSection = false;
  bool sectionPassed = false;
  for (const std::string& raw : settingsMemoLines(memo)) {
    const std::string line = trim(raw);
    if (inSection && line.starts_with('[')) inSection = false;
    if (!sectionPassed && containsAnyCase(line, "[OPTIONDEFAULTS]")) {
      inSection = true;
      sectionPassed = true;
    }
    if (!inSection) lines.push_back(raw);
  }
  std::vector<std::string> written;
  for (const std::string& line : lines) {
    if (!trim(line).empty() && !trim(line).starts_with('{')) written.push_back(line);
  }
  return writtenMemo(written);
}

std::vector<std::string> linesAvailable(std::string_view productRestrictions) {
  std::vector<std::string> lines{"All"};
  constexpr std::array<Choice, 7> kOffered{{{"5000 Series", "QARN5"},
                                            {"4000 Series", "TEVR4"},
                                            {"3000 Series", "QARN3"},
                                            {"2000 Series", "TEVR2"},
                                            {"1000 Series", "QARN1"},
                                            {"6000 Series", "QARN6"},
                                            {"Insulated Glass Units", "IGU"}}};
  for (const Choice& line : kOffered) {
    if (!containsAnyCase(productRestrictions, line.code)) lines.emplace_back(line.words);
  }
  return lines;
}

}  // namespace rvde
