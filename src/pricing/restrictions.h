#pragma once

// The areas and packages that the plant has closed to a dealer's account.

#include <string>
#include <string_view>
#include <vector>

namespace rvde {

class Session;

/// One row of a line's package list.
struct OfferedPackage {
  std::string name;
  std::string code;
};

/// Whether the user may use an area such as "@DISC". "@MARKFORM" answers whether markup formulas are imposed,
/// and stores them with the dealer. "@ACODE{code}" lifts every restriction when the code is right.
bool compassesrestrictions(Session& session, std::string_view area);

/// The same for "@PACKALLOW" and "@PACKRESTR": whether the account's list was applied to `packages`.
bool compassesrestrictions(Session& session, std::string_view area, std::vector<OfferedPackage>& packages);

/// The name that the user knows a package by. Empty for an unknown code.
std::string postfriendlyname(const Session& session, std::string_view packageCode);

}  // namespace rvde
