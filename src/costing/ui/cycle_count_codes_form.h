#pragma once

namespace rvde {

class Session;
class Table;

/// "Cycle Count Codes": adds, edits, deletes and undeletes the codes of the days on which parts are counted
/// (`rveditcyclecount`). It works on `codes` when the caller has them open, and else opens and closes them.
void rveditcyclecount(const Session& session, Table* codes = nullptr);

}  // namespace rvde
