#include "schema/error_logs.h"

#include "schema/field_list.h"

namespace rvde::rvde_err {

constexpr auto kFields = fieldList(fdatetime, fprogram, fnarrative);
constinit const TableDefinition table{"rvde_err", kFields, {}};

}  // namespace rvde::rvde_err

constinit const rvde::TableDefinition rvde::rvpoinv_err::table{"rvpoinv_err", rvde_err::kFields, {}};
