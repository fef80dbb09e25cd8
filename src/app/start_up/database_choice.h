#pragma once

#include <functional>
#include <optional>

namespace rvde {

class Session;

enum class WhichDatabase { Primary, Local };

/// Settles which database this run starts on. `ask` is called only where both are wanted and both are there.
/// The program ends when it answers nothing, or when there is no database at all.
void chooseDatabase(Session& session, const std::function<std::optional<WhichDatabase>()>& ask);

/// At an installation with both databases, turns to one of them and names it in `gdatadirsel`.
void switchDatabase(Session& session, WhichDatabase which);

}  // namespace rvde
