#include "schema/acknowledgement_tables.h"

#include "schema/field_list.h"

namespace rvde::pendconf {

constexpr auto kFields =
    fieldList(fselect, fdealerno, fwkorderno, fedt, fpriority, forddate, fcompldate, feshpdate, fclaimno,
              fpono, fjobname, fconaction, fstraction, fto, fcc, fbc, fsubj, fbody, ffaxnumber, ftxtnumber,
              fattach, fmakefile, fsendemail, fsendfax, fsendtxt);
constexpr Tag kTags[] = {DEALERWKO, FWKORDERNO, FORDDATE, FCOMPLDATE, FESHPDATE, FCLAIMNO, FPONO, FJOBNAME};
constinit const TableDefinition table{"pendconf", kFields, kTags};

}  // namespace rvde::pendconf

namespace rvde::confirmlog {

constexpr auto kFields =
    fieldList(fdealerno, fwkorderno, ftype, fpono, fjobname, faction, fdatetime, fmachuser, fktruser);
constexpr Tag kTags[] = {FDEALERNO, FWKORDERNO, FPONO, FJOBNAME, FDATETIME, STRDATET, ACKONLY, CONONLY};
constinit const TableDefinition table{"confirmlog", kFields, kTags};

}  // namespace rvde::confirmlog
