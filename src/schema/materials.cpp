/*
 * Defines the tables for bills of material, the usage and costs worked out for orders and quotes,
 * costing errors, paint prices, glass codes and stocked screens. Work orders and quotes share
 * their arrays, so a change to one layout changes both.
 */
#include "schema/materials.h"

#include "schema/field_list.h"

namespace rvde::kxbom {

constexpr auto kFields = fieldList(fmodelno, fcolor, fbillofmat);
// Despite its name, this tag's key is the model followed by the colour.
constexpr Tag kTags[] = {FMODELNO};
constinit const TableDefinition table{"kxbom", kFields, kTags};

}  // namespace rvde::kxbom

namespace rvde::kxwtxn {

constexpr auto kFields =
    fieldList(fwkorderno, fitemno, fserialno, fserialno2, fline, fmodelno, fcolor, fhormfsize, fvermfsize,
              fqty, fusedqty, faltcode, fpartno, fdescript, fcostcat, fbomui, frtg, fprivendor, fusageai,
              fusetoord, fpicktouse, fcost, fuseper, fusetot, fused, fwastenet, fcostper, fcosttot, fcostused,
              fvalidated, fexpired, fmachineid);
// `WKOITEMNO` left-aligns the item number: 7 becomes "7   ", and "10  " sorts before "2   ". A
// search key must be padded the same way.
constexpr Tag kTags[] = {FWKORDERNO, FSERIALNO,  FSERIALNO2, WO_SERIAL, WO_SERIAL2,
                         WKOSERALTC, WKOSERPTUI, WKOITEMNO,  VALWO};
constinit const TableDefinition table{"kxwtxn", kFields, kTags};

}  // namespace rvde::kxwtxn

constinit const rvde::TableDefinition rvde::kxqtxn::table{"kxqtxn", kxwtxn::kFields, kxwtxn::kTags};

namespace rvde::bfelog {

constexpr auto kFields =
    fieldList(ferrtime, fmodelno, fcolor, faltcode, fpartno, fbomui, fformula, fmachineid);
constexpr Tag kTags[] = {COSTING, FERRTIME};
constinit const TableDefinition table{"bfelog", kFields, kTags};

}  // namespace rvde::bfelog

namespace rvde::paintcosts {

constexpr auto kFields = fieldList(fwintype, flowsize, fhighsize, fcost, fscrncost, ftwoside);
// The size band is not in the key, so rows of one type must be told apart by their limits.
constexpr Tag kTags[] = {FWINTYPE};
constinit const TableDefinition table{"paintcosts", kFields, kTags};

}  // namespace rvde::paintcosts

namespace rvde::kxgla {

constexpr auto kFields = fieldList(fglasstype, fgloption, fvcanld, fvctmpr);
constexpr Tag kTags[] = {FGLASSTYPE};
constinit const TableDefinition table{"kxgla", kFields, kTags};

}  // namespace rvde::kxgla

namespace rvde::ztstkpds {

constexpr auto kFields = fieldList(fvendor, fmodelno, fhormfsize, fvermfsize, fscreen, fcolor, faltcode);
// Sizes enter the key as 8 characters with 4 decimals, so 36.5 is sought as " 36.5000".
constexpr Tag kTags[] = {PRICING};
constinit const TableDefinition table{"ztstkpds", kFields, kTags};

}  // namespace rvde::ztstkpds
