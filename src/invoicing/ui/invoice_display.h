#pragma once

// "Display Invoice Data": the invoices that the Print Invoices form laid out for the screen, with the rows of
// the one under the cursor.

namespace rvde {

class InvoicePrintRecords;
class Session;

/// Shows the run's work tables until Esc, and empties both when it closes (`comshowinvoicedata`).
void comshowinvoicedata(Session& session, InvoicePrintRecords& records);

}  // namespace rvde
