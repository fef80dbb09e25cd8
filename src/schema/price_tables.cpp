#include "schema/price_tables.h"

namespace rvde::kxmprspec {
namespace {

constexpr Field kFields[] = {fmodelno,   fopening,   fhormfsize, fvermfsize, fglassty1,  fglassty2, fglassty3,
                             flowe1,     flowe2,     fargon,     fkargon,    fgridpattn, fpreserve, fbreather,
                             fgltmprd1,  fgltmprd2,  fglstr1,    fglstr2,    fgloa1,     fgloa2,    fig_lites,
                             fglovride1, fglovride2, fprwh,      fprad,      fprbc,      fprbk};
constexpr Tag kTags[] = {PRICING};

}  // namespace

constinit const TableDefinition table{"kxmprspec", kFields, kTags};

}  // namespace rvde::kxmprspec

namespace rvde::rvprtbar {
namespace {

constexpr Field kFields[] = {flength, fwh, fad, fbr, fbc};
constexpr Tag kTags[] = {FLENGTH};

}  // namespace

constinit const TableDefinition table{"rvprtbar", kFields, kTags};

}  // namespace rvde::rvprtbar

namespace rvde::rvglassadj {
namespace {

constexpr Field kFields[] = {fglstr, ftmprd, f22,  f28,  f30,  f31,  f39,  f47,
                             f57,    ft22,   ft28, ft30, ft31, ft39, ft47, ft57};
constexpr Tag kTags[] = {PRICING};

}  // namespace

constinit const TableDefinition table{"rvglassadj", kFields, kTags};

}  // namespace rvde::rvglassadj

namespace rvde::rvglassred {
namespace {

constexpr Field kFields[] = {fglstr,   ftmprd,  fneat,     fline,   fcl_cl,   fcl_p5,
                             ftint_cl, f180_cl, f180_sobc, f340_cl, f340_sobc};
constexpr Tag kTags[] = {COSTING};

}  // namespace

constinit const TableDefinition table{"rvglassred", kFields, kTags};

}  // namespace rvde::rvglassred

namespace rvde::rvcstscrpt {
namespace {

constexpr Field kFields[] = {fvendor, fpartno, fcostscrpt};
constexpr Tag kTags[] = {VENDORPART};

}  // namespace

constinit const TableDefinition table{"rvcstscrpt", kFields, kTags};
constinit const TableDefinition table15140{"rvcstscrpt15140", kFields, kTags};

}  // namespace rvde::rvcstscrpt

namespace rvde::kxmprigosf {
namespace {

constexpr Field kFields[] = {fglstr,   ftmprd,    fspare,   fgrids,   fovrsize, fovradd,   fcl_cl,   fcl_i81,
                             f240_cl,  f240_i81,  f270_cl,  f270_i81, f340_cl,  f340_i81,  f366_cl,  f366_i81,
                             ftint_cl, f270_tint, f270_obs, f270_spc, f270_lam, fss_add,   fssg_add, fcs_add,
                             fcsg_add, fco_add,   fcog_add, fs4_add,  fs4g_add, ftrgl_add, ftdgl_add};
constexpr Tag kTags[] = {PRICING};

}  // namespace

constinit const TableDefinition table{"kxmprigosf", kFields, kTags};

}  // namespace rvde::kxmprigosf
