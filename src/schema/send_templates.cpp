#include "schema/send_templates.h"

#include "schema/field_list.h"

namespace rvde::contemp {

constexpr auto kFields =
    fieldList(fdealerno, fconaction, fto, fcc, fbc, fsubj, fbody, ffaxnumber, ftxtnumber);
constexpr Tag kTags[] = {FDEALERNO};
constinit const TableDefinition table{"contemp", kFields, kTags};

}  // namespace rvde::contemp

constinit const rvde::TableDefinition rvde::invtemp::table{"invtemp", contemp::kFields, contemp::kTags};

namespace rvde::pendinv {

constexpr auto kFields = fieldList(finvno, fwkorderno, fstraction, contemp::kFields);
constexpr Tag kTags[] = {FINVNO, FDEALERNO};
constinit const TableDefinition table{"pendinv", kFields, kTags};

}  // namespace rvde::pendinv
