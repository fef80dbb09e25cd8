#pragma once

// The plant's Print Invoices form: a batch of every unprinted invoice, or reprints by number, work order or
// invoice date.

#include <string_view>

namespace rvde {

class Session;

/// Interactive with an empty number. With one, it reprints that invoice at once and closes.
void comprintinvoice(Session& session, std::string_view invoiceNumber = {});

}  // namespace rvde
