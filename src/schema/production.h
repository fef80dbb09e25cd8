#pragma once

// What the shop-floor program records of production.

#include "platform/tables/layout.h"

/// Batches. A row puts `fbatched` units of one serial number into consecutive bins.
namespace rvde::kxbat {

inline constexpr DateField fbatchdate{"fbatchdate"};
inline constexpr IntegerField fbatchno{"fbatchno", 3};
inline constexpr IntegerField fbinno{"fbinno", 3};  // the first
inline constexpr IntegerField fbatched{"fbatched", 4};
inline constexpr TextField fserialno{"fserialno", 10};    // of the line or unit
inline constexpr TextField fserialno2{"fserialno2", 10};  // of the line
inline constexpr TextField fwkorderno{"fwkorderno", 10};
inline constexpr TextField fdealerno{"fdealerno", 12};
inline constexpr TextField fmodelno{"fmodelno", 15};
inline constexpr LogicalField ftbar{"ftbar"};
inline constexpr LogicalField fadded{"fadded"};  // set while it is cancelled
inline constexpr DateField fschddate{"fschddate"};
inline constexpr TextField fschdshift{"fschdshift", 10};  // "Standard" or "CANCELLED"

inline constexpr Tag FSERIALNO{"FSERIALNO", "fserialno"};
inline constexpr Tag FSERIALNO2{"FSERIALNO2", "fserialno2"};
inline constexpr Tag FWKORDERNO{"FWKORDERNO", "fwkorderno"};
inline constexpr Tag FBATCHDATE{"FBATCHDATE", "DTOS(fbatchdate)"};
inline constexpr Tag BATCHNO{"BATCHNO", "DTOS(fbatchdate)+STR(fbatchno,3,0)"};
inline constexpr Tag BATCHNOBIN{"BATCHNOBIN", "DTOS(fbatchdate)+STR(fbatchno,3,0)+STR(fbinno,3,0)"};

extern const TableDefinition table;

}  // namespace rvde::kxbat

/// Each unit of production, from its bin to its delivery.
namespace rvde::kxwowd {

inline constexpr TextField fwkorderno{"fwkorderno", 10};
inline constexpr IntegerField fitemno{"fitemno", 4};
inline constexpr TextField fserialno{"fserialno", 10};
inline constexpr TextField fserialno2{"fserialno2", 10};
inline constexpr TextField fdealerno{"fdealerno", 12};
inline constexpr TextField fmodelno{"fmodelno", 15};
inline constexpr TextField fcolor{"fcolor", 2};
inline constexpr NumberField fhormfsize{"fhormfsize", 8, 4};
inline constexpr NumberField fvermfsize{"fvermfsize", 8, 4};
inline constexpr LogicalField ftbar{"ftbar"};
inline constexpr DateField fbatchdate{"fbatchdate"};  // blank until it is batched
inline constexpr IntegerField fbatchno{"fbatchno", 3};
inline constexpr IntegerField fbinno{"fbinno", 3};
inline constexpr TextField frectype{"frectype", 4};     // "SCHD" or "CANX"
inline constexpr TextField fscancode{"fscancode", 20};  // the last scan
inline constexpr DateTimeField fbccomp{"fbccomp"};
inline constexpr DateTimeField fbctoship{"fbctoship"};
inline constexpr DateTimeField fbcatship{"fbcatship"};
inline constexpr DateTimeField fbcshipped{"fbcshipped"};
inline constexpr DateTimeField fdelvsent{"fdelvsent"};
inline constexpr DateTimeField fbcdeliver{"fbcdeliver"};
inline constexpr TextField fshipbin{"fshipbin", 10};
inline constexpr TextField fcartloc{"fcartloc", 10};
inline constexpr DateField fcompdate{"fcompdate"};
inline constexpr DateField fshipdate{"fshipdate"};
inline constexpr TextField fshipfname{"fshipfname", 13};  // the route's ship file
inline constexpr LogicalField fshiplist{"fshiplist"};
inline constexpr TextField finvno{"finvno", 10};     // "CANX" for a cancelled unit
inline constexpr LogicalField fbackord{"fbackord"};  // ticked for cancelling

inline constexpr Tag FWKORDERNO{"FWKORDERNO", "fwkorderno"};
inline constexpr Tag FSERIALNO{"FSERIALNO", "fserialno"};
inline constexpr Tag FSERIALNO2{"FSERIALNO2", "fserialno2"};
inline constexpr Tag WOSERSER2{"WOSERSER2", "fwkorderno+fserialno+fserialno2"};
inline constexpr Tag BATCHNO{"BATCHNO", "DTOS(fbatchdate)+STR(fbatchno,3,0)"};
inline constexpr Tag BATCHNOBIN{"BATCHNOBIN", "DTOS(fbatchdate)+STR(fbatchno,3,0)+STR(fbinno,3,0)"};

extern const TableDefinition table;

}  // namespace rvde::kxwowd

