#pragma once

// The channels and recipients by which a dealer's acknowledgements and confirmations go out: its master
// template in `contemp`, or one pending order's copy in `pendconf`.

namespace rvde {

class Row;
class Session;
class Table;

enum class TemplateTable { Contemp, Pendconf };

/// Edits the row of `table`. Save & Exit checks the lists against the channels and writes the row, and the
/// dealer's master template too when asked; Cancel & Exit drops the changes of this row alone. True when
/// the user saved and asked for every pending order of the dealer to get the values.
bool dealerconfirmationtemplate(const Session& session, Table& table, Row& row, TemplateTable kind);

}  // namespace rvde
