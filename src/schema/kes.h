#pragma once

#include "platform/tables/layout.h"

/// The system settings of a database, in one row.
namespace rvde::kes {

inline constexpr TextField fdatadir{"fdatadir", 40};  // begins "PLANT", "VESKIN" or "SALES"; else a dealer's
inline constexpr TextField fplantcode{"fplantcode", 3};

// Each counter holds the next number to hand out. In an order's tables these names are texts.
inline constexpr IntegerField fwkorderno{"fwkorderno", 9};
inline constexpr IntegerField fquoteno{"fquoteno", 9};
inline constexpr IntegerField fserialno{"fserialno", 9};
inline constexpr IntegerField fqserialno{"fqserialno", 9};

// Electronic data transfer.
inline constexpr IntegerField fuser{"fuser", 1};  // 1 when sub-accounts may send orders here, 2 when not
inline constexpr TextField fcompmeth{"fcompmeth", 10};  // "text", "email" or "manual"
inline constexpr TextField fvl_space{"fvl_space", 10};  // FTP wait, in seconds
inline constexpr TextField frv_space{"frv_space", 10};  // FTP pace, in thousands of bytes a second

// Upkeep.
inline constexpr DateTimeField flastupdt{"flastupdt"};  // the newest program that has run here
inline constexpr DateField fcompldate{"fcompldate"};    // the plant's completion date
inline constexpr LogicalField faqu{"faqu"};             // quotes take up every price change
inline constexpr LogicalField fconfig{"fconfig"};       // the credentials have still to be converted

extern const TableDefinition table;

}  // namespace rvde::kes
