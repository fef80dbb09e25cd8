#pragma once

namespace rvde {

class Row;
class Session;
class Table;

/// Edits how one dealer gets its invoices: the row `dealer` of the templates `table`, which it commits on
/// "Save & Exit" and reverts on "Cancel & Exit". Answers whether pending orders are to follow.
bool dealerinvoicetemplate(Session& session, Table& table, Row& dealer);

}  // namespace rvde
