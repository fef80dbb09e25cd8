#include "schema/ship_lists.h"

#include "schema/field_list.h"

namespace rvde::shiplist {

constexpr auto kFields = fieldList(fwkorderno, fdupwko, fdealers, freqthru, fdealerno, fpseudodlr, fkeep,
                                   fhold, fjobname, fcompldate, fpartial, fplist, fprodrmks, fdistseq,
                                   fnewseq, fwoorder, f1woorder, fcombine, fhotlist, flockstat);
constexpr Tag kTags[] = {FDEALERNO, FDUPWKO, DEALERSEQ, SEQDEALER, DISTWOSEQ, F1WOORDER, FWKORDERNO};
constinit const TableDefinition table{"shiplist", kFields, kTags};

}  // namespace rvde::shiplist
