/*
 * Sets out the columns and the index of three tables, two on what invoices ship and bill and one
 * on documents that failed.
 */
#include "schema/invoice_records.h"

#include "schema/field_list.h"

namespace rvde::kxtrs {

constexpr auto kFields = fieldList(fwkorderno, fserialno, finvno, finvqty);
constexpr Tag kTags[] = {FINVSERIAL};
constinit const TableDefinition table{"kxtrs", kFields, kTags};

}  // namespace rvde::kxtrs

namespace rvde::kxiac {

constexpr auto kFields = fieldList(fwkorderno, fserialno, finvno, finvqty, fpartno, fdescript, fqty, fcost,
                                   fprice, famount, fdiscount);
// The key is built as in kxtrs but the tag's name differs: ten characters of invoice number, then
// ten of serial number, so a seek needs the first part at full width.
constexpr Tag kTags[] = {INVSERIAL};
constinit const TableDefinition table{"kxiac", kFields, kTags};

}  // namespace rvde::kxiac

namespace rvde::invlog {

constexpr auto kFields = fieldList(ferrdate, finvno, ferrstr, fcomment);
constexpr Tag kTags[] = {FERRDATE};
constinit const TableDefinition table{"invlog", kFields, kTags};

}  // namespace rvde::invlog
