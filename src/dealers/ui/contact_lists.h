#pragma once

#include <string_view>

namespace rvde {

class Row;
class Session;

/// Edits the account's list of e-mail addresses ("femailcon") or fax numbers ("ffaxcon") that get order
/// confirmations, straight in the editor's working copy.
void comemailfaxdata(Session& session, Row& working, std::string_view field);

}  // namespace rvde
