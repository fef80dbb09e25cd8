#include "packages/series_packages.h"

#include "packages/valtis.h"
#include "platform/base/text.h"
#include "schema/order_fields.h"

namespace rvde {
namespace {

constexpr std::string_view kValtisCoatings = "i81N i84N i85N i87N";

bool hasDeepFrame(const PostedRow& posted) {
  return occursIn(middle(posted.model, 2, 1), "3,6,7");
}

// QM.

void takeQmCoating(PostedRow& posted) {
  const std::string chosen = posted.lastChosen("flowe");
  if (chosen.empty()) {
    const std::string preset = posted.accountDefault("flowe");
    if (occursInAnyCase(preset, kValtisCoatings)) return posted.takeValtis("366N");
    return posted.row.set(flowe, preset.empty() ? "366N" : preset);
  }
  if (occursInAnyCase(chosen, "81N")) return posted.takeValtis("366N");
  const std::string_view notOffered = posted.isSubUnit ? "170N 240N 340N 270N" : "170N 240N 340N 452N 270N";
  posted.row.set(flowe, occursInAnyCase(chosen, notOffered) ? "366N" : chosen);
}

std::string qmAccountScreen(const PostedRow& posted) {
  const std::string preset = posted.accountDefault("fscreen");
  if (posted.hasScreenSizes()) return preset.empty() ? "V" : preset;
  if (beginsWith(preset, "F")) return "R";
  if (!preset.empty() && !beginsWith(preset, "V")) return preset;
  if (!posted.isDoor()) return "Y";
  return beginsWith(posted.model, "5") ? "H" : "E";
}

void takeQmScreen(PostedRow& posted) {
  Row& row = posted.row;
  const bool fromAccount = posted.lacksChosenScreen();
  if (fromAccount) {
    row.set(fscreen, qmAccountScreen(posted));
  } else if (posted.isDoor()) {
    const std::string chosen = posted.lastChosen("fscreenpd");
    row.set(fscreen, occursInAnyCase(chosen, "HE") ? chosen : beginsWith(posted.model, "58") ? "H" : "E");
    row.set(fscreensiz, "H");
  } else {
    posted.takeChosenWindowScreen();
  }
  if (fromAccount || posted.isSubUnit) row.set(fscreensiz, occursInAnyCase(row[fscreen], "FV") ? "F" : "H");
}

// MR and CR.

/// CR and the MR of the 1000 and 3000 series glaze casements and awnings as deep frames.
Decimal mrThickness(const PostedRow& posted, bool deepCasements) {
  const std::string series = left(posted.model, 2);
  if (occursIn(series, "38 58")) return 0.75;
  if (series == "48") return 1.0;
  if (deepCasements && occursIn(series, "34 35")) return 0.875;
  return hasDeepFrame(posted) ? 0.875 : 0.75;
}

void takeAccountCoating(PostedRow& posted, std::string_view fallback) {
  const std::string preset = posted.accountDefault("flowe");
  if (preset.empty()) return posted.row.set(flowe, fallback);
  if (occursInAnyCase(preset, kValtisCoatings)) return posted.takeValtis("270N");
  posted.row.set(flowe, preset);
  for (const TextField& glass : {fglassty1, fglassty2}) {
    if (beginsWith(posted.row[glass], valtisTypeOf(preset))) posted.row.set(glass, "CL");
  }
}

/// The coating last chosen in the order: a Valtis code gives its base coating.
void takeRememberedCoating(PostedRow& posted, std::string_view valtisCodes) {
  const std::string chosen = posted.lastChosen("flowe");
  if (occursInAnyCase(chosen, valtisCodes)) {
    posted.takeValtis("270N");
  } else if (!chosen.empty()) {
    posted.row.set(flowe, chosen);
  }
}

/// On a first posting, the coating last chosen, or the account's when none was chosen in the order.
void takeFirstCoating(PostedRow& posted, std::string_view fallback) {
  if (!posted.isFirst) return;
  if (posted.lastChosen("flowe").empty()) return takeAccountCoating(posted, fallback);
  takeRememberedCoating(posted, "81N 84N 85N 87N");
}

std::string mrAccountScreen(const PostedRow& posted) {
  const std::string preset = posted.accountDefault("fscreen");
  // Without a default, a sub-unit gets the mesh that a line of its model would not.
  if (preset.empty() && posted.isSubUnit) return posted.hasScreenSizes() ? "R" : "V";
  if (preset.empty()) return occursIn(firstChars(posted.model, 4), "4622 4722") ? "V" : "R";
  if (posted.hasScreenSizes()) return preset;
  if (beginsWith(preset, "F")) return "R";
  return beginsWith(preset, "Y") ? "V" : preset;
}

void takeMrScreen(PostedRow& posted, bool fromAccount) {
  if (fromAccount) {
    posted.row.set(fscreen, mrAccountScreen(posted));
  } else if (posted.isDoor()) {
    posted.row.set(fscreen, occursInAnyCase(posted.lastChosen("fscreenpd"), "HYV") ? "Y" : "R");
  } else {
    posted.takeChosenWindowScreen();
  }
  posted.row.setBlank(fscreensiz);
}

void resetMrGlass(PostedRow& posted) {
  posted.resetToClearGlass(posted.isSubUnit ? "P1N" : "P1N SS1");
}

/// All that follows the coating.
void finishMr(PostedRow& posted, bool screenFromAccount) {
  if (posted.isSubUnit) {
    posted.dropClearLiteCoatings();
  } else {
    posted.dropLiteCoatings("CL 81 84 85 87");
  }
  if (posted.isFirst) posted.takeDefaultStrength("");
  if (posted.row[foperate] <= 0) {
    posted.dropLocksAndScreen();
  } else if (posted.isFirst) {
    posted.takeDefaultLocks("CM1");
    takeMrScreen(posted, screenFromAccount);
  }
}

}  // namespace

void postQm(PostedRow& posted) {
  posted.takePackage("QM");
  if (posted.isFirst) posted.row.set(fig_lites, 0);
  posted.takeThickness(Thickness::Series);
  posted.resetToClearGlass(posted.isSubUnit ? "P1N SS1" : "P1N");
  if (posted.isFirst || isBlank(posted.row[flowe])) takeQmCoating(posted);
  posted.dropClearLiteCoatings();
  if (posted.isFirst) posted.takeDefaultStrength("31");
  if (posted.row[foperate] <= 0) {
    posted.dropLocksAndScreen();
  } else if (posted.isFirst) {
    posted.takeDefaultLocks("AT1");
    takeQmScreen(posted);
  }
}

void postMr(PostedRow& posted) {
  posted.takePackage("MR");
  if (posted.isFirst) posted.row.set(fig_lites, 0);
  posted.setThickness(mrThickness(posted, false));
  resetMrGlass(posted);
  if (posted.isSubUnit) {
    takeFirstCoating(posted, "270N");
  } else if (posted.isFirst) {
    takeAccountCoating(posted, "270N");
  } else {
    // Mends: a later posting with no coating chosen in the order would strip the coating of a line glazed
    // from the account's default; a new twin-unit line, posted again as its units are made, would then go
    // without a coating until it is saved, so the line keeps its own.
    takeRememberedCoating(posted, "81N,84N,85N,87N");
  }
  finishMr(posted, posted.takesScreen() && posted.lastChosen("fscreen").empty());
}

void postMrOrCr(PostedRow& posted, std::string_view code) {
  posted.takePackage(code);
  // Mends: a later posting, such as the one the unit count makes after it rebuilds a mull's units, would take
  // the triple glazing that the user chose and was charged as an upgrade off the line without a word.
  const bool tripleGlazed = sameAsOneOf(posted.row[fglovride1], {"TG", "3S"});
  if (!posted.isFirst && !tripleGlazed) posted.row.set(fig_lites, 0);
  posted.setThickness(mrThickness(posted, true));
  resetMrGlass(posted);
  takeFirstCoating(posted, posted.model == "3310T" ? "270" : "270N");
  finishMr(posted, posted.lacksChosenScreen());
}

}  // namespace rvde
