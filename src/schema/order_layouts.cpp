#include "schema/order_layouts.h"

#include "schema/field_list.h"

namespace rvde {
namespace {

constexpr auto kHeader = fieldList(
    fwkorderno, fid, fplantcode, fpriplant, fmfgplant, finvplant, fdlorderno, frefno, ftransqte, frepnotes,
    fversion, foever, ftranlog, fwomnotes, fprodrmks, fdealerno, fdealercod, fmcompany, fwpsubacct, fterr,
    fowner, fsalesman, fpono, fcustpo, fjobname, fjobaddr1, fjobcity, fjobstate, fjobzip, forddate, fordtime,
    fcompldate, feshpdate, fpaintdate, flpntdate, flastedit, fmachuser, fpriority, fordercat, fservorder,
    fwartype, fwar_claim, fbolevel, fbocompdt, flocked, fallow, fsizerestr, fnopresv, fusemodsub, ffieldinst,
    fackreq, facktime, fprinted, ffaxdoc, ffaxcom, fconsent, fcontime, femailcon, ffaxcon, fqarn1dis,
    ftevkondis, ftevko4dis, f2000dis, fqarn5dis, fqarn6dis, fqarn68dis, ftevko2dis, fsovradis, flinemu,
    flinemu2, fwomu, fwomu2, fwomudesc, fwomudesc2, fslidelock, fsubtotal, ftaxcode, ftaxrate1, ftaxrate2,
    ftaxrate3, ftaxlimit1, ftaxlimit2, ftaxlimit3, fresaleno, fterms, fglacct, fshiptodlr, fcompany, fsaddr1,
    fsaddr2, fscity, fsstate, fszip, fshipper, fdistrib, fdistseq, fclaimno, fbox, fshiplist, fshipdate,
    fdelchg, fdelchgamt, fdelchgmup, fdelchgtax, fdeltaxamt, fdelchginv, fshptyp, fshpqty, fshpmile, fshpamt,
    fspecscrn, fdelscrn, fdsorderno, fdspri, fdefscramt, fdsdcnotax, fsccompl, fscpaint, fsceshp, fsccustreq,
    fetadate, fscdistrib, fscaddr, fsccity, fscstate, fsczip, fscpocnote, fscshipnam, fedt, fedtstamp,
    fedtstatus, fedtdate, fedtdisc, fiporderno, fplantrans, fipdata);

// What describes a window, be it a whole line or one unit of a line.
constexpr auto kWindow = fieldList(
    fid, fplantcode, fmodelno, fmodpartty, fline, fwindows, fsashes, fglass, foperate, forientn, fdivlite,
    fqty, fcolor, fpackname, fppackage, fcomment, fqcomment, fcaddraw2, fmeasurety, fhorsize, fversize,
    fhormfsize, fvermfsize, fui, fhorsash1, fversash1, fhorsash2, fversash2, fhorgl1, fvergl1, fhorgl2,
    fvergl2, fglsqinch1, fglsqinch2, fhorscrn, fverscrn, fopening, fspcsize, fvent_exct, fhorshelf, fvershelf,
    forient, ftbar, ftbarord, ftbardiv, fshelf, fcables, focm, fglassty1, fglassty2, fgldesc1, fgldesc2,
    fglstr, fglstr1, fglstr2, flowe, flowe1, flowe2, fgloa1, fgloa2, fglovride1, fglovride2, fig_lites,
    ftempered, fgltmprd1, fgltmprd2, fsashtmprd, ffixtmprd, filt, fargon, fkargon, fbreather.orNull(),
    fglspacer, ffrost, fpreserve, fglselecta, fglseleca1, fglseleca2, fglselect1, fglselectb, fglselecb1,
    fglselecb2, fglselect2, fstkgl1, fstkgl2, figusub1, figusub2, fbreakup, fgrid, fgridcode, fgridclr,
    fgridpattn, fsashgrid, fhorgrid1, fvergrid1, fhorgrid2, fvergrid2, fgridcount, fgridhght, fgnotch, faccy,
    fsflange, fjchannel, fkframe, frfin, ffoam, fmfstiff, fubrace, fbrickmold, fbrickclr, fwoodbuck, fwbdepth,
    fventopn, fvstop, flock, flcktyp, flcktyp1, flckclr, fkeylock, fplunglock, fadalck, fcatyp, fcaclr,
    fhardware, fcoastal, fhandles, fvntl, fbal1, fbal2, fscreen, fscreensiz, fscreenclr, fuscrnroll,
    fpresvcost, fpow1flg, ftbarlen, fsupp_cost, fmat_cost, fincbatch, fincpo, ftranspo, figu_po, fscrn_po,
    fsdate);

constexpr auto kLine = fieldList(
    fwkorderno, fitemno, fserialno, fpriplant, fmfgplant, finvplant, flocation, fstandard, fwarranty,
    fnumunits, fliteno, fproject, fbayjamb, fbaydegree, fvcb, fvcbqty, fflattrim, fblind, fblindhnd, fautocad,
    fcdnlabel, ftmplabel, fpoolabel, fretail, fupchgamt, fdiscount, fdiscadj, fnetaddon, fnocostrsn, fpricebd,
    fbdate, favailbat, favailbat2, favailschd, favailcomp, favailship, favailinv, kWindow);

// A unit whose model is changed keeps its first seven fields.
constexpr auto kUnit = fieldList(fwkorderno, fserialno, fserialno2, favailbat, favailinv, fstandard,
                                 fwarranty, funitno, fmull, fmulled, fbaybow, fbasecal, froutloc, kWindow);

constexpr auto kAccessory =
    fieldList(fwkorderno, fitemno, fserialno, fid, fpriplant, fmfgplant, finvplant, fshiplist, fshipdate,
              fqty, fcomment, fqcomment, fhorscrn, fverscrn, faccy, fscreensiz, fscreenclr, fuscrnroll,
              fupchgamt, fdiscount, fdiscadj, fnetaddon, fnocostrsn, fincpo, fpartno, fdescript, ffromkxitm,
              fprice, fcost, famount, ftaxable, fincorder.orNull(), fwinmod, fscreentyp, fscreenbar,
              fmeshtype, fscreenhnd, fbatchdate, fbatchno, fbinnostr, fnotes, fshipincl, fshipfname, fshipbin,
              fcartloc, fbccomp, fbctoship, fbcatship, fbcshipped, fdelvsent, fbcdeliver, finvoiced, finvno);

constexpr Tag kHeaderTags[] = {kxwom::FWKORDERNO, kxwom::FDLORDERNO, kxwom::FDEALERNO, kxwom::FPRIORITY,
                               kxwom::FJOBADDR1,  kxwom::FLASTEDIT,  kxwom::FVALWKO,   kxwom::FVALDLRO,
                               kxwom::FCOMPANY,   kxwom::FMCOMPANY,  kxwom::FJOBNAME,  kxwom::FPONO};
constexpr Tag kLineTags[] = {kxwot::FSERIALNO, kxwot::FWKORDERNO, kxwot::FWKOSERNO};
constexpr Tag kUnitTags[] = {kxwow::FSERIALNO2, kxwow::FSERIALNO, kxwow::FWKORDERNO};
constexpr Tag kAccessoryTags[] = {kxwac::FWKORDERNO, kxwac::FSERIALNO};
constexpr Tag kPanelTags[] = {kxwott::FSERIALNO};

}  // namespace

constinit const TableDefinition kxwom::table{"kxwom", kHeader, kHeaderTags};
constinit const TableDefinition kxwot::table{"kxwot", kLine, kLineTags};
constinit const TableDefinition kxwow::table{"kxwow", kUnit, kUnitTags};
constinit const TableDefinition kxwac::table{"kxwac", kAccessory, kAccessoryTags};
constinit const TableDefinition kxwott::table{"kxwott", kUnit, kPanelTags};
constinit const TableDefinition kxwowt::table{"kxwowt", kUnit, kPanelTags};

constinit const TableDefinition kxqtm::table{"kxqtm", kHeader, kHeaderTags};
constinit const TableDefinition kxqtt::table{"kxqtt", kLine, kLineTags};
constinit const TableDefinition kxqtw::table{"kxqtw", kUnit, kUnitTags};
constinit const TableDefinition kxqac::table{"kxqac", kAccessory, kAccessoryTags};

constinit const TableDefinition edtwom::table{"edtwom", kHeader, {}};
constinit const TableDefinition edtwot::table{"edtwot", kLine, {}};
constinit const TableDefinition edtwow::table{"edtwow", kUnit, {}};
constinit const TableDefinition edtwac::table{"edtwac", kAccessory, {}};

constinit const TableDefinition hrwom::table{"hrwom", kHeader, kHeaderTags};
constinit const TableDefinition hrwot::table{"hrwot", kLine, kLineTags};
constinit const TableDefinition hrwow::table{"hrwow", kUnit, kUnitTags};
constinit const TableDefinition hrwac::table{"hrwac", kAccessory, kAccessoryTags};

}  // namespace rvde
