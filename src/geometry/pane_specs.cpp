/*
 * Chooses the strength and the pane specs of one lite from the ordered options. panesFor() builds
 * a PaneChooser for a single answer: choose() settles the starting strengths, and the override
 * then picks a triple, a sound or a dual build. The builders share glass_ and coated_ and change
 * them as they go, so in the dual builds the strengths are brought up to what is made and to the
 * row's strength before they are made equal. PaneSpec turns a spec into text and back.
 */
#include "geometry/pane_specs.h"

#include <algorithm>

#include "geometry/glass_strength.h"
#include "platform/base/format.h"
#include "platform/base/text.h"

namespace rvde {
namespace {

constexpr int kLeastTempered = 31;

/// The coatings that a triple low-E code puts on its panes. A rule for "2C2N" also takes "2C2".
struct TriplePanes {
  // Matched by finding the row's low-E within this text, and the first row of the table that
  // contains it wins: "2C" would take the 2C2N row, not 2CCN or 2CL.
  std::string_view code;
  // neat() adds an N to this coating when the row's code has one; the middle and inner panes go
  // out as written here.
  std::string_view outer;
  std::string_view middle;
  std::string_view inner;

  /// The inner pane with sound glass; empty where that is not made.
  std::string_view soundInner;
};

// clang-format off
constexpr TriplePanes kTriples[] = {
    {"2C2N", "270", "CL",  "270", "270"},
    {"3C2N", "366", "CL",  "270", "270"},
    {"DC1N", "452", "CL",  "180", ""},
    {"DC2N", "452", "CL",  "270", ""},
    {"2CCN", "270", "CL",  "CL",  "CL"},
    {"1CC",  "180", "CL",  "CL",  "CL"},
    {"3CCN", "366", "CL",  "CL",  "CL"},
    {"DCCN", "452", "CL",  "CL",  ""},
    {"1CP",  "180", "CL",  "P5",  ""},
    {"2CP",  "270", "CL",  "P5",  ""},
    {"2CL",  "270", "CL",  "LM",  "L060"},
    {"3C1N", "366", "CL",  "180", "180"},
    {"31IN", "366", "180", "i81", ""},
    {"32CN", "366", "270", "CL",  "CL"},
    {"2C1N", "270", "CL",  "180", "180"},
    {"BC1",  "340", "CL",  "180", "180"},
};
// clang-format on

/// Works out one lite. A dual unit has a pane of glass and a coated pane, each with a strength of its own.
class PaneChooser {
 public:
  explicit PaneChooser(const LiteOptions& options) : options_(options) {}

  LitePanes choose() {
    // These four overrides start from the area's least strength. TE and TZ still meet the row's
    // strength later, in roundUpToWhatIsMade().
    if (!sameAsOneOf(options_.override, {"3S", "TS", "TE", "TZ"})) raiseToRowStrength();
    if (options_.tempered && glass_ < kLeastTempered) glass_ = coated_ = kLeastTempered;

    if (options_.override == "3S") return tripleSound();
    if (options_.override == "TG") return triple();
    if (options_.override == "TS") return sound();
    return lowE_ == "SS1" ? packageSs1() : dual();
  }

 private:
  LitePanes tripleSound() const {
    const int strength = lowEIn("3C1N,2C1N,BC1") ? 30 : tripleStrength();
    for (const TriplePanes& panes : kTriples) {
      if (panes.soundInner.empty() || !lowEIn(panes.code)) continue;
      return {strength, spec(30, neat(panes.outer)), spec(30, panes.middle), spec(57, panes.soundInner)};
    }
    return {strength};
  }

  LitePanes triple() const {
    // Untempered, 2C2N gives 30-270N, 30-CL and 30-270. The bare 2C2 is not held to 30 and takes
    // tripleStrength().
    const bool onlyIn30 = lowEIn("3C1N,2C1N,BC1,BC1,DC1,2CCN,1CCN,1CP,2CP,2CL") || lowE_ == "2C2N";
    const int strength = onlyIn30 ? 30 : tripleStrength();
    for (const TriplePanes& panes : kTriples) {
      if (!lowEIn(panes.code)) continue;
      return {strength, spec(strength, neat(panes.outer)), spec(strength, panes.middle),
              spec(strength, panes.inner)};
    }
    return {strength};
  }

  // Strengths 23 to 31 become 30, or 31 when tempered; 22 and those above 31 stay.
  int tripleStrength() const { return glass_ > 22 && glass_ <= 31 ? asMade(30) : glass_; }

  // The panes are unequal, with the coated one at 39 or more. Untempered glass CL at 22 with
  // coating 270 gives 39-270 outside and 30-CL inside.
  LitePanes sound() {
    if (glass_ <= 31) glass_ = type_ == "CL" ? 30 : 31;
    coated_ = std::max(coated_, 39);
    return coatedOutside(lowE_, type_);
  }

  LitePanes packageSs1() {
    glass_ = getGlassTypeStrength("81", glass_);
    coated_ = getLoweTypeStength("180", coated_);
    raiseToRowStrength();
    equalise();
    return coatedOutside("180", "i81N");
  }

