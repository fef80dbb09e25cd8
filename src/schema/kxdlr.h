#pragma once

#include "platform/tables/layout.h"

/// Dealer accounts. A dealer-side login's account name is its dealer number.
namespace rvde::kxdlr {

inline constexpr TextField fdealerno{"fdealerno", 12};  // in capitals; a dash marks cash in advance
inline constexpr IntegerField fdealercod{"fdealercod", 10};
inline constexpr DateField fdateadd{"fdateadd"};
inline constexpr LogicalField factive{"factive"};
inline constexpr LogicalField fallow{"fallow"};          // existing orders go on although it is inactive
inline constexpr TextField fplantcode{"fplantcode", 3};  // the plant that serves it
inline constexpr TextField fclass{"fclass", 1};          // "C" contractor, "D" dealer
inline constexpr TextField fwpsubacct{"fwpsubacct",
                                      12};  // first "Y" sub-account, "C" customer; second "1" cash
inline constexpr TextField fmstracct{"fmstracct", 12};       // a sub-account's primary account
inline constexpr MemoField rc{"rc"};                         // access restrictions
inline constexpr TextField fprodrestr{"fprodrestr", 253};    // product lines it may not order
inline constexpr LogicalField fwostat{"fwostat"};            // glass strength follows the plant's rule
inline constexpr NumberField fcurorder{"fcurorder", 12, 2};  // net amount of its uninvoiced orders

// Billing address.
inline constexpr TextField fcompany{"fcompany", 35};
inline constexpr TextField faddr1{"faddr1", 35};
inline constexpr TextField faddr2{"faddr2", 35};
inline constexpr TextField fcity{"fcity", 20};
inline constexpr TextField fstate{"fstate", 15};
inline constexpr TextField fzip{"fzip", 10};

// Ship-to address.
inline constexpr LogicalField fshiptodlr{"fshiptodlr"};
inline constexpr TextField fscompany{"fscompany", 35};
inline constexpr TextField fsaddr1{"fsaddr1", 35};
inline constexpr TextField fsaddr2{"fsaddr2", 35};
inline constexpr TextField fscity{"fscity", 20};
inline constexpr TextField fsstate{"fsstate", 15};
inline constexpr TextField fszip{"fszip", 10};

// Contacts.
inline constexpr TextField fcontact{"fcontact", 30};
inline constexpr TextField ftitle{"ftitle", 10};
inline constexpr TextField fphone{"fphone", 17};
inline constexpr TextField ffax{"ffax", 17};
inline constexpr TextField f800{"f800", 17};
inline constexpr TextField femail{"femail", 80};
inline constexpr LogicalField fbroadfax{"fbroadfax"};  // acknowledgements are faxed
inline constexpr MemoField femailcon{"femailcon"};     // who gets confirmations, one a line
inline constexpr MemoField ffaxcon{"ffaxcon"};

// Sales, routing, terms and taxes.
inline constexpr TextField fowner{"fowner", 20};  // sales representative
inline constexpr TextField fterr{"fterr", 3};
inline constexpr TextField fdistrib{"fdistrib", 3};   // route
inline constexpr TextField fdistseq{"fdistseq", 10};  // stop on the route
inline constexpr TextField fshipper{"fshipper", 35};
inline constexpr TextField fterms{"fterms", 30};
inline constexpr TextField fresaleno{"fresaleno", 20};
inline constexpr TextField fmsg1{"fmsg1", 50};  // account notes
inline constexpr TextField fmsg2{"fmsg2", 50};
inline constexpr TextField fmsg3{"fmsg3", 50};
inline constexpr NumberField ftaxrate1{"ftaxrate1", 7, 3};  // state, percent
inline constexpr NumberField ftaxrate2{"ftaxrate2", 7, 3};  // city
inline constexpr NumberField ftaxrate3{"ftaxrate3", 7, 3};  // other
inline constexpr NumberField ftaxlimit1{"ftaxlimit1", 10, 2};
inline constexpr NumberField ftaxlimit2{"ftaxlimit2", 10, 2};
inline constexpr NumberField ftaxlimit3{"ftaxlimit3", 10, 2};
inline constexpr LogicalField ftaxexempt{"ftaxexempt"};

// Percent off list by series: "dis" for quotes, "who" (wholesale) for work orders.
inline constexpr NumberField fqarn1dis{"fqarn1dis", 7, 2};  // 1000
inline constexpr NumberField fqarn1who{"fqarn1who", 7, 2};
inline constexpr NumberField ftevkondis{"ftevkondis", 7, 2};  // 2000
inline constexpr NumberField ftevkonwho{"ftevkonwho", 7, 2};
inline constexpr NumberField ftevko4dis{"ftevko4dis", 7, 2};  // 3000
inline constexpr NumberField ftevko4who{"ftevko4who", 7, 2};
inline constexpr NumberField f2000dis{"f2000dis", 7, 2};  // 4000
inline constexpr NumberField f2000who{"f2000who", 7, 2};
inline constexpr NumberField fqarn5dis{"fqarn5dis", 7, 2};  // 5000
inline constexpr NumberField fqarn5who{"fqarn5who", 7, 2};
inline constexpr NumberField fqarn6dis{"fqarn6dis", 7, 2};  // 6000
inline constexpr NumberField fqarn6who{"fqarn6who", 7, 2};
inline constexpr NumberField fqarn68dis{"fqarn68dis", 7, 2};  // 6800
inline constexpr NumberField fqarn68who{"fqarn68who", 7, 2};
inline constexpr NumberField ftevko2dis{"ftevko2dis", 7, 2};  // insulated glass units
inline constexpr NumberField ftevko2who{"ftevko2who", 7, 2};
inline constexpr NumberField fsovradis{"fsovradis", 7, 2};  // Sovra
inline constexpr NumberField fsovrawho{"fsovrawho", 7, 2};

// Delivery and screens.
inline constexpr LogicalField fdelchg{"fdelchg"};        // its own delivery charge applies
inline constexpr LogicalField fdelchgreq{"fdelchgreq"};  // and is mandatory
inline constexpr NumberField fdelchgamt{"fdelchgamt", 8, 2};
inline constexpr LogicalField fdelchgtax{"fdelchgtax"};
inline constexpr NumberField fdeltaxamt{"fdeltaxamt", 5, 2};  // its tax rate, percent
inline constexpr NumberField fdelchgmup{"fdelchgmup", 8, 2};  // add-on, for quotes
inline constexpr TextField fshplab{"fshplab", 1};             // "A" flat, "M" by the mile
inline constexpr NumberField fshpflat{"fshpflat", 10, 2};
inline constexpr NumberField fshpmile{"fshpmile", 10, 2};
inline constexpr TextField fspecscrn{"fspecscrn", 1};         // "B" box and ship, "D" deferred, "N" none
inline constexpr NumberField fdefscramt{"fdefscramt", 8, 2};  // for delivering deferred screens
inline constexpr LogicalField fdsdcnotax{"fdsdcnotax"};       // which is not taxed

// The discount for sending orders by EDT.
inline constexpr DateField fedbeg{"fedbeg"};        // first day; blank for none
inline constexpr TextField fedterm{"fedterm", 20};  // length of the first period
inline constexpr TextField fedend{"fedend", 20};    // length or end of the second
inline constexpr TextField feddvbt{"feddvbt", 20};  // value in the first period
inline constexpr TextField feddvat{"feddvat", 20};  // value in the second

// Options for its orders.
inline constexpr LogicalField fbox{"fbox"};              // wood corners
inline constexpr LogicalField fdocallout{"fdocallout"};  // print call-outs in place of sizes
inline constexpr LogicalField fnopresv{"fnopresv"};
inline constexpr LogicalField ffieldinst{"ffieldinst"};
inline constexpr NumberField fslidelock{"fslidelock", 7, 4};  // percent
inline constexpr LogicalField fspcprice{"fspcprice"};

inline constexpr Tag FDEALERNO{"FDEALERNO", "fdealerno"};
inline constexpr Tag FDEALERCOD{"FDEALERCOD", "fdealercod"};
inline constexpr Tag FCOMPANY{"FCOMPANY", "fcompany"};

extern const TableDefinition table;

}  // namespace rvde::kxdlr
