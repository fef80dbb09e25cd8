#pragma once

// A route's ship list, which the shipping programs read and close into manifests. Its fields and the order of
// its tags belong to them: they open the second tag by position.

#include "platform/tables/layout.h"

namespace rvde::shiplist {

inline constexpr TextField fwkorderno{"fwkorderno", 10};  // the work order the row shows
inline constexpr TextField fdupwko{"fdupwko", 10};        // the order the row belongs to
inline constexpr TextField fdealers{"fdealers", 12};      // "ALL" or one dealer, on the first row
inline constexpr DateField freqthru{"freqthru"};          // the list's required-date limit, on the first row
inline constexpr TextField fdealerno{"fdealerno", 12};
inline constexpr TextField fpseudodlr{"fpseudodlr", 12};
inline constexpr LogicalField fkeep{"fkeep"};
inline constexpr LogicalField fhold{"fhold"};
inline constexpr TextField fjobname{"fjobname", 35};
inline constexpr TextField fcompldate{"fcompldate", 5};  // required, as "JAN05"
inline constexpr LogicalField fpartial{"fpartial"};
inline constexpr MemoField fplist{"fplist"};
inline constexpr TextField fprodrmks{"fprodrmks", 35};
inline constexpr TextField fdistseq{"fdistseq", 9};  // stop and drop, "0012/0001"
inline constexpr TextField fnewseq{"fnewseq", 9};
inline constexpr TextField fwoorder{"fwoorder", 4};
inline constexpr TextField f1woorder{"f1woorder", 4};
inline constexpr LogicalField fcombine{"fcombine"};
inline constexpr LogicalField fhotlist{"fhotlist"};
inline constexpr TextField flockstat{"flockstat", 10};

inline constexpr Tag FDEALERNO{"fdealerno", "fdistseq+fdealerno+fwoorder+fwkorderno"};
inline constexpr Tag FDUPWKO{"fdupwko", "fdupwko"};
inline constexpr Tag DEALERSEQ{"dealerseq", "fdealerno+fdistseq"};
inline constexpr Tag SEQDEALER{"seqdealer", "fdistseq+fdealerno+fwoorder"};
inline constexpr Tag DISTWOSEQ{"distwoseq", "fdistseq+fwoorder"};
inline constexpr Tag F1WOORDER{"f1woorder", "f1woorder"};
inline constexpr Tag FWKORDERNO{"fwkorderno", "fwkorderno"};

extern const TableDefinition table;

}  // namespace rvde::shiplist
