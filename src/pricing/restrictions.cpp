#include "pricing/restrictions.h"

#include "platform/base/text.h"
#include "schema/accounts.h"
#include "schema/option_tables.h"
#include "session/database.h"
#include "session/login.h"
#include "session/session.h"

namespace rvde {
namespace {

/// What stands between the braces of a token such as "@PACKALLOW{NP,MR}". Empty unless both are there.
std::string listOf(std::string_view token, std::string_view text) {
  const std::string opening = std::string(token) + "{";
  const size_t start = upper(text).find(opening);
  if (start == std::string::npos) return {};
  const std::string_view rest = text.substr(start + opening.size());
  return contains(rest, "}") ? textBefore(rest, "}") : std::string();
}

bool unlock(Login& login, std::string_view request) {
  const std::string entered = trim(listOf("@ACODE", request));
  if (entered.empty() || entered != trim(listOf("@ACODE", login.gdealeraccessrestrictions))) return false;
  login.gdealeraccessrestrictions.clear();
  return true;
}

bool canNarrow(const std::vector<OfferedPackage>& packages, std::string_view codes) {
  return !packages.empty() && !isBlank(packages.front().name) && !isBlank(codes);
}

bool offerOnly(const Session& session, std::string_view codes, std::vector<OfferedPackage>& packages) {
  if (!canNarrow(packages, codes)) return false;
  packages.clear();
  for (const std::string& code : words(codes, ","))
    packages.push_back({postfriendlyname(session, code), code});
  return true;
}

bool withhold(std::string_view codes, std::vector<OfferedPackage>& packages) {
  if (!canNarrow(packages, codes)) return false;
  // Only commas separate: in "TORVA, MR" the second code is " MR", which no package code begins with.
  for (const std::string& code : words(codes, ",")) {
    std::erase_if(packages,
                  [&](const OfferedPackage& package) { return beginsWithAnyCase(package.code, code); });
  }
  return true;
}

/// "[a][b]" as the lines of a memo, up to the first empty pair of brackets.
std::string bracketedLines(std::string_view list) {
  std::string memo;
  for (std::string rest = textAfter(list, "["); contains(rest, "]");
       rest = textAfter(textAfter(rest, "]"), "[")) {
    const std::string formula = textBefore(rest, "]");
    if (isBlank(formula)) break;
    memo += formula + '\r';
  }
  return memo;
}

void storeLineFormulas(const Session& session, std::string_view formulas) {
  std::optional<Row> account =
      session.table(rvdeini::table).find(rvdeini::FDEALERNO, session.login().gdealerno);
  if (!account || sameTextAnyCase(trim((*account)[rvdeini::flinemu]), trim(formulas))) return;
  account->set(rvdeini::flinemu, formulas);
}

bool imposeFormulas(const Session& session, std::string_view list) {
  if (beginsWithAnyCase(list, "[REMOVEALL]")) {
    storeLineFormulas(session, "");
    return false;
  }
  const std::string formulas = bracketedLines(list);
  if (formulas.empty()) return false;
  storeLineFormulas(session, formulas);
  return true;
}

}  // namespace

bool compassesrestrictions(Session& session, std::string_view area) {
  std::vector<OfferedPackage> noPackages;
  return compassesrestrictions(session, area, noPackages);
}

bool compassesrestrictions(Session& session, std::string_view area, std::vector<OfferedPackage>& packages) {
  const std::string& restrictions = session.login().gdealeraccessrestrictions;
  if (isBlank(area) && !session.database().gplantdatabase) return false;
  if (containsAnyCase(area, "@ACODE")) return unlock(session.login(), area);
  if (containsAnyCase(restrictions, "@ALL")) return false;
  if (containsAnyCase(area, "@PACKALLOW"))
    return offerOnly(session, listOf("@PACKALLOW", restrictions), packages);
  if (containsAnyCase(area, "@PACKRESTR")) return withhold(listOf("@PACKRESTR", restrictions), packages);
  if (containsAnyCase(area, "@MARKFORM")) return imposeFormulas(session, listOf("@MARKFORM", restrictions));
  return !occursInAnyCase(trimmedView(area), restrictions);
}

std::string postfriendlyname(const Session& session, std::string_view packageCode) {
  // Settles: a code that the package table does not hold gives an empty name, the restriction rules' own
  // failure rule, so it is sought whole and not as the start of another package's code.
  const std::optional<Row> package =
      session.reference(rvoptpack::table)
          .findBeginning(rvoptpack::FPACKCODE, rvoptpack::fpackcode.padded(packageCode));
  return package ? trim((*package)[rvoptpack::fpackname]) : std::string();
}

}  // namespace rvde
