#pragma once

// Who may log in, and what is set for each account.

#include "platform/tables/layout.h"

/// Logins, one row for each account and user. A row whose authority is not one of the six words in clear
/// holds its user name, authority, passwords and mail addresses protected.
namespace rvde::rvaccount {

inline constexpr TextField facctname{"facctname", 12};
inline constexpr TextField fusername{"fusername", 12};
inline constexpr TextField fpassword{"fpassword", 128};   // a one-way hash
inline constexpr TextField fauthority{"fauthority", 10};  // SUPER, STAFF, PLANT, ADMIN, DEALER or VIEW
inline constexpr MemoField fdefaults{"fdefaults"};        // the [EDITDEFAULTS] section
inline constexpr MemoField fthemes{"fthemes"};            // background colour of the drawings
inline constexpr LogicalField ffixqarn3{"ffixqarn3"};
inline constexpr LogicalField fvaq{"fvaq"};  // sees all of the account's quotes
inline constexpr LogicalField fvaw{"fvaw"};  // and work orders

// Outgoing mail.
inline constexpr TextField fusername2{"fusername2", 160};  // the sender's address
inline constexpr TextField fpassword2{"fpassword2", 80};
inline constexpr TextField fccemail{"fccemail", 80};
inline constexpr TextField fbcemail{"fbcemail", 80};
inline constexpr TextField fsmtp{"fsmtp", 120};
inline constexpr TextField fsmtpport{"fsmtpport", 10};
inline constexpr LogicalField fusessl{"fusessl"};
inline constexpr TextField fproxyport{"fproxyport", 10};
inline constexpr TextField femclient{"femclient", 7};  // "OUTLOOK", "THUNDER" or "NONE"
inline constexpr MemoField fclientdir{"fclientdir"};

inline constexpr Tag PRIMARY{"PRIMARY", "PADR(TRIM(facctname)+fusername,24)"};
inline constexpr Tag FUSERNAME{"FUSERNAME", "fusername"};

extern const TableDefinition table;

}  // namespace rvde::rvaccount

/// The settings of each account.
namespace rvde::rvdeini {

inline constexpr TextField fdealerno{"fdealerno", 12};
inline constexpr TextField fupw{"fupw", 20};      // the marker, when no passwords are required
inline constexpr MemoField finidata{"finidata"};  // sections such as [OPTIONDEFAULTS]
inline constexpr MemoField flinemu{"flinemu"};    // line markup formulas
inline constexpr MemoField flinemu2{"flinemu2"};
inline constexpr MemoField fwomu{"fwomu"};  // whole-order markup formula
inline constexpr MemoField fwomu2{"fwomu2"};
inline constexpr TextField fwomudesc{"fwomudesc", 60};
inline constexpr TextField fwomudesc2{"fwomudesc2", 60};

inline constexpr Tag FDEALERNO{"FDEALERNO", "fdealerno"};

extern const TableDefinition table;

}  // namespace rvde::rvdeini

/// The accounts that keep price breakdowns.
namespace rvde::usepbd {

inline constexpr TextField fid{"fid", 12};

inline constexpr Tag FID{"FID", "fid"};

extern const TableDefinition table;

}  // namespace rvde::usepbd
