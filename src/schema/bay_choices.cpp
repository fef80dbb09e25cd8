#include "schema/bay_choices.h"

#include "schema/field_list.h"

namespace rvde::bayopts {

constexpr auto kFields =
    fieldList(fproject, fbayjamb, fbaydegree, fhorflank, fverflank, fhorcenter, fvercenter, fpercent);
constinit const TableDefinition table{"bayopts", kFields, {}};

}  // namespace rvde::bayopts

namespace rvde::bayopts2 {

constexpr auto kFields = fieldList(fproject, fbayjamb, fbaydegree, fflank, fcenter, fpercent);
constinit const TableDefinition table{"bayopts2", kFields, {}};

}  // namespace rvde::bayopts2
