#pragma once

// The invoice search of the Print Invoices form: every invoice, sought by any of its columns.

#include "platform/base/value.h"

namespace rvde {

class Session;

/// What the form's choice `choice` needs of the invoice that the user picks: its number (2), its work order
/// (3) or its date (4). A double click or the close box picks the current invoice; Esc, or any other choice,
/// answers nothing (`combrowinv`).
Value combrowinv(Session& session, int choice);

}  // namespace rvde
