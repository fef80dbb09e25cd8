#include "schema/size_tables.h"

namespace rvde::kxfra {
namespace {

constexpr Field kFields[] = {ffrac, ffracstr, f16point};
constexpr Tag kTags[] = {FFRAC, FFRACSTR};

}  // namespace

constinit const TableDefinition table{"kxfra", kFields, kTags};

}  // namespace rvde::kxfra

namespace rvde::rvcallout {
namespace {

constexpr Field kFields[] = {fcallout, fdispvalue, fro_value};
constexpr Tag kTags[] = {FCALLOUT, FRO_VALUE};

}  // namespace

constinit const TableDefinition table{"rvcallout", kFields, kTags};

}  // namespace rvde::rvcallout

namespace rvde::kxmma {
namespace {

constexpr Field kFields[] = {fmeasurety, fdescript, fdescript2, fhdeduct, fvdeduct};
constexpr Tag kTags[] = {FMEASURETY};

}  // namespace

constinit const TableDefinition table{"kxmma", kFields, kTags};

}  // namespace rvde::kxmma

namespace rvde::rvminsize {
namespace {

constexpr Field kFields[] = {fmodelno,  width_4pt,  height_4pt, width_2pt, height_2pt,
                             width_gls, height_gls, interlock,  favglsmin, fminbal};
constexpr Tag kTags[] = {FMODELNO};

}  // namespace

constinit const TableDefinition table{"rvminsize", kFields, kTags};

}  // namespace rvde::rvminsize

namespace rvde::rvbayworks {
namespace {

constexpr Field kFields[] = {fprodcode, fbayjamb,   fproject,   fdegree, fhorflank,
                             fverflank, fhorcenter, fvercenter, fpercent};
constexpr Tag kTags[] = {SEEKORD};

}  // namespace

constinit const TableDefinition table{"rvbayworks", kFields, kTags};

}  // namespace rvde::rvbayworks
