#include "schema/error_codes.h"

#include "schema/field_list.h"

namespace rvde::errcodes {

constexpr auto kFields = fieldList(errcode, category, shortText);
constexpr Tag kTags[] = {ERRCODE};
constinit const TableDefinition table{"errcodes", kFields, kTags};

}  // namespace rvde::errcodes
