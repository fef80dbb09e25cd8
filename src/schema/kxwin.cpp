/*
 * Describes the window model table as one flat list of columns, indexed by model number. The
 * header groups the columns of an option in a struct, but a table needs them singly, so the list
 * names each member in turn. The lists are private to this file, and other code reaches them
 * through the one table object.
 */
#include "schema/kxwin.h"

namespace rvde::kxwin {
namespace {

// A new option does not enter the table by being declared: each of its members has to be added
// here. `ffoam`, for example, takes four entries, named `ffoam_emsk`, `ffoam_dflt`, `ffoam_pmsk`
// and `ffoam_pamt`. `fppkg`, `fhndl` and `fglty` are bare `OptionMasks` without a `dflt`, so they
// take three; glass type has `fglt1_dflt` and `fglt2_dflt` instead, one for each lite.
constexpr Field kFields[] = {
    fmodelno,   fdescript,  fshortname, fline,      fclass,     fclasslong, fssclass,   fplantcode,
    fwindows,   fglass,     foperate,   fsashes,    forientn,   fnumunits,  fsubunit1,  fsubunit2,
    ftbar_dflt, fhormax,    fincbatch,  fincpo,     fmty_dflt,  fpricetabl, fseek,      fwh_break,
    flui_break, fmull_pamt, fsashadjh,  fsashadjh2, fsashadjv,  fsashadjv2, fsashadj2,  fsashadj3,
    fsashadjs,  ffixedstpp, fhoradj1,   fhoradj1a,  fhoradj2,   fvertadj1,  fvertadj2,  fvntl_adj,
    fgrid_ofst, fhgtwth,    ffixside,   fscreenp,   fcornersiz, fclr.emsk,  fclr.dflt,  fclr.pmsk,
    fclr.pamt,  faccy.emsk, faccy.dflt, faccy.pmsk, faccy.pamt, fvcb.emsk,  fvcb.dflt,  fvcb.pmsk,
    fvcb.pamt,  fsflg.emsk, fsflg.dflt, fsflg.pmsk, fsflg.pamt, frfin.emsk, frfin.dflt, frfin.pmsk,
    frfin.pamt, ffoam.emsk, ffoam.dflt, ffoam.pmsk, ffoam.pamt, fmfs.emsk,  fmfs.dflt,  fmfs.pmsk,
    fmfs.pamt,  fftrm.emsk, fftrm.dflt, fftrm.pmsk, fftrm.pamt, focm.emsk,  focm.dflt,  focm.pmsk,
    focm.pamt,  fcbls.emsk, fcbls.dflt, fcbls.pmsk, fcbls.pamt, fshlf.emsk, fshlf.dflt, fshlf.pmsk,
    fshlf.pamt, fppkg.emsk, fppkg.pmsk, fppkg.pamt, fvntl.emsk, fvntl.dflt, fvntl.pmsk, fvntl.pamt,
    fvnt.emsk,  fvnt.dflt,  fvnt.pmsk,  fvnt.pamt,  fvstp.emsk, fvstp.dflt, fvstp.pmsk, fvstp.pamt,
    fscty.emsk, fscty.dflt, fscty.pmsk, fscty.pamt, fscsz_dflt, flcty.emsk, flcty.dflt, flcty.pmsk,
    flcty.pamt, flccl.emsk, flccl.dflt, flccl.pmsk, flccl.pamt, flock.emsk, flock.dflt, flock.pmsk,
    flock.pamt, fklck.emsk, fklck.dflt, fklck.pmsk, fklck.pamt, fpllk.emsk, fpllk.dflt, fpllk.pmsk,
    fpllk.pamt, fhdwr.emsk, fhdwr.dflt, fhdwr.pmsk, fhdwr.pamt, fhndl.emsk, fhndl.pmsk, fhndl.pamt,
    fcaty.emsk, fcaty.dflt, fcaty.pmsk, fcaty.pamt, fcacl.emsk, fcacl.dflt, fcacl.pmsk, fcacl.pamt,
    fglty.emsk, fglty.pmsk, fglty.pamt, fglt1_dflt, fglt2_dflt, flowe.emsk, flowe.dflt, flowe.pmsk,
    flowe.pamt, fglst.emsk, fglst.dflt, fglst.pmsk, fglst.pamt, fgloa.emsk, fgloa.dflt, fgloa.pmsk,
    fgloa.pamt, ftmpr.emsk, ftmpr.dflt, ftmpr.pmsk, ftmpr.pamt, filt.emsk,  filt.dflt,  filt.pmsk,
    filt.pamt,  ftrgl.emsk, ftrgl.dflt, ftrgl.pmsk, ftrgl.pamt, ftdgl.emsk, ftdgl.dflt, ftdgl.pmsk,
    ftdgl.pamt, farg.emsk,  farg.dflt,  farg.pmsk,  farg.pamt,  fkar.emsk,  fkar.dflt,  fkar.pmsk,
    fkar.pamt,  fgspc.emsk, fgspc.dflt, fgspc.pmsk, fgspc.pamt, fbtub.emsk, fbtub.dflt, fbtub.pmsk,
    fbtub.pamt, fpsv.emsk,  fpsv.dflt,  fpsv.pmsk,  fpsv.pamt,  fblnd.emsk, fblnd.dflt, fblnd.pmsk,
    fblnd.pamt, fgrid.emsk, fgrid.dflt, fgrid.pmsk, fgrid.pamt, fgrpt_dflt};
constexpr Tag kTags[] = {FMODELNO};

}  // namespace

// Stands outside the unnamed namespace because it defines the `extern` table of the header;
// inside, it would be a separate object.
constinit const TableDefinition table{"kxwin", kFields, kTags};

}  // namespace rvde::kxwin
