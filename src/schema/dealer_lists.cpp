#include "schema/dealer_lists.h"

#include "schema/field_list.h"

namespace rvde::nodelivfee {

constexpr auto kFields = fieldList(fdealerno, fcompany, faddr1, faddr2, fcity, fstate, fzip);
constexpr Tag kTags[] = {FDEALERNO, FINDADDR};
constinit const TableDefinition table{"nodelivfee", kFields, kTags};

}  // namespace rvde::nodelivfee

namespace rvde::dealeritems {

constexpr auto kFields = fieldList(facctname, fcategory, fcode, fdesc, fprice);
constexpr Tag kTags[] = {FCODE, ACCTCAT, CATCODE};
constinit const TableDefinition table{"dealeritems", kFields, kTags};

}  // namespace rvde::dealeritems
