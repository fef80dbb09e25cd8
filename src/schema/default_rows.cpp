#include "schema/default_rows.h"

#include "schema/field_list.h"

namespace rvde::default_rows {

constexpr auto kFields = fieldList(option, preset, line, inclusions, exclusions);
constinit const TableDefinition table{"default_rows", kFields, {}};

}  // namespace rvde::default_rows