/// The backlog, one row a bin. Only the shop-floor program uses `kxbacklogm`.
namespace rvde::kxbacklog {

inline constexpr DateField fbatchdate{"fbatchdate"};
inline constexpr IntegerField fbatchno{"fbatchno", 3};
inline constexpr IntegerField fbinno{"fbinno", 3};
inline constexpr TextField fshipfname{"fshipfname", 13};  // its route's ship file
inline constexpr TextField fboroute{"fboroute", 13};      // the one before
inline constexpr DateTimeField fbccomp{"fbccomp"};
inline constexpr DateTimeField fbctoship{"fbctoship"};
inline constexpr DateTimeField fbcatship{"fbcatship"};
inline constexpr DateTimeField fbcshipped{"fbcshipped"};

inline constexpr Tag BATCHNOBIN{"BATCHNOBIN", "DTOS(fbatchdate)+STR(fbatchno,3,0)+STR(fbinno,3,0)"};

extern const TableDefinition table;

}  // namespace rvde::kxbacklog

/// The rush items of the plant. The file is optional: without it nothing is on the hot list.
namespace rvde::rvhotlist {

inline constexpr TextField fdealerno{"fdealerno", 12};
inline constexpr TextField fwkorderno{"fwkorderno", 10};
inline constexpr TextField fmodelno{"fmodelno", 20};  // or an accessory's part number
inline constexpr IntegerField fqty{"fqty", 5};
inline constexpr TextField fserialno{"fserialno", 10};
inline constexpr TextField fserialno2{"fserialno2", 10};
inline constexpr DateField fbatchdate{"fbatchdate"};
inline constexpr IntegerField fbatchno{"fbatchno", 3};
inline constexpr IntegerField fbinno{"fbinno", 3};
inline constexpr DateField fcompldate{"fcompldate"};
inline constexpr TextField fshipfname{"fshipfname", 13};
inline constexpr DateTimeField fbcshipped{"fbcshipped"};
inline constexpr LogicalField fcompleted{"fcompleted"};

inline constexpr Tag FSERIALNO{"FSERIALNO", "fserialno"};
inline constexpr Tag BATCHNOBIN{"BATCHNOBIN", "DTOS(fbatchdate)+STR(fbatchno,3,0)+STR(fbinno,3,0)"};

extern const TableDefinition table;

}  // namespace rvde::rvhotlist

/// The units that came up short, one row a bin. Always opened as SHORTLIST.
namespace rvde::rvshortl {

inline constexpr DateField fbatchdate{"fbatchdate"};
inline constexpr IntegerField fbatchno{"fbatchno", 3};
inline constexpr IntegerField fbinno{"fbinno", 3};
inline constexpr TextField fserialno{"fserialno", 10};
inline constexpr TextField ftodept{"ftodept", 10};
inline constexpr TextField fslreason{"fslreason", 40};
inline constexpr TextField figreason{"figreason", 40};
inline constexpr MemoField fslnotes{"fslnotes"};
inline constexpr DateTimeField fpostdttm{"fpostdttm"};

inline constexpr Tag RVSHORTL{"RVSHORTL", "DTOS(fbatchdate)+STR(fbatchno,3,0)+STR(fbinno,3,0)+fserialno"};
inline constexpr Tag RVSHORTL2{"RVSHORTL2", "fserialno"};
inline constexpr Tag RVSHORTL5{"RVSHORTL5", "DTOS(fbatchdate)+STR(fbatchno,3,0)+STR(fbinno,3,0)"};

extern const TableDefinition table;

}  // namespace rvde::rvshortl

