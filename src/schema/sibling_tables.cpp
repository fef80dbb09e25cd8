#include "schema/sibling_tables.h"

#include "schema/field_list.h"

namespace rvde::rvglass {

constexpr auto kFields = fieldList(fglselect);
constexpr Tag kTags[] = {FGLSELECT};
constinit const TableDefinition table{"rvglass", kFields, kTags};

}  // namespace rvde::rvglass

namespace rvde::rvglasssq {

constexpr auto kFields = fieldList(fglstr);
constexpr Tag kTags[] = {FGLSTR};
constinit const TableDefinition table{"rvglasssq", kFields, kTags};

}  // namespace rvde::rvglasssq

namespace rvde::rvgloaor {

constexpr auto kFields = fieldList(fmodelno, fglstr);
constexpr Tag kTags[] = {MODSTR};
constinit const TableDefinition table{"rvgloaor", kFields, kTags};

}  // namespace rvde::rvgloaor

namespace rvde::kxpnf {

constexpr auto kFields = fieldList(fprodser, fcpd);
constinit const TableDefinition table{"kxpnf", kFields, {}};

}  // namespace rvde::kxpnf

namespace rvde::kxrptj {

constexpr auto kFields = fieldList(fdealerno);
constinit const TableDefinition table{"kxrptj", kFields, {}};

}  // namespace rvde::kxrptj

constinit const rvde::TableDefinition rvde::kxrptk::table{"kxrptk", kxrptj::kFields, {}};
