#pragma once

// How invoices reach a dealer: its master template in `invtemp`, or one pending invoice's copy in `pendinv`.

#include <string_view>

namespace rvde {

class Row;
class Session;
class Table;

/// Edits the row `row` of `table`, which is "INVTEMP" or "PENDINV" as `templateTable` says (in any case).
/// Save & Exit checks the lists against the channels, writes the row and commits the table's pending changes,
/// and writes the dealer's master template too when asked; Cancel & Exit drops the table's pending changes,
/// a row appended for the dialog among them. True when the user saved and asked for every pending invoice of
/// the dealer to get the values (`dealerinvoicetemplate`).
bool dealerinvoicetemplate(Session& session, Table& table, Row& row,
                           std::string_view templateTable = "INVTEMP");

}  // namespace rvde
