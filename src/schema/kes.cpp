/*
 * Lists the settings table's columns and gives it no tags, as its one row is found without an
 * index.
 */
#include "schema/kes.h"

#include "schema/field_list.h"

namespace rvde::kes {

constexpr auto kFields = fieldList(fdatadir, fplantcode, fwkorderno, fquoteno, fserialno, fqserialno, fuser,
                                   fcompmeth, fvl_space, frv_space, flastupdt, fcompldate, faqu, fconfig);
constinit const TableDefinition table{"kes", kFields, {}};

}  // namespace rvde::kes
