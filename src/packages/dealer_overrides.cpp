/*
 * Looks up a dealer's override for an option of a model and checks that it applies. overrideRow
 * picks the dealer's row or the one for all dealers, and qualifies then reads that row's text to
 * accept or reject the model. A rejected row ends the search, with no second try at another row.
 */
#include "packages/dealer_overrides.h"

#include <map>

#include "platform/base/text.h"
#include "schema/kxwin.h"
#include "schema/option_tables.h"
#include "session/database.h"
#include "session/login.h"
#include "session/session.h"

namespace rvde {
namespace {

/// The list that follows each keyword in a line such as "LINE QARN1 QARN3 MODEL 3410 3411".
std::map<std::string, std::string> listsOf(std::string_view qualifier) {
  // "LINE QARN1 MODEL 3410 3411" gives LINE "QARN1 " and MODEL "3410 3411 ". Words before the
  // first keyword land under an empty key that qualifies does not read.
  std::map<std::string, std::string> lists;
  std::string keyword;
  for (const std::string& word : words(upper(qualifier), " \t:=")) {
    if (sameAsOneOf(word, {"LINE", "MODEL", "CLASS", "SSCLASS"})) {
      keyword = word;
    } else {
      lists[keyword] += word + " ";
    }
  }
  return lists;
}

/// The first qualifier that names the product line decides.
bool qualifies(std::string_view qualifiers, const Row& win, std::string_view modelNumber) {
  if (isBlank(qualifiers)) return true;
  for (const std::string& qualifier : memoLines(qualifiers)) {
    std::map<std::string, std::string> lists = listsOf(qualifier);
    if (!occursInAnyCase(win[kxwin::fline], lists["LINE"])) continue;
    // LINE admits, while the other three lists exclude: under "LINE QARN1 MODEL 3410" a QARN1
    // model 3411 qualifies and 3410 does not. Later qualifiers are not consulted.
    return !occursInAnyCase(trim(modelNumber), lists["MODEL"]) &&
           !occursInAnyCase(win[kxwin::fclass], lists["CLASS"]) &&
           !occursInAnyCase(win[kxwin::fssclass], lists["SSCLASS"]);
  }
  return false;
}

/// A dealer's own row hides the row for all dealers, even where it does not qualify.
std::optional<Row> overrideRow(const Session& session, std::string_view option, std::string_view dealer) {
  const Table& overrides = session.reference(rvdealopt::table);
  // Padding the option to its full width makes the dealer start at a fixed place in the search
  // key.
  const std::string tag = rvdealopt::optiontag.padded(upper(trim(option)));
  const std::optional<Row> own = overrides.find(rvdealopt::SEARCH, tag + upper(dealer));
  return own ? own : overrides.find(rvdealopt::SEARCH, tag);
}

}  // namespace

std::optional<OptionOverride> comdealeroverride(const Session& session, const Row& win,
                                                std::string_view modelNumber, std::string_view option,
                                                std::string_view dealer) {
  if (isBlank(win[kxwin::fline]) || isBlank(win[kxwin::fclass])) return std::nullopt;
  if (isBlank(modelNumber) || isBlank(option) || isBlank(dealer)) return std::nullopt;
  // Outside a plant database the account logged in replaces the dealer passed in. The blank test
  // above still applies to the dealer that the caller gave.
  if (!session.database().gplantdatabase) dealer = session.login().gaccountname;

  const std::optional<Row> row = overrideRow(session, option, dealer);
  if (!row || !qualifies((*row)[rvdealopt::defmods], win, modelNumber)) return std::nullopt;

  const auto part = [&row](const TextField& field) { return upper(trim((*row)[field])); };
  return OptionOverride{part(rvdealopt::actmask), part(rvdealopt::defsetting), part(rvdealopt::pmask)};
}

}  // namespace rvde
