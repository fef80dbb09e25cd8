#pragma once

// A plant's invoices carry copies of what their work order says. Elsewhere these two do nothing.

namespace rvde {

class OpenOrder;

/// Brings the addresses, job, terms and tax of the order's invoices up to date, and commits them.
void comcheckinvoicetaxamounts(const OpenOrder& order);

/// Copies the delivery charge into the invoice that bills it, and commits that.
void updatekxinvdeliverycharge(const OpenOrder& order);

}  // namespace rvde
