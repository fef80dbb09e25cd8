/*
 * Names the columns and index keys of the invoice table as typed constants, so that code refers to
 * a column by its constant and not by loose text. An invoice's row carries its own copies of
 * dealer and order data beside its amounts, so a later change to the dealer's row does not by
 * itself reach it. The index expressions at the end decide what form a sought value must have.
 */
#pragma once

#include "platform/tables/layout.h"

/// Invoices. Another program creates them; this one prints them and writes their amounts back.
namespace rvde::kxinv {

inline constexpr TextField finvno{"finvno", 10};  // a credit memo's begins with "C"
inline constexpr DateField finvdate{"finvdate"};
inline constexpr TextField fwkorderno{"fwkorderno", 10};
// The width fits two ten-character numbers and the slash. In "12345/678" the original invoice is
// "12345".
inline constexpr TextField frefno{"frefno", 21};        // the original invoice's number stands before its "/"
inline constexpr TextField fwkoinvno{"fwkoinvno", 21};  // order and invoice number together
inline constexpr DateField fshipdate{"fshipdate"};
inline constexpr TextField freascode{"freascode", 50};
inline constexpr TextField fcomment{"fcomment", 80};
inline constexpr LogicalField fprinted{"fprinted"};
inline constexpr LogicalField fvoid{"fvoid"};
inline constexpr LogicalField ftrans{"ftrans"};        // transferred to the accounting package
inline constexpr LogicalField fallowtrf{"fallowtrf"};  // may be

// Amounts.
inline constexpr NumberField finvamt{"finvamt", 9, 2};
inline constexpr NumberField finvamtntx{"finvamtntx", 9, 2};  // not taxed
inline constexpr NumberField finvamttx{"finvamttx", 9, 2};    // taxable
// The width counts the decimal point, so the highest rate that fits is 99.999; the dealer's own
// rate column is one place wider.
inline constexpr NumberField ftaxrate1{"ftaxrate1", 6, 3};    // percent
inline constexpr NumberField ftaxrate2{"ftaxrate2", 6, 3};
inline constexpr NumberField ftaxrate3{"ftaxrate3", 6, 3};
inline constexpr NumberField ftaxamt1{"ftaxamt1", 9, 2};
inline constexpr NumberField ftaxamt2{"ftaxamt2", 9, 2};
inline constexpr NumberField ftaxamt3{"ftaxamt3", 9, 2};
inline constexpr NumberField ffreight{"ffreight", 9, 2};
inline constexpr NumberField fboxing{"fboxing", 9, 2};
inline constexpr LogicalField fdelchg{"fdelchg"};
inline constexpr NumberField fdelchgamt{"fdelchgamt", 8, 2};
inline constexpr LogicalField fdelchgtax{"fdelchgtax"};
inline constexpr NumberField fdeltaxamt{"fdeltaxamt", 5, 2};  // the delivery charge's tax rate

// Copies of the dealer and the order.
inline constexpr TextField fdealerno{"fdealerno", 12};
inline constexpr TextField fcompany{"fcompany", 35};
inline constexpr TextField faddr1{"faddr1", 35};
inline constexpr TextField faddr2{"faddr2", 35};
inline constexpr TextField fcity{"fcity", 20};
inline constexpr TextField fstate{"fstate", 15};
inline constexpr TextField fzip{"fzip", 10};
inline constexpr TextField fscompany{"fscompany", 35};
inline constexpr TextField fsaddr1{"fsaddr1", 35};
inline constexpr TextField fsaddr2{"fsaddr2", 35};
// Fifteen characters wider than the dealer's ship-to city, so a copy from there fits whole, while
// one going back may not.
inline constexpr TextField fscity{"fscity", 35};
inline constexpr TextField fsstate{"fsstate", 15};
inline constexpr TextField fszip{"fszip", 10};
inline constexpr TextField fshipper{"fshipper", 35};
inline constexpr IntegerField fwartype{"fwartype", 1};
inline constexpr TextField fpono{"fpono", 15};
inline constexpr TextField fjobname{"fjobname", 35};
inline constexpr TextField fjobaddr1{"fjobaddr1", 35};
inline constexpr TextField fjobcity{"fjobcity", 20};
inline constexpr TextField fjobstate{"fjobstate", 15};
inline constexpr TextField fjobzip{"fjobzip", 10};
inline constexpr TextField fterms{"fterms", 30};
inline constexpr TextField fterr{"fterr", 3};
inline constexpr TextField fsalesman{"fsalesman", 20};

inline constexpr Tag FINVNO{"FINVNO", "finvno"};
// Orders by numeric value, where text order puts "10" before "9". VAL gives 0 for text that begins
// with a letter, so credit memos such as "C1001" all share the key 0 and have to be sought by
// FINVNO.
inline constexpr Tag VALINVNO{"VALINVNO", "VAL(finvno)"};
// DTOS writes year, month and day as eight digits, so text order is date order; a blank date gives
// eight blanks and sorts first.
inline constexpr Tag FINVDATE{"FINVDATE", "DTOS(finvdate)"};
inline constexpr Tag FWKORDERNO{"FWKORDERNO", "fwkorderno"};
inline constexpr Tag FDEALERNO{"FDEALERNO", "fdealerno"};
// A value sought here or under FJOBNAME must be lowered first: "PO-7A" is found as "po-7a".
inline constexpr Tag FPONO{"FPONO", "LOWER(fpono)"};
inline constexpr Tag FJOBNAME{"FJOBNAME", "LOWER(fjobname)"};
inline constexpr Tag FINVAMT{"FINVAMT", "finvamt"};

// The extern gives the const definition in kxinv.cpp external linkage; without it, that object
// would be private to its file.
extern const TableDefinition table;

}  // namespace rvde::kxinv
