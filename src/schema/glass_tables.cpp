#include "schema/glass_tables.h"

namespace rvde::igagrid {
namespace {

constexpr Field kFields[] = {fmanuf, fprompt, fglassty, fglassnm, flowe,     flowenm,  finclpkg, fsub_for,
                             f2230,  f2830,   f3039,    fsfbreak, fsfbreak2, fxpercnt, f22,      f28,
                             f30,    f31,     f39,      f47,      f57,       ft22,     ft28,     ft30,
                             ft31,   ft39,    ft47,     ft57,     fxpercnt2};
constexpr Tag kTags[] = {TYPE_LOWE, FGLASSTY, COSTING};

}  // namespace

constinit const TableDefinition table{"igagrid", kFields, kTags};

}  // namespace rvde::igagrid

namespace rvde::igagrid3 {

constinit const TableDefinition table{"igagrid3", igagrid::kFields, igagrid::kTags};

}  // namespace rvde::igagrid3

namespace rvde::rvglmax {
namespace {

constexpr Field kFields[] = {fglstr, fgldesc, fmaxsf, fmaxsft, fspecsf, fspecsft, fsortpri};
constexpr Tag kTags[] = {FGLSTR, FSORTPRI};

}  // namespace

constinit const TableDefinition table{"rvglmax", kFields, kTags};

}  // namespace rvde::rvglmax

namespace rvde::ztstkglass {
namespace {

constexpr Field kFields[] = {fmanuf,     fglassty,  fglspacer, flowe,  fargon,  fkargon,
                             fgridpattn, fpreserve, fbreather, ftmprd, fwidth,  fheight,
                             fgloa,      fglstr,    fglovride, filt,   fpartno, figusub};
constexpr Tag kTags[] = {COSTING, INVENTORY};

}  // namespace

constinit const TableDefinition table{"ztstkglass", kFields, kTags};

}  // namespace rvde::ztstkglass

namespace rvde::kxnfrc {
namespace {

constexpr Field kFields[] = {fmodelno,   fouter,   fcoating,   ffoam,    fargon,    fgrid,  fpanetail,
                             fstiffener, fuvalres, fuvalnores, fshgres,  fshgnores, fvlres, fvlnores,
                             fcondres,   fgap,     femisivity, fprodser, fcpd};
constexpr Tag kTags[] = {MFRCMAIN};

}  // namespace

constinit const TableDefinition table{"kxnfrc", kFields, kTags};

}  // namespace rvde::kxnfrc