/// The codes that batch and bin numbers take in a barcode. Shared with the shop floor, and only read here.
namespace rvde::digicode {

inline constexpr IntegerField decval{"decval", 4};
inline constexpr TextField codval{"codval", 4};

inline constexpr Tag DECVAL{"DECVAL", "decval"};

extern const TableDefinition table;

}  // namespace rvde::digicode

namespace rvde::kxbacklogm {
using namespace kxbacklog;
extern const TableDefinition table;
}  // namespace rvde::kxbacklogm

/// The shop floor's log of scans, resets, purges, starts, cancellations and errors. Its stations append to
/// it; this program writes to it only for them.
namespace rvde::ktrscanlog {

inline constexpr TextField frectype{"frectype", 6};  // "WIND", "DSCN", "SCRN", "MISC", "PURG", "RSET", ...
inline constexpr TextField fsuccess{"fsuccess", 4};
inline constexpr TextField fdirection{"fdirection", 10};
inline constexpr DateTimeField frectime{"frectime"};
inline constexpr IntegerField fsd_id{"fsd_id", 10};
inline constexpr IntegerField fsl_id{"fsl_id", 10};
inline constexpr DateField fbatchdate{"fbatchdate"};
inline constexpr IntegerField fbatchno{"fbatchno", 3};
inline constexpr IntegerField fbinno{"fbinno", 3};
inline constexpr TextField fbinnostr{"fbinnostr", 10};
inline constexpr TextField fdealerno{"fdealerno", 12};  // or "KXWAC" for an accessory scanned unbatched
inline constexpr TextField fwkorderno{"fwkorderno", 10};
inline constexpr NumberField fitemno{"fitemno", 7, 2};  // a screen piece's unit stands after the point
inline constexpr TextField fserialno{"fserialno", 10};
inline constexpr TextField fmodelno{"fmodelno", 20};  // or an accessory's part number
inline constexpr TextField fcolor{"fcolor", 2};
inline constexpr NumberField fhormfsize{"fhormfsize", 8, 4};
inline constexpr NumberField fvermfsize{"fvermfsize", 8, 4};
inline constexpr TextField fshipbin{"fshipbin", 10};
inline constexpr TextField fcartloc{"fcartloc", 10};
inline constexpr DateTimeField fbcshipped{"fbcshipped"};
inline constexpr DateTimeField fdelvsent{"fdelvsent"};
inline constexpr DateTimeField fbcdeliver{"fbcdeliver"};
inline constexpr TextField fshipfname{"fshipfname", 13};
inline constexpr TextField ftodept{"ftodept", 10};
inline constexpr TextField fslreason{"fslreason", 40};
inline constexpr DateTimeField fpostdttm{"fpostdttm"};
inline constexpr TextField fkeyword{"fkeyword", 40};
inline constexpr MemoField fnarrative{"fnarrative"};

inline constexpr Tag FRECTIME{"FRECTIME", "frectime"};

extern const TableDefinition table;

}  // namespace rvde::ktrscanlog

/// Commands for the reporting server, queued for the shop floor's reader. Rows are only appended.
namespace rvde::sqlpushcom {

inline constexpr TextField fcommand{"fcommand", 20};
inline constexpr TextField fdetail{"fdetail", 100};
inline constexpr DateField fbatchdate{"fbatchdate"};
inline constexpr IntegerField fbatchno{"fbatchno", 3};
inline constexpr IntegerField fbinno{"fbinno", 3};
inline constexpr TextField fserialno{"fserialno", 10};
inline constexpr TextField ftodept{"ftodept", 10};
inline constexpr TextField fslreason{"fslreason", 40};
inline constexpr TextField ftagid{"ftagid", 20};
inline constexpr TextField femployid{"femployid", 10};
inline constexpr DateTimeField fcommanddt{"fcommanddt"};

inline constexpr Tag FCOMMANDDT{"FCOMMANDDT", "fcommanddt"};

extern const TableDefinition table;

}  // namespace rvde::sqlpushcom

/// The rules by which the shop floor's routing fills a delivery route; kept with the route tables and copied
/// with them. No field of it is read here.
namespace rvde::rvrouterules {

inline constexpr TextField fdistrib{"fdistrib", 3};

inline constexpr Tag FDISTRIB{"FDISTRIB", "fdistrib"};

extern const TableDefinition table;

}  // namespace rvde::rvrouterules
