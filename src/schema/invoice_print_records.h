#pragma once

#include "platform/tables/layout.h"

/// The two work tables of one run of the invoice form: a row for each invoice shown on screen, and the rows
/// that an invoice prints. They live in memory and no other program reads them; their layouts are kept as the
/// invoice report knows them (97 and 121 fields).
namespace rvde::invoiceprint {

// The run's own columns.
inline constexpr TextField tracklink{"tracklink", 10};  // one value for an invoice and all of its rows
inline constexpr IntegerField frepseq{"frepseq", 4};    // writing order within the invoice
inline constexpr IntegerField fitemno{"fitemno", 4};

// Copies of the invoice, its order and its dealer.
inline constexpr TextField fwkoinvno{"fwkoinvno", 21};
inline constexpr TextField fwkorderno{"fwkorderno", 10};
inline constexpr TextField finvno{"finvno", 10};
inline constexpr TextField fcrmno{"fcrmno", 10};  // left blank
inline constexpr TextField fdlorderno{"fdlorderno", 10};
inline constexpr TextField fdealerno{"fdealerno", 12};
inline constexpr IntegerField fdealercod{"fdealercod", 10};
inline constexpr DateField forddate{"forddate"};
inline constexpr TextField fpono{"fpono", 15};
inline constexpr TextField frefno{"frefno", 15};
inline constexpr LogicalField fvoid{"fvoid"};
inline constexpr LogicalField fprinted{"fprinted"};
inline constexpr LogicalField ftrans{"ftrans"};
inline constexpr LogicalField fallowtrf{"fallowtrf"};
inline constexpr IntegerField fwartype{"fwartype", 1};
inline constexpr DateField fcompldate{"fcompldate"};
inline constexpr DateField finvdate{"finvdate"};
inline constexpr DateField fshipdate{"fshipdate"};
inline constexpr TextField freascode{"freascode", 50};
inline constexpr DateField feshpdate{"feshpdate"};
inline constexpr TextField fshipper{"fshipper", 35};
inline constexpr LogicalField fackreq{"fackreq"};
inline constexpr TextField fbolevel{"fbolevel", 2};
inline constexpr DateField fbocompdt{"fbocompdt"};
inline constexpr LogicalField ffaxdoc{"ffaxdoc"};
inline constexpr LogicalField ffaxcom{"ffaxcom"};
inline constexpr LogicalField ftransqte{"ftransqte"};
inline constexpr LogicalField fwar_claim{"fwar_claim"};
inline constexpr IntegerField fpriority{"fpriority", 3};
inline constexpr TextField fclaimno{"fclaimno", 10};
inline constexpr TextField fplantcode{"fplantcode", 3};
inline constexpr TextField fpriplant{"fpriplant", 3};
inline constexpr TextField fmfgplant{"fmfgplant", 3};
inline constexpr TextField finvplant{"finvplant", 3};
inline constexpr TextField fterr{"fterr", 3};
inline constexpr TextField fdistrib{"fdistrib", 3};
inline constexpr TextField fdistseq{"fdistseq", 10};
inline constexpr LogicalField fshiptodlr{"fshiptodlr"};
inline constexpr LogicalField fshiplist{"fshiplist"};
inline constexpr TextField fowner{"fowner", 20};
inline constexpr TextField fsalesman{"fsalesman", 20};
inline constexpr LogicalField fedt{"fedt"};
inline constexpr TextField fedtstamp{"fedtstamp", 40};
inline constexpr TextField fedtstatus{"fedtstatus", 40};
inline constexpr TextField fcompany{"fcompany", 35};
inline constexpr TextField faddr1{"faddr1", 35};
inline constexpr TextField faddr2{"faddr2", 35};
inline constexpr TextField fcity{"fcity", 20};
inline constexpr TextField fstate{"fstate", 15};
inline constexpr TextField fzip{"fzip", 10};
inline constexpr TextField fresaleno{"fresaleno", 16};
inline constexpr TextField fscompany{"fscompany", 35};
inline constexpr TextField fsaddr1{"fsaddr1", 35};
inline constexpr TextField fsaddr2{"fsaddr2", 35};
inline constexpr TextField fscity{"fscity", 35};
inline constexpr TextField fsstate{"fsstate", 15};
inline constexpr TextField fszip{"fszip", 10};
inline constexpr TextField fjobname{"fjobname", 35};
inline constexpr TextField fjobaddr1{"fjobaddr1", 35};
inline constexpr TextField fjobcity{"fjobcity", 20};
inline constexpr TextField fjobstate{"fjobstate", 15};
inline constexpr TextField fjobzip{"fjobzip", 10};
inline constexpr TextField fterms{"fterms", 30};
inline constexpr TextField fprodrmks{"fprodrmks", 35};
inline constexpr MemoField fwomnotes{"fwomnotes"};
inline constexpr MemoField fwinopts{"fwinopts"};  // what the row says of its window; empty on a header
inline constexpr NumberField f2000dis{"f2000dis", 7, 2};
inline constexpr NumberField ftevkondis{"ftevkondis", 7, 2};
inline constexpr NumberField ftevko2dis{"ftevko2dis", 7, 2};
inline constexpr NumberField ftevko4dis{"ftevko4dis", 7, 2};
inline constexpr NumberField fsovradis{"fsovradis", 7, 2};
inline constexpr LogicalField fbox{"fbox"};
inline constexpr LogicalField fsubtotal{"fsubtotal"};

// Amounts as stored before the run works them out again.
inline constexpr NumberField finvamt{"finvamt", 9, 2};
inline constexpr NumberField finvamttx{"finvamttx", 9, 2};
inline constexpr NumberField finvamtntx{"finvamtntx", 9, 2};
inline constexpr NumberField ftaxrate1{"ftaxrate1", 6,
                                       3};  // a row's are its dealer's, a header's its invoice's
inline constexpr NumberField ftaxrate2{"ftaxrate2", 6, 3};
inline constexpr NumberField ftaxrate3{"ftaxrate3", 6, 3};
inline constexpr NumberField ftaxrate{"ftaxrate", 6, 3};  // the three together
inline constexpr NumberField ftaxlimit1{"ftaxlimit1", 10, 2};
inline constexpr NumberField ftaxlimit2{"ftaxlimit2", 10, 2};
inline constexpr NumberField ftaxlimit3{"ftaxlimit3", 10, 2};
inline constexpr NumberField ftaxamt1{"ftaxamt1", 9, 2};
inline constexpr NumberField ftaxamt2{"ftaxamt2", 9, 2};
inline constexpr NumberField ftaxamt3{"ftaxamt3", 9, 2};
inline constexpr NumberField ftaxamt{"ftaxamt", 9, 2};
inline constexpr NumberField ffreight{"ffreight", 9, 2};
inline constexpr NumberField fboxing{"fboxing", 9, 2};
inline constexpr TextField fcomment{"fcomment", 80};

// The header's delivery charge.
inline constexpr LogicalField fdelchg{"fdelchg"};
inline constexpr NumberField fdelchgamt{"fdelchgamt", 8, 2};
inline constexpr LogicalField fdelchgtax{"fdelchgtax"};
inline constexpr NumberField fdeltaxamt{"fdeltaxamt", 5, 2};
inline constexpr TextField fdelchginv{"fdelchginv", 10};

// What a printed row bills.
inline constexpr NumberField fdiscount{"fdiscount", 6, 2};
inline constexpr IntegerField fqty{"fqty", 4};
inline constexpr IntegerField finvqty{"finvqty", 4};    // shipped on this invoice
inline constexpr IntegerField fbowoqty{"fbowoqty", 4};  // still to invoice
inline constexpr NumberField fretail{"fretail", 9, 2};  // net, each
inline constexpr NumberField fextended{"fextended", 9, 2};
inline constexpr TextField fmodelno{"fmodelno", 15};  // or a marker such as "SCREEN"
inline constexpr TextField fpartno{"fpartno", 15};
inline constexpr TextField fdescript{"fdescript", 60};
inline constexpr TextField flocation{"flocation", 15};
inline constexpr TextField fhorsize{"fhorsize", 15};
inline constexpr TextField fversize{"fversize", 15};
inline constexpr TextField fhormfsize{"fhormfsize", 15};
inline constexpr TextField fvermfsize{"fvermfsize", 15};
inline constexpr TextField fmansize{"fmansize", 50};
inline constexpr TextField fscreensiz{"fscreensiz", 1};
inline constexpr IntegerField funitno{"funitno", 1};
inline constexpr TextField fserialno{"fserialno", 10};  // "999999" on a charge
inline constexpr TextField fserialno2{"fserialno2", 10};
inline constexpr TextField fcolor{"fcolor", 2};
inline constexpr NumberField femisivity{"femisivity", 5, 3};
inline constexpr NumberField fuvalres{"fuvalres", 5, 3};
inline constexpr NumberField fuvalnores{"fuvalnores", 5, 3};
inline constexpr NumberField fshgres{"fshgres", 5, 3};
inline constexpr NumberField fshgnores{"fshgnores", 5, 3};
inline constexpr NumberField fvlres{"fvlres", 5, 3};
inline constexpr NumberField fvlnores{"fvlnores", 5, 3};
inline constexpr NumberField fcondres{"fcondres", 5, 3};
inline constexpr NumberField fgap{"fgap", 6, 4};
inline constexpr TextField frecsrc{"frecsrc", 3};  // "WOT" a line or delivery, "WAC" an accessory or charge
inline constexpr TextField foriginvno{"foriginvno", 10};  // the invoice that a reissue replaces

inline constexpr Tag FINVDATE{"FINVDATE", "DTOS(finvdate)"};
inline constexpr Tag TRACKLINK{"TRACKLINK", "tracklink"};
inline constexpr Tag REPORTORD{"REPORTORD", "fitemno"};

/// One row for each invoice, kept for the screen.
extern const TableDefinition headers;

/// The rows that invoices print, in writing order under `TRACKLINK`.
extern const TableDefinition details;

}  // namespace rvde::invoiceprint
