#include "schema/production.h"

#include "schema/field_list.h"

namespace rvde::kxbat {

constexpr auto kFields = fieldList(fbatchdate, fbatchno, fbinno, fbatched, fserialno, fserialno2, fwkorderno,
                                   fdealerno, fmodelno, ftbar, fadded, fschddate, fschdshift);
constexpr Tag kTags[] = {FSERIALNO, FSERIALNO2, FWKORDERNO, FBATCHDATE, BATCHNO, BATCHNOBIN};
constinit const TableDefinition table{"kxbat", kFields, kTags};

}  // namespace rvde::kxbat

namespace rvde::kxwowd {

constexpr auto kFields = fieldList(
    fwkorderno, fitemno, fserialno, fserialno2, fdealerno, fmodelno, fcolor, fhormfsize, fvermfsize, ftbar,
    fbatchdate, fbatchno, fbinno, frectype, fscancode, fbccomp, fbctoship, fbcatship, fbcshipped, fdelvsent,
    fbcdeliver, fshipbin, fcartloc, fcompdate, fshipdate, fshipfname, fshiplist, finvno, fbackord);
constexpr Tag kTags[] = {FWKORDERNO, FSERIALNO, FSERIALNO2, WOSERSER2, BATCHNO, BATCHNOBIN};
constinit const TableDefinition table{"kxwowd", kFields, kTags};

}  // namespace rvde::kxwowd

namespace rvde::kxbacklog {

constexpr auto kFields =
    fieldList(fbatchdate, fbatchno, fbinno, fshipfname, fboroute, fbccomp, fbctoship, fbcatship, fbcshipped);
constexpr Tag kTags[] = {BATCHNOBIN};
constinit const TableDefinition table{"kxbacklog", kFields, kTags};

}  // namespace rvde::kxbacklog

constinit const rvde::TableDefinition rvde::kxbacklogm::table{"kxbacklogm", kxbacklog::kFields,
                                                              kxbacklog::kTags};

namespace rvde::rvhotlist {

constexpr auto kFields = fieldList(fdealerno, fwkorderno, fmodelno, fqty, fserialno, fserialno2, fbatchdate,
                                   fbatchno, fbinno, fcompldate, fshipfname, fbcshipped, fcompleted);
constexpr Tag kTags[] = {FSERIALNO, BATCHNOBIN};
constinit const TableDefinition table{"rvhotlist", kFields, kTags};

}  // namespace rvde::rvhotlist

namespace rvde::rvshortl {

constexpr auto kFields =
    fieldList(fbatchdate, fbatchno, fbinno, fserialno, ftodept, fslreason, figreason, fslnotes, fpostdttm);
constexpr Tag kTags[] = {RVSHORTL, RVSHORTL2, RVSHORTL5};
constinit const TableDefinition table{"rvshortl", kFields, kTags};

}  // namespace rvde::rvshortl

namespace rvde::digicode {

constexpr auto kFields = fieldList(decval, codval);
constexpr Tag kTags[] = {DECVAL};
constinit const TableDefinition table{"digicode", kFields, kTags};

}  // namespace rvde::digicode

namespace rvde::ktrscanlog {

constexpr auto kFields = fieldList(
    frectype, fsuccess, fdirection, frectime, fsd_id, fsl_id, fbatchdate, fbatchno, fbinno, fbinnostr,
    fdealerno, fwkorderno, fitemno, fserialno, fmodelno, fcolor, fhormfsize, fvermfsize, fshipbin, fcartloc,
    fbcshipped, fdelvsent, fbcdeliver, fshipfname, ftodept, fslreason, fpostdttm, fkeyword, fnarrative);
constexpr Tag kTags[] = {FRECTIME};
constinit const TableDefinition table{"ktrscanlog", kFields, kTags};

}  // namespace rvde::ktrscanlog

namespace rvde::sqlpushcom {

constexpr auto kFields = fieldList(fcommand, fdetail, fbatchdate, fbatchno, fbinno, fserialno, ftodept,
                                   fslreason, ftagid, femployid, fcommanddt);
constexpr Tag kTags[] = {FCOMMANDDT};
constinit const TableDefinition table{"sqlpushcom", kFields, kTags};

}  // namespace rvde::sqlpushcom

namespace rvde::rvrouterules {

constexpr auto kFields = fieldList(fdistrib);
constexpr Tag kTags[] = {FDISTRIB};
constinit const TableDefinition table{"rvrouterules", kFields, kTags};

}  // namespace rvde::rvrouterules
