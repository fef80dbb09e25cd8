/*
 * Defines the table descriptions that the header declares extern. In each namespace the typed
 * fields become an array of Field, the tags a second array, and both go into `table` under the
 * table's name. The arrays sit in unnamed namespaces; `table` must stay outside, or it would be
 * another object than the declared one. A field or tag added to the header joins a definition only
 * when listed here.
 */
#include "schema/option_tables.h"

namespace rvde::rvcolors {
namespace {

constexpr Field kFields[] = {fcolor, fdesc, fcolortype, fsurface, fmodemsk, faquacode, fprvcb};
constexpr Tag kTags[] = {FCOLOR, SELECTONLY};

}  // namespace

// constinit rejects run-time initialisation, so static objects elsewhere can use the table
// whatever the start-up order.
constinit const TableDefinition table{"rvcolors", kFields, kTags};

}  // namespace rvde::rvcolors

namespace rvde::rvgrid {
namespace {

constexpr Field kFields[] = {fgrid,    m_code,    fwin_clr, fdescript,  alt_desc,   m_thick,    fusepattn,
                             twotone,  fcardcode, sibling,  closest_1,  closest_2,  closest_pt, wh_order,
                             ad_order, bk_order,  bz_order, pctadd_rec, pctadd_spc, pctadd_sdl};
// The four order tags sort by one frame colour each; in ascending order the negative, unoffered
// grids come first.
constexpr Tag kTags[] = {GRID_MCODE, M_CODE,   CODECOLOR, GRIDWINCLR, FDESCRIPT,
                         WH_ORDER,   AD_ORDER, BK_ORDER,  BZ_ORDER};

}  // namespace

constinit const TableDefinition table{"rvgrid", kFields, kTags};

}  // namespace rvde::rvgrid

namespace rvde::rvgridpattn {
namespace {

// Names resolve in the innermost namespace first: this fdescript is 25 wide, not rvgrid's 40.
constexpr Field kFields[] = {fgridpattn, fdescript, fdispsort, fmfg_code};
constexpr Tag kTags[] = {FGRIDPATTN};

}  // namespace

constinit const TableDefinition table{"rvgridpattn", kFields, kTags};

}  // namespace rvde::rvgridpattn

namespace rvde::rvaccy {
namespace {

constexpr Field kFields[] = {faccy, faccydesc, faccylines, fmodexclu, fincstucco, frowcount, fsortord};
constexpr Tag kTags[] = {FSORTORD, FACCY};

}  // namespace

constinit const TableDefinition table{"rvaccy", kFields, kTags};

}  // namespace rvde::rvaccy

namespace rvde::rvdoorlite {
namespace {

constexpr Field kFields[] = {flitecode, flitename};
constexpr Tag kTags[] = {FLITEMODNO};

}  // namespace

constinit const TableDefinition table{"rvdoorlite", kFields, kTags};

}  // namespace rvde::rvdoorlite

namespace rvde::rvoptpack {
namespace {

constexpr Field kFields[] = {fpackcode, fpackname, fdealerno, flines};
// The key joins code and dealer, 5 + 12 characters, so one package can have rows for several
// dealers.
constexpr Tag kTags[] = {FPACKCODE};

}  // namespace

constinit const TableDefinition table{"rvoptpack", kFields, kTags};

}  // namespace rvde::rvoptpack

namespace rvde::rvdealopt {
namespace {

constexpr Field kFields[] = {optiontag, dealerno, actmask, defsetting, pmask, defmods};
constexpr Tag kTags[] = {SEARCH, OPTIONTAG};

}  // namespace

constinit const TableDefinition table{"rvdealopt", kFields, kTags};

}  // namespace rvde::rvdealopt

namespace rvde::promotrack {
namespace {

constexpr Field kFields[] = {fpromoid, fpromoname};
constexpr Tag kTags[] = {FPROMOID};

}  // namespace

constinit const TableDefinition table{"promotrack", kFields, kTags};

}  // namespace rvde::promotrack
