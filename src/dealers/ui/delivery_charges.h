#pragma once

namespace rvde {

class Row;
class Session;

/// Edits the account's delivery charge in the working copy, which the editor's Save stores, and its
/// delivery-exempt addresses, which are written at once.
void editdeliverycharges(Session& session, Row& working);

}  // namespace rvde
