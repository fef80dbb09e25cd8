#include "schema/price_book.h"

namespace rvde::pricebook {
namespace {

constexpr Field kFields[] = {fmodelno,   fwidth,     fheight,  fbreak,   fdualonly, fprwh,     fprad,
                             fprbr,      fprbc,      fpral,    fprpaint, fprlo,     fprperbow, fprcustom,
                             fprgshelf,  fprbmold,   fprfoam,  fpruvscr, fprlowe,   fprlowe2,  fpr270ded,
                             fprneat,    fprpresv,   fprtdgl,  fprlelam, fpri81le,  fprsobc,   fprtmpr,
                             fpriltmpr,  fprfgrid,   fprcgrid, fprsgrid, fprpgrid,  fprlgrid,  fprxgrid,
                             fpr1grid,   fpr2grid,   fclear,   flowe,    fsolar,    ftempclr,  ftemplowe,
                             ftempsolar, fcolongrid, fsgrid,   fpgrid};
constexpr Tag kTags[] = {PRICING, UNITEDINCH, BAYPRICE};

}  // namespace

constinit const TableDefinition kxmprmcn{"kxmprmcn", kFields, kTags};
constinit const TableDefinition p1mprmcn{"p1mprmcn", kFields, kTags};
constinit const TableDefinition s1mprmcn{"s1mprmcn", kFields, kTags};
constinit const TableDefinition kxmprstd{"kxmprstd", kFields, kTags};
constinit const TableDefinition kxmprashmedow{"kxmprashmedow", kFields, kTags};
constinit const TableDefinition kxmprashmedow15140{"kxmprashmedow15140", kFields, kTags};

}  // namespace rvde::pricebook
