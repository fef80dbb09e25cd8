#pragma once

// The words for one lite's glass, which name the lite by where it sits as seen from outside.

#include <string>

#include "geometry/lites.h"
#include "option_text/description.h"

namespace rvde::option_text {

inline constexpr Lite kBothLites[] = {Lite::Fixed, Lite::Vent};

/// Either is empty when there is nothing to say.
struct LitePhrases {
  /// "Rain Top Glass". Special glass without a description begins with a blank.
  std::string glass;

  /// "Tempered Top Glass".
  std::string tempering;
};

/// The document names no glass for a T-bar line, whose units have their own.
LitePhrases litePhrases(const Description& text, Lite lite);

/// The tempering as a glass package calls it out: by the lite's own flag, and never for one sash alone.
std::string temperedOnlyCallout(const Description& text, Lite lite);

/// "3.0" for the strength code "30", and nothing for a blank one.
std::string thicknessOf(const Row& unit, Lite lite);

bool hasLite(const Row& unit, Lite lite);
bool hasValtisGlass(const Row& unit, Lite lite);

/// Patterned and reflective glass cannot take the Neat coating.
bool takesNoNeat(const Row& unit, Lite lite);

/// Whether the row has a lite whose glass is not clear.
bool hasObscureLite(const Row& unit);

/// Whether the code of the tempered sashes names one or both of them.
bool namesTemperedSash(const Row& unit);

}  // namespace rvde::option_text
