/*
 * Describes seven lookup tables by name, columns and index tags, each in its own namespace so that
 * a name such as fstate can repeat with another width.
 */
#include "schema/header_lookups.h"

#include "schema/field_list.h"

namespace rvde::rvroutes {

constexpr auto kFields = fieldList(fdistrib, fdesc, fsuspend, ffreq, fdelday);
constexpr Tag kTags[] = {FDISTRIB};
constinit const TableDefinition table{"rvroutes", kFields, kTags};

}  // namespace rvde::rvroutes

namespace rvde::rvstatelist {

constexpr auto kFields = fieldList(fstate, fname);
// No tag is declared, so this definition offers no index to seek a state by.
constinit const TableDefinition table{"rvstatelist", kFields, {}};

}  // namespace rvde::rvstatelist

namespace rvde::lqtaxcoderates {

constexpr auto kFields = fieldList(flocation, fcounty, ftaxcode, fstatetax, flocaltax, fcombtax);
constexpr Tag kTags[] = {FLOCATION};
constinit const TableDefinition table{"lqtaxcoderates", kFields, kTags};

}  // namespace rvde::lqtaxcoderates

namespace rvde::lqsalesaccounts {

constexpr auto kFields = fieldList(fstate, ftaxed, fsanumber);
// The key is three characters, the state and then the flag: "TXT" and "TXF" are the two keys of
// Texas.
constexpr Tag kTags[] = {STATETAX};
constinit const TableDefinition table{"lqsalesaccounts", kFields, kTags};

}  // namespace rvde::lqsalesaccounts

namespace rvde::ownover {

constexpr auto kFields = fieldList(fcity, fstate, fowner, feffective, fterminate);
// The key is 35 wide, the city's 20 plus the state's 15: "Austin" and "TX" give "AUSTINTX" and 27
// blanks, and a sought value needs the same form.
constexpr Tag kTags[] = {PRIMARY};
constinit const TableDefinition table{"ownover", kFields, kTags};

}  // namespace rvde::ownover

namespace rvde::dealertran {

constexpr auto kFields = fieldList(fktr, flq);
constexpr Tag kTags[] = {FKTR};
constinit const TableDefinition table{"dealertran", kFields, kTags};

}  // namespace rvde::dealertran

namespace rvde::qmt_ar_bal {

constexpr auto kFields = fieldList(flq, fopenbal, fcredlimit);
constexpr Tag kTags[] = {FLQ};
constinit const TableDefinition table{"qmt_ar_bal", kFields, kTags};

}  // namespace rvde::qmt_ar_bal
