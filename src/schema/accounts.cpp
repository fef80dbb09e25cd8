#include "schema/accounts.h"

#include "schema/field_list.h"

namespace rvde::rvaccount {

constexpr auto kFields = fieldList(facctname, fusername, fpassword, fauthority, fdefaults, fthemes, ffixqarn3,
                                   fvaq, fvaw, fusername2, fpassword2, fccemail, fbcemail, fsmtp, fsmtpport,
                                   fusessl, fproxyport, femclient, fclientdir);
constexpr Tag kTags[] = {PRIMARY, FUSERNAME};
constinit const TableDefinition table{"rvaccount", kFields, kTags};

}  // namespace rvde::rvaccount

namespace rvde::rvdeini {

constexpr auto kFields =
    fieldList(fdealerno, fupw, finidata, flinemu, flinemu2, fwomu, fwomu2, fwomudesc, fwomudesc2);
constexpr Tag kTags[] = {FDEALERNO};
constinit const TableDefinition table{"rvdeini", kFields, kTags};

}  // namespace rvde::rvdeini

namespace rvde::usepbd {

constexpr auto kFields = fieldList(fid);
constexpr Tag kTags[] = {FID};
constinit const TableDefinition table{"usepbd", kFields, kTags};

}  // namespace rvde::usepbd
