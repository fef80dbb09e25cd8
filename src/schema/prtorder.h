#pragma once

#include "platform/tables/layout.h"

/// An empty template for the rows of a printed order, one for each item.
namespace rvde::prtorder {

// From the header.
inline constexpr TextField fwkorderno{"fwkorderno", 15};
inline constexpr TextField fdlorderno{"fdlorderno", 15};
inline constexpr TextField frefno{"frefno", 10};
inline constexpr LogicalField fsubtotal{"fsubtotal"};
inline constexpr IntegerField fpriority{"fpriority", 3};
inline constexpr IntegerField fdspri{"fdspri", 3};
inline constexpr TextField fordercat{"fordercat", 1};
inline constexpr TextField fservorder{"fservorder", 1};
inline constexpr IntegerField fwartype{"fwartype", 1};
inline constexpr TextField fplantcode{"fplantcode", 3};
inline constexpr TextField fpriplant{"fpriplant", 3};
inline constexpr TextField fmfgplant{"fmfgplant", 3};
inline constexpr TextField finvplant{"finvplant", 3};
inline constexpr TextField fdealerno{"fdealerno", 12};
inline constexpr TextField fwpsubacct{"fwpsubacct", 12};
inline constexpr TextField fowner{"fowner", 20};
inline constexpr TextField fterr{"fterr", 3};
inline constexpr TextField fdistrib{"fdistrib", 3};
inline constexpr TextField fdistseq{"fdistseq", 10};
inline constexpr TextField fclaimno{"fclaimno", 10};
inline constexpr LogicalField fshiptodlr{"fshiptodlr"};
inline constexpr TextField fcompany{"fcompany", 35};
inline constexpr TextField fsaddr1{"fsaddr1", 35};
inline constexpr TextField fsaddr2{"fsaddr2", 35};
inline constexpr TextField fscity{"fscity", 20};
inline constexpr TextField fsstate{"fsstate", 15};
inline constexpr TextField fszip{"fszip", 10};
inline constexpr TextField fshipper{"fshipper", 35};
inline constexpr LogicalField fbox{"fbox"};
inline constexpr TextField fpono{"fpono", 15};
inline constexpr TextField fcustpo{"fcustpo", 50};
inline constexpr DateField forddate{"forddate"};
inline constexpr DateField fcompldate{"fcompldate"};
inline constexpr DateField feshpdate{"feshpdate"};
inline constexpr TextField fjobname{"fjobname", 35};
inline constexpr TextField fjobaddr1{"fjobaddr1", 35};
inline constexpr TextField fjobcity{"fjobcity", 20};
inline constexpr TextField fjobstate{"fjobstate", 15};
inline constexpr TextField fjobzip{"fjobzip", 10};
inline constexpr TextField fterms{"fterms", 30};
inline constexpr TextField fprodrmks{"fprodrmks", 35};
inline constexpr MemoField fwomnotes{"fwomnotes"};
inline constexpr LogicalField fdelchg{"fdelchg"};
inline constexpr NumberField fdelchgamt{"fdelchgamt", 8, 2};
inline constexpr LogicalField fdelchgtax{"fdelchgtax"};
inline constexpr NumberField fdeltaxamt{"fdeltaxamt", 5, 2};

// The dealer's address.
inline constexpr TextField faddr1{"faddr1", 35};
inline constexpr TextField faddr2{"faddr2", 35};
inline constexpr TextField fcity{"fcity", 20};
inline constexpr TextField fstate{"fstate", 15};
inline constexpr TextField fzip{"fzip", 10};

// The item.
inline constexpr IntegerField fitemno{"fitemno", 4};
inline constexpr TextField fserialno{"fserialno", 10};
inline constexpr TextField fserialno2{"fserialno2", 10};  // of its line
inline constexpr IntegerField funitno{"funitno", 1};
inline constexpr IntegerField fpanelno{"fpanelno", 1};
inline constexpr TextField fmodelno{"fmodelno", 15};
inline constexpr TextField fpartno{"fpartno", 20};
// Settles: the printed order's own layout names the accessory's item-master flag ffromtlitm; it is copied
// from the accessory line's ffromkxitm, the name that the accessory line's layout gives it.
inline constexpr LogicalField ffromtlitm{"ffromtlitm"};
inline constexpr TextField fdescript{"fdescript", 254};
inline constexpr MemoField foptions{"foptions"};
inline constexpr TextField flocation{"flocation", 25};
inline constexpr TextField fcolor{"fcolor", 2};
inline constexpr IntegerField fqty{"fqty", 6};
inline constexpr TextField fhorsize{"fhorsize", 12};  // sizes are fraction texts here
inline constexpr TextField fversize{"fversize", 12};
inline constexpr TextField fhormfsize{"fhormfsize", 12};
inline constexpr TextField fvermfsize{"fvermfsize", 12};
inline constexpr TextField fscreen{"fscreen", 1};
inline constexpr TextField fscreensiz{"fscreensiz", 1};
inline constexpr LogicalField ftbar{"ftbar"};
inline constexpr TextField ftbarord{"ftbarord", 6};  // the line's mull orientation
inline constexpr LogicalField ftbarsub{"ftbarsub"};  // a unit of a T-bar line
inline constexpr LogicalField fmulled{"fmulled"};
inline constexpr LogicalField fbaybow{"fbaybow"};
inline constexpr Field fcaddraw{"fcaddraw", FieldType::General, 4};
inline constexpr MemoField fcaddraw2{"fcaddraw2"};  // path of the drawing's image

// The price of one unit, markups included.
// Mends: in seven places a line's list price above 9999.99, which the order line holds, or a markup that
// takes the upcharge or net add-on past it, would not fit the row, and no document could be made.
inline constexpr NumberField fretail{"fretail", 9, 2};
inline constexpr NumberField fdiscount{"fdiscount", 6, 2};
inline constexpr NumberField fupchgamt{"fupchgamt", 9, 2};
inline constexpr NumberField fnetaddon{"fnetaddon", 9, 2};
inline constexpr NumberField ftaxable{"ftaxable", 8, 4};  // -1 taxable, 0 not

// Energy ratings, residential and not.
inline constexpr NumberField fgap{"fgap", 6, 4};
inline constexpr NumberField femisivity{"femisivity", 5, 3};
inline constexpr NumberField fuvalres{"fuvalres", 5, 3};  // U-value
inline constexpr NumberField fuvalnores{"fuvalnores", 5, 3};
inline constexpr NumberField fshgres{"fshgres", 5, 3};  // solar heat gain
inline constexpr NumberField fshgnores{"fshgnores", 5, 3};
inline constexpr NumberField fvlres{"fvlres", 5, 3};  // visible light
inline constexpr NumberField fvlnores{"fvlnores", 5, 3};
inline constexpr NumberField fcondres{"fcondres", 5, 3};  // condensation resistance

extern const TableDefinition table;

}  // namespace rvde::prtorder