  LitePanes dual() {
    if (options_.package == "R4") {
      if (glass_ < 31) glass_ = coated_ = asMade(30);
      raiseToRowStrength();
    }
    // This pair has a fixed strength of 30, whatever the area or the row asked for.
    if (options_.panes != 3 && lowEIn("31N")) return {30, spec(30, neat("366")), "", spec(30, "180")};
    if (typeIn("42,CR,DF,RD,RN,SC,SG")) return patternedGlass();
    if (typeIn("AZ,BL,BR,CL,GC,GL,GN,GR,LM,L9,P5,SE,SR,81,84,85,87")) return plainGlass();
    return {glass_};
  }

  /// The pattern goes outside and the coating inside.
  LitePanes patternedGlass() {
    // The lookup must come first, because equalise() takes the larger of the two strengths it
    // leaves.
    const std::string coating = roundUpToWhatIsMade();
    equalise();
    return {glass_, spec(asMade(glass_), type_), "", spec(asMade(coated_), coating)};
  }

  LitePanes plainGlass() {
    const std::string coating = roundUpToWhatIsMade();
    // Glass 81 becomes i81N with coating 366N, and i81 with 366.
    const std::string glass =
        typeIn("81,84,85,87") ? "i" + type_ + (coating.ends_with('N') ? "N" : "") : type_;
    if (occursInAnyCase(options_.override, "TE,TZ") && glass_ <= 31) return twoStrengths(coating, glass);

    equalise();
    // Glass 84 below 30 jumps to 39, while 30 and above stay.
    if (typeIn("84") && glass_ < 30) glass_ = coated_ = 39;
    // Glass 85 comes in 3 mm only, however large the lite.
    if (typeIn("85") && glass_ != 30 && glass_ != 31) glass_ = coated_ = 30;
    return coatedOutside(coating, glass);
  }

  /// The 22/30 and 28/30 packages, which fall back to equal panes where they are not made.
  LitePanes twoStrengths(const std::string& coating, const std::string& glass) {
    // Both packages put their own strengths in the specs, but the strength in the answer remains
    // glass_, which the caller has found to be 31 or less.
    const bool offered = !options_.tempered && typeIn("CL,AZ,BR,GC,GN,GR,P5,SE,81,84,85,87");
    if (offered && options_.override == "TE" && occursInAnyCase(coating, "CL,270,366N,81,84,85,87")) {
      return {glass_, spec(22, coating), "", spec(30, glass)};
    }
    if (offered && options_.override == "TZ" && occursInAnyCase(coating, "CL,180,270,366")) {
      return {glass_, spec(28, coating), "", spec(30, glass)};
    }
    equalise();
    return {glass_, spec(asMade(coated_), coating), "", spec(glass_, glass)};
  }

  /// Brings both strengths to ones that the glass and the coating come in, and answers the coating.
  std::string roundUpToWhatIsMade() {
    glass_ = getGlassTypeStrength(type_, glass_);
    raiseToRowStrength();
    // Without a row coating the lite's own is not looked at, and coated_ keeps the strength it
    // had.
    if (lowE_.empty() || lowEIn("NONE")) return "CL";

    const std::string& coating = options_.liteLowE.empty() ? lowE_ : options_.liteLowE;
    coated_ = getLoweTypeStength(coating, coated_);
    return coating;
  }

  // The specs show 31 for a tempered 30, while the strength in the answer stays as worked out.
  LitePanes coatedOutside(std::string_view coating, std::string_view glass) const {
    return {glass_, spec(asMade(coated_), coating), "", spec(asMade(glass_), glass)};
  }

  void raiseToRowStrength() { glass_ = std::max(glass_, options_.rowStrength); }
  void equalise() { glass_ = coated_ = std::max(glass_, coated_); }
  int asMade(int strength) const { return options_.tempered && strength == 30 ? kLeastTempered : strength; }

  std::string spec(int strength, std::string_view code) const {
    return PaneSpec{options_.tempered, strength, std::string(code)}.text();
  }
  std::string neat(std::string_view coating) const {
    return std::string(coating) + (containsAnyCase(lowE_, "N") ? "N" : "");
  }
  bool lowEIn(std::string_view list) const { return occursInAnyCase(lowE_, list); }
  bool typeIn(std::string_view list) const { return occursInAnyCase(type_, list); }

  // Declared first, since the members below are initialised from it. The two codes are references
  // into it, so the options must outlive the chooser.
  const LiteOptions& options_;
  const std::string& lowE_ = options_.rowLowE;
  const std::string& type_ = options_.glassType;
  int glass_ = options_.minimumStrength;
  int coated_ = options_.minimumStrength;
};

}  // namespace

// "T-30-CL" reads as tempered, 31 and CL, so text() then writes "T-31-CL".
std::optional<PaneSpec> PaneSpec::read(std::string_view text) {
  std::string_view rest = trimmedView(text);
  if (rest.empty()) return std::nullopt;

  const bool tempered = rest.starts_with("T-");
  if (tempered) rest.remove_prefix(2);
  const int strength = strengthOfCode(textBefore(rest, "-"));
  return PaneSpec{tempered, tempered && strength == 30 ? kLeastTempered : strength, textAfter(rest, "-")};
}

std::string PaneSpec::text() const {
  return fmt::format("{}{}-{}", tempered ? "T-" : "", strength, code);
}

LitePanes panesFor(const LiteOptions& options) {
  return PaneChooser(options).choose();
}

}  // namespace rvde
